#include "graphics/joining_canvas.h"

#include <gtest/gtest.h>

#include "graphics/drawing.h"
#include "graphics/view_commands.h"
#include "support/recording_canvas.h"

namespace brenvale {
namespace {

using test::TRecordingCanvas;

// A polyline drawn segment by segment reaches the target as one polyline without its end
// pixels; a piece of another pen, a gap or a text starts anew, and a lone line stays a line.
TEST(JoiningCanvasTest, JoinsTheLinesThatGoOn) {
    TRecordingCanvas target;
    TJoiningCanvas joining(target);
    joining.Pen.Color = 0xFF;
    const std::vector<TPixelPoint> points = {{0, 10},  {10, 10}, {20, 15},
                                             {20, 15}, {30, 12}, {40, 20}};
    for (size_t i = 1; i < points.size(); ++i) {
        joining.Line(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
        joining.SetPixel(points[i].X, points[i].Y, 0xFF);
    }
    joining.Line(50, 50, 60, 60);  // a gap
    joining.Pen.Width = 2;
    joining.Line(60, 60, 70, 60);  // another pen
    joining.TextOut(5, 5, "A");
    joining.Line(70, 60, 80, 60);
    joining.Flush();
    ASSERT_EQ(target.Calls.size(), 5u);
    EXPECT_EQ(target.Calls[0].Kind, "polyline");
    ASSERT_EQ(target.Calls[0].Points.size(), 5u);  // the repeated point once
    EXPECT_EQ(target.Calls[0].Points[0].X, 0);
    EXPECT_EQ(target.Calls[0].Points[4].X, 40);
    EXPECT_EQ(target.Calls[0].Pen.Color, 0xFFu);
    EXPECT_EQ(target.Calls[1].Kind, "line");
    EXPECT_EQ(target.Calls[1].Pen.Width, 1);
    EXPECT_EQ(target.Calls[2].Kind, "line");
    EXPECT_EQ(target.Calls[2].Pen.Width, 2);
    EXPECT_EQ(target.Calls[3].Kind, "text");
    EXPECT_EQ(target.Calls[4].Kind, "line");
}

// A drawing's curve of 2,000 rows is one call of the target, the text and the axis as before.
TEST(JoiningCanvasTest, ADrawingsCurveIsOneCall) {
    TDrawing drawing;
    TVertList curve;
    for (int i = 0; i < 2000; ++i) {
        curve.AddPoint(i, (i * 37) % 500);
    }
    drawing.AddPolyline(curve, 1, true, true);
    drawing.AddText("curve", 1, 0, -50, 20, 0, true);
    TViewState view;
    SetClientSize(view, 4000, 1200);
    FitBox(view, ObjectsBox(drawing));
    TRecordingCanvas target;
    TJoiningCanvas joining(target);
    RedrawAll(drawing, view, joining);
    joining.Flush();
    ASSERT_EQ(target.Calls.size(), 2u);
    EXPECT_EQ(target.Calls[0].Kind, "polyline");
    EXPECT_EQ(target.Calls[0].Points.size(), 2000u);
    EXPECT_EQ(target.Calls[1].Text, "curve");
}

}  // namespace
}  // namespace brenvale
