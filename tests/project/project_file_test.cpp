/*
 * Checks writing, reading and saving of project files. ProjectFileText turns a project into lines
 * of text, and ReadProjectText fills a project from such lines, table data and snapshot included.
 * The lines stand in a fixed order: the single values, an optional scour line, the flow option,
 * the row counts, then the table rows. The reader stores into the project as it goes, so a failed
 * read leaves it partly filled.
 */
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/error.h"
#include "common/safe_file.h"
#include "project/collect_inputs.h"
#include "project/file_names.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

Project CollectedSample() {
    Project project;
    project.Inputs = test::SampleInputs();
    CollectInputs(project.Inputs, project.Data);
    return project;
}

// Returns the message, or an empty string if the read succeeded. The project is passed by
// reference so that the caller can see what a failed read left in it; x.brv is the file name that
// shows up in the messages.
std::string ReadError(const std::string& text, Project& project) {
    try {
        ReadProjectText(text, project, "x.brv");
    } catch (const BrenvaleError& e) {
        return e.what();
    }
    return "";
}

TEST(ProjectFileTest, WritesEveryLineAsTyped) {
    Project project = CollectedSample();
    project.Inputs.StartHeadwater = "";
    EXPECT_EQ(ProjectFileText(project),
              "Sample crossing\r\n1\r\n0\r\n2\r\n0.5\r\n\r\n2\r\n1\r\n12\r\n0\r\n100\r\n"
              "2.6 0.8\r\n0.01,40,false,Empty,2\r\n1\r\n0 4 4 3\r\n"
              "-4 0\r\n0 200000\r\n4 600000\r\n10 1500000\r\n"
              "-4 0\r\n0 120\r\n4 300\r\n6 380\r\n"
              "0 8\r\n50 5\r\n100 8\r\n");
}

TEST(ProjectFileTest, RoundTripKeepsTheTexts) {
    Project saved = CollectedSample();
    // The leading space here and the last zero of 20.50 are part of the typed text and have to
    // survive, though the number read is 20.5.
    saved.Inputs.StartHeadwater = " 1.25";
    saved.Inputs.StreamHydrograph[0] = {"0", "10"};
    saved.Inputs.StreamHydrograph[1] = {"5", "20.50"};
    saved.Inputs.FlowOption = StreamFlowOption::GivenHydrograph;
    saved.Inputs.Units = UnitSystem::Metric;
    CollectInputs(saved.Inputs, saved.Data);
    const std::string text = ProjectFileText(saved);

    Project opened;
    NewProject(opened);
    ReadProjectText(text, opened);
    EXPECT_EQ(opened.Inputs.StartHeadwater, " 1.25");
    EXPECT_EQ(opened.Inputs.StreamHydrograph[1].Col2, "20.50");
    EXPECT_EQ(opened.Inputs.Units, UnitSystem::Metric);
    EXPECT_EQ(opened.Inputs.FlowOption, StreamFlowOption::GivenHydrograph);
    EXPECT_EQ(opened.Data.StreamHydrograph.Count, 2);
    EXPECT_EQ(opened.Data.StreamHydrograph.Col2[1], 20.5);
    EXPECT_EQ(ProjectFileText(opened), text);
}

TEST(ProjectFileTest, ScourLineFields) {
    Project project = CollectedSample();
    project.Inputs.D50Size = "";
    project.Inputs.ChannelWidth = "100";
    std::string text = ProjectFileText(project);
    // The fields are D50Size, ChannelWidth, OverrideVc, VcSoil and ScourRate. Without the override
    // a blank D50Size is written as nothing and a blank VcSoil as Empty; both read back as blank.
    EXPECT_NE(text.find("\r\n,100,false,Empty,2\r\n"), std::string::npos);
    Project opened;
    NewProject(opened);
    ReadProjectText(text, opened);
    EXPECT_EQ(opened.Inputs.D50Size, "");
    EXPECT_EQ(opened.Inputs.ChannelWidth, "100");
    EXPECT_FALSE(opened.Inputs.OverrideVc);
    EXPECT_EQ(opened.Inputs.VcSoil, "");
    EXPECT_EQ(opened.Inputs.ScourRate, "2");

    project.Inputs.OverrideVc = true;
    project.Inputs.VcSoil = "3.5";
    project.Inputs.ChannelWidth = " ";
    project.Inputs.ScourRate = "";
    text = ProjectFileText(project);
    EXPECT_NE(text.find("\r\nEmpty,Empty,true,3.5,Empty\r\n"), std::string::npos);
    opened.Inputs.D50Size = "0.2";
    ReadProjectText(text, opened);
    EXPECT_EQ(opened.Inputs.D50Size, "");
    EXPECT_EQ(opened.Inputs.ChannelWidth, "");
    EXPECT_TRUE(opened.Inputs.OverrideVc);
    EXPECT_EQ(opened.Inputs.VcSoil, "3.5");
    // A scour rate of Empty turns into the default 2.0, unlike the size and the width above, which
    // turn blank.
    EXPECT_EQ(opened.Inputs.ScourRate, "2.0");
}

TEST(ProjectFileTest, ReadsOlderFilesAndAnyLineEnd) {
    // No scour line: line 13 is the flow option, line 12 holds the Cw text alone.
    const std::string older =
        "Old\n2\n0\n6\n1\n\n1\n0\n24\n0\n\n1.44\n2\n2 2 2 0\n0 5\n6\n-1 0\n3 10\n-1 0\n3 50\n";
    // The same text with LF, CRLF and CR line ends has to give the same project.
    for (const std::string& text :
         {older, test::ReplaceLineEnds(older, "\r\n"), test::ReplaceLineEnds(older, "\r")}) {
        Project project;
        NewProject(project);
        ReadProjectText(text, project);
        EXPECT_EQ(project.Inputs.Units, UnitSystem::Metric);
        EXPECT_EQ(project.Inputs.FlowOption, StreamFlowOption::GivenHydrograph);
        EXPECT_EQ(project.Inputs.ScourRate, "2.0");
        EXPECT_EQ(project.Inputs.WeirCoefficient, "1.44");
        EXPECT_EQ(project.Inputs.DischargeCoefficient, "");
        EXPECT_EQ(project.Inputs.StreamHydrograph[1].Col1, "6");
        // The row "6" has no second cell: the reader keeps the blank text and takes 0 as its
        // number, where CollectInputs refuses a blank discharge.
        EXPECT_EQ(project.Inputs.StreamHydrograph[1].Col2, "");
        EXPECT_EQ(project.Data.StreamHydrograph.Col2[1], 0);
        EXPECT_EQ(project.Data.BridgeAreaTable.Col2[1], 50);
        EXPECT_EQ(project.Data.RoadwayProfile.Count, 0);
    }
}

// A file's row counts may take in blank lines and a file may end early; the table then holds
// the rows that collection counts, so that closing the file again finds nothing changed.
TEST(ProjectFileTest, AnOpenedFileIsUnchanged) {
    const std::string head = "T\n1\n0\n1\n0.1\n\n1\n0\n24\n0\n5\n2.6 0.8\n,1,false,Empty,2\n1\n";
    const struct {
        std::string rows;
        int basinCount;
    } cases[] = {
        {"0 4 2 0\n0 1\n1 2\n\n3 4\n0 0\n1 9\n", 2},  // a blank row inside the count
        {"0 3 2 0\n\n1 2\n3 4\n0 0\n1 9\n", 0},       // a blank first row
        {"0 3 2 0\n0 1\n   \n\n0 0\n1 9\n", 1},       // spaces only, then an empty line
        {"0 2 2 0\n0 1\n1 2\n0 0\n1 9\n", 2},         // every counted row filled
    };
    for (const auto& c : cases) {
        Project project;
        NewProject(project);
        ReadProjectText(head + c.rows, project);
        EXPECT_EQ(project.Data.BasinTable.Count, c.basinCount) << c.rows;
        EXPECT_FALSE(DataChanged(project.Inputs, project.Data, project.Snapshot)) << c.rows;
    }
}

TEST(ProjectFileTest, ReaderMessages) {
    const std::string head = "T\n1\n0\n1\n0.1\n\n1\n0\n24\n0\n5\n2.6 0.8\n";
    const struct {
        // A std::string, because some texts hold NUL bytes, where a C string would end. The row
        // limits are checked on the counts alone: 1001 is refused although no rows follow it.
        std::string text;
        // A blank line counts as a row when the file ends early: after two basin rows, one empty
        // line gives the bridge table 1 of 2 rows.
        std::string message;
    } cases[] = {
        {head + ",1,false,Empty,2\n1\n0 2 0 0\n1 2\n3 abc\n", "Can not assign a double from abc "},
        {head + ",1,false\n1\n0 0 0 0\n",
         "The scour line needs 5 fields separated by commas: ,1,false"},
        {head + ",,false,,\n1.5\n", "\"1.5\" is not a valid integer value"},
        {head + "1\n0 0\n", "\"\" is not a valid integer value"},
        {head + "1\n1001 0 0 0\n",
         "Too many rows for the stream hydrograph table: 1001 (at most 1000)"},
        {head + "1\n0 0 0 201\n", "Too many rows for the roadway profile table: 201 (at most 200)"},
        // Files that end before the rows their counts announce.
        {head + "1\n2 2 2 2\n0 1\n",
         "Unexpected end of file \"x.brv\": the stream hydrograph table "
         "has 1 of 2 rows"},
        {head + "1\n0 2 2 2\n0 1",
         "Unexpected end of file \"x.brv\": the tidal basin table has 1 of "
         "2 rows"},
        {head + "1\n0 2 2 2\r\n0 1\r\n2 3\r\n\r\n",
         "Unexpected end of file \"x.brv\": the bridge "
         "opening table has 1 of 2 rows"},
        {head + "1\n0 1 1 3\n0 1\n2 3\n0 1\n",
         "Unexpected end of file \"x.brv\": the roadway "
         "profile table has 1 of 3 rows"},
        // Files cut short before their row counts: past the end, lines would read as empty.
        {"T\n1\n0\n1\n",
         "Unexpected end of file \"x.brv\" after line 4, before the table row counts"},
        {"T\n2", "Unexpected end of file \"x.brv\" after line 2, before the table row counts"},
        {head + ",1,false,Empty,2\r\n",
         "Unexpected end of file \"x.brv\" after line 13, before the table row counts"},
        {head + ",1,false,Empty,2\n1\n",
         "Unexpected end of file \"x.brv\" after line 14, before the table row counts"},
        {head + "2\n",
         "Unexpected end of file \"x.brv\" after line 13, before the table row counts"},
        // ... or inside a section after the tables.
        {head + "1\n0 0 0 0\n[Pier]\nName=P1\nWidth=2\n",
         "The Pier section of \"x.brv\" has no [End] line"},
        {head + "1\n0 0 0 0\n[Scour]\nBothDirections=on\n[End]\n[Later]\n",
         "The Later section of \"x.brv\" has no [End] line"},
        // Files that are not projects at all: a picture, a text, an empty file.
        {"\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR", 8),
         "x.brv, line 2: not a project file (a project's line 2 is its unit code, 1 for English or "
         "2 for Metric units)"},
        {"# Brenvale\n\nA desktop tool\n",
         "x.brv, line 2: not a project file (a project's line 2 is its unit code, 1 for English or "
         "2 for Metric units)"},
        {"",
         "x.brv, line 2: not a project file (a project's line 2 is its unit code, 1 for English or "
         "2 for Metric units)"},
        {"T\nx\n",
         "x.brv, line 2: not a project file (a project's line 2 is its unit code, 1 for English or "
         "2 for Metric units)"},
        // Codes that are neither of their two values.
        {"T\n3\n", "x.brv, line 2: the unit code 3 is neither 1 (English) nor 2 (Metric)"},
        {"T\n0\n", "x.brv, line 2: the unit code 0 is neither 1 (English) nor 2 (Metric)"},
        {head + ",1,false,Empty,2\n3\n0 0 0 0\n",
         "x.brv, line 14: the flow option 3 is neither 1 (constant discharge) nor 2 (given "
         "hydrograph)"},
        {head + "-1\n0 0 0 0\n",
         "x.brv, line 13: the flow option -1 is neither 1 (constant discharge) nor 2 (given "
         "hydrograph)"},
        // A NUL byte shows in the message; a long text is quoted up to 80 characters.
        {head + ",1,false,Empty,2\n1\n0 2 0 0\n1 2\n3 a" + std::string(1, '\0') + "b\n",
         "Can not assign a double from a\\0b "},
        {head + ",1,false,Empty,2\n1\n0 2 0 0\n1 2\n3 " + std::string(81, 'z') + "\n",
         "Can not assign a double from " + std::string(80, 'z') + "... "},
        {head + std::string(100, '-') + ",\n",
         "The scour line needs 5 fields separated by commas: " + std::string(80, '-') + "..."},
    };
    for (const auto& c : cases) {
        Project project;
        NewProject(project);
        EXPECT_EQ(ReadError(c.text, project), c.message) << c.text;
    }
}

TEST(ProjectFileTest, SkipsAByteOrderMark) {
    const std::string text = ProjectFileText(CollectedSample());
    Project opened;
    NewProject(opened);
    ReadProjectText("\xEF\xBB\xBF" + text, opened);
    EXPECT_EQ(opened.Inputs.ProjectTitle, "Sample crossing");
    EXPECT_EQ(ProjectFileText(opened), text);
}

TEST(ProjectFileTest, FailedReadKeepsWhatWasRead) {
    Project project;
    NewProject(project);
    ReadError("Kept title\n1\n0\n9\nbad\n", project);
    EXPECT_EQ(project.Inputs.ProjectTitle, "Kept title");
    EXPECT_EQ(project.Inputs.EndTime, "9");
}

TEST(ProjectFileTest, SavesSafely) {
    const fs::path folder = test::TestFolder("save");
    const std::string name = (folder / "crossing.brv").string();
    Project project = CollectedSample();
    WriteProjectFile(name, project);
    EXPECT_EQ(ReadWholeFile(name), ProjectFileText(project));

    // A text the scour line cannot carry is refused before the file is touched.
    const std::string before = ReadWholeFile(name);
    // The comma would split the scour line into six fields where the reader wants five.
    project.Inputs.D50Size = "0,5";
    EXPECT_THROW(WriteProjectFile(name, project), BrenvaleError);
    EXPECT_EQ(ReadWholeFile(name), before);

    // A write that cannot complete leaves no temporary file behind.
    project.Inputs.D50Size = "0.5";
    fs::create_directory(folder / "taken.brv");
    EXPECT_THROW(WriteProjectFile((folder / "taken.brv").string(), project), BrenvaleError);
    // Two entries are expected, crossing.brv and the folder taken.brv; a third would be a leftover
    // temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    fs::remove_all(folder);
}

TEST(ProjectFileTest, MissingFileNamesIt) {
    Project project;
    try {
        ReadProjectFile("/no/such/folder/x.brv", project);
        FAIL();
    } catch (const BrenvaleError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"/no/such/folder/x.brv\": No such file or directory");
    }
}

// Outer spaces are trimmed, and .brv is added when the text has no dot. A dot in a folder name
// counts too, so /data/v1.2/crossing stays as it is.
TEST(FileNamesTest, EnsureExtension) {
    EXPECT_EQ(EnsureExtension("crossing"), "crossing.brv");
    EXPECT_EQ(EnsureExtension("  /data/crossing "), "/data/crossing.brv");
    EXPECT_EQ(EnsureExtension("/data/v1.2/crossing"), "/data/v1.2/crossing");
    EXPECT_EQ(EnsureExtension("crossing.txt"), "crossing.txt");
}

}  // namespace
}  // namespace brenvale
