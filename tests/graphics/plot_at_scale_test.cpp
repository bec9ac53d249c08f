/*
 * Checks plotting to paper at a fixed scale and turning a whole drawing about a point. The first
 * test fits a line to a screen view, plots it on a recording canvas and measures the recorded
 * pixels. The other two build turned copies with RotatedDrawing: one compares object coordinates,
 * the other draws the plain and the turned axis through one shared view and compares the two
 * recordings call by call.
 */
#include "graphics/plot_at_scale.h"

#include <gtest/gtest.h>

#include "graphics/axes.h"
#include "graphics/text.h"
#include "graphics/view_commands.h"
#include "support/recording_canvas.h"

namespace brenvale {
namespace {

using test::TRecordingCanvas;

TEST(PlotAtScaleTest, ViewCentreLandsInPageCentreAtTheScale) {
    TDrawing drawing;
    drawing.AddLine(1, false, 40, 10, 60, 30, false);
    TViewState view;
    SetClientSize(view, 400, 300);
    FitAll(view, drawing);
    // World point at the middle of the 400 x 300 client area, read back from the view so that the
    // checks below hold wherever the fit put the line.
    const double cx = ScreenToWorldX(view, 200);
    const double cy = ScreenToWorldY(view, 150);
    const TViewState before = view;
    TRecordingCanvas canvas;
    // 10 world units an inch on a 600-dpi page of 5000 x 4000 dots: 60 dots a unit.
    PlotAtScale(drawing, view, canvas, 5000, 4000, 10, 600);
    const auto lines = canvas.Of("line");
    ASSERT_EQ(lines.size(), 1u);
    const TPixelPoint a = lines[0].Points[0];
    const TPixelPoint b = lines[0].Points[1];
    // The line spans 20 units each way, so 20 * 60 = 1200 dots; pixel Y grows downward, hence a.Y
    // - b.Y for the rise.
    EXPECT_NEAR(b.X - a.X, 1200, 1);
    EXPECT_NEAR(a.Y - b.Y, 1200, 1);
    // The line's midpoint is (50, 20), so its distance from the view centre, times 60, is its
    // distance from the page centre (2500, 2000).
    EXPECT_NEAR((a.X + b.X) / 2.0, 2500 + (50 - cx) * 60, 1);
    EXPECT_NEAR((a.Y + b.Y) / 2.0, 2000 - (20 - cy) * 60, 1);
    // Plotting must leave the caller's screen view as it was.
    EXPECT_EQ(view.Scale, before.Scale);
    EXPECT_EQ(view.OriginX, before.OriginX);
    EXPECT_EQ(view.OriginY, before.OriginY);
    EXPECT_EQ(view.ViewRight, before.ViewRight);
    EXPECT_EQ(view.ViewBottom, before.ViewBottom);
}

TEST(PlotAtScaleTest, RotatedCopyTurnsEveryObjectAboutTheCentre) {
    TDrawing drawing;
    drawing.SetLayerVisible(5, true);
    drawing.SetColor(0x00FF00, 1);
    drawing.AddLine(5, false, 11, 0, 12, 0, false);
    TVertList vertices;
    vertices.AddPoint(11, 0);
    vertices.AddPoint(11, 1);
    drawing.AddPolyline(vertices, 1, false, false);
    drawing.AddArrow(1, false, 12, 0, 0.5, 180, false);
    drawing.AddText("label", 1, 11, 0, 0.2, 350, false);
    drawing.AddHorizAxis("X", 1, 0, 0, 20, 5, 0.1, 0.2, 0.3, 1, 1, 1, 0);

    // A quarter turn about (10, 0) takes (x, y) to (10 - y, x - 10), so the line's start (11, 0)
    // lands on (10, 1) and the polyline's (11, 1) on (9, 1).
    const auto rotated = RotatedDrawing(drawing, 90, 10, 0);
    ASSERT_EQ(rotated->Count(), drawing.Count());
    EXPECT_TRUE(rotated->IsLayerVisible(5));
    const auto& objects = rotated->Objects();
    // SetColor adds an object of its own, which is why the line is at index 1.
    EXPECT_EQ(objects[0]->Kind, okColor);
    const auto& line = dynamic_cast<const TLine&>(*objects[1]);
    EXPECT_NEAR(line.X1, 10, 1e-12);
    EXPECT_NEAR(line.Y1, 1, 1e-12);
    EXPECT_NEAR(line.Y2, 2, 1e-12);
    EXPECT_EQ(line.Layer, 5);
    const auto& polyline = dynamic_cast<const TPolyLine&>(*objects[2]);
    EXPECT_NEAR(polyline.Vertices.GetVertex(1).X, 9, 1e-12);
    EXPECT_NEAR(polyline.Vertices.GetVertex(1).Y, 1, 1e-12);
    const auto& arrow = dynamic_cast<const TArrow&>(*objects[3]);
    EXPECT_NEAR(arrow.Y1, 2, 1e-12);
    EXPECT_EQ(arrow.ArrowAngle, 270);
    const auto& text = dynamic_cast<const TText&>(*objects[4]);
    EXPECT_NEAR(text.Y1, 1, 1e-12);
    // 350 + 90 = 440 wraps to 80.
    EXPECT_DOUBLE_EQ(text.TextAngle, 80);
    // The axis turns whole, its box with it.
    EXPECT_EQ(objects[5]->Kind, okHorizAxis);
    EXPECT_NEAR(objects[5]->MaxY, 10, 1e-9);
    EXPECT_NEAR(objects[5]->MaxX, 11.2, 1e-9);
    EXPECT_NEAR(rotated->MaxY, 10, 1e-9);
    // The original stays.
    EXPECT_EQ(dynamic_cast<const TLine&>(*drawing.Objects()[1]).X1, 11);
    EXPECT_EQ(drawing.Objects()[5]->Kind, okHorizAxis);
}

// A turned axis draws what the axis draws, every point turned about the centre's pixel and
// its lettering turned with it.
TEST(PlotAtScaleTest, TurnedAxisKeepsItsTicksAndLabels) {
    TDrawing drawing;
    drawing.AddHorizAxis("Time", 1, 0, 0, 40, 10, 1, 2, 3, 1, 1, 1, 0);
    TViewState view;
    SetClientSize(view, 400, 400);
    // A fixed box, not a fit to the drawing, gives both recordings the same pixel mapping.
    FitBox(view, {-50, -50, 50, 50});
    TRecordingCanvas plain;
    RedrawAll(drawing, view, plain);
    const auto rotated = RotatedDrawing(drawing, 90, 0, 0);
    TRecordingCanvas turned;
    RedrawAll(*rotated, view, turned);

    const auto plainLines = plain.Of("line");
    const auto turnedLines = turned.Of("line");
    ASSERT_EQ(turnedLines.size(), plainLines.size());
    ASSERT_EQ(turned.Of("text").size(), plain.Of("text").size());
    // Keeps the loop below from passing on empty recordings.
    ASSERT_GE(plainLines.size(), 5u);
    const int cx = WorldToScreenX(view, 0);
    const int cy = WorldToScreenY(view, 0);
    // Lines are paired by index, so the turned axis must also keep the drawing order and each
    // line's direction.
    for (size_t i = 0; i < plainLines.size(); ++i) {
        for (int end = 0; end < 2; ++end) {
            const TPixelPoint p = plainLines[i].Points[end];
            const TPixelPoint q = turnedLines[i].Points[end];
            // A quarter turn counter-clockwise as seen: right becomes up.
            EXPECT_NEAR(q.X, cx + (p.Y - cy), 1) << i;
            EXPECT_NEAR(q.Y, cy - (p.X - cx), 1) << i;
        }
    }
    for (const auto& text : turned.Of("text")) {
        // Font angles are in tenths of a degree: 900 is the 90 degree turn.
        EXPECT_EQ(text.Font.AngleTenths, 900);
    }
}

}  // namespace
}  // namespace brenvale
