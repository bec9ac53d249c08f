#pragma once

// Shared by the fuzzing harnesses: a folder of this process's own for the files a reader is
// given, and the fuzz input as text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brenvale::fuzz {

// BRENVALE_FUZZ_FOLDER when set (scripts/fuzz.sh gives each harness one), else a folder named
// after the process in the temporary folder. A seeded run repeats itself only with the same
// folder name, since the readers quote the file names in their messages.
inline const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        const char* given = std::getenv("BRENVALE_FUZZ_FOLDER");
        const std::filesystem::path path =
            given != nullptr ? std::filesystem::path(given)
                             : std::filesystem::temp_directory_path() /
                                   ("brenvale-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline std::string WriteInput(const std::string& name, const std::string& bytes) {
    const std::string path = (WorkFolder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut into parts at each line "====".
inline std::vector<std::string> Parts(const std::string& text, size_t count) {
    std::vector<std::string> parts(1);
    size_t from = 0;
    while (parts.size() < count) {
        const size_t at = text.find("\n====\n", from);
        if (at == std::string::npos) {
            break;
        }
        parts.back() = text.substr(from, at + 1 - from);
        parts.emplace_back();
        from = at + 6;
    }
    parts.back() = text.substr(from);
    parts.resize(count);
    return parts;
}

}  // namespace brenvale::fuzz
