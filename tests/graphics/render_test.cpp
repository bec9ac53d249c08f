#include <gtest/gtest.h>

#include <new>

#include "graphics/axes.h"
#include "graphics/drawing.h"
#include "graphics/text.h"
#include "graphics/view_commands.h"
#include "support/recording_canvas.h"

namespace brenvale {
namespace {

using test::TRecordingCanvas;

// A 200 x 100 pixel view, one world unit a pixel, the origin at the lower-left corner.
TViewState PixelView() {
    TViewState view;
    SetClientSize(view, 200, 100);
    view.ViewRight = 200;
    view.ViewBottom = 100;
    return view;
}

TRecordingCanvas Render(const TDrawing& drawing, TViewState view = PixelView()) {
    TRecordingCanvas canvas;
    RedrawAll(drawing, view, canvas);
    return canvas;
}

TEST(RenderTest, LayerColoursAndPenStyles) {
    TDrawing d;
    d.SetColor(0x123456, 1);
    d.SetLineStyle(0, 1, 1, true);
    d.AddLine(61, true, 10, 10, 50, 10, false);  // the text layer: cyan
    d.AddLine(1, true, 10, 20, 50, 20, false);   // solid pen on layer 1: the current colour
    d.AddLine(1, false, 10, 30, 50, 30, false);
    d.SetLineStyle(psDash, 1, 1, false);
    d.AddLine(1, true, 10, 40, 50, 40, false);  // a dashed pen turns layer 1 red
    d.SetLineStyle(psDashDot, 1, 1, false);
    d.AddLine(1, true, 10, 50, 50, 50, false);  // dash-dot: green
    d.SetLayerVisible(60, true);
    d.AddLine(60, true, 10, 60, 50, 60, true);  // silver, and the layer's linetype
    const std::vector<TRecordingCanvas::Call> lines = Render(d).Of("line");
    ASSERT_EQ(lines.size(), 6u);
    const TColor expected[] = {0xFFFF00, 0x123456, 0x123456, 255, 0x00FF00, 0xC0C0C0};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Pen.Color, expected[i]) << i;
    }
    EXPECT_EQ(lines[3].Pen.Style, psDash);
    EXPECT_EQ(lines[5].Pen.Style, psSolid);
}

// A line that is clipped to the view (here a thick dashed one) may pass through the view's
// corners, which lie on two edges each: it draws from corner to corner.
TEST(RenderTest, AClippedLineThroughTheViewsCornersDraws) {
    TDrawing d;
    d.SetLineStyle(psDash, 3, 1, true);
    d.AddLine(1, false, -20, -10, 220, 110, false);
    const std::vector<TRecordingCanvas::Call> lines = Render(d).Of("line");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().Points[0].X, 0);
    EXPECT_EQ(lines.front().Points[0].Y, 100);
    EXPECT_LE(lines.back().Points[1].X, 200);
    EXPECT_GE(lines.back().Points[1].X, 190);
}

// An object that cannot be drawn for want of memory says so, not that the object is at fault.
TEST(RenderTest, OutOfMemoryPassesThroughTheRedraw) {
    class TFullCanvas : public TRecordingCanvas {
      public:
        void Line(int, int, int, int) override { throw std::bad_alloc(); }
    };
    TDrawing d;
    d.AddLine(1, false, 10, 10, 50, 10, false);
    TViewState view = PixelView();
    TFullCanvas canvas;
    EXPECT_THROW(RedrawAll(d, view, canvas), std::bad_alloc);
}

TEST(RenderTest, PrintingDrawsEverythingBlack) {
    TDrawing d;
    d.SetColor(255, 1);
    d.AddLine(61, true, 10, 10, 50, 10, false);
    d.AddArrow(1, false, 20, 20, 5, 0, false);
    TViewState view = PixelView();
    view.Printing = true;
    const TRecordingCanvas canvas = Render(d, view);
    EXPECT_EQ(canvas.Of("line").at(0).Pen.Color, 0u);
    EXPECT_EQ(canvas.Of("polygon").at(0).Pen.Color, 0u);

    // Axes draw with the canvas's pen, which colour objects leave black on paper.
    TDrawing axes;
    axes.SetColor(0x00FF00, 1);
    axes.AddHorizAxis("T", 1, 10, 50, 50, 10, 2, 4, 5, 1, 1, 1, 0);
    TRecordingCanvas paper;
    paper.Pen.Color = 0;
    RedrawAll(axes, view, paper);
    for (const TRecordingCanvas::Call& line : paper.Of("line")) {
        EXPECT_EQ(line.Pen.Color, 0u);
    }
}

TEST(RenderTest, CullsOutsideTheViewExceptOnLayerZero) {
    TDrawing d;
    d.AddLine(1, false, 1000, 1000, 2000, 2000, false);
    d.AddLine(0, false, 1000, 1000, 2000, 2000, false);
    const std::vector<TRecordingCanvas::Call> lines = Render(d).Of("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Points[0].X, 1000);
}

TEST(RenderTest, ClipsLinesReachingBeyondTheFarBox) {
    TDrawing d;
    d.AddLine(1, false, -1e6, 50, 1e6, 50, false);
    d.AddLine(1, false, 100, 50, 1e6, 50, false);
    const std::vector<TRecordingCanvas::Call> lines = Render(d).Of("line");
    ASSERT_EQ(lines.size(), 2u);
    // Crossings found on the right edge before the left.
    EXPECT_EQ(lines[0].Points[0].X, 200);
    EXPECT_EQ(lines[0].Points[1].X, 0);
    // One crossing: the end inside is kept.
    EXPECT_EQ(lines[1].Points[0].X, 200);
    EXPECT_EQ(lines[1].Points[1].X, 100);
}

TEST(RenderTest, WidePatternedPensAreDashedByWalkingThePattern) {
    TDrawing d;
    d.SetLineStyle(psDash, 2, 1, true);
    d.AddLine(1, false, 0, 50, 40, 50, false);
    const std::vector<TRecordingCanvas::Call> lines = Render(d).Of("line");
    // "---  ": three dashes of 8 units, two gaps of 6; the pattern starts again at 36.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Points[0].X, 0);
    EXPECT_EQ(lines[2].Points[1].X, 24);
    EXPECT_EQ(lines[3].Points[0].X, 36);
    EXPECT_EQ(lines[3].Points[1].X, 40);
    EXPECT_EQ(lines[0].Pen.Style, psSolid);
}

TEST(RenderTest, TextIsPlacedByItsJustification) {
    TDrawing d;
    d.SetJustify(hjCenter, vjMiddle, 1);
    TText& text = d.AddText("Label", 1, 100, 50, 10, 0, false);
    d.SetJustify(hjLeft, vjBase, 1);
    TText& tiny = d.AddText("x", 1, 20, 20, 1, 0, false);
    const TRecordingCanvas canvas = Render(d);
    // Ten pixels high: the drawn height is the text height, its origin at the middle left.
    EXPECT_DOUBLE_EQ(text.OriginX, 100 - text.TextLength / 2);
    EXPECT_DOUBLE_EQ(text.OriginY, 50 + 10 * CellHeightFactor / 2);
    const std::vector<TRecordingCanvas::Call> texts = canvas.Of("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "Label");
    EXPECT_EQ(texts[0].Font.PixelHeight, 10);
    // One pixel high: its box instead.
    EXPECT_EQ(canvas.Of("rectangle").size(), 1u);
    EXPECT_DOUBLE_EQ(tiny.OriginY, 20 + CellHeightFactor);
}

TEST(RenderTest, AxesDrawTheirTicksAndLabels) {
    TDrawing d;
    d.AddHorizAxis("Time", 1, 10, 50, 56, 10, 2, 4, 5, 1, 1, 1, 0);
    const TRecordingCanvas horizontal = Render(d);
    // 46 units with ticks of 10: ticks 0..5 (rounded), six labels and the title.
    EXPECT_EQ(horizontal.Of("text").size(), 7u);
    EXPECT_EQ(horizontal.Of("text").back().Text, "Time");

    TDrawing v;
    v.AddVertAxis("EL", -1, 100, 0, 4.6, 1, 2, 4, 5, 10, 1, 1, 1, 0);
    const TRecordingCanvas vertical = Render(v);
    const std::vector<TRecordingCanvas::Call> labels = vertical.Of("text");
    // Truncated: 0..4, then the title turned to read upwards.
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[4].Text, "4");
    EXPECT_EQ(labels[5].Font.AngleTenths, 900);
}

TEST(TextCodesTest, DecodeSpecial) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"45%%d", "45\u00B0"},
        {"%%p0.5", "\u00B10.5"},
        {"%%c12", "\u00D812"},
        {"50%%%", "50%"},
        {"%%128", "\u00B1"},
        {"%%131%%145", "15"},
        {"%%150 %%190 %%100", "CL X ???"},
        {"a%%xb%%d", "a$$xb$$d"},
        {"%%", "%%"},
        {"3/4 in", "\u00BE in"},
        {"1/4 and 3/4", "\u00BC and 3/4"},
        {"1/2 1/2", "\u00BD \u00BD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeSpecial(c.text).Text, c.shown) << c.text;
    }
    const DecodedText underlined = DecodeSpecial("%%uA%%oB");
    EXPECT_EQ(underlined.Text, "AB");
    EXPECT_TRUE(underlined.Underline);
    EXPECT_TRUE(underlined.Overline);
}

TEST(TextCodesTest, EncodeDxfTextReplacesTheFirstOfEach) {
    EXPECT_EQ(EncodeDxfText("45\u00B0 ^2 \u00B1 \u00B0"), "45%%127 %%1272 %%128 \u00B0");
    EXPECT_EQ(EncodeDxfText("plain"), "plain");
}

}  // namespace
}  // namespace brenvale
