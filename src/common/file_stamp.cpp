/*
 * Reads size and modification time in a single stat call, so they belong together. Any failure of
 * stat, not just a missing file, returns the default stamp.
 */
#include "common/file_stamp.h"

#include <sys/stat.h>

namespace brenvale {

FileStamp StampOf(const std::string& fileName) {
    struct stat info {};
    FileStamp stamp;
    if (::stat(fileName.c_str(), &info) != 0) {
        return stamp;
    }
    stamp.Exists = true;
    stamp.Size = static_cast<long long>(info.st_size);
    stamp.ModifiedSeconds = static_cast<long long>(info.st_mtim.tv_sec);
    stamp.ModifiedNanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
    return stamp;
}

}  // namespace brenvale
