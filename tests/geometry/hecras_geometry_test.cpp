#include "geometry/hecras_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/safe_file.h"
#include "common/text_tools.h"
#include "geometry/bridge_file.h"
#include "geometry/hecras_import.h"
#include "support/error_of.h"
#include "support/folder_test.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

const std::string Fixtures = std::string(BRENVALE_SOURCE_DIR) + "/tests/data/hecras/";

using test::ErrorOf;

// The number (from 1) of the line where what first appears in the text.
std::string LineOf(const std::string& text, const std::string& what) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return std::to_string(1 +
                          std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n'));
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A copy of the one-bridge fixture in a folder of its own, for a test to spoil.
class SpoiltModel : public test::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        for (const char* name : {"ONE.prj", "ONE.p01", "ONE.g01"}) {
            fs::copy_file(Fixtures + "one/" + name, folder_ / name);
        }
    }

    void Edit(const std::string& name, const std::string& from, const std::string& to) {
        WriteFileSafely(Path(name), Replaced(ReadWholeFile(Path(name)), from, to));
    }
    std::string ImportError() {
        return ErrorOf([&] {
            const THECRasGeometry geometry(Path("ONE.prj"));
            ImportBridgeTexts(geometry, BridgeWithoutChoice(geometry).value_or(1));
        });
    }
};

TEST(HecRasGeometryTest, OneBridge) {
    const THECRasGeometry geometry(Fixtures + "one/ONE.prj");
    // "Current Plan=p01" forms ONE.P01, found as ONE.p01.
    EXPECT_EQ(geometry.PlanFile, Fixtures + "one/ONE.p01");
    EXPECT_EQ(geometry.GeometryFile, Fixtures + "one/ONE.g01");
    EXPECT_EQ(BridgeStationChoices(geometry), (std::vector<std::string>{"150"}));
    EXPECT_EQ(BridgeWithoutChoice(geometry), 1);

    TVertList high;
    TVertList low;
    TVertList section;
    geometry.ReadBridge(1, high, low, section);
    // ",," ahead of the counts in the value line keeps NumDn = 12: ten points on the first
    // line of each array, two on the second.
    ASSERT_EQ(high.Count(), 12);
    ASSERT_EQ(low.Count(), 12);
    EXPECT_EQ(high.GetVertex(10).X, 80);
    EXPECT_EQ(high.GetVertex(10).Y, 112.1234);  // fields that touch are read by column
    EXPECT_EQ(high.GetVertex(11).Y, 112.5678);
    EXPECT_EQ(low.GetVertex(10).Y, 108);
    EXPECT_EQ(low.GetVertex(11).Y, 0);  // a missing chord field gives 0
    EXPECT_EQ(low.GetVertex(0).Y, 110);
    // The section after the bridge, seven pairs on two lines.
    ASSERT_EQ(section.Count(), 7);
    EXPECT_EQ(section.GetVertex(3).X, 45.12345);
    EXPECT_EQ(section.GetVertex(3).Y, 97.65432);
    EXPECT_EQ(section.GetVertex(6).X, 100);
    EXPECT_EQ(section.GetVertex(6).Y, 109.5);

    const BridgeRoadwayTexts texts = ImportBridgeTexts(geometry, 1);
    ASSERT_EQ(texts.Section.size(), 7u);
    ASSERT_EQ(texts.Deck.size(), 12u);
    EXPECT_EQ(texts.Section[3].Station, "45.12");
    EXPECT_EQ(texts.Section[3].Elevation, "97.65");
    EXPECT_EQ(texts.Deck[10].HighChord, "112.12");
    EXPECT_EQ(texts.Deck[11].HighChord, "112.57");
    EXPECT_EQ(texts.Deck[11].LowChord, "0.00");
}

// The one-bridge model whose title and descriptions (one starting with the bridge's keyword)
// speak of a bridge culvert: words of text, imported as the model without them.
TEST(HecRasGeometryTest, TitlesAndDescriptionsAreText) {
    const THECRasGeometry one(Fixtures + "one/ONE.prj");
    const THECRasGeometry titled(Fixtures + "titled/TITLED.prj");
    EXPECT_EQ(BridgeStationChoices(titled), (std::vector<std::string>{"150"}));
    EXPECT_EQ(BridgeFileText(ImportBridgeTexts(titled, 1)),
              BridgeFileText(ImportBridgeTexts(one, 1)));
}

TEST(HecRasGeometryTest, SeveralBridges) {
    // CR LF files; "CURRENT plan= p02 " forms TWO.P02; "Geom File= g02 " forms TWO.G02, found
    // as two.g02.
    const THECRasGeometry geometry(Fixtures + "several/TWO.prj");
    EXPECT_EQ(geometry.PlanFile, Fixtures + "several/TWO.P02");
    EXPECT_EQ(geometry.GeometryFile, Fixtures + "several/two.g02");
    // The lateral weir before the first bridge has no section: its station (260) is not
    // taken for the bridge's.
    EXPECT_EQ(BridgeStationChoices(geometry), (std::vector<std::string>{"250", "180", "100.25"}));
    EXPECT_FALSE(BridgeWithoutChoice(geometry).has_value());
    EXPECT_EQ(BridgeIndexAtStation(geometry, 180), 2);
    EXPECT_EQ(BridgeIndexAtStation(geometry, 100.2504), 3);
    EXPECT_EQ(BridgeIndexAtStation(geometry, 100.251), 0);

    const BridgeRoadwayTexts second = ImportBridgeTexts(geometry, 2);
    ASSERT_EQ(second.Section.size(), 4u);
    EXPECT_EQ(second.Section[1].Station, "40.00");
    EXPECT_EQ(second.Section[1].Elevation, "96.00");
    ASSERT_EQ(second.Deck.size(), 3u);
    EXPECT_EQ(second.Deck[1].LowChord, "105.00");

    const BridgeRoadwayTexts culvert = ImportBridgeTexts(geometry, 3);
    ASSERT_EQ(culvert.Deck.size(), 2u);
    EXPECT_EQ(culvert.Deck[1].Station, "100.00");
    EXPECT_EQ(culvert.Section[1].Elevation, "94.00");

    EXPECT_EQ(ErrorOf([&] { ImportBridgeTexts(geometry, 4); }),
              "Can not find the bridge/culvert data in : " + geometry.GeometryFile);
    EXPECT_EQ(ErrorOf([&] { ImportBridgeTexts(geometry, 0); }),
              "Can not find the bridge/culvert data in : " + geometry.GeometryFile);
}

TEST_F(SpoiltModel, TheFileChain) {
    EXPECT_EQ(ErrorOf([&] { THECRasGeometry geometry(Path("NONE.prj")); }),
              "Can not find the project file: " + Path("NONE.prj"));
    EXPECT_EQ(ErrorOf([&] { THECRasGeometry geometry(folder_.string()); }),
              "Can not find the project file: " + folder_.string());

    // The names keep the letter case the model's files give them.
    Edit("ONE.prj", "Current Plan=p01", "Current Plan=p07");
    EXPECT_EQ(ImportError(), "Can not find the current plan file: " + Path("ONE.p07"));
    Edit("ONE.prj", "Current Plan=p07", "Plan=p01");
    EXPECT_EQ(ImportError(), "Can not find the current plan information in project file");
    Edit("ONE.prj", "Plan=p01", "Current Plan=p01");

    Edit("ONE.p01", "Geom File=g01", "Geom File=g05");
    EXPECT_EQ(ImportError(), "Can not find the geometry file: " + Path("ONE.g05"));
    Edit("ONE.p01", "Geom File=g05", "Geom=g01");
    EXPECT_EQ(ImportError(),
              "Can not find the geom file information in plan file: " + Path("ONE.p01"));
    Edit("ONE.p01", "Geom=g01", "Geom File=g01");
    EXPECT_EQ(ImportError(), "");

    // Nothing is written next to the model's files.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);
}

TEST_F(SpoiltModel, NamesWithoutExtensionOrWithPointsInFolders) {
    const fs::path dotted = folder_ / "model.v2";
    fs::create_directory(dotted);
    fs::copy_file(Path("ONE.g01"), dotted / "ONE.g01");
    WriteFileSafely((dotted / "ONE.p01").string(), "Geom File=g01\n");
    WriteFileSafely((dotted / "ONE").string(), "Current Plan=p01\n");
    const THECRasGeometry geometry((dotted / "ONE").string());
    EXPECT_EQ(geometry.PlanFile, (dotted / "ONE.p01").string());
    EXPECT_EQ(geometry.BridgeStations.Count(), 1);
}

TEST_F(SpoiltModel, BridgeAndSectionFailures) {
    Edit("ONE.g01", "Bridge Culvert--1,-1,-1,-1, 0 ", "Node Name=Bridge");
    EXPECT_EQ(ImportError(), "No bridge found!");
    Edit("ONE.g01", "Node Name=Bridge", "Bridge Culvert--1,-1,-1,-1, 0 ");

    const std::string original = ReadWholeFile(Path("ONE.g01"));
    Edit("ONE.g01", "#Sta/Elev= 7 \n       0   109.5", "#Sta/Elv= 7 \n       0   109.5");
    EXPECT_EQ(ImportError(), "");  // the next section with a "#STA/ELEV=" line is taken
    const std::string spoilt = ReadWholeFile(Path("ONE.g01"));
    const std::string cut = spoilt.substr(0, spoilt.find("#Sta/Elev= 3 "));
    WriteFileSafely(Path("ONE.g01"), cut);
    EXPECT_EQ(ImportError(), "Can not find the downstream section");
}

// Blocks of points cut short by the file's end and counts that are not counts, each refused
// with what it is rather than read short or taken for the next keyword.
TEST_F(SpoiltModel, BlocksCutShortAndBadCounts) {
    const std::string geometry = Path("ONE.g01");
    const std::string original = ReadWholeFile(geometry);
    const auto cutShort = [&](const char* block, int lines, int of) {
        return "Unexpected end of file \"" + geometry + "\": the " + block + " block has " +
               std::to_string(lines) + " of " + std::to_string(of) + " lines";
    };
    // Put in at the line where a text first appears.
    const auto at = [&](const std::string& text, const std::string& where) {
        return geometry + ", line " + LineOf(text, where) + ": ";
    };
    const auto badCount = [&](const char* block, const std::string& text) {
        return "Invalid point count in the " + std::string(block) + " block of \"" + geometry +
               "\": \"" + text + "\"";
    };
    const std::string long7 = "#Sta/Elev= " + std::string(100, 'x') + "\n       0     110";
    const std::string nul = std::string("= 1 ,2\0z     ,50,50,50", 22);
    const struct {
        std::string text;
        std::string message;
        std::string where;  // what the line holds, for a message that names its line
    } cases[] = {
        // Ends inside the first section (read by the scan), inside the upstream deck, inside
        // the downstream deck and inside the section after the bridge.
        {original.substr(0, original.find("      80     105     100     110")),
         cutShort("#Sta/Elev", 1, 2), ""},
        {original.substr(0, original.find("     112     112\n     108")),
         cutShort("bridge deck", 1, 3), ""},
        {original.substr(0, original.find("     110     109     108")),
         cutShort("bridge deck", 4, 6), ""},
        {original.substr(0, original.find("      80   104.5     100")), cutShort("#Sta/Elev", 1, 2),
         ""},
        {Replaced(original, "#Sta/Elev= 7 \n       0     110", "#Sta/Elev= -7 \n       0     110"),
         badCount("#Sta/Elev", "-7"), ""},
        {Replaced(original, "#Sta/Elev= 7 \n       0     110", "#Sta/Elev=\n       0     110"),
         badCount("#Sta/Elev", ""), ""},
        {Replaced(original, "#Sta/Elev= 7 \n       0   109.5", "#Sta/Elev= -1\n       0   109.5"),
         badCount("#Sta/Elev", "-1"), ""},
        {Replaced(original, "10,,2.6,0, 2, 12,", "10,,2.6,0, -2, 12,"),
         badCount("bridge deck", "-2"), ""},
        // A long text is quoted up to 80 characters; a NUL byte does not cut the message.
        {Replaced(original, "#Sta/Elev= 7 \n       0     110", long7),
         badCount("#Sta/Elev", std::string(80, 'x') + "..."), ""},
        {Replaced(original, "= 1 ,200     ,50,50,50", nul), "Can not assign a double from 2\\0z ",
         nul},
    };
    for (const auto& c : cases) {
        WriteFileSafely(geometry, c.text);
        EXPECT_EQ(ImportError(), (c.where.empty() ? "" : at(c.text, c.where)) + c.message)
            << c.text.substr(0, 200);
    }
    std::string lower = original;
    for (char& ch : lower) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    // Keys in any letter case.
    WriteFileSafely(geometry, lower);
    EXPECT_EQ(ImportError(), "");
}

TEST_F(SpoiltModel, WordsAndFieldsThatAreNotNumbers) {
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"= 1 ,200     ,50,50,50", "= 1 ,2OO     ,50,50,50", "Can not assign a double from 2OO "},
        {"= 1 ,200     ,50,50,50", "= 1 ,200     ,50,5x,50", "Can not assign a double from 5x "},
        {"#Sta/Elev= 7 \n       0     110", "#Sta/Elev= 7b \n       0     110",
         "Invalid point count in the #Sta/Elev block of \"G\": \"7b\""},
        {"      80     105     100     110", "      80     105     10O     110",
         "\"10O\" is not a valid floating point value"},
        {"      80     105     100     110", "      80     105     100",
         "\"\" is not a valid "
         "floating point value"},
        {"10,,2.6,0, 2, 12,", "10,,2.6,0, 2, 1two,",
         "Invalid point count in the bridge deck block of \"G\": \"1two\""},
        {"     110     109     108", "     110     1O9     108",
         "\"1O9\" is not a valid floating point value"},
        {"#Sta/Elev= 7 \n       0   109.5", "#Sta/Elev= 7 pairs\n       0   109.5",
         "Invalid point count in the #Sta/Elev block of \"G\": \"7 pairs\""},
    };
    const std::string original = ReadWholeFile(Path("ONE.g01"));
    for (const auto& c : cases) {
        WriteFileSafely(Path("ONE.g01"), Replaced(original, c.from, c.to));
        // A text that is not a number is named with the file and its line; a bad count names
        // the file (G stands for its name).
        const std::string text = Replaced(original, c.from, c.to);
        const std::string expected =
            std::string(c.message).starts_with("Invalid point count")
                ? ReplaceAll(c.message, "\"G\"", "\"" + Path("ONE.g01") + "\"")
                : Path("ONE.g01") + ", line " + LineOf(text, c.to) + ": " + c.message;
        EXPECT_EQ(ImportError(), expected) << c.to;
    }
}

// A geometry whose bridge has Deck downstream deck points and whose next section has Pairs
// pairs.
std::string LongModel(int deck, int pairs) {
    const auto field = [](int value) {
        std::string text = std::to_string(value);
        return std::string(8 - text.size(), ' ') + text;
    };
    const auto block = [&](int count, int perLine, const std::function<std::string(int)>& value) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += value(i) + ((i + 1) % perLine == 0 || i + 1 == count ? "\n" : "");
        }
        return text;
    };
    std::string text = "Type RM Length L Ch R = 3 ,10      ,,,\nBridge Culvert-1\nDeck\n";
    text += "1,1,1,0, 1, " + std::to_string(deck) + ",\n" + field(0) + "\n" + field(9) + "\n" +
            field(8) + "\n";
    text += block(deck, 10, field);
    text += block(deck, 10, [&](int) { return field(9); });
    text += block(deck, 10, [&](int) { return field(8); });
    text += "Type RM Length L Ch R = 1 ,9       ,1,1,1\n#Sta/Elev= " + std::to_string(pairs) + "\n";
    text += block(pairs, 5, [&](int i) { return field(i) + field(i % 7); });
    return text;
}

TEST_F(SpoiltModel, TablesLongerThanTheGrids) {
    WriteFileSafely(Path("ONE.g01"), LongModel(500, 500));
    EXPECT_EQ(ImportError(), "");
    WriteFileSafely(Path("ONE.g01"), LongModel(12, 501));
    EXPECT_EQ(ImportError(), "Too many rows for the stream section table: 501 (at most 500)");
    WriteFileSafely(Path("ONE.g01"), LongModel(501, 12));
    EXPECT_EQ(ImportError(), "Too many rows for the bridge deck table: 501 (at most 500)");
}

}  // namespace
}  // namespace brenvale
