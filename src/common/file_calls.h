#pragma once

#include <sys/types.h>

namespace brenvale {

// The system calls through which files are read and saved, gathered in one table so that a
// test can make any of them fail or write short, the way a full disk or a failing device
// would, without mounting anything.
struct FileCalls {
    int (*Open)(const char* path, int flags, mode_t mode);
    ssize_t (*Read)(int fd, void* buffer, size_t size);
    ssize_t (*Write)(int fd, const void* buffer, size_t size);
    int (*MakeTemporary)(char* pattern, int flags);  // mkostemp
    int (*ChangeMode)(int fd, mode_t mode);          // fchmod
    int (*Sync)(int fd);                             // fsync
    int (*Close)(int fd);
    int (*Rename)(const char* from, const char* to);
};

// The system's own calls.
FileCalls SystemFileCalls();

// The calls in use: the system's, unless a test has replaced some.
FileCalls& ActiveFileCalls();

}  // namespace brenvale
