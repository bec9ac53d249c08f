/*
 * Follows pier texts through the project file and through collection. Piers and the
 * both-directions option are written as sections after the tables, so a project without them gives
 * the older text unchanged, and reading the saved text has to restore them. For a scour run
 * CollectInputs then turns the texts into PierType values, filling blanks with defaults and
 * refusing bad texts with a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/error.h"
#include "common/safe_file.h"
#include "project/collect_inputs.h"
#include "project/project_file.h"
#include "support/example_project.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

std::string ExampleText(const std::string& name) {
    return ReadWholeFile(std::string(BRENVALE_SOURCE_DIR) + "/examples/" + name + ".brv");
}

// Works on a copy, so collection's changes to the texts do not reach the caller's project.
// Collecting first keeps the data in step with the inputs being written.
std::string SavedText(Project project) {
    CollectInputs(project.Inputs, project.Data);
    return ProjectFileText(project);
}

// Projects without piers or the both-directions option are written as before, byte for byte.
TEST(PierInputsTest, OlderProjectsStayAsTheyWere) {
    EXPECT_EQ(ProjectFileText(test::ExampleProject("oyster-creek")), ExampleText("oyster-creek"));
}

TEST(PierInputsTest, PiersAndTheOptionFollowTheTablesAndReadBack) {
    Project project = test::ExampleProject("oyster-creek");
    project.Inputs.ScourBothDirections = true;
    project.Inputs.Piers = {{"P1", "4", "40", "square", "15", "3", "large-dunes"},
                            {"Bent_2", "2.5", "", "circular", "0", "1", "clear-water"}};
    // A section of other inputs (a tide table here) is kept line for line, and stays first.
    project.Inputs.OtherSections = {{"Tide", {"TableRows=1", "0 1.5", "Shift=2"}}};
    const std::string text = SavedText(project);
    const std::string tables = ExampleText("oyster-creek");
    // Stops the test here if the prefix is wrong, because substr below throws when its start lies
    // past the end of the text.
    ASSERT_TRUE(text.starts_with(tables));
    EXPECT_EQ(text.substr(tables.size()),
              "[Tide]\r\nTableRows=1\r\n0 1.5\r\nShift=2\r\n[End]\r\n"
              "[Scour]\r\nBothDirections=on\r\n[End]\r\n"
              "[Pier]\r\nName=P1\r\nWidth=4\r\nLength=40\r\nShape=square\r\nAngle=15\r\n"
              "Count=3\r\nBed=large-dunes\r\n[End]\r\n"
              "[Pier]\r\nName=Bent_2\r\nWidth=2.5\r\nLength=\r\nShape=circular\r\nAngle=0\r\n"
              "Count=1\r\nBed=clear-water\r\n[End]\r\n");

    Project opened;
    NewProject(opened);
    ReadProjectText(text, opened);
    EXPECT_TRUE(opened.Inputs.ScourBothDirections);
    ASSERT_EQ(opened.Inputs.Piers.size(), 2u);
    EXPECT_EQ(opened.Inputs.Piers[1].Name, "Bent_2");
    EXPECT_EQ(opened.Inputs.Piers[0].Bed, "large-dunes");
    // Saving what was read gives the same bytes, the tide section included.
    EXPECT_EQ(SavedText(opened), text);
    // Reading an older file over it leaves no pier behind.
    ReadProjectText(tables, opened);
    EXPECT_TRUE(opened.Inputs.Piers.empty());
    EXPECT_FALSE(opened.Inputs.ScourBothDirections);
    EXPECT_EQ(SavedText(opened), tables);
}

TEST(PierInputsTest, CollectedForTheScourRun) {
    Project project = test::ExampleProject("oyster-creek");
    project.Inputs.Piers = {{"P1", "4", "", "sharp", "", "", "medium-dunes"}};
    // Has to be set before collecting; a routing run leaves the pier texts unconverted.
    project.Data.ScourMode = true;
    CollectInputs(project.Inputs, project.Data);
    ASSERT_EQ(project.Data.Piers.size(), 1u);
    // Used only up to the next CollectInputs, which fills the list again; the checks after that
    // call index the list anew.
    const PierType& pier = project.Data.Piers[0];
    EXPECT_EQ(pier.Geometry.Length, 4);  // blank: the width
    EXPECT_EQ(pier.Geometry.Skew, 0);
    EXPECT_EQ(pier.Count, 1);
    EXPECT_EQ(pier.Geometry.Shape, PierShape::Sharp);
    EXPECT_EQ(pier.Geometry.Bed, BedCondition::MediumDunes);
    // A blank shape is round, a blank bed clear-water, as the calculator takes them.
    project.Inputs.Piers = {{"P1", "4", "", "", "", "", " "}};
    CollectInputs(project.Inputs, project.Data);
    EXPECT_EQ(project.Data.Piers[0].Geometry.Shape, PierShape::Round);
    EXPECT_EQ(project.Data.Piers[0].Geometry.Bed, BedCondition::ClearWater);

    // Each pier breaks one rule. Refused are a name that is blank or has a space in it, a width of
    // 0 or one that is no number, a negative length, an angle of 91, a count that is not whole,
    // and an unknown shape or bed word. The message names the pier and the field.
    const struct {
        PierInputs pier;
        const char* message;
    } bad[] = {
        {{"P 1", "4", "", "round", "0", "1", "plane"}, "Input Error: pier name P 1"},
        {{"", "4", "", "round", "0", "1", "plane"}, "Input Error: pier name "},
        {{"P1", "four", "", "round", "0", "1", "plane"}, "Input Error: pier P1 width"},
        {{"P1", "0", "", "round", "0", "1", "plane"}, "Input Error: pier P1 width"},
        {{"P1", "4", "-3", "round", "0", "1", "plane"}, "Input Error: pier P1 length"},
        {{"P1", "4", "", "round", "91", "1", "plane"}, "Input Error: pier P1 angle"},
        {{"P1", "4", "", "round", "0", "1.5", "plane"}, "Input Error: pier P1 count"},
        {{"P1", "4", "", "oval", "0", "1", "plane"}, "Input Error: pier P1 shape"},
        {{"P1", "4", "", "round", "0", "1", "ripples"}, "Input Error: pier P1 bed condition"},
    };
    for (const auto& c : bad) {
        project.Inputs.Piers = {c.pier};
        try {
            CollectInputs(project.Inputs, project.Data);
            // Reached when nothing was thrown; the failure is recorded and the loop goes on to the
            // other cases.
            ADD_FAILURE() << c.message;
        } catch (const BrenvaleError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Each pier is valid alone; the repeated name P1 is what makes collection throw.
    project.Inputs.Piers = {{"P1", "4", "", "round", "0", "1", "plane"},
                            {"P1", "5", "", "round", "0", "1", "plane"}};
    EXPECT_THROW(CollectInputs(project.Inputs, project.Data), BrenvaleError);
    // The routing run does not read them.
    project.Data.ScourMode = false;
    EXPECT_NO_THROW(CollectInputs(project.Inputs, project.Data));
}

}  // namespace
}  // namespace brenvale
