#pragma once

#include <cstdio>
#include <string>

namespace brenvale::test {

// What a shell command prints on standard output, its exit status dropped.
inline std::string Shell(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, n);
        }
        pclose(pipe);
    }
    return output;
}

// The page count that pdfinfo reports; -1 without one.
inline int PagesOf(const std::string& info) {
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

}  // namespace brenvale::test
