#pragma once

// Shared by the fuzzing harnesses: a folder of this process's own for the files a reader is
// given, and the fuzz input as text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brenvale::fuzz {

inline const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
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
