/*
 * Checks how rows of typed text become a preview plot. Rows are read into numbered points and a
 * note on the first problem, then drawn into a TDrawing while the points keep their world
 * coordinates and row numbers. FittedView makes a view for such a plot, and the tests use it to
 * turn points into pixels, to hover near them, or to redraw onto a recording canvas and look at
 * the recorded calls. Later tests cover a plain value plot, extreme tables and the section and
 * deck pages of a crossing.
 */
#include <gtest/gtest.h>

#include "graphics/table_preview.h"
#include "graphics/view_commands.h"
#include "support/recording_canvas.h"

namespace brenvale {
namespace {

// A view of 400 x 300 pixels fitted to the preview, as the window shows it.
TViewState FittedView(const TablePreview& preview) {
    // The pixel size goes in first because FitBox receives only the view and the box, so the scale
    // can only come from a size already stored in the view. The preview must hold a drawing.
    TViewState view;
    SetClientSize(view, 400, 300);
    FitBox(view, ObjectsBox(*preview.Drawing));
    return view;
}

int CountOf(const TDrawing& drawing, int kind) {
    int count = 0;
    for (const auto& object : drawing.Objects()) {
        // The comparison adds 1 for a match and 0 otherwise.
        count += object->Kind == kind;
    }
    return count;
}

// A row that does not read is skipped and later rows are still drawn, whereas a blank first cell
// stops the reading. HasPoint is true only for a row that goes down, since that row has numbers
// and so a place for the marker; an unreadable row has none.
TEST(PreviewRowsTest, ReadAsARunReadsThemAndNameTheFirstProblem) {
    const struct {
        std::vector<GridRow> rows;
        std::vector<int> drawn;  // the rows drawn
        std::string note;
        bool marker;
    } cases[] = {
        {{{"0", "1"}, {"1", "2"}, {"", "9"}, {"3", "4"}},
         {1, 2},
         "",
         false},                                                         // a blank row ends it
        {{{"0", "1"}, {"0", "2"}, {" 1 ", "3"}}, {1, 2, 3}, "", false},  // equal neighbours
        {{{"0", "1"}, {"10.000", "2"}, {" 5 ", "3"}, {"2", "4"}},
         {1, 2, 3, 4},
         "row 3: 5 is below row 2",
         true},
        {{{"0", "1"}, {"x", "2"}, {"3", "4"}}, {1, 3}, "row 2: x is not a number", false},
        {{{"0", "1"}, {"1", ""}}, {1}, "row 2: a value is missing", false},
        // The first problem wins: the row that goes down comes before the one that does not read.
        {{{"5", "1"}, {"4", "2"}, {"y", "3"}}, {1, 2}, "row 2: 4 is below row 1", true},
        {{}, {}, "", false},
        {{{"0", "1"}, {"1", "not a number at all and then some"}},
         {1},
         "row 2: not a number at all ... is not a number",
         false},
    };
    for (const auto& c : cases) {
        const PreviewRows read = ReadPreviewRows(c.rows);
        std::vector<int> drawn;
        for (const PreviewPoint& p : read.Points) {
            drawn.push_back(p.Row);
        }
        EXPECT_EQ(drawn, c.drawn) << c.note;
        EXPECT_EQ(read.Problem.Note, c.note);
        EXPECT_EQ(read.Problem.HasPoint, c.marker) << c.note;
    }
}

TEST(TablePreviewTest, EachTableOnItsOwnAxes) {
    // The first column runs from -5 to 5 and the second from 0 to 5000, so the X of the end points
    // tells which column a table puts along X.
    const std::vector<GridRow> rows = {{"-5", "0"}, {"0", "1000"}, {"5", "5000"}};
    const struct {
        PreviewTable table;
        double firstX;  // the first row's point along X
        double lastX;
    } cases[] = {
        {PreviewTable::Hydrograph, -5, 5},
        {PreviewTable::Roadway, -5, 5},
        // Rating tables: elevation upwards against area.
        {PreviewTable::Basin, 0, 5000},
        {PreviewTable::BridgeOpening, 0, 5000},
    };
    for (const auto& c : cases) {
        const TablePreview preview = DrawTablePreview(c.table, rows, 400, 300);
        // Stops the test here, because front() and back() below need a point.
        ASSERT_EQ(preview.Points.size(), 3u);
        EXPECT_EQ(preview.Points.front().X, c.firstX);
        EXPECT_EQ(preview.Points.back().X, c.lastX);
        // The rows fill the box: the exaggeration makes the data about as tall as wide.
        const TViewState view = FittedView(preview);
        const int width = WorldToScreenX(view, preview.Points.back().X) -
                          WorldToScreenX(view, preview.Points.front().X);
        // Pixel Y grows downwards while world Y grows upwards, so the difference can be negative
        // and its size is taken.
        const int height = std::abs(WorldToScreenY(view, preview.Points.back().Y) -
                                    WorldToScreenY(view, preview.Points.front().Y));
        EXPECT_GT(width, 200);
        EXPECT_GT(height, 120);
        EXPECT_TRUE(preview.Note.empty());
    }
}

TEST(TablePreviewTest, TheRowThatGoesDownIsMarkedWhereItLies) {
    const TablePreview preview = DrawTablePreview(
        PreviewTable::Roadway, {{"0", "10"}, {"50", "12"}, {"20", "11"}}, 400, 300);
    EXPECT_EQ(preview.Note, "row 3: 20 is below row 2");
    const TViewState view = FittedView(preview);
    // The marker's lines cross at the third row's point.
    test::TRecordingCanvas canvas;
    // The redraw gets a copy, so the pixel positions below still come from the view as it was
    // fitted.
    TViewState drawn = view;
    RedrawAll(*preview.Drawing, drawn, canvas);
    const int px = WorldToScreenX(view, preview.Points[2].X);
    const int py = WorldToScreenY(view, preview.Points[2].Y);
    int crossing = 0;  // the red cross's two lines meet at the point; its square is around
    for (const auto& call : canvas.Of("line")) {
        const TPixelPoint mid{(call.Points[0].X + call.Points[1].X) / 2,
                              (call.Points[0].Y + call.Points[1].Y) / 2};
        // A line counts when it is red and its midpoint is at most 2 pixels from the point, across
        // and down added together. That leaves room for rounding, while the sides of the square
        // have their midpoints away from the point.
        crossing += call.Pen.Color == Red && std::abs(mid.X - px) + std::abs(mid.Y - py) <= 2;
    }
    EXPECT_EQ(crossing, 2);
}

TEST(TablePreviewTest, HoverFindsEveryRowAndNothingFarAway) {
    std::vector<GridRow> rows;
    // Twenty rows share 400 pixels, so neighbours are at most about 21 pixels apart across. A
    // probe one pixel beside a point must still name that point's own row.
    for (int i = 0; i < 20; ++i) {
        rows.push_back({std::to_string(i), std::to_string(i * i)});
    }
    const TablePreview preview = DrawTablePreview(PreviewTable::Hydrograph, rows, 400, 300);
    const TViewState view = FittedView(preview);
    for (const PreviewPoint& p : preview.Points) {
        EXPECT_EQ(RowNearPixel(preview.Points, view, WorldToScreenX(view, p.X) + 1,
                               WorldToScreenY(view, p.Y), 10),
                  p.Row);
    }
    // Rows are numbered from 1, so 0 can stand for no row within the 10 pixels.
    EXPECT_EQ(RowNearPixel(preview.Points, view, -100, -100, 10), 0);
}

// The title of the values reads across above the top label, clear of the labels however wide
// they are.
TEST(TablePreviewTest, TheValuesTitleStandsClearOfTheLabels) {
    // The larger scale lifts the top value from 1.5 to about 18518.5, which makes the value labels
    // much wider.
    for (double scale : {1.0, 12345.678}) {
        const std::vector<PreviewPoint> points = {
            {1, 0, 0.5 * scale}, {2, 1, 1.5 * scale}, {3, 2, 1.0 * scale}};
        const std::string title = "max_basin_elevation (ft)";
        const TablePreview plot = DrawValuePlot(points, "cd (-)", title, 400, 300);
        TViewState view = FittedView(plot);
        test::TRecordingCanvas canvas;
        RedrawAll(*plot.Drawing, view, canvas);
        std::vector<test::TRecordingCanvas::Call> labels;
        const test::TRecordingCanvas::Call* titleCall = nullptr;
        // Held in a named vector because titleCall points into it and must stay valid until the
        // end of the loop body.
        const std::vector<test::TRecordingCanvas::Call> texts = canvas.Of("text");
        for (const test::TRecordingCanvas::Call& text : texts) {
            if (text.Text == title) {
                titleCall = &text;
            } else if (text.Text != "cd (-)") {
                // Whatever is neither title is taken as a label, so the labels of both axes are
                // compared.
                labels.push_back(text);
            }
        }
        ASSERT_NE(titleCall, nullptr);
        EXPECT_EQ(titleCall->Font.AngleTenths, 0);
        // Without this the loop below could pass by having nothing to compare.
        ASSERT_GE(labels.size(), 4u);
        for (const test::TRecordingCanvas::Call& label : labels) {
            // Y grows downwards, so the title's bottom edge must not be below a label's top. A
            // title at 10 that is 12 high needs its labels at 22 or more.
            EXPECT_LE(titleCall->Points[0].Y + titleCall->Font.PixelHeight, label.Points[0].Y)
                << label.Text << " of " << scale;
        }
    }
}

TEST(TablePreviewTest, OddTablesStillGiveAView) {
    // No points, one point, a flat line, the same point twice, and very wide ranges. In the last
    // table the difference, 2e308, is beyond the largest double and becomes infinite. Beyond the
    // drawing being there, the test asks only that fitting and redrawing finish.
    const std::vector<std::vector<GridRow>> tables = {
        {},
        {{"1", "1"}},
        {{"1", "5"}, {"2", "5"}, {"3", "5"}},
        {{"0", "0"}, {"0", "0"}},
        {{"-1e300", "-1e300"}, {"1e300", "1e300"}},
        {{"-1e308", "-1e308"}, {"1e308", "1e308"}},
    };
    for (PreviewTable table : {PreviewTable::Hydrograph, PreviewTable::Basin}) {
        for (const std::vector<GridRow>& rows : tables) {
            const TablePreview preview = DrawTablePreview(table, rows, 400, 300);
            ASSERT_NE(preview.Drawing, nullptr);
            // An empty drawing has no objects to fit a box around, so it is not redrawn.
            if (!preview.Drawing->Empty()) {
                TViewState view = FittedView(preview);
                test::TRecordingCanvas canvas;
                RedrawAll(*preview.Drawing, view, canvas);
            }
        }
    }
}

TEST(TablePreviewTest, TheCrossingOfEachPage) {
    // The flag chooses the page: false gives the section's points and true the deck's. Both parts
    // are drawn on the section page, which is why its line count includes the chords.
    BridgeRoadwayTexts texts;
    texts.Section = {{"0", "10"}, {"10", "0"}, {"20", "10"}};
    texts.Deck = {{"5", "12", "8"}, {"15", "12", "8"}};
    const TablePreview section = DrawCrossingPreview(texts, false, 400, 300);
    const TablePreview deck = DrawCrossingPreview(texts, true, 400, 300);
    EXPECT_EQ(section.Points.size(), 3u);
    EXPECT_EQ(deck.Points.size(), 2u);
    // Two lines of the section, one of each chord.
    EXPECT_EQ(CountOf(*section.Drawing, okLine), 4);

    // Station 1 now lies below the 5 of the first deck row. Only the deck page reports it; the
    // section page keeps an empty note.
    texts.Deck[1].Station = "1";
    EXPECT_EQ(DrawCrossingPreview(texts, true, 400, 300).Note, "deck row 2: 1 is below deck row 1");
    EXPECT_EQ(DrawCrossingPreview(texts, false, 400, 300).Note, "");
    // The deck row is still wrong here, yet the section page names its own problem.
    texts.Section[1].Elevation = "deep";
    EXPECT_EQ(DrawCrossingPreview(texts, false, 400, 300).Note,
              "section row 2: deep is not a number");
    texts.Deck.clear();  // the section alone is still drawn
    EXPECT_FALSE(DrawCrossingPreview(texts, false, 400, 300).Drawing->Empty());
}

}  // namespace
}  // namespace brenvale
