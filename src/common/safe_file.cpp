#include "common/safe_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/error.h"

namespace brenvale {

namespace fs = std::filesystem;

std::string ReadWholeFile(const std::string& fileName) {
    std::error_code ec;
    if (fs::is_directory(fileName, ec)) {
        RaiseMessage("Cannot open file \"" + fileName + "\": it is a folder");
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        RaiseMessage("Cannot open file \"" + fileName + "\": " + std::strerror(errno));
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        RaiseMessage("Cannot read file \"" + fileName + "\"");
    }
    return bytes.str();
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
    static std::atomic<unsigned> counter{0};
    const fs::path target(fileName);
    fs::path temporary = target;
    temporary += ".~" + std::to_string(counter++) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            RaiseMessage("Cannot create file \"" + fileName + "\": " + std::strerror(errno));
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            RaiseMessage("Cannot write file \"" + fileName + "\"");
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        RaiseMessage("Cannot write file \"" + fileName + "\": " + ec.message());
    }
}

}  // namespace brenvale
