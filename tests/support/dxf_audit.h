#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace brenvale::test {

// What ezdxf's recover-and-audit finds in a DXF file: "ok" for a file without errors, else the
// errors (or why ezdxf could not run). The check a CAD user's own tools would make.
inline std::string AuditDxf(const std::string& fileName) {
    const std::string command =
        "/usr/bin/python3 -c \"import sys, ezdxf\n"
        "from ezdxf import recover\n"
        "doc, auditor = recover.readfile(sys.argv[1])\n"
        "errors = [str(e.message) for e in auditor.errors]\n"
        "print('ok' if not errors and not auditor.has_errors else 'errors: %s' % errors)\" '" +
        fileName + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return "cannot run python3";
    }
    std::string output;
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe.get())) {
        output += buffer.data();
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) {
        output.pop_back();
    }
    return output;
}

}  // namespace brenvale::test
