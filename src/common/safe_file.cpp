#include "common/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/error.h"
#include "common/file_calls.h"
#include "common/temporary_files.h"

namespace brenvale {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void CannotOpen(const std::string& fileName, const std::string& reason) {
    RaiseMessage("Cannot open file \"" + fileName + "\": " + reason);
}

[[noreturn]] void CannotWrite(const std::string& fileName, int error) {
    RaiseMessage("Cannot write file \"" + fileName + "\": " + Reason(error));
}

// A descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ActiveFileCalls().Close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now; false (errno set) when the close reports an error, which for a written file
    // can be the first sign that its bytes did not reach the disk.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ActiveFileCalls().Close(fd) == 0;
    }

  private:
    int fd_;
};

bool IsRegular(const struct stat& info) {
    return S_ISREG(info.st_mode);
}

// The name a save replaces: a symbolic link is followed through every link of a chain (a
// relative target taken from the link's folder); a dangling link gives the file to create.
std::string FinalTarget(const std::string& fileName) {
    fs::path path(fileName);
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path.string();
        }
        std::error_code ec;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            CannotWrite(fileName, ec.value());
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    CannotWrite(fileName, ELOOP);
}

mode_t ProcessUmask() {
    static const mode_t mask = [] {
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    return mask;
}

// A target that is not a regular file (a device, a FIFO, a socket) or that is the file standard
// output goes to is written into where it is: replacing it would destroy what it is.
bool IsStandardOutput(const struct stat& info) {
    struct stat output {};
    return ::fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == info.st_dev &&
           output.st_ino == info.st_ino;
}

bool WrittenInPlace(const struct stat& info) {
    return IsStandardOutput(info) || (!IsRegular(info) && !S_ISDIR(info.st_mode));
}

// Writes every byte, going on after a short write; errno is set when it fails.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ActiveFileCalls().Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

fs::path FolderOf(const std::string& target) {
    const fs::path path(target);
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A renamed file survives a crash only once its folder is on disk too. A file system that
// cannot sync a folder says EINVAL; that is no failure of the save.
void SyncFolder(const std::string& fileName, const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    Descriptor descriptor(fd);
    if (ActiveFileCalls().Sync(fd) != 0 && errno != EINVAL) {
        CannotWrite(fileName, errno);
    }
}

}  // namespace

std::string ReadWholeFile(const std::string& fileName) {
    // Looked at before it is opened, since opening a device can have effects of its own.
    struct stat info {};
    if (::stat(fileName.c_str(), &info) == 0 && !IsRegular(info)) {
        CannotOpen(fileName, "not a regular file");
    }
    // Without waiting: a FIFO put in the file's place meanwhile would hold a blocking open.
    const int fd = ActiveFileCalls().Open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        CannotOpen(fileName, Reason(errno));
    }
    Descriptor file(fd);
    if (::fstat(fd, &info) != 0) {
        CannotOpen(fileName, Reason(errno));
    }
    if (!IsRegular(info)) {
        CannotOpen(fileName, "not a regular file");
    }
    std::string bytes;
    char buffer[1 << 16];
    while (true) {
        const ssize_t count = ActiveFileCalls().Read(fd, buffer, sizeof buffer);
        if (count == 0) {
            return bytes;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            RaiseMessage("Cannot read file \"" + fileName + "\": " + Reason(errno));
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

void CheckRowsPresent(const std::string& fileName, const std::string& table, size_t present,
                      int count, size_t lastLine) {
    if (present < static_cast<size_t>(count)) {
        RaiseMessage("Unexpected end of file \"" + fileName + "\" after line " +
                     std::to_string(lastLine) + ": the " + table + " table has " +
                     std::to_string(present) + " of " + std::to_string(count) + " rows");
    }
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

void WriteFileSafely(const std::string& fileName, const std::string& bytes) {
    TSafeFileWriter file(fileName);
    file.Write(bytes);
    file.Commit();
}

TSafeFileWriter::TSafeFileWriter(const std::string& fileName) : fileName_(fileName) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) == 0 && WrittenInPlace(info)) {
        OpenInPlace(info);
        return;
    }
    target_ = FinalTarget(fileName);
    if (::stat(target_.c_str(), &info) == 0) {
        // The rename would pass over a file the user may not write, or the owner's.
        if (::access(target_.c_str(), W_OK) != 0) {
            CannotWrite(fileName_, errno);
        }
        mode_ = info.st_mode & 07777;
        owner_ = info.st_uid;
        group_ = info.st_gid;
        replaces_ = true;
    } else {
        mode_ = 0666 & ~ProcessUmask();
    }
    // A unique name made exclusively: never one another save uses, never a link placed there.
    temporary_ = (FolderOf(target_) / ".brenvale-save-XXXXXX").string();
    fd_ = ActiveFileCalls().MakeTemporary(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        temporary_.clear();
        CannotWrite(fileName_, errno);
    }
    tracked_ = TrackTemporaryFile(temporary_.c_str());
}

void TSafeFileWriter::OpenInPlace(const struct stat& info) {
    inPlace_ = true;
    fd_ = IsStandardOutput(info)
              ? ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0)
              : ActiveFileCalls().Open(fileName_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC, 0);
    if (fd_ < 0) {
        CannotWrite(fileName_, errno);
    }
}

// The replaced file's owner and group where the system lets this user give them (root: both;
// another user: a group of theirs), else the saving user's.
void TSafeFileWriter::KeepOwner(int fd) const {
    struct stat info {};
    if (!replaces_ || ::fstat(fd, &info) != 0 || (info.st_uid == owner_ && info.st_gid == group_)) {
        return;
    }
    if (::fchown(fd, owner_, group_) != 0 && ::fchown(fd, static_cast<uid_t>(-1), group_) != 0) {
        return;  // the saving user's owner and group stay
    }
}

TSafeFileWriter::~TSafeFileWriter() {
    Discard();
}

void TSafeFileWriter::Discard() {
    if (fd_ >= 0) {
        ActiveFileCalls().Close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    ForgetTemporaryFile(tracked_);
    tracked_ = -1;
}

void TSafeFileWriter::Fail(int error) {
    Discard();
    CannotWrite(fileName_, error);
}

void TSafeFileWriter::Write(const std::string& bytes) {
    if (fd_ < 0) {
        Fail(EBADF);
    }
    if (!WriteAll(fd_, bytes)) {
        Fail(errno);
    }
}

void TSafeFileWriter::Commit() {
    if (fd_ < 0) {
        Fail(EBADF);
    }
    Descriptor file(fd_);
    fd_ = -1;
    if (inPlace_) {
        if (!file.Close()) {
            Fail(errno);
        }
        return;
    }
    KeepOwner(file.Get());
    if (ActiveFileCalls().ChangeMode(file.Get(), static_cast<mode_t>(mode_)) != 0 ||
        ActiveFileCalls().Sync(file.Get()) != 0 || !file.Close()) {
        Fail(errno);
    }
    if (ActiveFileCalls().Rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
    }
    temporary_.clear();
    ForgetTemporaryFile(tracked_);
    tracked_ = -1;
    SyncFolder(fileName_, FolderOf(target_));
}

}  // namespace brenvale
