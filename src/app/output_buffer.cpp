/*
 * Collects output in a fixed buffer and passes it to the descriptor when the buffer is full, on a
 * sync and on destruction. The first failure stays in failure_, and from then on output is dropped
 * and overflow and sync report failure.
 */
#include "app/output_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace brenvale {

TOutputBuffer::TOutputBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

TOutputBuffer::~TOutputBuffer() {
    WriteBuffered();
}

bool TOutputBuffer::WriteBuffered() {
    const char* next = pbase();
    while (next < pptr() && failure_ == 0) {
        // A write may take only part of the bytes, so next advances by the count returned. An
        // interrupted call is simply repeated.
        const ssize_t written = ::write(fd_, next, static_cast<size_t>(pptr() - next));
        if (written < 0) {
            if (errno != EINTR) {
                failure_ = errno;
            }
            continue;
        }
        next += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failure_ == 0;
}

TOutputBuffer::int_type TOutputBuffer::overflow(int_type c) {
    if (!WriteBuffered()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TOutputBuffer::sync() {
    return WriteBuffered() ? 0 : -1;
}

}  // namespace brenvale
