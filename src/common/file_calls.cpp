/*
 * Keeps one table of calls for the whole program, handed out by reference so that a replaced entry
 * reaches later callers.
 */
#include "common/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace brenvale {

namespace {

// open takes variable arguments, so its address does not fit the table's three-argument pointer.
int OpenFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

}  // namespace

FileCalls SystemFileCalls() {
    return FileCalls{OpenFile, ::read, ::write, ::mkostemp, ::fchmod, ::fsync, ::close, ::rename};
}

FileCalls& ActiveFileCalls() {
    static FileCalls calls = SystemFileCalls();
    return calls;
}

}  // namespace brenvale
