#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace brenvale {

// Qt's painting and start-up do not survive a failed allocation (they use what they allocate
// unchecked, or end the program), so they begin only while the process can still map this much
// more; a process short of memory fails before them, as an allocation fails.
inline constexpr std::size_t QtReserveBytes = std::size_t(64) << 20;

// Whether the process can still map bytes more.
inline bool AddressSpaceLeft(std::size_t bytes) {
    void* block =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        return false;
    }
    ::munmap(block, bytes);
    return true;
}

inline bool QtReserveLeft() {
    return AddressSpaceLeft(QtReserveBytes);
}

// Raises std::bad_alloc unless QtReserveLeft.
inline void RequireQtReserve() {
    if (!QtReserveLeft()) {
        throw std::bad_alloc();
    }
}

}  // namespace brenvale
