/*
 * Checks what a drawing records as objects are added: how each kind widens the extents, which
 * number it gets, and when a change of pen or justification is stored. Such changes are objects in
 * the same list as lines and texts, so the tests look at counts and positions in the list as well
 * as values. The rest covers scaled axes with their labels, and the scales of a crossing drawing.
 */
#include <gtest/gtest.h>

#include "graphics/axes.h"
#include "graphics/bridge_drawing.h"
#include "graphics/drawing.h"
#include "graphics/text.h"

namespace brenvale {
namespace {

// The boxes are filled by position, so the order of these fields must stay as it is.
struct Box {
    double MinX, MinY, MaxX, MaxY;
};

Box ExtentsOf(const TDrawing& drawing) {
    return {drawing.MinX, drawing.MinY, drawing.MaxX, drawing.MaxY};
}

void ExpectBox(const Box& actual, const Box& expected) {
    EXPECT_DOUBLE_EQ(actual.MinX, expected.MinX);
    EXPECT_DOUBLE_EQ(actual.MinY, expected.MinY);
    EXPECT_DOUBLE_EQ(actual.MaxX, expected.MaxX);
    EXPECT_DOUBLE_EQ(actual.MaxY, expected.MaxY);
}

TEST(DrawingExtentsTest, LinesArrowsAndPolylinesWidenByTheirRules) {
    {
        // A vertical line gets a tenth of a unit of width; its ends alone otherwise.
        TDrawing d;
        d.AddLine(1, false, 5, 0, 5, 10, false);
        ExpectBox(ExtentsOf(d), {5, 0, 5.1, 10});
    }
    {
        TDrawing d;
        d.AddLine(1, false, 3, 3, 3, 3, false);
        ExpectBox(ExtentsOf(d), {3, 3, 3.1, 3.1});
    }
    {
        TDrawing d;
        d.AddLine(1, false, -2, 1, 4, 7, false);
        ExpectBox(ExtentsOf(d), {-2, 1, 4, 7});
    }
    {
        // An arrow pointing down-right keeps the box behind its tip as its own extents; the
        // drawing grows by the tip only.
        TDrawing d;
        const TArrow& arrow = d.AddArrow(1, false, 10, 10, 2, 315, false);
        EXPECT_DOUBLE_EQ(arrow.MinX, 8);
        EXPECT_DOUBLE_EQ(arrow.MinY, 8);
        EXPECT_DOUBLE_EQ(arrow.MaxX, 10);
        ExpectBox(ExtentsOf(d), {9.9999, 9.9999, 10.0001, 10.0001});
    }
    {
        TDrawing d;
        TVertList one;
        one.AddPoint(1, 1);
        // Neither a polyline of one point nor a line on a hidden layer counts, so the box stays
        // inverted, with each minimum above its maximum.
        d.AddPolyline(one, 1, false, false);
        d.AddLine(5, false, 0, 0, 9, 9, false);  // layer 5 is hidden
        ExpectBox(ExtentsOf(d), {1e10, 1e10, -1e10, -1e10});
    }
}

TEST(DrawingBuildingTest, EachDrawingNumbersItsOwnObjects) {
    TDrawing first;
    TDrawing second;
    EXPECT_EQ(first.AddLine(1, false, 0, 0, 1, 1, false).ID, 1u);
    EXPECT_EQ(second.AddLine(1, false, 0, 0, 1, 1, false).ID, 1u);
    EXPECT_EQ(first.AddArrow(1, false, 0, 0, 1, 0, false).ID, 2u);
    // An unnumbered object gets ID 0 and uses up no number: the next line gets 3, not 4.
    first.AutoNumber = false;
    EXPECT_EQ(first.AddText("A", 1, 0, 0, 1, 0, false).ID, 0u);
    first.AutoNumber = true;
    EXPECT_EQ(first.AddLine(1, false, 0, 0, 1, 1, false).ID, 3u);
    EXPECT_EQ(first.LastObjectID(), 3u);
}

TEST(DrawingBuildingTest, StateObjectsAndTexts) {
    TDrawing d;
    d.SetLineStyle(0, 1, 1, false);  // the current pen already: nothing appended
    EXPECT_EQ(d.Count(), 0);
    // With true the pen is appended although it is current; the next call is appended because its
    // style differs.
    d.SetLineStyle(0, 1, 1, true);
    d.SetLineStyle(2, 1, 1, false);
    EXPECT_EQ(d.Count(), 2);
    // This object was added with false, so its AlwaysApply does not come from that argument.
    EXPECT_TRUE(d.Objects()[1]->AlwaysApply);

    const TText& onTextLayer = d.AddText("A", 5, 0, 0, 1, 0, true);
    EXPECT_EQ(onTextLayer.Layer, 61);
    EXPECT_EQ(d.AddText("B", 5, 0, 0, 1, 0, false).Layer, 5);

    d.SetJustify(0, 0, 1);
    const int before = d.Count();
    d.AddJustifiedText("C", 2, 0, 0, 1, 0, 1, false);
    // The three are the new justification, the text and the restored justification, which puts the
    // text at before + 1. The cast below is unchecked and relies on this order.
    ASSERT_EQ(d.Count(), before + 3);
    const auto& text = static_cast<const TText&>(*d.Objects()[before + 1]);
    EXPECT_EQ(text.HJust, hjCenter);
    EXPECT_EQ(text.VJust, vjMiddle);
    EXPECT_EQ(d.CurrentHJust(), hjLeft);
    EXPECT_EQ(d.CurrentVJust(), vjBase);
    // An unknown code adds no justification before the text, only the restoring one.
    d.AddJustifiedText("D", 7, 0, 0, 1, 0, 1, false);
    EXPECT_EQ(d.Count(), before + 5);
}

TEST(DrawingBuildingTest, TextCreationRules) {
    TDrawing d;
    // A height of 0 becomes 0.2, and -90 becomes 270 by adding a full turn.
    const TText& text = d.AddText("abc", 1, 2, 3, 0, -90, false);
    EXPECT_DOUBLE_EQ(text.TextHeight, 0.2);
    EXPECT_DOUBLE_EQ(text.TextAngle, 270);
    EXPECT_DOUBLE_EQ(text.WidthFactor, 0.75);
    EXPECT_GT(text.TextLength, 0);
}

TEST(DrawingBuildingTest, AxesStoreTheirScaledPositions) {
    TDrawing d;
    // The scale of 2 multiplies the stored positions and tick, and LabelText divides by it again,
    // so 10 reads 5. This reference is used again after two more axes are added, so a growing
    // drawing must not move its objects.
    const TVertAxis& vertical = d.AddVertAxis("EL", -1, 0, 1, 4, 1, 0.1, 0.2, 0.3, 2, 1, 1, 1, 0);
    EXPECT_DOUBLE_EQ(vertical.Y1, 2);
    EXPECT_DOUBLE_EQ(vertical.Y2, 8);
    EXPECT_DOUBLE_EQ(vertical.Tick, 2);
    EXPECT_EQ(vertical.LabelText(10), "5");
    // Here the scale changes the height of the axis, 3 * 2 = 6, but not the labels along it. With
    // a tick of 0.25 zero reads 0.00; with a tick of 5 it reads 0.
    const THorizAxis& horizontal = d.AddHorizAxis("T", 1, 0, 3, 4, 0.25, 0.1, 0.2, 0.3, 2, 1, 1, 0);
    EXPECT_DOUBLE_EQ(horizontal.Y1, 6);
    EXPECT_EQ(horizontal.LabelText(0), "0.00");
    EXPECT_EQ(horizontal.LabelText(0.25), "0.25");
    const THorizAxis& coarse = d.AddHorizAxis("T", 1, 0, 0, 20, 5, 0.1, 0.2, 0.3, 1, 1, 1, 0);
    EXPECT_EQ(coarse.LabelText(5), "5");
    EXPECT_EQ(coarse.LabelText(-0.0), "0");
    EXPECT_EQ(coarse.LabelText(1.5e7), "1.5E+07");
    // A position a rounding step below zero reads as zero, without a sign.
    EXPECT_EQ(coarse.LabelText(-1e-9), "0");
    EXPECT_EQ(horizontal.LabelText(-1e-9), "0.00");
    EXPECT_EQ(vertical.LabelText(-1e-12), "0");
    EXPECT_EQ(vertical.LabelText(-2), "-1");
}

TEST(CrossingDrawingTest, ProposesScalesFromTheSection) {
    BridgeData flat;
    flat.SectionStation = {0, 130};
    flat.SectionElevation = {4, 4};
    // 100 pixels at 96 ppi are 100 / 83.2 inches.
    const DrawingScales scales = ProposedCrossingScales(flat, 104, 100, 120);
    EXPECT_DOUBLE_EQ(scales.Horizontal, 130.0);
    EXPECT_DOUBLE_EQ(scales.Vertical, 1);  // no height: 1
}

TEST(CrossingDrawingTest, ScalesMustBePositiveNumbers) {
    EXPECT_DOUBLE_EQ(ParseDrawingScale(" 2.5"), 2.5);
    for (const char* text : {"abc", "", "0", "-1"}) {
        try {
            // This call must throw; the next line is reached only when a bad scale was accepted.
            ParseDrawingScale(text);
            ADD_FAILURE() << text;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Input error");
        }
    }
}

}  // namespace
}  // namespace brenvale
