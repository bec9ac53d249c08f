#include "app/output_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "app/cli_commands.h"
#include "app/output_buffer.h"

namespace brenvale {

namespace {

// Where a name leads: the file's device and inode, or for a name not there yet its full path.
struct FileIdentity {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    bool Discards = false;  // the null device, which keeps nothing written to it
    std::filesystem::path Path;
};

// Whether a file is the null device (under any name: a node made elsewhere for it too).
bool IsNullDevice(const struct stat& info) {
    struct stat null {};
    return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           info.st_rdev == null.st_rdev;
}

FileIdentity IdentityOf(const std::string& name) {
    FileIdentity identity;
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0) {
        identity.Exists = true;
        identity.Device = info.st_dev;
        identity.Inode = info.st_ino;
        identity.Discards = IsNullDevice(info);
        return identity;
    }
    std::error_code ec;
    identity.Path = std::filesystem::weakly_canonical(std::filesystem::absolute(name, ec), ec);
    if (ec) {
        identity.Path = std::filesystem::absolute(name, ec).lexically_normal();
    }
    return identity;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    if (a.Exists != b.Exists) {
        return false;
    }
    return a.Exists ? a.Device == b.Device && a.Inode == b.Inode : a.Path == b.Path;
}

// Standard output's file when out writes to a file descriptor.
std::optional<FileIdentity> StandardOutputOf(const std::ostream* out) {
    const auto* buffer =
        out == nullptr ? nullptr : dynamic_cast<const TOutputBuffer*>(out->rdbuf());
    struct stat info {};
    if (buffer == nullptr || ::fstat(buffer->Fd(), &info) != 0) {
        return std::nullopt;
    }
    FileIdentity identity;
    identity.Exists = true;
    identity.Device = info.st_dev;
    identity.Inode = info.st_ino;
    return identity;
}

int Refuse(const std::string& output, const std::string& other, std::ostream& err) {
    ReportFailure("Output \"" + output + "\" is the same file as " + other, err);
    return 2;
}

}  // namespace

int CheckOutputFiles(const std::vector<std::string>& inputs,
                     const std::vector<std::string>& outputs, const std::ostream* product,
                     std::ostream& err) {
    const std::optional<FileIdentity> standardOutput = StandardOutputOf(product);
    for (size_t i = 0; i < outputs.size(); ++i) {
        const FileIdentity output = IdentityOf(outputs[i]);
        // What goes to the null device is lost whatever else goes there: nothing to clobber.
        if (output.Discards) {
            continue;
        }
        for (const std::string& input : inputs) {
            if (SameFile(output, IdentityOf(input))) {
                return Refuse(outputs[i], "input \"" + input + "\"", err);
            }
        }
        for (size_t j = 0; j < i; ++j) {
            if (SameFile(output, IdentityOf(outputs[j]))) {
                return Refuse(outputs[i], "output \"" + outputs[j] + "\"", err);
            }
        }
        if (standardOutput && SameFile(output, *standardOutput)) {
            return Refuse(outputs[i], "the standard output", err);
        }
    }
    return 0;
}

}  // namespace brenvale
