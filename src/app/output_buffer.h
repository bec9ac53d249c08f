#pragma once

#include <array>
#include <streambuf>

namespace brenvale {

// The command-line program's standard output: a buffer written straight to the file descriptor
// that keeps the system's reason for the first write that failed, so a lost product (a full
// disk, a closed pipe) is reported with its cause.
class TOutputBuffer : public std::streambuf {
  public:
    explicit TOutputBuffer(int fd);
    ~TOutputBuffer() override;
    TOutputBuffer(const TOutputBuffer&) = delete;
    TOutputBuffer& operator=(const TOutputBuffer&) = delete;

    // errno of the first failed write; 0 while every write succeeded.
    int FailureErrno() const { return failure_; }
    // The file descriptor written to.
    int Fd() const { return fd_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool WriteBuffered();

    int fd_;
    int failure_ = 0;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace brenvale
