/*
 * Checks the reading of HEC-RAS projects against expected counts and values from several river
 * models. A project path goes to THECRasGeometry, which settles the plan and geometry files; the
 * structures are then reached by an index that starts at 1, found from a river station or taken
 * from the list of choices. From there the tests follow two routes: ReadBridge fills raw point
 * lists, while ImportBridgeTexts gives the text rows of the bridge tables and has a row limit of
 * its own. The last test edits a copy of a model to show that free text leaves the import
 * unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/safe_file.h"
#include "geometry/bridge_file.h"
#include "geometry/hecras_geometry.h"
#include "geometry/hecras_import.h"
#include "support/folder_test.h"
#include "support/river_models.h"

namespace brenvale {
namespace {

// Paths are built by plain concatenation, as in Models + "napa/NAPA.prj", so this string has to
// end with a separator.
const std::string Models = test::RiverModels();

// High and Low run in parallel: the same index in both is the same deck point, and their counts
// are expected to agree. Section is a separate line with its own count.
struct Bridge {
    TVertList High;
    TVertList Low;
    TVertList Section;
};

// Goes from river station to index to point lists. Valid indices start at 1, so a result of 0 or
// less is reported as a failure, with the station in the message. ASSERT_GT cannot be used here
// because it returns void, and this function returns a Bridge.
Bridge ReadBridgeAt(const THECRasGeometry& geometry, double station) {
    Bridge bridge;
    const int index = BridgeIndexAtStation(geometry, station);
    EXPECT_GT(index, 0) << station;
    geometry.ReadBridge(index, bridge.High, bridge.Low, bridge.Section);
    return bridge;
}

TEST(HecRasProjectsTest, OneBridgeWithALongSection) {
    REQUIRE_RIVER_MODEL("beavcrek/BEAVCREK.prj");
    REQUIRE_RIVER_MODEL("bogchit/BOGCHIT.PRJ");
    const THECRasGeometry geometry(Models + "beavcrek/BEAVCREK.prj");
    // "Current Plan=p03" gives BEAVCREK.P03, found as BEAVCREK.p03; the project also lists
    // geometry g01, which is not the plan's.
    EXPECT_EQ(geometry.GeometryFile, Models + "beavcrek/BEAVCREK.g03");
    EXPECT_EQ(BridgeStationChoices(geometry), (std::vector<std::string>{"5.4"}));
    // The optional holds an index here because the model has a single bridge, so no station has to
    // be chosen. With the four bridges of the Napa model the same call gives an empty optional.
    const BridgeRoadwayTexts texts = ImportBridgeTexts(geometry, *BridgeWithoutChoice(geometry));
    // The size is asserted, not just expected, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(texts.Section.size(), 63u);
    EXPECT_EQ(texts.Section.front().Station, "0.00");
    EXPECT_EQ(texts.Section.front().Elevation, "216.80");
    EXPECT_EQ(texts.Section.back().Station, "1824.00");
    EXPECT_EQ(texts.Section.back().Elevation, "217.10");
    ASSERT_EQ(texts.Deck.size(), 6u);
    EXPECT_EQ(texts.Deck[2].Station, "450.00");
    EXPECT_EQ(texts.Deck[2].HighChord, "216.93");
    EXPECT_EQ(texts.Deck[2].LowChord, "215.70");

    const THECRasGeometry bogue(Models + "bogchit/BOGCHIT.PRJ");
    EXPECT_EQ(BridgeStationChoices(bogue), (std::vector<std::string>{"52.37"}));
    // With one bridge in the model its index is 1, the same value BridgeWithoutChoice would have
    // to supply.
    const BridgeRoadwayTexts long_section = ImportBridgeTexts(bogue, 1);
    ASSERT_EQ(long_section.Section.size(), 121u);
    EXPECT_EQ(long_section.Section[1].Station, "0.10");
    EXPECT_EQ(long_section.Section[1].Elevation, "336.10");
    EXPECT_EQ(long_section.Section.back().Station, "4544.10");
    EXPECT_EQ(long_section.Deck.size(), 6u);
}

TEST(HecRasProjectsTest, FourBridgesAndAnUpperCasePlanFile) {
    REQUIRE_RIVER_MODEL("napa/NAPA.prj");
    const THECRasGeometry geometry(Models + "napa/NAPA.prj");
    // The two extensions differ in case, .P02 and .g02, so the names must come back as they are
    // spelled on disk for the paths to match.
    EXPECT_EQ(geometry.PlanFile, Models + "napa/NAPA.P02");
    EXPECT_EQ(geometry.GeometryFile, Models + "napa/NAPA.g02");
    EXPECT_EQ(BridgeStationChoices(geometry),
              (std::vector<std::string>{"2512", "1350", "1218.5", "979"}));
    EXPECT_FALSE(BridgeWithoutChoice(geometry).has_value());
    // Deck and section counts are listed by station, in the model's order, with the number of deck
    // points first.
    const struct {
        double station;
        int deck;
        int section;
    } bridges[] = {{2512, 6, 18}, {1350, 11, 16}, {1218.5, 8, 17}, {979, 12, 16}};
    for (const auto& b : bridges) {
        const Bridge bridge = ReadBridgeAt(geometry, b.station);
        EXPECT_EQ(bridge.High.Count(), b.deck) << b.station;
        EXPECT_EQ(bridge.Section.Count(), b.section) << b.station;
    }
    // The downstream deck is read: its first low chord is -100 (upstream it is 0).
    const Bridge mainStreet = ReadBridgeAt(geometry, 979);
    EXPECT_EQ(mainStreet.Low.GetVertex(0).Y, -100);
    // Vertices count from 0, so index 11 is the last of the 12 deck points listed for station 979.
    EXPECT_EQ(mainStreet.High.GetVertex(11).X, 150);
    EXPECT_EQ(mainStreet.Low.GetVertex(10).Y, 5.5);
}

TEST(HecRasProjectsTest, EightyStructuresWithTouchingFields) {
    REQUIRE_RIVER_MODEL("ccrc/CCRC_prg_test.prj");
    const THECRasGeometry geometry(Models + "ccrc/CCRC_prg_test.prj");
    EXPECT_EQ(geometry.GeometryFile, Models + "ccrc/CCRC_prg_test.g01");
    // River station, downstream deck points, points of the section after the structure.
    const struct {
        double station;
        int deck;
        int section;
    } structures[] = {
        {113340, 139, 150}, {110604, 272, 92},  {109736, 494, 106}, {107834, 271, 113},
        {107117, 66, 62},   {106009, 50, 95},   {105293, 6, 72},    {104879, 88, 74},
        {104712, 32, 101},  {104675, 26, 101},  {104289, 7, 106},   {103659, 263, 116},
        {103116, 7, 127},   {102672, 7, 118},   {101837, 6, 99},    {101561, 7, 96},
        {100868, 6, 104},   {99847, 9, 91},     {94303, 100, 89},   {94002, 209, 87},
        {93480, 47, 70},    {92682, 204, 62},   {91776, 30, 51},    {91635, 126, 68},
        {89354, 409, 131},  {88328, 7, 80},     {81052, 64, 71},    {78757, 331, 134},
        {74552, 9, 49},     {73825, 15, 56},    {73195, 14, 47},    {72997, 7, 80},
        {71836, 8, 86},     {260017, 92, 156},  {258813, 149, 58},  {257381, 539, 39},
        {256587, 110, 135}, {256379, 55, 106},  {254556, 33, 91},   {253465, 51, 67},
        {251561, 43, 49},   {250861, 50, 153},  {249760, 30, 146},  {247862, 19, 78},
        {247591, 15, 136},  {245759, 138, 121}, {244450, 339, 74},  {243822, 99, 118},
        {240540, 150, 82},  {235625, 8, 101},   {235570, 23, 122},  {235233, 30, 137},
        {233724, 17, 84},   {232158, 8, 129},   {228165, 5, 120},   {225227, 52, 84},
        {224867, 9, 51},    {224010, 9, 133},   {222112, 10, 97},   {221808, 18, 133},
        {221552, 24, 45},   {221311, 6, 30},    {221027, 111, 129}, {207119, 4, 44},
        {206305, 4, 78},    {205311, 6, 83},    {59751, 9, 98},     {53924, 125, 157},
        {46116, 174, 180},  {40186, 642, 165},  {38393, 69, 194},   {24693, 17, 68},
        {19296, 10, 162},   {19154, 10, 169},   {18945, 2, 183},    {18516, 15, 124},
        {15740, 14, 39},    {14138, 16, 217},   {9688, 263, 94},    {6444, 10, 96},
    };
    // Asserted so that the loop below neither reads past the station list nor runs over a table of
    // a different length.
    ASSERT_EQ(geometry.BridgeStations.Count(), 80);
    for (int i = 0; i < 80; ++i) {
        const auto& s = structures[i];
        EXPECT_EQ(geometry.BridgeStations.GetValue(i), s.station);
        TVertList high;
        TVertList low;
        TVertList section;
        // BridgeStations counts from 0 but ReadBridge from 1: row 0, station 113340, is structure
        // 1, and row 79 is structure 80.
        geometry.ReadBridge(i + 1, high, low, section);
        EXPECT_EQ(high.Count(), s.deck) << s.station;
        EXPECT_EQ(low.Count(), s.deck) << s.station;
        EXPECT_EQ(section.Count(), s.section) << s.station;
    }

    // Eight-character fields that touch: "5377.345377.835" in a deck, "   75.225234.542" in a
    // section.
    const Bridge deck = ReadBridgeAt(geometry, 99847);
    EXPECT_EQ(deck.High.GetVertex(3).X, 498.408);
    // Splitting at blanks would give one token, "5377.345377.835". Cut at eight characters the
    // fields are " 5377.34" and "5377.835", the high chords of points 2 and 3.
    EXPECT_EQ(deck.High.GetVertex(2).Y, 5377.34);
    EXPECT_EQ(deck.High.GetVertex(3).Y, 5377.835);
    EXPECT_EQ(deck.Low.GetVertex(2).Y, 5371.13);
    EXPECT_EQ(deck.Low.GetVertex(3).Y, 5371.625);
    bool touchingPairFound = false;
    const Bridge sectionBridge = ReadBridgeAt(geometry, 224867);
    // The whole section is searched, since the test fixes the pair's values but not its position.
    // Cut by width, "   75.225234.542" is station 75.22 and elevation 5234.542.
    for (const TVertix& point : sectionBridge.Section.Vertices()) {
        touchingPairFound |= point.X == 75.22 && point.Y == 5234.542;
    }
    EXPECT_TRUE(touchingPairFound);

    // Decks of 539 and 642 points do not fit the grids.
    for (const auto& [station, count] : {std::pair{257381, 539}, std::pair{40186, 642}}) {
        try {
            ImportBridgeTexts(geometry, BridgeIndexAtStation(geometry, station));
            // Reached when no exception came. FAIL records the failure and leaves the test, so the
            // second station is then not tried.
            FAIL() << station;
        } catch (const BrenvaleError& e) {
            EXPECT_EQ(std::string(e.what()), "Too many rows for the bridge deck table: " +
                                                 std::to_string(count) + " (at most 500)");
        }
    }
}

// The station dialog groups the 80 structures of a six-reach model by river and reach, in
// the model's order; reaches without a structure do not show.
TEST(HecRasProjectsTest, BridgesAreGroupedByRiverAndReach) {
    REQUIRE_RIVER_MODEL("ccrc/CCRC_prg_test.prj");
    const THECRasGeometry geometry(Models + "ccrc/CCRC_prg_test.prj");
    std::vector<std::pair<std::string, int>> groups;
    int index = 0;
    // A new group starts when the name differs from the last one, so this counts runs of
    // neighbouring bridges. A reach whose bridges were split in the list would show up twice and
    // fail the comparison.
    for (const BridgeChoice& bridge : BridgeChoices(geometry)) {
        EXPECT_EQ(bridge.Index, ++index);
        const std::string name = bridge.River + " / " + bridge.Reach;
        if (groups.empty() || groups.back().first != name) {
            groups.push_back({name, 0});
        }
        ++groups.back().second;
    }
    EXPECT_EQ(groups, (std::vector<std::pair<std::string, int>>{{"Coal Creek / Main", 33},
                                                                {"Rock Creek / Main", 33},
                                                                {"Coal Creek / Lower", 14}}));
    // Position 33, counted from 0, is the 34th bridge and so the first after the 33 of "Coal Creek
    // / Main". The three groups add up to 33 + 33 + 14 = 80.
    EXPECT_EQ(BridgeChoices(geometry)[33].Station, "260017");
}

// The one-bridge model with the bridge's words in a title and in descriptions, of a
// cross-section and of the bridge itself (one at the start of a line): they are text, and the
// import is that of the model as published.
class HecRasTextTest : public test::FolderTest {};

TEST_F(HecRasTextTest, TitlesAndDescriptionsAreText) {
    REQUIRE_RIVER_MODEL("beavcrek/BEAVCREK.prj");
    const std::string original = Models + "beavcrek/";
    // The reference comes from the untouched model. Turning the import into one string lets a
    // single comparison cover the deck and section rows together.
    const std::string expected =
        BridgeFileText(ImportBridgeTexts(THECRasGeometry(original + "BEAVCREK.prj"), 1));
    // The last two texts have the form of data records: a cross-section header with station 9.99
    // and a section header announcing 3 points. Read as data, they would disturb the station list
    // or the imported section.
    const struct {
        int line;  // 1-based line of the geometry file replaced
        const char* text;
    } cases[] = {
        {1, "Geom Title=Bridge Culvert survey 2006"},
        {15, "Upstream face of the bridge culvert"},
        {218, "Bridge culvert replaced 2004"},
        {218, "Type RM Length L Ch R = 1 ,9.99    ,1,1,1"},
        {218, "#Sta/Elev= 3"},
    };
    for (const auto& c : cases) {
        for (const char* name : {"BEAVCREK.prj", "BEAVCREK.p03"}) {
            // The geometry is found through the project and its plan, so both must lie beside the
            // edited file. The folder is shared by the five cases, so from the second one on the
            // copies already exist and must be overwritten.
            std::filesystem::copy_file(original + name, Path(name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // Starting again from the original keeps one case's replaced line out of the next.
        std::vector<std::string> lines = SplitLines(ReadWholeFile(original + "BEAVCREK.g03"));
        ASSERT_GT(lines.size(), 218u);
        lines[c.line - 1] = c.text;
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the geometry is opened. Binary mode keeps the line ends as the plain "\n" added
        // above.
        std::ofstream(Path("BEAVCREK.g03"), std::ios::binary) << text;
        const THECRasGeometry geometry(Path("BEAVCREK.prj"));
        EXPECT_EQ(BridgeStationChoices(geometry), (std::vector<std::string>{"5.4"})) << c.text;
        EXPECT_EQ(BridgeFileText(ImportBridgeTexts(geometry, 1)), expected) << c.text;
    }
}

}  // namespace
}  // namespace brenvale
