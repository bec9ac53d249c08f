#pragma once

#include <string>

namespace brenvale {

// What tells whether a file changed on disk since it was read or written: its size and its
// modification time, taken through symbolic links.
struct FileStamp {
    bool Exists = false;
    long long Size = 0;
    long long ModifiedSeconds = 0;
    long long ModifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The file's stamp as it stands now; a file that cannot be found gives a stamp with Exists
// false (and every other field 0).
FileStamp StampOf(const std::string& fileName);

}  // namespace brenvale
