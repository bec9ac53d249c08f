#include "graphics/dxf_groups.h"

#include <array>
#include <charconv>

#include "common/number_format.h"

namespace brenvale {
namespace {

// Raw writes only: a stream's width, fill or locale must never change a DXF line.
void WriteText(std::ostream& out, std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void EndLine(std::ostream& out) {
    WriteText(out, "\r\n");
}

// An integer right-aligned in 3 characters (a wider one takes the room it needs).
void WriteRightAligned(std::ostream& out, int value) {
    std::array<char, 16> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const std::string_view text(digits.data(), result.ptr);
    for (auto i = text.size(); i < 3; ++i) {
        out.put(' ');
    }
    WriteText(out, text);
}

void WriteCode(std::ostream& out, int code) {
    WriteRightAligned(out, code);
    EndLine(out);
}

}  // namespace

void WriteGroup(std::ostream& out, int code, std::string_view value) {
    WriteCode(out, code);
    WriteText(out, value);
    EndLine(out);
}

void WriteRealGroup(std::ostream& out, int code, double value) {
    WriteGroup(out, code, FormatNumber(18, 6, value));
}

void WriteIntGroup(std::ostream& out, int code, int value) {
    WriteCode(out, code);
    WriteRightAligned(out, value);
    EndLine(out);
}

}  // namespace brenvale
