/*
 * Runs the plot command through Cli and inspects the pictures it writes, not just its exit code.
 * DXF files go to AuditDxf or are read back by FirstPolyline, the PNG header is decoded in place,
 * and the SVG and PDF files are handed to python3 and pdfinfo, which must therefore be installed.
 * Pictures and altered projects are written to paths from the fixture's Path, while the example
 * projects are only read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/words.h"
#include "project/project_file.h"
#include "support/dxf_audit.h"
#include "support/folder_test.h"
#include "support/run_cli.h"
#include "support/sample_inputs.h"
#include "support/shell.h"

namespace brenvale {
namespace {

using test::Shell;

namespace fs = std::filesystem;

using test::Cli;
using test::CliResult;

// The vertices of the first POLYLINE entity of a DXF file (the blocks have one of their own).
std::vector<std::pair<double, double>> FirstPolyline(const std::string& dxf) {
    // A DXF file is a series of line pairs, a group code and then its value, so all lines are
    // collected first to allow looking ahead from an entity to its coordinates.
    std::vector<std::string> lines;
    std::istringstream in(dxf);
    for (std::string line; std::getline(in, line);) {
        // getline removes the LF and substr the CR. The last character is cut without a look, so
        // this holds only for files with CR LF line ends.
        lines.push_back(line.substr(0, line.size() - 1));  // CR LF
    }
    std::vector<std::pair<double, double>> vertices;
    bool inPolyline = false;
    bool inEntities = false;
    // Steps of two keep i on a group code; the bound leaves out an unpaired last line.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        // Stays true once ENTITIES has been seen, which skips the polylines of the blocks before
        // it.
        inEntities = inEntities || lines[i + 1] == "ENTITIES";
        if (!inEntities) {
            continue;
        }
        const std::string& code = lines[i];
        const std::string& value = lines[i + 1];
        // Group codes are padded to three characters, so the spaces are part of the comparison.
        if (code == "  0") {
            if (value == "POLYLINE") {
                inPolyline = true;
            } else if (value == "SEQEND" && inPolyline) {
                // Stops at the end of the first polyline, so later curves are not mixed in.
                break;
            } else if (value == "VERTEX" && inPolyline) {
                vertices.push_back({ParseDouble(lines[i + 5]), ParseDouble(lines[i + 7])});
            }
        }
    }
    return vertices;
}

class PlotCommandTest : public test::FolderTest {};

TEST_F(PlotCommandTest, HydrographVerticesAreTheReportsValues) {
    const std::string project = "examples/oyster-creek.brv";
    const CliResult result = Cli({"plot", "hydrograph", project, "--hscale", "10", "--vscale",
                                  "1000", "--out", Path("h.dxf")});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    const std::string dxf = ReadWholeFile(Path("h.dxf"));
    EXPECT_EQ(test::AuditDxf(Path("h.dxf")), "ok");

    // The stream inflow of every report row, discharges times 10 / 1000.
    std::vector<std::pair<double, double>> expected;
    // The expected points come from a separate run of the same project, so the drawing is held
    // against the text report.
    std::istringstream report(Cli({"run", "--timestamp", "T", project}).out);
    bool table = false;
    for (std::string line; std::getline(report, line);) {
        table = table || line.find("Output Results") != std::string::npos;
        // A numeric first word and a fourth word tell the data rows from headings and short lines.
        if (table && LooksNumeric(NthWord(line, 1)) && !NthWord(line, 4).empty()) {
            // A discharge of 2500 is drawn at a height of 25; the time is used unscaled.
            expected.push_back({NthWordAsNumber(line, 1), NthWordAsNumber(line, 4) * 0.01});
        }
    }
    const auto vertices = FirstPolyline(dxf);
    ASSERT_EQ(vertices.size(), expected.size());
    // Keeps two empty or cut-off lists from passing as equal.
    ASSERT_GT(vertices.size(), 400u);
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_NEAR(vertices[i].first, expected[i].first, 5e-7) << i;
        EXPECT_NEAR(vertices[i].second, expected[i].second, 5e-7) << i;
    }
}

TEST_F(PlotCommandTest, EveryKindInEveryFormat) {
    struct Case {
        std::vector<std::string> args;
        std::string file;
    };
    // The file extension alone selects the format, in capitals too, as scour.DXF shows. No scales
    // are given, so a DXF plot must work without them.
    const Case cases[] = {
        {{"plot", "basin-rating", "examples/oyster-creek.brv"}, "basin.png"},
        {{"plot", "bridge-rating", "examples/mill-inlet-metric.brv"}, "bridge.svg"},
        {{"plot", "levels", "examples/mill-inlet-metric.brv", "--scour"}, "levels.pdf"},
        {{"plot", "hydrograph", "examples/oyster-creek.brv", "--scour"}, "scour.DXF"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--out");
        args.push_back(Path(c.file));
        const CliResult result = Cli(args);
        EXPECT_EQ(result.code, 0) << c.file << ": " << result.err;
    }
    // PNG: 1600 x 1000 pixels, in the header's big-endian width and height.
    const std::string png = ReadWholeFile(Path("basin.png"));
    // Width and height fill bytes 16 to 23, behind the 8-byte signature and the length and type of
    // the first chunk.
    ASSERT_GT(png.size(), 24u);
    // char may be signed, so without the casts a byte above 127 would spread its sign over the
    // higher bits. The width 1600 is stored as 0, 0, 6, 64, and 6 * 256 + 64 = 1600.
    const auto word = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    // Byte 0 of the signature is not a letter, so the name starts at 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(word(16), 1600);
    EXPECT_EQ(word(20), 1000);
    // The parser raises an error on malformed XML and then prints no tag name, so this checks the
    // whole file and not only its root.
    EXPECT_EQ(Shell("/usr/bin/python3 -c \"import sys, xml.dom.minidom as m; "
                    "d = m.parse(sys.argv[1]); print(d.documentElement.tagName)\" " +
                    Path("bridge.svg")),
              "svg\n");
    const std::string info = Shell("pdfinfo " + Path("levels.pdf"));
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;  // Letter, landscape
    EXPECT_EQ(test::AuditDxf(Path("scour.DXF")), "ok");
}

// The levels of a 4,800-row run (the example at a tenth of its step) as an SVG picture: each
// curve is one path element, so the picture grows by a few bytes a row, not by a line element,
// a dot and their groups for every row.
TEST_F(PlotCommandTest, AnSvgPictureHoldsEachCurveAsOnePath) {
    Project project;
    ReadProjectFile("examples/oyster-creek.brv", project);
    project.Inputs.TimeStep = "0.01";
    WriteProjectFile(Path("long.brv"), project);
    const CliResult result = Cli({"plot", "levels", Path("long.brv"), "--out", Path("long.svg")});
    ASSERT_EQ(result.code, 0) << result.err;
    const std::string svg = ReadWholeFile(Path("long.svg"));
    int curves = 0;
    for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) {
        const std::string element = svg.substr(at, svg.find("/>", at) - at);
        int pieces = 0;
        // Counts the line commands inside one path element.
        for (size_t l = element.find(" L"); l != std::string::npos; l = element.find(" L", l + 1)) {
            ++pieces;
        }
        // Adds 1 for a path of more than 500 pieces, which leaves short paths out of the count.
        curves += pieces > 500;
    }
    EXPECT_EQ(curves, 2);
    // Two curves of 4,800 points share this limit, about 20 bytes a point, which an element for
    // every point would exceed.
    EXPECT_LT(svg.size(), 200000u);
    EXPECT_EQ(Shell("/usr/bin/python3 -c \"import sys, xml.dom.minidom as m; "
                    "d = m.parse(sys.argv[1]); print(d.documentElement.tagName)\" " +
                    Path("long.svg")),
              "svg\n");
}

// The scour of the pier types against time, audited as DXF; a project without pier types has
// none to plot.
TEST_F(PlotCommandTest, PierScour) {
    // The pier section is added to a copy of the example's text, so the example itself still has
    // no pier types for the failing case below.
    const std::string piers =
        ReadWholeFile("examples/oyster-creek.brv") +
        "[Pier]\r\nName=P1\r\nWidth=3\r\nLength=30\r\nShape=square\r\nAngle=10\r\nCount=2\r\n"
        "Bed=clear-water\r\n[End]\r\n";
    WriteFileSafely(Path("piers.brv"), piers);
    CliResult result = Cli({"plot", "pier-scour", Path("piers.brv"), "--out", Path("p.dxf")});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(test::AuditDxf(Path("p.dxf")), "ok");
    const std::string dxf = ReadWholeFile(Path("p.dxf"));
    for (const char* text : {"P1 TOTAL", "P1 LOCAL", "CONTRACTION SCOUR"}) {
        EXPECT_NE(dxf.find(text), std::string::npos) << text;
    }
    // The refused plot must also leave no file behind.
    result = Cli({"plot", "pier-scour", "examples/oyster-creek.brv", "--out", Path("q.dxf")});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err,
              "error: No pier scour to plot: run Brenvale Scour on a project with pier types\n");
    EXPECT_FALSE(fs::exists(Path("q.dxf")));
}

TEST_F(PlotCommandTest, Failures) {
    const std::string project = "examples/oyster-creek.brv";
    const std::string out = Path("p.dxf");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{"plot", "hydrograph", project, "--hscale", "abc", "--vscale", "1", "--out", out},
         1,
         "error: Input error: --hscale needs a number above 0, not \"abc\"\n"},
        {{"plot", "levels", Path("none.brv"), "--out", out},
         1,
         "error: Cannot open file \"" + Path("none.brv") + "\": No such file or directory\n"},
        {{"plot", "contours", project, "--out", out}, 2, ""},
        {{"plot", "levels", project, "--out", Path("p.txt")}, 2, ""},
        {{"plot", "levels", project, "--hscale", "1", "--out", out}, 2, ""},
        {{"plot", "levels", project}, 2, ""},
    };
    for (const Case& c : cases) {
        const CliResult result = Cli(c.args);
        EXPECT_EQ(result.code, c.code) << c.args[1];
        // Usage errors are checked by their code alone, so their err is left empty in the table.
        if (c.code == 1) {
            EXPECT_EQ(result.err, c.err);
        }
        // The cases share this path, so a file left by one would also fail those after it.
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
}  // namespace brenvale
