/*
 * Checks the DXF text that SaveToDXF makes of a drawing, and the lines that DrawCrossing builds
 * from bridge data. DxfOf exports into a string, EntitiesOf cuts out the entities section, and
 * Groups turns its CR LF pairs into lines that a test can compare with one literal. The axis test
 * searches those lines instead of comparing them whole. One crossing goes to disk, because
 * AuditDxf takes a file name; the last test reads the drawing's objects without exporting them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/safe_file.h"
#include "graphics/bridge_drawing.h"
#include "graphics/dxf_export.h"
#include "graphics/text.h"
#include "support/dxf_audit.h"
#include "support/error_of.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

// Each call starts with a fresh export state, so nothing carries over from one export to the next.
std::string DxfOf(const TDrawing& drawing) {
    std::ostringstream out;
    TDxfExportState state;
    SaveToDXF(drawing, state, out);
    return out.str();
}

// The entities of a DXF file: what stands between the ENTITIES header and the end.
std::string EntitiesOf(const std::string& dxf) {
    const std::string head = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    const std::string tail = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    const size_t from = dxf.find(head);
    // A missing header or a different ending gives a marker text. An empty string would not do,
    // because that is the right result for an empty drawing.
    if (from == std::string::npos || !dxf.ends_with(tail)) {
        return "<no entities section>";
    }
    return dxf.substr(from + head.size(), dxf.size() - from - head.size() - tail.size());
}

// Groups written as "code|value" lines, to keep the expectations readable.
std::string Groups(const std::string& entities) {
    std::string result;
    std::istringstream in(entities);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        // getline stops at the LF and leaves the CR as the last character, which the size() - 1
        // cuts off. An empty value still has its CR and so becomes an empty text.
        result += code.substr(0, code.size() - 1) + "|" + value.substr(0, value.size() - 1) + "\n";
    }
    return result;
}

TEST(DxfExportTest, EmptyDrawingWritesTheSentinelExtentsAndNoEntities) {
    const TDrawing drawing;
    const std::string dxf = DxfOf(drawing);
    EXPECT_NE(dxf.find("$EXTMIN\r\n 10\r\n10000000000.0000\r\n 20\r\n10000000000.0000\r\n"),
              std::string::npos);
    EXPECT_NE(dxf.find("$EXTMAX\r\n 10\r\n-10000000000.0000\r\n"), std::string::npos);
    EXPECT_EQ(EntitiesOf(dxf), "");
}

TEST(DxfExportTest, LinesTakeTheirColourFromThePenWidthOrTheColour) {
    auto drawing = NewViewDrawing();
    // Width 2 shows up as colour 6 in the first expected LINE, although the colour is 255. The
    // later lines have width 1 and get colour 1 from that 255.
    drawing->SetLineStyle(0, 2, 1, false);
    drawing->SetColor(255, 1);
    // Both layer flags on an unnamed layer: no linetype, the colour by the pen width.
    drawing->AddLine(1, true, 0, 0, 10, 5, true);
    drawing->SetLineStyle(0, 1, 1, false);
    drawing->AddLine(1, false, 1, 2, 3, 4, false);
    drawing->SetLineStyle(1, 1, 1, false);  // dashes: the layer name follows the line type
    // The last coordinate is above 10^12, so it is expected without decimals, unlike the others.
    drawing->AddLine(1, false, 1, 2, 3, 4e12, false);
    EXPECT_EQ(Groups(EntitiesOf(DxfOf(*drawing))),
              "  0|LINE\n  8|1\n 62|  6\n 10|0.000000\n 20|0.000000\n 11|10.000000\n"
              " 21|5.000000\n"
              "  0|LINE\n  8|1\n  6|CONTINUOUS\n 62|  1\n 10|1.000000\n 20|2.000000\n"
              " 11|3.000000\n 21|4.000000\n"
              "  0|LINE\n  8|HID\n  6|HIDDEN\n 62|  1\n 10|1.000000\n 20|2.000000\n"
              " 11|3.000000\n 21|4000000000000\n");
}

TEST(DxfExportTest, PolylinesTextsAndArrows) {
    auto drawing = NewViewDrawing();
    TVertList one;
    one.AddPoint(1, 1);
    drawing->AddPolyline(one, 1, false, false);  // one vertex: nothing
    TVertList two;
    // The bulge appears as group 42 of the first vertex only; the second vertex has none and gets
    // no such group.
    two.AddBulgePoint(0, 0, 0.5);
    two.AddPoint(4, 0);
    drawing->AddPolyline(two, 61, true, true);  // a named layer: no colour, no linetype
    // The tip is (2, 3) and the size 1, so the base lies at x = 1 with corners 0.167 above and
    // below y = 3. A SOLID takes four corners, so the third is written twice.
    drawing->AddArrow(1, false, 2, 3, 1, 0, false);
    EXPECT_EQ(Groups(EntitiesOf(DxfOf(*drawing))),
              "  0|POLYLINE\n  8|TEXT\n 66|1\n 70|0\n 40|0.000000\n 41|0.000000\n"
              "  0|VERTEX\n  8|TEXT\n 10|0.000000\n 20|0.000000\n 42|0.500000\n"
              "  0|VERTEX\n  8|TEXT\n 10|4.000000\n 20|0.000000\n  0|SEQEND\n"
              "  0|SOLID\n  8|1\n  6|CONTINUOUS\n 62|  7\n 10|2.000000\n 20|3.000000\n"
              " 11|1.000000\n 21|3.167000\n 12|1.000000\n 22|2.833000\n 13|1.000000\n"
              " 23|2.833000\n");

    TDrawing texts;
    const TText& text = texts.AddText("45\u00B0", 1, 2, 3, 1, 0, true);
    const std::string entities = Groups(EntitiesOf(DxfOf(texts)));
    EXPECT_EQ(text.Layer, 61);
    // The 34 characters are the first three groups (9 + 9 + 15) and the leading blank of the next
    // code, so the colour that follows is not compared.
    EXPECT_EQ(entities.substr(0, 34), "  0|TEXT\n  8|TEXT\n  6|CONTINUOUS\n ");
    EXPECT_NE(entities.find("  1|45%%127\n"), std::string::npos);
    EXPECT_NE(entities.find("  7|SIMPLEX\n 72|  0\n 73|  0\n 11|2.000000\n 21|3.000000\n"),
              std::string::npos);
}

TEST(DxfExportTest, HorizontalAxisWritesTheTicksThatFitWhole) {
    TDrawing drawing;
    drawing.AddHorizAxis("Time", 1, 0, 0, 4.6, 1, 0.1, 0.2, 0.3, 1, 1, 1, 0);
    const std::string groups = Groups(EntitiesOf(DxfOf(drawing)));
    // Ticks and labels at 0..4 (the screen shows 5 as well), then the title.
    size_t labels = 0;
    // Each text names its style once, so counting the style groups counts the texts: five labels
    // and the title make 6. The search resumes at at + 1 so that it does not find the same match
    // again.
    for (size_t at = groups.find("  7|Arial"); at != std::string::npos;
         at = groups.find("  7|Arial", at + 1)) {
        ++labels;
    }
    EXPECT_EQ(labels, 6u);
    EXPECT_NE(groups.find("  1|4\n"), std::string::npos);
    EXPECT_EQ(groups.find("  1|5\n"), std::string::npos);
    EXPECT_NE(groups.find("  1|Time\n"), std::string::npos);
}

TEST(DxfExportTest, CrossingDrawingOpensCleanlyInCadTools) {
    const std::filesystem::path folder = test::TestFolder("CrossingDrawingDxf");
    BridgeData data;
    data.SectionStation = {0, 30, 70, 100};
    data.SectionElevation = {9.5, 8, 0, -4};
    data.DeckStation = {0, 40, 60};
    data.HighChord = {10.5, 10.8, 10.8};
    data.LowChord = {7.5, 7.8, 7.8};
    auto drawing = NewViewDrawing();
    DrawCrossing(*drawing, data, 5);
    const std::string file = (folder / "crossing.dxf").string();
    WriteFileSafely(file, DxfOf(*drawing));
    // The check is not fatal, so the folder is removed even when the audit finds something.
    EXPECT_EQ(test::AuditDxf(file), "ok");
    std::filesystem::remove_all(folder);
}

TEST(CrossingDrawingTest, LowChordSegmentsBuriedAtBothEndsAreLeftOut) {
    BridgeData data;
    // The ground falls from 10 to 0 over ten stations, so it stands at 8 at station 2 and at 5 at
    // station 15. A low chord of 8 is therefore clear of it only at the right end.
    data.SectionStation = {0, 10, 20};
    data.SectionElevation = {10, 0, 10};
    // The first segment lies under the ground at both ends, the second at its left end only.
    data.DeckStation = {0, 2, 15};
    data.HighChord = {12, 12, 12};
    data.LowChord = {8, 8, 8};
    TDrawing drawing;
    DrawCrossing(drawing, data, 2);
    std::vector<const TLine*> lines;
    for (const auto& object : drawing.Objects()) {
        if (object->Kind == okLine) {
            lines.push_back(static_cast<const TLine*>(object.get()));
        }
    }
    // Two section lines, two high chord lines and the one low chord line that is left, in that
    // order. The check is fatal because back() and lines[0] below need the lines to exist.
    ASSERT_EQ(lines.size(), 2u + 2u + 1u);
    const TLine& chord = *lines.back();
    // The buried end is drawn on the ground (8 at station 2), elevations times 2.
    EXPECT_DOUBLE_EQ(chord.X1, 2);
    EXPECT_DOUBLE_EQ(chord.Y1, 16);
    EXPECT_DOUBLE_EQ(chord.X2, 15);
    EXPECT_DOUBLE_EQ(chord.Y2, 16);
    EXPECT_DOUBLE_EQ(lines[0]->Y1, 20);  // the section, exaggerated

    BridgeData shortDeck = data;
    // One deck station gives no segment. The error has to come before anything is added, so the
    // drawing must still be empty afterwards.
    shortDeck.DeckStation = {0};
    TDrawing none;
    EXPECT_EQ(test::ErrorOf([&] { DrawCrossing(none, shortDeck, 1); }),
              "The stream section and the bridge deck need at least 2 rows each");
    EXPECT_TRUE(none.Empty());
}

}  // namespace
}  // namespace brenvale
