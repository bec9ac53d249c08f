#include "common/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/error.h"
#include "common/file_calls.h"
#include "common/file_stamp.h"
#include "common/temporary_files.h"
#include "support/error_of.h"
#include "support/folder_test.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

using test::ErrorOf;

// The system's file calls again when the test ends.
class FileCallsTest : public test::FolderTest {
  protected:
    void TearDown() override {
        ActiveFileCalls() = SystemFileCalls();
        FolderTest::TearDown();
    }
    // The names in the test's folder.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST_F(FileCallsTest, OnlyRegularFilesAreRead) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    Write(Path("file"), std::string("a\0b", 3));
    EXPECT_EQ(ReadWholeFile(Path("file")), std::string("a\0b", 3));
    // A FIFO without a writer would hold a blocking open forever; /dev/zero never ends.
    for (const std::string& name : {Path("fifo"), Path("folder"), std::string("/dev/zero")}) {
        EXPECT_EQ(ErrorOf([&] { ReadWholeFile(name); }),
                  "Cannot open file \"" + name + "\": not a regular file");
    }
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(Path("none")); }),
              "Cannot open file \"" + Path("none") + "\": No such file or directory");
}

TEST_F(FileCallsTest, AReadErrorIsNoEndOfFile) {
    Write(Path("file"), "1 2\n");
    ActiveFileCalls().Read = [](int, void*, size_t) -> ssize_t {
        errno = EIO;
        return -1;
    };
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(Path("file")); }),
              "Cannot read file \"" + Path("file") + "\": Input/output error");
}

TEST_F(FileCallsTest, SavesKeepPermissionsAndLinks) {
    const std::string file = Path("crossing.brv");
    Write(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    WriteFileSafely(file, "new");
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(ModeOf(file), 0640u);

    // A new file gets what the umask allows.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    WriteFileSafely(Path("fresh.brv"), "x");
    EXPECT_EQ(ModeOf(Path("fresh.brv")), 0666u & ~mask);

    // Links are written through, relative ones from their own folder; they stay links, and
    // the temporary file is made beside the target, not beside the link.
    fs::create_directory(Path("data"));
    fs::create_symlink("data/target.brv", Path("relative.brv"));
    fs::create_symlink(Path("relative.brv"), Path("absolute.brv"));
    WriteFileSafely(Path("absolute.brv"), "through two links");
    EXPECT_TRUE(fs::is_symlink(Path("absolute.brv")));
    EXPECT_TRUE(fs::is_symlink(Path("relative.brv")));
    EXPECT_EQ(ReadWholeFile(Path("data/target.brv")), "through two links");
    EXPECT_EQ(Names(), (std::vector<std::string>{"absolute.brv", "crossing.brv", "data",
                                                 "fresh.brv", "relative.brv"}));

    fs::create_symlink("loop", Path("loop"));
    EXPECT_EQ(ErrorOf([&] { WriteFileSafely(Path("loop"), "x"); }),
              "Cannot write file \"" + Path("loop") + "\": Too many levels of symbolic links");
}

// The file calls a save makes, each failing in turn at each of its calls: the save reports the
// system's reason, leaves the old file or (once the rename has happened) the new one whole,
// and never a temporary file.
int callsBeforeFault = 0;
int faultErrno = 0;

bool FaultDue() {
    if (callsBeforeFault-- == 0) {
        errno = faultErrno;
        return true;
    }
    return false;
}

TEST_F(FileCallsTest, EveryFailingCallLeavesOneWholeVersion) {
    const struct {
        const char* call;
        int error;
        void (*install)(FileCalls&);
    } faults[] = {
        {"create", EACCES,
         [](FileCalls& c) {
             c.MakeTemporary = [](char* p, int f) { return FaultDue() ? -1 : ::mkostemp(p, f); };
         }},
        {"write", ENOSPC,
         [](FileCalls& c) {
             c.Write = [](int fd, const void* b, size_t n) -> ssize_t {
                 // Short writes, so that several calls are made.
                 return FaultDue() ? -1 : ::write(fd, b, n < 5 ? n : 5);
             };
         }},
        {"chmod", EPERM,
         [](FileCalls& c) {
             c.ChangeMode = [](int fd, mode_t m) { return FaultDue() ? -1 : ::fchmod(fd, m); };
         }},
        {"fsync", EIO,
         [](FileCalls& c) { c.Sync = [](int fd) { return FaultDue() ? -1 : ::fsync(fd); }; }},
        {"close", EIO,
         [](FileCalls& c) {
             c.Close = [](int fd) {
                 const int result = ::close(fd);
                 return FaultDue() ? -1 : result;
             };
         }},
        {"rename", EXDEV,
         [](FileCalls& c) {
             c.Rename = [](const char* from, const char* to) {
                 return FaultDue() ? -1 : ::rename(from, to);
             };
         }},
    };
    const std::string file = Path("crossing.brv");
    const std::string old = "old text";
    const std::string next = "the new text, longer";
    for (const auto& fault : faults) {
        int failures = 0;
        for (int at = 0;; ++at) {
            Write(file, old);
            FileCalls calls = SystemFileCalls();
            fault.install(calls);
            ActiveFileCalls() = calls;
            callsBeforeFault = at;
            faultErrno = fault.error;
            const std::string error = ErrorOf([&] { WriteFileSafely(file, next); });
            const bool reached = callsBeforeFault < 0;
            ActiveFileCalls() = SystemFileCalls();
            if (!reached) {
                EXPECT_EQ(error, "") << fault.call << " " << at;
                EXPECT_EQ(ReadWholeFile(file), next);
                break;
            }
            if (!error.empty()) {
                ++failures;
                EXPECT_EQ(error,
                          "Cannot write file \"" + file + "\": " + std::strerror(fault.error))
                    << fault.call << " " << at;
            }
            const std::string now = ReadWholeFile(file);
            EXPECT_TRUE(now == old || (now == next && error.empty()) ||
                        (now == next && std::string(fault.call) == "fsync"))
                << fault.call << " " << at << ": " << now;
            EXPECT_EQ(Names(), std::vector<std::string>{"crossing.brv"}) << fault.call << " " << at;
        }
        EXPECT_GT(failures, 0) << fault.call;
    }
}

// A save made in parts (the result CSV of a long run): the parts in order once committed; a
// writer given up before its commit leaves the file as it was and nothing beside it.
TEST_F(FileCallsTest, ASaveInPartsIsPutInPlaceOnlyWhole) {
    const std::string file = Path("results.csv");
    Write(file, "old\n");
    {
        TSafeFileWriter writer(file);
        writer.Write("a,b\n");
        writer.Write("1,2\n");
        EXPECT_EQ(ReadWholeFile(file), "old\n");
        EXPECT_EQ(Names().size(), 2u);  // the file and the part written so far
    }
    EXPECT_EQ(ReadWholeFile(file), "old\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"results.csv"});
    TSafeFileWriter writer(file);
    writer.Write("a,b\n");
    writer.Write("1,2\n");
    writer.Commit();
    EXPECT_EQ(ReadWholeFile(file), "a,b\n1,2\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"results.csv"});
    EXPECT_EQ(
        ErrorOf([&] { TSafeFileWriter none(Path("no/such/folder/x.csv")); }),
        "Cannot write file \"" + Path("no/such/folder/x.csv") + "\": No such file or directory");
}

// Saves killed at random moments (a crash, a power cut of the program) and two programs saving
// the same new file at once: every time the file holds one version, whole.
TEST_F(FileCallsTest, InterruptedAndConcurrentSavesLeaveOneWholeVersion) {
    const std::string file = Path("crossing.brv");
    const std::string first(1 << 18, 'a');
    const std::string second((1 << 18) + 4096, 'b');
    const auto saveForever = [&](int flip) {
        for (int i = flip;; ++i) {
            try {
                WriteFileSafely(file, i % 2 == 0 ? first : second);
            } catch (...) {
                ::_exit(3);
            }
        }
    };

    // Two at once, for a file that does not exist yet.
    std::vector<pid_t> savers;
    for (int flip = 0; flip < 2; ++flip) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            saveForever(flip);
        }
        savers.push_back(pid);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const pid_t pid : savers) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "a save failed";
    }
    const std::string shared = ReadWholeFile(file);
    EXPECT_TRUE(shared == first || shared == second) << shared.size();

    std::mt19937 random(14);
    std::uniform_int_distribution<int> delay(0, 20000);
    for (int round = 0; round < 150; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            saveForever(round);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::string now = ReadWholeFile(file);
        ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size();
        // A killed save leaves its temporary file, which nobody else ever takes for its own.
        for (const std::string& name : Names()) {
            if (name != "crossing.brv") {
                fs::remove(folder_ / name);
            }
        }
    }
}

// What a child process returns: its exit code, or 128 + the signal that ended it.
int StatusOf(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A target that is not a regular file is written into, never replaced: a FIFO (read by a
// child), a character device (made here with the numbers of the null device), a link to
// either; a folder is refused.
TEST_F(FileCallsTest, TargetsThatAreNoRegularFilesAreWrittenInto) {
    const std::string fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, Path("to-pipe"));
    for (const std::string& name : {fifo, Path("to-pipe")}) {
        const pid_t reader = ::fork();
        ASSERT_GE(reader, 0);
        if (reader == 0) {
            const int fd = ::open(fifo.c_str(), O_RDONLY);
            char buffer[64] = {};
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            ::_exit(count == 5 && std::string(buffer, 5) == "rows\n" ? 0 : 1);
        }
        WriteFileSafely(name, "rows\n");
        EXPECT_EQ(StatusOf(reader), 0) << name;
        EXPECT_TRUE(fs::is_fifo(fifo)) << name;
    }
    if (::mknod(Path("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        fs::create_symlink(Path("null"), Path("to-null"));
        for (const std::string& name : {Path("null"), Path("to-null")}) {
            WriteFileSafely(name, "discarded");
            EXPECT_TRUE(fs::is_character_file(Path("null"))) << name;
        }
    } else {
        std::cout << "[ note ] no device node can be made here: only the FIFO is tested\n";
    }
    fs::create_directory(Path("folder"));
    EXPECT_EQ(ErrorOf([&] { WriteFileSafely(Path("folder"), "x"); }),
              "Cannot write file \"" + Path("folder") + "\": Is a directory");
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    for (const std::string& name : Names()) {
        EXPECT_FALSE(name.starts_with(".brenvale-save-")) << name;
    }
}

// A user who may not write a file cannot replace it by a rename either; root keeps the owner
// and group of the file it replaces.
TEST_F(FileCallsTest, WriteProtectedFilesAreRefusedAndOwnersKept) {
    const struct passwd* user = ::getpwnam("nobody");
    if (::geteuid() != 0 || user == nullptr || user->pw_uid == 0) {
        GTEST_SKIP() << "needs root and the unprivileged user \"nobody\" to act as another user "
                        "and to give files away";
    }
    const uid_t nobody = user->pw_uid;
    const gid_t nogroup = user->pw_gid;
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    const std::string kept = Path("kept.brv");
    Write(kept, "old");
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
    const std::string own = Path("own.brv");
    Write(own, "old");
    ASSERT_EQ(::chown(own.c_str(), nobody, nogroup), 0);
    ASSERT_EQ(::chmod(own.c_str(), 0644), 0);

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(nogroup) != 0 || ::setuid(nobody) != 0) {
            ::_exit(2);
        }
        const std::string refused = ErrorOf([&] { WriteFileSafely(kept, "new"); });
        const bool ownSaved = ErrorOf([&] { WriteFileSafely(own, "new"); }).empty();
        ::_exit(refused == "Cannot write file \"" + kept + "\": Permission denied" && ownSaved ? 0
                                                                                               : 1);
    }
    EXPECT_EQ(StatusOf(pid), 0);
    EXPECT_EQ(ReadWholeFile(kept), "old");
    EXPECT_EQ(ReadWholeFile(own), "new");

    // Saved by root, the file stays the other user's.
    WriteFileSafely(own, "root's");
    struct stat info {};
    ASSERT_EQ(::stat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nogroup);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept.brv", "own.brv"}));
}

// A save under way when the program is interrupted, terminated, hung up or its pipe closed:
// its temporary file goes, and the program ends by that signal.
TEST_F(FileCallsTest, SignalsThatEndTheProgramRemoveTemporaryFiles) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            RemoveTemporaryFilesOnSignals();
            TSafeFileWriter file(Path("results.csv"));
            file.Write(std::string(1 << 16, 'x'));
            ::raise(signal);
            ::_exit(0);
        }
        EXPECT_EQ(StatusOf(pid), 128 + signal) << signal;
        EXPECT_TRUE(Names().empty()) << signal << ": " << Names().front();
    }
}

TEST_F(FileCallsTest, StampsTellAChangedFile) {
    const std::string file = Path("crossing.brv");
    EXPECT_FALSE(StampOf(file).Exists);
    EXPECT_EQ(StampOf(file), FileStamp{});
    Write(file, "one");
    const FileStamp opened = StampOf(file);
    EXPECT_TRUE(opened.Exists);
    EXPECT_EQ(opened.Size, 3);
    EXPECT_EQ(StampOf(file), opened);
    // Another program replaces it with text of the same length a moment later.
    const auto later = fs::last_write_time(file) + std::chrono::seconds(2);
    WriteFileSafely(file, "two");
    fs::last_write_time(file, later);
    EXPECT_NE(StampOf(file), opened);
    WriteFileSafely(file, "three");
    EXPECT_EQ(StampOf(file).Size, 5);
}

}  // namespace
}  // namespace brenvale
