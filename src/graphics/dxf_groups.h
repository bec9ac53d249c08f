#pragma once

// DXF group lines: the code right-aligned in 3 characters, then the value, each line ended by
// CR LF.

#include <ostream>
#include <string_view>

namespace brenvale {

// A text value as it is (an empty value is an empty line).
void WriteGroup(std::ostream& out, int code, std::string_view value);
// A real value of an entity: FormatNumber(18, 6), so 12.5 is "12.500000".
void WriteRealGroup(std::ostream& out, int code, double value);
// An integer value right-aligned in 3 characters, like the codes ("  6").
void WriteIntGroup(std::ostream& out, int code, int value);

}  // namespace brenvale
