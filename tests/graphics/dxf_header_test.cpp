/*
 * Pins down the fixed parts of a DXF file and the way single groups are written. Template captures
 * the header for given extents, ParseGroups splits it into code and value pairs while checking the
 * line ends, and ValueAfter finds a value by the group that precedes it. One test compares the
 * whole header with a golden file; the others look at extents, table entries and the file end. The
 * group tests call the writers directly and compare exact bytes, also on a stream with an unusual
 * locale and width.
 */
#include "graphics/dxf_header.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "graphics/dxf_groups.h"
#include "support/golden_file.h"

namespace brenvale {
namespace {

// Both halves stay text and are never trimmed or converted, because the padding is itself under
// test: a value of "  4" is not the same as "4".
struct Group {
    std::string code;  // as written, padding included
    std::string value;
};

std::string Template(double minX, double minY, double maxX, double maxY) {
    std::ostringstream out;
    WriteDxfHeaderTemplate(out, minX, minY, maxX, maxY);
    return out.str();
}

// Splits CR LF lines into groups; a bare CR or LF, or a missing last line end, fails the test.
std::vector<Group> ParseGroups(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // The break is needed to end the loop: npos + 2 wraps round to 1, so the search would
        // start over near the beginning for ever.
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF: " << text.substr(start);
            break;
        }
        const std::string line = text.substr(start, end - start);
        // The search above looks for the pair CR LF, so a CR or LF standing alone stays inside the
        // line and is found here.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "bare CR or LF in " << line;
        lines.push_back(line);
        start = end + 2;
    }
    EXPECT_EQ(lines.size() % 2, 0u) << "a code without its value";
    std::vector<Group> groups;
    // With an odd number of lines the last code has no value; the condition i + 1 < size() drops
    // it and keeps the access in range.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        groups.push_back({lines[i], lines[i + 1]});
    }
    return groups;
}

// The value of the first group with this code after the first group (afterCode, afterValue).
std::string ValueAfter(const std::vector<Group>& groups, const std::string& afterCode,
                       const std::string& afterValue, const std::string& code) {
    bool seen = false;
    for (const Group& g : groups) {
        // The test comes before seen is updated, so the marker group can't be returned as its own
        // answer. The search runs on to the end of the groups and is not limited to the variable
        // that was asked for.
        if (seen && g.code == code) {
            return g.value;
        }
        seen = seen || (g.code == afterCode && g.value == afterValue);
    }
    return "<none>";
}

// The template for the extents (0, 0)-(10, 5), checked line by line against the file format
// when it was made.
TEST(DxfHeaderTest, MatchesTheCheckedTemplate) {
    const std::string golden = "tests/data/dxf/header_template.dxf";
    const std::string written = Template(0, 0, 10, 5);
    test::ExpectGoldenFile(golden, written);
}

TEST(DxfHeaderTest, EveryLineEndsInCrLfAndEveryCodeIsRightAligned) {
    std::ostringstream out;
    // The extents mix a negative, a whole and a very large number, so that none of them can upset
    // the line structure.
    WriteDxfHeaderTemplate(out, -1.5, 2, 1e10, 3);
    WriteDxfEnd(out);
    const std::vector<Group> groups = ParseGroups(out.str());
    ASSERT_FALSE(groups.empty());
    for (const Group& g : groups) {
        // A code fills three characters, blanks first and then digits, such as "  0", " 10" or
        // "370". An entirely blank code is caught by the npos check.
        ASSERT_EQ(g.code.size(), 3u) << g.code;
        const std::size_t digits = g.code.find_first_not_of(' ');
        ASSERT_NE(digits, std::string::npos);
        EXPECT_EQ(g.code.find_first_not_of("0123456789", digits), std::string::npos) << g.code;
    }
    EXPECT_EQ(groups.front().value, "SECTION");
    EXPECT_EQ(groups.back().value, "EOF");
}

TEST(DxfHeaderTest, ExtentsAreWrittenWithFourDecimals) {
    // An empty drawing keeps its sentinel extents, still in fixed notation.
    const std::vector<Group> empty = ParseGroups(Template(1e10, 1e10, -1e10, -1e10));
    // These values cover rounding up (-12.34567 to -12.3457), rounding to zero (0.00004 to 0.0000)
    // and filling up with zeros (7 to 7.0000). Group 30 is expected as "0.0", with one decimal.
    const std::vector<Group> some = ParseGroups(Template(-12.34567, 0.00004, 1234.5, 7));
    const struct {
        // A reference avoids copying the groups for every row; it holds because both vectors live
        // until the end of the test.
        const std::vector<Group>& groups;
        const char* variable;
        const char* code;
        const char* value;
    } cases[] = {
        {empty, "$EXTMIN", " 10", "10000000000.0000"},
        {empty, "$EXTMIN", " 20", "10000000000.0000"},
        {empty, "$EXTMAX", " 10", "-10000000000.0000"},
        {empty, "$LIMMAX", " 20", "-10000000000.0000"},
        {some, "$EXTMIN", " 10", "-12.3457"},
        {some, "$EXTMIN", " 20", "0.0000"},
        {some, "$EXTMIN", " 30", "0.0"},
        {some, "$EXTMAX", " 10", "1234.5000"},
        {some, "$EXTMAX", " 20", "7.0000"},
        {some, "$LIMMIN", " 10", "-12.3457"},
        {some, "$LIMMAX", " 20", "7.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueAfter(c.groups, "  9", c.variable, c.code), c.value)
            << c.variable << " " << c.code;
    }
}

TEST(DxfHeaderTest, TablesHoldTheirEntries) {
    const std::vector<Group> groups = ParseGroups(Template(0, 0, 10, 5));
    std::vector<std::pair<std::string, int>> entries = {{"LTYPE", 0}, {"LAYER", 0}, {"STYLE", 0}};
    for (const Group& g : groups) {
        for (auto& [name, count] : entries) {
            // Only code 0 marks an entry. A table gives its own name under code 2, so the LTYPE
            // table itself is not counted among the 20 line types.
            count += g.code == "  0" && g.value == name ? 1 : 0;
        }
    }
    EXPECT_EQ(entries[0].second, 20);
    EXPECT_EQ(entries[1].second, 18);
    EXPECT_EQ(entries[2].second, 5);
    // The tables' own entry counts are written as they always were, not as counted.
    EXPECT_EQ(ValueAfter(groups, "  2", "LTYPE", " 70"), "18");
    EXPECT_EQ(ValueAfter(groups, "  2", "LAYER", " 70"), "3");
    EXPECT_EQ(ValueAfter(groups, "  2", "STYLE", " 70"), "  4");
    EXPECT_EQ(ValueAfter(groups, "  2", "SHADE", " 62"), "14");
    // The value is four blanks, which a comparison of trimmed texts would not tell from an empty
    // one.
    EXPECT_EQ(ValueAfter(groups, "  9", "$DIMBLK", "  1"), "    ");
}

TEST(DxfHeaderTest, EndOfFile) {
    std::ostringstream out;
    WriteDxfEnd(out);
    // EntitiesOf in the export tests cuts exactly these bytes off the end, so a change here has to
    // be made there too.
    EXPECT_EQ(out.str(), "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

TEST(DxfGroupsTest, WritesCodeAndValueLines) {
    // Each row pairs a writer with its exact bytes; a lambda without captures converts to the
    // plain function pointer. Integers are padded to three places and grow beyond that, and
    // -0.0000004 keeps its minus sign although it rounds to zero.
    const struct {
        void (*write)(std::ostream&);
        const char* bytes;
    } cases[] = {
        {[](std::ostream& o) { WriteGroup(o, 0, "LINE"); }, "  0\r\nLINE\r\n"},
        {[](std::ostream& o) { WriteGroup(o, 8, ""); }, "  8\r\n\r\n"},
        {[](std::ostream& o) { WriteGroup(o, 1000, " a "); }, "1000\r\n a \r\n"},
        {[](std::ostream& o) { WriteRealGroup(o, 10, 12.5); }, " 10\r\n12.500000\r\n"},
        {[](std::ostream& o) { WriteRealGroup(o, 21, -0.0000004); }, " 21\r\n-0.000000\r\n"},
        {[](std::ostream& o) { WriteRealGroup(o, 40, 1234567.1234567); },
         " 40\r\n1234567.123457\r\n"},
        // from 10^12 on, general notation: no decimals, and an exponent once that is shorter
        {[](std::ostream& o) { WriteRealGroup(o, 11, 2.5e12); }, " 11\r\n2500000000000\r\n"},
        {[](std::ostream& o) { WriteRealGroup(o, 11, -1e20); }, " 11\r\n-1E+20\r\n"},
        {[](std::ostream& o) { WriteIntGroup(o, 62, 6); }, " 62\r\n  6\r\n"},
        {[](std::ostream& o) { WriteIntGroup(o, 62, 256); }, " 62\r\n256\r\n"},
        {[](std::ostream& o) { WriteIntGroup(o, 72, -1); }, " 72\r\n -1\r\n"},
        {[](std::ostream& o) { WriteIntGroup(o, 90, 12345); }, " 90\r\n12345\r\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        c.write(out);
        EXPECT_EQ(out.str(), c.bytes);
    }
}

// A comma decimal point and digit grouping, as a user's locale may give a stream.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of one digit make even a short number show the locale: 256 would come out as 2.5.6.
    std::string do_grouping() const override { return "\1"; }
};

TEST(DxfGroupsTest, IgnoreTheStreamsLocaleAndWidth) {
    std::ostringstream out;
    // The locale takes over the facet made with new and deletes it with its last user, so there is
    // no delete here.
    out.imbue(std::locale(std::locale::classic(), new CommaPunct));
    // A width left on the stream would pad the next formatted output, which is the code 370.
    out.width(12);
    WriteIntGroup(out, 370, 256);
    WriteRealGroup(out, 10, 1234.5);
    EXPECT_EQ(out.str(), "370\r\n256\r\n 10\r\n1234.500000\r\n");
}

}  // namespace
}  // namespace brenvale
