/*
 * Runs the tables and import-hecras subcommands through Cli and compares exit code, standard
 * output and standard error. The tables cases write small bridge files with known geometry, so the
 * printed opening areas can be checked by hand. The import cases read project files and expect
 * text in the same bridge format, and the last test feeds an imported bridge back into tables.
 * Exit code 1 stands for bad input or data, 2 for a wrongly formed command line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/safe_file.h"
#include "support/folder_test.h"
#include "support/river_models.h"
#include "support/run_cli.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

const std::string Fixtures = std::string(BRENVALE_SOURCE_DIR) + "/tests/data/hecras/";
const std::string Models = test::RiverModels();

using test::Cli;
using test::CliResult;

class TablesCommandTest : public test::FolderTest {
  protected:
    // The base class sets up first, because File() builds on its Path. The sample is a V-shaped
    // stream section, lowest at station 10, under a deck from station 5 to 15 with its underside
    // at 8. It has CRLF line ends, while the files written in Failures have plain LF, so both must
    // be readable.
    void SetUp() override {
        FolderTest::SetUp();
        WriteFileSafely(File(), "3 2\r\n0 10\r\n10 0\r\n20 10\r\n5 12 8\r\n15 12 8\r\n");
    }
    std::string File() const { return Path("v.brf"); }
};

// The roadway profile of the sample file: the ground outside the deck and the deck's top, 12,
// between stations 5 and 15.
const char* const Roadway = "0 10\n5 12\n15 12\n20 10\n";

TEST_F(TablesCommandTest, PrintsTheRoadwayThenTheOpening) {
    // The V's sides rise 1 per unit, so up to level 5 the area is the level squared: 3 gives 9.
    // Above that the opening is 10 wide: 6 gives 25 + 10 = 35. The next step, 9, would pass the
    // underside, so the last row is at 8, with 25 + 30 = 55.
    const CliResult result = Cli({"tables", File(), "--step", "3"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out,
              std::string(Roadway) + "--\n0.000 0.000\n3.000 9.000\n6.000 35.000\n8.000 55.000\n");
    EXPECT_EQ(result.err, "");
    // The step goes first as well; without one the input box's 1.0 is used.
    EXPECT_EQ(Cli({"tables", "--step", "3", File()}).out, result.out);
    EXPECT_EQ(Cli({"tables", File()}).out, Cli({"tables", File(), "--step", "1"}).out);
}

TEST_F(TablesCommandTest, Failures) {
    // The step's size is refused after the roadway is printed, so the output holds the roadway
    // without the "--" separator. A step that is no number, below, fails before anything is
    // printed.
    const CliResult tooSmall = Cli({"tables", File(), "--step", "0"});
    EXPECT_EQ(tooSmall.code, 1);
    EXPECT_EQ(tooSmall.out, Roadway);
    EXPECT_EQ(tooSmall.err, "error: Step too small and generate more than 200 data points\n");

    const CliResult notNumber = Cli({"tables", File(), "--step", "abc"});
    EXPECT_EQ(notNumber.code, 1);
    EXPECT_EQ(notNumber.out, "");
    EXPECT_EQ(notNumber.err, "error: Input error: --step needs a number, not \"abc\"\n");

    // The ground lies at 10 throughout, above the deck's underside at 8. The roadway is not
    // printed in this case.
    WriteFileSafely(File(), "2 2\n0 10\n20 10\n0 12 8\n20 12 8\n");
    const CliResult buried = Cli({"tables", File(), "--step", "1"});
    EXPECT_EQ(buried.code, 1);
    EXPECT_EQ(buried.out, "");
    EXPECT_EQ(buried.err, "error: No opening found under the bridge deck\n");

    // An opening wider and deeper than any number's square: no "INF" area is printed.
    WriteFileSafely(File(), "3 2\n0 10\n1e300 -1e300\n2e300 10\n0 20 8\n2e300 20 8\n");
    // The depth of about 1e300 makes some 10 steps of 1e299, well under the limit of 200 points,
    // so the area is what fails: a width times a depth of that size exceeds the largest double,
    // about 1.8e308.
    const CliResult infinite = Cli({"tables", File(), "--step", "1e299"});
    EXPECT_EQ(infinite.code, 1);
    EXPECT_EQ(infinite.out.find("--"), std::string::npos) << infinite.out;
    EXPECT_EQ(infinite.err,
              "error: The bridge opening area overflows: check the elevations and stations of "
              "the stream section and the bridge deck\n");

    // The reader says where in the file it stopped.
    WriteFileSafely(File(), "2 x\n0 10\n20 10\n");
    const CliResult counts = Cli({"tables", File()});
    EXPECT_EQ(counts.code, 1);
    EXPECT_EQ(counts.err, "error: " + File() +
                              ", line 1: Invalid row counts in the bridge/roadway file: \"2 x\"\n");

    const CliResult missing = Cli({"tables", (folder_ / "none.brf").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.starts_with("error: Cannot open file")) << missing.err;

    // In turn: no file, an option without its value, a second file, an unknown option and a
    // repeated one.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"tables"},
          {"tables", File(), "--step"},
          {"tables", File(), File()},
          {"tables", File(), "--stp", "1"},
          {"tables", File(), "--step", "1", "--step", "2"}}) {
        const CliResult usage = Cli(args);
        EXPECT_EQ(usage.code, 2);
        EXPECT_NE(usage.err.find("usage:"), std::string::npos);
    }
}

// The first output line counts the rows that follow: 4 of the stream section, then 3 of the deck
// with station, top and underside.
TEST(ImportHecRasCommandTest, WritesTheImportedBridgeAsABrfFile) {
    const CliResult result =
        Cli({"import-hecras", Fixtures + "several/TWO.prj", "--station", "180"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out,
              "4 3\n0.00 107.00\n40.00 96.00\n60.00 96.00\n100.00 107.00\n"
              "0.00 110.00 106.00\n50.00 110.00 105.00\n100.00 110.00 106.00\n");
    EXPECT_EQ(result.err, "");
    // One bridge needs no station.
    const CliResult one = Cli({"import-hecras", Fixtures + "one/ONE.prj"});
    EXPECT_EQ(one.code, 0);
    EXPECT_TRUE(one.out.starts_with("7 12\n0.00 109.50\n")) << one.out;
}

TEST(ImportHecRasCommandTest, ChoosingTheBridge) {
    const std::string project = Fixtures + "several/TWO.prj";
    const CliResult several = Cli({"import-hecras", project});
    EXPECT_EQ(several.code, 1);
    EXPECT_EQ(several.out, "");
    EXPECT_EQ(several.err, "error: several bridges; choose one with --station: 250, 180, 100.25\n");

    const CliResult unknown = Cli({"import-hecras", project, "--station", "181"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.err,
              "error: no bridge at river station 181; choose one with --station: 250, 180, "
              "100.25\n");
    EXPECT_EQ(Cli({"import-hecras", project, "--station", "x"}).err,
              "error: Input error: --station needs a number, not \"x\"\n");
    // The station is matched with a small tolerance: 100.2503 is 0.0003 off the listed 100.25 and
    // is accepted, while 181 is not taken for 180.
    EXPECT_EQ(Cli({"import-hecras", project, "--station", "100.2503"}).code, 0);

    const CliResult missing = Cli({"import-hecras", Fixtures + "none.prj"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "error: Can not find the project file: " + Fixtures + "none.prj\n");
    EXPECT_EQ(Cli({"import-hecras"}).code, 2);
    EXPECT_EQ(Cli({"import-hecras", project, "--station"}).code, 2);
}

TEST(ImportHecRasCommandTest, RealModelThroughTables) {
    REQUIRE_RIVER_MODEL("beavcrek/BEAVCREK.prj");
    REQUIRE_RIVER_MODEL("napa/NAPA.prj");
    const CliResult imported = Cli({"import-hecras", Models + "beavcrek/BEAVCREK.prj"});
    // Asserted, because the rest of the test works on a file written from this output.
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_TRUE(imported.out.starts_with("63 6\n0.00 216.80\n")) << imported.out;

    const fs::path folder = test::TestFolder("real-model-tables");
    const std::string file = (folder / "beaver.brf").string();
    WriteFileSafely(file, imported.out);
    const CliResult tables = Cli({"tables", file, "--step", "1"});
    EXPECT_EQ(tables.code, 0) << tables.err;
    // Station 450 is expected twice: rows that repeat a station are kept, not merged.
    EXPECT_TRUE(tables.out.starts_with("0 216.93\n450 216.93\n450 216.93\n647 216.93\n"))
        << tables.out;
    EXPECT_NE(tables.out.find("--\n202.700 0.000\n203.700 27.303\n"), std::string::npos);
    // From 202.7, thirteen steps of 1 end at 215.7.
    EXPECT_TRUE(tables.out.ends_with("215.700 1706.755\n")) << tables.out;
    fs::remove_all(folder);

    const CliResult napa = Cli({"import-hecras", Models + "napa/NAPA.prj", "--station", "1218.5"});
    EXPECT_EQ(napa.code, 0) << napa.err;
    EXPECT_TRUE(napa.out.starts_with("17 8\n")) << napa.out;
}

}  // namespace
}  // namespace brenvale
