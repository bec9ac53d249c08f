/*
 * Checks the view's arithmetic between world units and pixels and the commands that change it.
 * Scale is world units per pixel, so a smaller scale is a closer view, and the origin is the world
 * point at the lower left. Fit, zoom and wheel commands act at once, while pan and zoom window
 * start a mode that takes two clicks. The tests mostly compare where a world point lands before
 * and after a command.
 */
#include <gtest/gtest.h>

#include "graphics/drawing.h"
#include "graphics/view_commands.h"

namespace brenvale {
namespace {

// Scale and origin keep their defaults, 1 and (0, 0), on which the expected numbers of several
// tests depend.
TViewState ViewOf(int width, int height) {
    TViewState view;
    SetClientSize(view, width, height);
    view.ViewRight = width;
    view.ViewBottom = height;
    return view;
}

TEST(ViewTransformTest, RoundsPixelsToEvenAndRoundTrips) {
    TViewState view = ViewOf(200, 100);
    view.ViewLeft = 1;
    view.ViewTop = 1;
    view.ViewBottom = 101;
    view.OriginX = 10;
    view.OriginY = 20;
    view.Scale = 0.5;
    struct Case {
        double x;
        int px;
    };
    // Half pixels go to the even neighbour.
    for (const Case& c : {Case{10, 1}, Case{10.25, 1}, Case{10.75, 3}, Case{11, 3}, Case{9, -1}}) {
        // The distance from the left edge is rounded before ViewLeft is added: 10.25 is 0.5 pixels
        // in, rounds to 0 and gives 1, while 10.75 is 1.5 pixels in, rounds to 2 and gives 3.
        // Rounding after the addition would turn 10.25 into 2.
        EXPECT_EQ(WorldToScreenX(view, c.x), c.px) << c.x;
    }
    EXPECT_EQ(WorldToScreenY(view, 20), 100);
    EXPECT_EQ(WorldToScreenY(view, 30), 80);
    // The trip is exact only because 13 falls on a whole pixel, 6 from the edge; a position
    // between pixels would come back rounded.
    EXPECT_DOUBLE_EQ(ScreenToWorldX(view, WorldToScreenX(view, 13)), 13);
    EXPECT_DOUBLE_EQ(ScreenToWorldY(view, WorldToScreenY(view, 27)), 27);
    // A point far outside stays within the pixel range.
    EXPECT_EQ(WorldToScreenX(view, 1e300), 1000000001);
}

TEST(ViewCommandsTest, FitAllShowsTheExtentsWholeAndCentred) {
    TDrawing drawing;
    drawing.AddLine(1, false, 0, 0, 100, 50, false);
    TViewState view = ViewOf(402, 102);
    FitAll(view, drawing);
    // 400 x 100 pixels for 100 x 50 units: the height decides, 2 pixels a unit.
    EXPECT_DOUBLE_EQ(view.Scale, 0.5);
    EXPECT_EQ(WorldToScreenX(view, 50), 201);
    EXPECT_EQ(WorldToScreenY(view, 0), 101);
    EXPECT_EQ(WorldToScreenY(view, 50), 1);
    EXPECT_EQ(view.LastCommand, vcFitAll);
}

TEST(ViewCommandsTest, FitAllOfAHorizontalLineKeepsTheScaleAndCentres) {
    TDrawing drawing;
    drawing.AddLine(1, false, 0, 5, 10, 5, false);
    drawing.MaxY = drawing.MinY;  // no height, as a line drawn where extents do not grow
    TViewState view = ViewOf(102, 102);
    view.Scale = 3;
    FitAll(view, drawing);
    EXPECT_DOUBLE_EQ(view.Scale, 3);
    EXPECT_EQ(WorldToScreenX(view, 5), 51);
    EXPECT_EQ(WorldToScreenY(view, 5), 51);
}

TEST(ViewCommandsTest, ZoomInThenOutRestoresTheView) {
    TViewState view = ViewOf(300, 200);
    view.OriginX = 7;
    view.OriginY = -3;
    view.Scale = 0.25;
    // Pixel 150 is the middle of the width. The view spans 75 units, so the centre is 7 + 37.5 =
    // 44.5, and zooming in moves the left edge to 44.5 - 18.75 = 25.75.
    const double centreX = ScreenToWorldX(view, 150);
    ZoomIn(view);
    EXPECT_DOUBLE_EQ(view.Scale, 0.125);
    EXPECT_DOUBLE_EQ(ScreenToWorldX(view, 150), centreX);
    ZoomOut(view);
    EXPECT_DOUBLE_EQ(view.OriginX, 7);
    EXPECT_DOUBLE_EQ(view.OriginY, -3);
    EXPECT_DOUBLE_EQ(view.Scale, 0.25);
}

TEST(ViewCommandsTest, PanMovesTheContentWithTheClicks) {
    TViewState view = ViewOf(300, 200);
    const int before = WorldToScreenX(view, 40);
    StartPan(view);
    // The first click only sets the starting point and returns false; the second completes the pan
    // and returns true. The content moves by 110 - 10 = 100 pixels.
    EXPECT_FALSE(ModeClick(view, 10, 50));
    EXPECT_TRUE(ModeClick(view, 110, 50));
    EXPECT_EQ(WorldToScreenX(view, 40), before + 100);
    EXPECT_FALSE(view.PanMode);
    EXPECT_EQ(view.LastCommand, vcPan);
}

TEST(ViewCommandsTest, ZoomWindowIsTheSameDrawnEitherWay) {
    TViewState first = ViewOf(300, 200);
    TViewState second = first;
    StartZoomWindow(first);
    ModeClick(first, 20, 30);
    EXPECT_TRUE(ModeClick(first, 170, 130));
    StartZoomWindow(second);
    ModeClick(second, 170, 130);
    EXPECT_TRUE(ModeClick(second, 20, 30));
    EXPECT_DOUBLE_EQ(first.OriginX, second.OriginX);
    EXPECT_DOUBLE_EQ(first.OriginY, second.OriginY);
    EXPECT_DOUBLE_EQ(first.Scale, second.Scale);
    // 150 x 100 pixels of the old view fill 300 x 200: twice as close, lower-left kept.
    EXPECT_DOUBLE_EQ(first.Scale, 0.5);
    // The window's lower-left corner is pixel (20, 130), which in the old view is world (20, 200 -
    // 130).
    EXPECT_DOUBLE_EQ(first.OriginX, 20);
    EXPECT_DOUBLE_EQ(first.OriginY, 70);
}

TEST(ViewCommandsTest, RightClickCancelsAModeOrRepeatsTheLastCommand) {
    TViewState view = ViewOf(300, 200);
    EXPECT_EQ(RightClickCommand(view), vcNone);
    ZoomIn(view);
    EXPECT_EQ(RightClickCommand(view), vcZoomIn);
    StartPan(view);
    // The click that cancels a mode returns vcNone and repeats nothing. The cancelled pan still
    // counts as the last command, so the next right click offers it.
    EXPECT_EQ(RightClickCommand(view), vcNone);
    EXPECT_FALSE(view.PanMode);
    EXPECT_EQ(RightClickCommand(view), vcPan);
    StartZoomWindow(view);
    ModeClick(view, 5, 5);
    EXPECT_EQ(RightClickCommand(view), vcNone);
    EXPECT_FALSE(view.ZoomWindowMode);
}

TEST(ViewCommandsTest, WheelZoomKeepsThePointUnderTheCursor) {
    TViewState view = ViewOf(300, 200);
    view.Scale = 2;
    const double x = ScreenToWorldX(view, 40);
    const double y = ScreenToWorldY(view, 170);
    // A factor below 1 zooms in. Pixel 40 shows x = 80 at scale 2, so at 1.6 the origin must move
    // to 80 - 64 = 16 to keep it there.
    ZoomAbout(view, 40, 170, 0.8);
    EXPECT_DOUBLE_EQ(view.Scale, 1.6);
    EXPECT_NEAR(ScreenToWorldX(view, 40), x, 1e-12);
    EXPECT_NEAR(ScreenToWorldY(view, 170), y, 1e-12);
    // A drag of 25 pixels down brings the world point 25 pixels further down.
    const double atTop = ScreenToWorldY(view, 10);
    PanPixels(view, 0, 25);
    EXPECT_NEAR(ScreenToWorldY(view, 35), atTop, 1e-9);
}

}  // namespace
}  // namespace brenvale
