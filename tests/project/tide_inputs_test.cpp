/*
 * Checks the tide inputs in the project file and in collection. The texts in Inputs.Tide are
 * written as a [Tide] section after the tables and read back as typed; CollectInputs converts them
 * into the BaySide that Data.Tide points to, or leaves the pointer null when the project uses just
 * the cosine. Errors are tested on both paths: the reader's for a bad section, collection's for a
 * bad text.
 */
#include "project/tide_inputs.h"

#include <gtest/gtest.h>

#include "common/safe_file.h"
#include "project/collect_inputs.h"
#include "project/project_file.h"
#include "support/error_of.h"
#include "support/example_project.h"

namespace brenvale {
namespace {

using test::ErrorOf;

const std::string Examples[] = {"oyster-creek", "mill-inlet-metric"};

std::string ExampleText(const std::string& name) {
    return ReadWholeFile(std::string(BRENVALE_SOURCE_DIR) + "/examples/" + name + ".brv");
}

// A project that uses only the cosine mentions no tide in its file: the oyster creek example,
// saved by the program, is written back byte for byte, and any saved text reads back to itself.
TEST(TideInputsTest, CosineProjectsAreSavedUnchanged) {
    for (const std::string& name : Examples) {
        Project project = test::ExampleProject(name);
        CollectInputs(project.Inputs, project.Data);
        const std::string text = ProjectFileText(project);
        // The other example is held only to its own saved text, not to the bytes of its file.
        if (name == "oyster-creek") {
            EXPECT_EQ(text, ExampleText(name));
        }
        EXPECT_EQ(text.find("[Tide]"), std::string::npos);
        // Null stands for a cosine tide, so code has to test the pointer before it reads the bay
        // side.
        EXPECT_EQ(project.Data.Tide, nullptr);
        Project reopened;
        NewProject(reopened);
        ReadProjectText(text, reopened, "x.brv");
        CollectInputs(reopened.Inputs, reopened.Data);
        EXPECT_EQ(ProjectFileText(reopened), text) << name;
    }
}

// Every tide input comes back as typed, after the tables, and the saved text is stable.
TEST(TideInputsTest, TideInputsFollowTheTablesAndReadBack) {
    Project project = test::ExampleProject("oyster-creek");
    TideInputs& tide = project.Inputs.Tide;
    tide.UseTable = true;
    tide.Table = {{"0", "1.5"}, {"0.5", "2"}, {"48", "-1"}};
    tide.Station = "9449880";
    tide.StationStart = "2026-07-15T00:00Z";
    tide.Datum = "MSL";
    tide.DatumOffset = "-0.4";
    tide.SeaLevel = "usace";
    tide.SeaLevelCurve = "high";
    tide.SeaLevelRate = "0.01";
    tide.SeaLevelFrom = "2020";
    tide.SeaLevelTo = "2070";
    tide.Shift = "1.5";
    CollectInputs(project.Inputs, project.Data);
    const std::string text = ProjectFileText(project);
    const std::string old = ExampleText("oyster-creek");
    ASSERT_EQ(text.substr(0, old.size()), old);
    EXPECT_EQ(text.substr(old.size()),
              "[Tide]\r\nUseTable=1\r\nTableRows=3\r\n0 1.5\r\n0.5 2\r\n48 -1\r\n"
              "Station=9449880\r\nStationStart=2026-07-15T00:00Z\r\nDatum=MSL\r\n"
              "DatumOffset=-0.4\r\nSeaLevel=usace\r\nSeaLevelCurve=high\r\nSeaLevelRate=0.01\r\n"
              "SeaLevelFrom=2020\r\nSeaLevelTo=2070\r\nShift=1.5\r\n[End]\r\n");
    Project reopened;
    NewProject(reopened);
    ReadProjectText(text, reopened, "x.brv");
    EXPECT_EQ(reopened.Inputs.Tide.Table.size(), 3u);
    EXPECT_EQ(reopened.Inputs.Tide.DatumOffset, "-0.4");
    EXPECT_FALSE(DataChanged(reopened.Inputs, reopened.Data, reopened.Snapshot));
    EXPECT_EQ(ProjectFileText(reopened), text);
    // A tide edit marks the project changed.
    reopened.Inputs.Tide.Shift = "2";
    EXPECT_TRUE(DataChanged(reopened.Inputs, reopened.Data, reopened.Snapshot));
    // The numbers: the table, the curve's change in ft, the shift.
    const BaySide& side = *project.Data.Tide;
    EXPECT_TRUE(side.UseTable);
    EXPECT_DOUBLE_EQ(side.Table[2].Level, -1);
    // In feet: the rate gives 0.01 * 50 years = 0.5. The curve term counts years from 1992, 78 for
    // 2070 and 28 for 2020, so 78 * 78 - 28 * 28 = 5300, times 1.13E-4 is 0.5989 m, and divided by
    // 0.3048 about 1.965 ft. The sum is about 2.465.
    EXPECT_NEAR(side.SeaLevelChange, 0.01 * 50 + 1.13E-4 / 0.3048 * (78 * 78 - 28 * 28), 1e-12);
    EXPECT_DOUBLE_EQ(side.Shift, 1.5);
}

TEST(TideInputsTest, BadSectionsAndTextsAreRefused) {
    const std::string old = ExampleText("oyster-creek");
    const struct {
        std::string section;
        std::string message;
    } files[] = {
        {"[Tide]\r\nSurge=2\r\n[End]\r\n",
         "Unknown tide option \"Surge\" in line 84 of \"x.brv\": the file was written by a later "
         "version"},
        {"[Tide]\r\nShift=2\r\n", "The tide section of \"x.brv\" has no [End] line"},
        {"[Tide]\r\nTableRows=3\r\n0 1\r\n",
         "Unexpected end of file \"x.brv\" after line 85: the tide table has 1 of 3 rows"},
    };
    for (const auto& file : files) {
        Project project;
        NewProject(project);
        EXPECT_EQ(ErrorOf([&] { ReadProjectText(old + file.section, project, "x.brv"); }),
                  file.message);
    }
    const struct {
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*set)(TideInputs&);
        std::string message;
    } texts[] = {
        {[](TideInputs& t) {
             // The message counts rows from 1, so the bad text at index 1 is reported as row 2.
             t.Table = {{"0", "1"}, {"1", "x"}};
         },
         "Input Error: Tide table row 2"},
        {[](TideInputs& t) { t.Station = "9449880"; }, "Input Error: Tide time 0"},
        {[](TideInputs& t) {
             // Station and start are both filled so that collection gets past the time, which
             // fails in the case before, and reaches the datum.
             t.Station = "9449880";
             t.StationStart = "2026-07-15T00:00Z";
             t.Datum = "NAVD88";
         },
         "Input Error: Tide datum"},
        {[](TideInputs& t) { t.SeaLevel = "typed"; }, "Input Error: Sea-level change"},
        {[](TideInputs& t) {
             // Rate and first year are given, which leaves the target year as the missing text.
             t.SeaLevel = "usace";
             t.SeaLevelRate = "0.01";
             t.SeaLevelFrom = "2020";
         },
         "Input Error: Sea-level target year"},
        {[](TideInputs& t) { t.Shift = "soon"; }, "Input Error: Tide shift"},
    };
    for (const auto& c : texts) {
        // Each case gets a fresh project, so that the bad texts do not add up.
        Project project = test::ExampleProject("oyster-creek");
        c.set(project.Inputs.Tide);
        EXPECT_EQ(ErrorOf([&] { CollectInputs(project.Inputs, project.Data); }), c.message);
    }
}

}  // namespace
}  // namespace brenvale
