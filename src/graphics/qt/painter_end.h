#pragma once

#include <sys/mman.h>

#include <QPainter>

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace brenvale {

// Qt's painting and start-up do not survive a failed allocation (they use what they allocate
// unchecked, or end the program), so they begin only while the process can still map this much
// more; a process short of memory fails before them, as an allocation fails.
inline constexpr std::size_t QtReserveBytes = std::size_t(64) << 20;

inline bool QtReserveLeft() {
    void* block =
        ::mmap(nullptr, QtReserveBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        return false;
    }
    ::munmap(block, QtReserveBytes);
    return true;
}

// Raises std::bad_alloc unless QtReserveLeft.
inline void RequireQtReserve() {
    if (!QtReserveLeft()) {
        throw std::bad_alloc();
    }
}

// Paints on a painter made for the device and ends it, also when painting fails. A painter
// still active when it is destroyed ends itself in its destructor, where a second failure (out
// of memory, as the SVG and PDF writers put their output together at the end) would abort the
// program; so a failed painting ends it here, and a painter that cannot end even then is left
// undestroyed rather than risk that abort. The failure goes on.
template <class Device, class Paint>
void PaintAndEnd(Device& device, Paint&& paint) {
    RequireQtReserve();
    auto painter = std::make_unique<QPainter>(&device);
    try {
        std::forward<Paint>(paint)(*painter);
        painter->end();
    } catch (...) {
        try {
            painter->end();
        } catch (...) {
        }
        if (painter->isActive()) {
            static_cast<void>(painter.release());
        }
        throw;
    }
}

}  // namespace brenvale
