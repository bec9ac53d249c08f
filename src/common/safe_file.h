#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace brenvale {

// Reads a whole file as bytes. Only a regular file is read, and it is opened without waiting,
// so a FIFO, a device or a folder is refused at once: "Cannot open file \"NAME\": not a
// regular file". A file that cannot be opened raises "Cannot open file \"NAME\": REASON", a
// failed read "Cannot read file \"NAME\": REASON" (never taken as the file's end), REASON
// being the system's text.
std::string ReadWholeFile(const std::string& fileName);

// As ReadWholeFile, but a file of more than largest bytes, larger than any file of its kind
// can be, is refused at once by its size: "The file \"NAME\" is too large for KIND: SIZE
// bytes (at most LARGEST)".
std::string ReadWholeFile(const std::string& fileName, std::size_t largest,
                          const std::string& kind);

// A file that ends before the rows its counts announce: "Unexpected end of file \"NAME\": the
// TABLE table has PRESENT of COUNT rows" when fewer than Count rows are present.
void CheckRowsPresent(const std::string& fileName, const std::string& table, size_t present,
                      int count);

// Splits text into lines at LF, CR LF or a lone CR; a final line end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

// Replaces the file with the bytes so that a failure at any moment leaves either the previous
// file or the new one, whole: the bytes go to a temporary file created exclusively under a
// unique name in the target's folder, which is synced, given the replaced file's permission
// bits (a new file those the umask allows) and, where the system allows, its owner and group,
// and renamed over the target; the folder is synced last. A symbolic link is written through
// to its target and stays a link. A file the real user may not write is refused ("Cannot write
// file \"NAME\": Permission denied"), though the folder would allow the rename. A target that
// is not a regular file or a folder (a device, a FIFO, a socket), or that is the file standard
// output goes to, is written into where it is, never replaced. Any failure removes the
// temporary file and raises "Cannot write file \"NAME\": REASON".
void WriteFileSafely(const std::string& fileName, const std::string& bytes);

// The same save made in parts, for a file too large to hold whole: the temporary file is made
// at once, each Write adds to it, and Commit puts it in place. A writer destroyed before its
// Commit (or after a failure) removes the temporary file and leaves the target as it was.
// Failures raise the message of WriteFileSafely.
class TSafeFileWriter {
  public:
    explicit TSafeFileWriter(const std::string& fileName);
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    void Write(const std::string& bytes);
    void Commit();

  private:
    [[noreturn]] void Fail(int error);
    void Discard();
    void OpenInPlace(const struct stat& info);
    void KeepOwner(int fd) const;

    std::string fileName_;
    std::string target_;
    std::string temporary_;
    unsigned mode_ = 0;
    unsigned owner_ = 0;
    unsigned group_ = 0;
    bool replaces_ = false;  // an existing file is replaced: its owner and group are kept
    bool inPlace_ = false;   // written into where it is (a device, a FIFO, standard output's file)
    int fd_ = -1;
    int tracked_ = -1;  // the temporary file's slot among those a signal removes
};

}  // namespace brenvale
