/*
 * Tests what a drawing's objects can do beyond being drawn: copy, mirror, transform, clip, snap,
 * tell whether they contain a point, and mark their vertices. The operations that make an object
 * return a new one owned by the caller, and the drawing passed in supplies its identifier without
 * taking it into its list. As narrows such a result to the expected class, and ExpectExtents
 * checks that its box was worked out again. ArcThenUp and Square supply the shapes that several
 * tests share, one with an arc and one closed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <typeinfo>

#include "graphics/axes.h"
#include "graphics/drawing.h"
#include "graphics/text.h"
#include "support/recording_canvas.h"

namespace brenvale {
namespace {

using test::TRecordingCanvas;

// The object as its class, null when it is of another.
template <typename T>
std::unique_ptr<T> As(std::unique_ptr<TGObject> object) {
    // The cast is tried while the pointer still owns the object, so an object of another class is
    // deleted on return. A null pointer also casts to null and comes back as null.
    T* cast = dynamic_cast<T*>(object.get());
    if (!cast) {
        return nullptr;
    }
    // Ownership is given up only after the cast has succeeded; the new pointer takes it over at
    // once, so the object is neither leaked nor deleted twice.
    object.release();
    return std::unique_ptr<T>(cast);
}

void ExpectPoint(const std::optional<PlanePoint>& p, double x, double y) {
    // The fatal check keeps an empty result from being read below. It leaves only this helper, so
    // the calling test goes on.
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->X, x, 1e-9);
    EXPECT_NEAR(p->Y, y, 1e-9);
}

void ExpectExtents(const TGObject& object, double minX, double minY, double maxX, double maxY) {
    EXPECT_NEAR(object.MinX, minX, 1e-9);
    EXPECT_NEAR(object.MinY, minY, 1e-9);
    EXPECT_NEAR(object.MaxX, maxX, 1e-9);
    EXPECT_NEAR(object.MaxY, maxY, 1e-9);
}

// (0, 0) to (2, 0) along a half circle below the X axis (centre (1, 0), radius 1), then
// straight up to (2, 3).
TVertList ArcThenUp() {
    TVertList v;
    // A bulge is the tangent of a quarter of the arc's angle: 180 / 4 = 45 degrees gives 1. A
    // positive one runs counter-clockwise, which from (0, 0) to (2, 0) means below the axis.
    v.AddBulgePoint(0, 0, 1);
    v.AddPoint(2, 0);
    v.AddPoint(2, 3);
    return v;
}

TVertList Square() {
    TVertList v;
    // The first corner is repeated as the fifth vertex. That is what closes the shape; there is no
    // separate flag for it.
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}) {
        v.AddPoint(x, y);
    }
    return v;
}

TEST(ObjectCopyTest, EveryKindCopiesItsFieldsUnderANewIdentifierAndIsAppendedNowhere) {
    TDrawing d;
    d.SetLayerVisible(2, true);
    TLine& line = d.AddLine(1, true, 1, 2, 3, 4, true);
    // The flag is set away from its usual value, so a copy that forgets it shows up.
    line.Hidden = true;
    // These addresses stay good while more objects are added, because the drawing's list holds
    // pointers and the objects themselves do not move.
    const TGObject* objects[] = {
        &line,
        &d.AddPolyline(ArcThenUp(), 2, false, true),
        &d.AddLineList(Square(), 1, false, false),
        &d.AddArrow(1, false, 5, 5, 2, 30, false),
        &d.AddText("Q = 12 m3/s", 1, 4, 4, 0.5, 15, false),
        &d.AddHorizAxis("Station", 1, 0, 0, 10, 1, 0.2, 0.3, 0.4, 1, 1, 1, 0),
        &d.AddVertAxis("Stage", -1, 0, 0, 5, 1, 0.2, 0.3, 0.4, 2, 1, 1, 0, 0),
    };
    d.SetColor(0x00FF00, 1);
    d.SetLineStyle(psDash, 2, 1, true);
    d.SetJustify(hjRight, vjTop, 1);
    // Count and extent are taken after the last addition, so any clone that gets appended changes
    // them.
    const int count = d.Count();
    const double maxX = d.MaxX;
    std::vector<const TGObject*> all(std::begin(objects), std::end(objects));
    // The three setters above have each appended an object, so the last three entries are the
    // colour, the line style and the justification, in that order.
    for (int k = count - 3; k < count; ++k) {
        all.push_back(d.Objects()[k].get());
    }
    for (const TGObject* source : all) {
        SCOPED_TRACE(KindName(source->Kind));
        // The next number is read afresh for every source, because each clone uses one up.
        const std::uint32_t next = d.LastObjectID() + 1;
        const std::unique_ptr<TGObject> copy = source->Clone(d);
        ASSERT_NE(copy, nullptr);
        // typeid of the object behind the pointer gives its real class, so a copy made only as a
        // base class would be caught.
        EXPECT_EQ(typeid(*copy), typeid(*source));
        EXPECT_EQ(copy->ID, next);
        EXPECT_EQ(copy->Layer, source->Layer);
        EXPECT_EQ(copy->UseLayerColor, source->UseLayerColor);
        EXPECT_EQ(copy->UseLayerLinetype, source->UseLayerLinetype);
        EXPECT_EQ(copy->Hidden, source->Hidden);
        // The first line carries the identifier and so has to differ between source and copy; the
        // comparison below starts at the second line for that reason.
        EXPECT_EQ(copy->Describe()[0],
                  KindName(source->Kind) + "  Entity ID: " + std::to_string(next));
        // Everything after the identifier line reads the same: the fields are the same.
        const std::vector<std::string> a = copy->Describe();
        const std::vector<std::string> b = source->Describe();
        EXPECT_EQ(std::vector<std::string>(a.begin() + 1, a.end()),
                  std::vector<std::string>(b.begin() + 1, b.end()));
        ExpectExtents(*copy, source->MinX, source->MinY, source->MaxX, source->MaxY);
    }
    EXPECT_EQ(d.Count(), count);
    EXPECT_EQ(d.MaxX, maxX);

    // The state objects' own fields, which Describe does not show.
    const auto style = As<TLineStyle>(d.Objects()[count - 2]->Clone(d));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->PenStyle, psDash);
    EXPECT_EQ(style->PenWidth, 2);
    EXPECT_TRUE(style->AlwaysApply);
}

TEST(ObjectCopyTest, CopiesTakeNoIdentifierWhileNumberingIsOff) {
    TDrawing d;
    const TLine& line = d.AddLine(1, false, 0, 0, 1, 1, false);
    d.AutoNumber = false;
    const std::unique_ptr<TGObject> copy = line.Clone(d);
    const std::unique_ptr<TGObject> mirror = line.Mirror(d, 1);
    d.AutoNumber = true;
    EXPECT_EQ(copy->ID, 0u);
    EXPECT_EQ(mirror->ID, 0u);
    // The line was numbered before numbering went off, so its identifier must still be the last
    // one given out after two copies.
    EXPECT_EQ(d.LastObjectID(), line.ID);
}

TEST(ObjectMirrorTest, NegatesYInAxisOneAndXOtherwise) {
    TDrawing d;
    const TLine& line = d.AddLine(1, false, 1, 2, 3, -4, false);
    for (const auto& [axis, x1, y1, x2, y2] :
         {std::tuple{1, 1.0, -2.0, 3.0, 4.0}, {0, -1.0, 2.0, -3.0, -4.0}}) {
        const auto mirrored = As<TLine>(line.Mirror(d, axis));
        ASSERT_NE(mirrored, nullptr);
        EXPECT_EQ(mirrored->Kind, okLine);
        EXPECT_DOUBLE_EQ(mirrored->X1, x1);
        EXPECT_DOUBLE_EQ(mirrored->Y1, y1);
        EXPECT_DOUBLE_EQ(mirrored->X2, x2);
        EXPECT_DOUBLE_EQ(mirrored->Y2, y2);
        // Mirroring keeps the order of the end points, so the first X can become the larger one
        // (-1 before -3). The expected box therefore sorts them.
        ExpectExtents(*mirrored, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                      std::max(y1, y2));
    }

    // The half circle below the X axis turns up above it: the bulge changes sign.
    const auto polyline = As<TPolyLine>(d.AddPolyline(ArcThenUp(), 1, false, false).Mirror(d, 1));
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->Vertices.GetVertex(0).Bulge, -1);
    // The leg now ends at (2, -3) and the arc's top is at y = 1, so the box is (0, -3) to (2, 1).
    ExpectExtents(*polyline, 0, -3, 2, 1);
    ExpectPoint(polyline->SnapMidpoint(0.1, 1, 1), 1, 1);

    // An arrow pointing up-right points down-right in the X axis, up-left in the Y axis.
    const TArrow& arrow = d.AddArrow(1, false, 5, 5, 2, 30, false);
    for (const auto& [axis, x, y, angle] :
         {std::tuple{1, 5.0, -5.0, 330.0}, {2, -5.0, 5.0, 150.0}}) {
        const auto mirrored = As<TArrow>(arrow.Mirror(d, axis));
        ASSERT_NE(mirrored, nullptr);
        EXPECT_NEAR(mirrored->X1, x, 1e-9);
        EXPECT_NEAR(mirrored->Y1, y, 1e-9);
        EXPECT_NEAR(mirrored->ArrowAngle, angle, 1e-9);
        EXPECT_NEAR(mirrored->ArrowSize, 2, 1e-9);
        // For both angles the box is the square of the arrow's size to the left of and below the
        // tip, so it does not turn with the arrow.
        ExpectExtents(*mirrored, x - 2, y - 2, x, y);
    }

    // A text keeps height, angle and justification; its box follows the insertion point.
    d.SetJustify(hjCenter, vjMiddle, 1);
    const TText& text = d.AddText("Weir", 1, 3, 4, 0.5, 20, false);
    // A second text set directly at the mirrored point supplies the expected box, which saves
    // working out text widths here. The justification has to be set before both of them.
    const TText& expected = d.AddText("Weir", 1, -3, 4, 0.5, 20, false);
    const auto mirrored = As<TText>(text.Mirror(d, 0));
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(mirrored->TextValue, "Weir");
    EXPECT_EQ(mirrored->HJust, hjCenter);
    EXPECT_EQ(mirrored->TextAngle, 20);
    ExpectExtents(*mirrored, expected.MinX, expected.MinY, expected.MaxX, expected.MaxY);

    // An axis mirrors as its plain line; the root object as an empty one.
    const THorizAxis& axis = d.AddHorizAxis("x", 1, 0, 2, 10, 1, 0.2, 0.3, 0.4, 1, 1, 1, 0);
    EXPECT_EQ(typeid(*axis.Mirror(d, 1)), typeid(TLine));
    const TGObject root;
    EXPECT_EQ(root.Mirror(d, 1)->Kind, 0);
}

TEST(ObjectTransformTest, MovesScalesAndTurnsEveryPointAboutTheBase) {
    TDrawing d;
    const PlanePoint base{1, 1};
    const PlanePoint move{10, 20};
    // (3, 2) - base = (2, 1), scaled (2, 3) to (4, 3), turned 90 degrees to (-3, 4), moved.
    const TLine& line = d.AddLine(5, false, 1, 1, 3, 2, false);
    // A layer of 0 keeps the source's layer, here 5, while 8 below replaces it. The move is where
    // the base itself lands: the end at (1, 1) goes to (10, 20), not to (11, 21).
    const auto copy = As<TLine>(line.CopyTransformed(d, 0, base, 2, 3, 90, move));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Layer, 5);
    EXPECT_NEAR(copy->X1, 10, 1e-9);
    EXPECT_NEAR(copy->Y1, 20, 1e-9);
    EXPECT_NEAR(copy->X2, 7, 1e-9);
    EXPECT_NEAR(copy->Y2, 24, 1e-9);
    ExpectExtents(*copy, 7, 20, 10, 24);
    EXPECT_EQ(line.CopyTransformed(d, 8, base, 1, 1, 0, move)->Layer, 8);

    // An arc doubled in size stays an arc of the same bulge; a copy through a negative X factor
    // is a mirror image and bends the other way.
    const TPolyLine& polyline = d.AddPolyline(ArcThenUp(), 1, false, false);
    const auto doubled = As<TPolyLine>(polyline.CopyTransformed(d, 0, {0, 0}, 2, 2, 0, {0, 0}));
    ASSERT_NE(doubled, nullptr);
    EXPECT_EQ(doubled->Vertices.GetVertex(0).Bulge, 1);
    ExpectExtents(*doubled, 0, -2, 4, 6);
    // The ends go to (0, 0) and (-2, 0). With an unchanged bulge the arc would pass above the
    // axis, so its sign has to turn for the middle to be at (-1, -1).
    const auto flipped = As<TPolyLine>(polyline.CopyTransformed(d, 0, {0, 0}, -1, 1, 0, {0, 0}));
    ASSERT_NE(flipped, nullptr);
    ExpectPoint(flipped->SnapMidpoint(0.1, -1, -1), -1, -1);
    ExpectExtents(*flipped, -2, -1, 0, 3);

    const TLineList& list = d.AddLineList(Square(), 1, false, false);
    // The exact class matters, because a polyline made from the same vertices would also join the
    // pairs to each other.
    EXPECT_EQ(typeid(*list.CopyTransformed(d, 0, base, 1, 1, 0, move)), typeid(TLineList));

    // An arrow turns with the copy and grows with the scale.
    const TArrow& arrow = d.AddArrow(1, false, 2, 1, 1, 0, false);
    // The tip (2, 1) is (1, 0) from the base, three times that is (3, 0), turned it is (0, 3), and
    // moved it is (10, 23).
    const auto turned = As<TArrow>(arrow.CopyTransformed(d, 0, base, 3, 3, 90, move));
    ASSERT_NE(turned, nullptr);
    EXPECT_NEAR(turned->X1, 10, 1e-9);
    EXPECT_NEAR(turned->Y1, 23, 1e-9);
    EXPECT_NEAR(turned->ArrowAngle, 90, 1e-9);
    EXPECT_NEAR(turned->ArrowSize, 3, 1e-9);

    // A text: its height by the X factor only, the rotation added to its angle.
    const TText& text = d.AddText("Pier 2", 1, 3, 1, 0.5, 350, false);
    const TText& expected = d.AddText("Pier 2", 1, 10, 22, 1, 20, false);
    // The insertion point is (2, 0) from the base and is scaled to (4, 0) before it turns by 30
    // degrees. The height becomes 0.5 * 2 = 1, the Y factor of 5 having no part in it, and the
    // angle 350 + 30 wraps round to 20.
    const auto moved = As<TText>(text.CopyTransformed(d, 0, base, 2, 5, 30, {10, 20}));
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR(moved->X1, 10 + 4 * std::cos(std::numbers::pi / 6), 1e-9);
    EXPECT_NEAR(moved->Y1, 20 + 4 * std::sin(std::numbers::pi / 6), 1e-9);
    EXPECT_DOUBLE_EQ(moved->TextHeight, 1);
    EXPECT_DOUBLE_EQ(moved->TextLength, expected.TextLength);
    EXPECT_NEAR(moved->TextAngle, 20, 1e-9);
    // The comparison text stands at another point, so only the heights of the boxes can be
    // compared, not their corners.
    EXPECT_NEAR(moved->MaxY - moved->MinY, expected.MaxY - expected.MinY, 1e-9);

    // State objects are plain copies on the new layer.
    d.SetColor(255, 1);
    const TGObject& color = *d.Objects().back();
    // Scale, rotation and move have nothing to act on in a colour; of all the arguments only the
    // layer shows in the copy.
    const std::unique_ptr<TGObject> recoloured = color.CopyTransformed(d, 9, base, 2, 2, 45, move);
    const auto* colorCopy = dynamic_cast<const TColorObj*>(recoloured.get());
    ASSERT_NE(colorCopy, nullptr);
    EXPECT_EQ(colorCopy->Color, 255u);
    EXPECT_EQ(recoloured->Layer, 9);
}

TEST(ObjectClipTest, LinesKeepThePartInsideTheRectangle) {
    TDrawing d;
    // ClipA and ClipB count only when Kept is true. A line that meets the rectangle in a single
    // point is not kept. The line from (-1, 3) to (1, 6) passes x = 0 at y = 4.5, above the
    // corner, although the two boxes overlap.
    struct Case {
        const char* Name;
        PlanePoint A, B;
        bool Kept;
        PlanePoint ClipA, ClipB;
    };
    // The rectangle is (0, 0) - (4, 4).
    const Case cases[] = {
        {"inside", {1, 1}, {3, 2}, true, {1, 1}, {3, 2}},
        {"across", {-2, 2}, {6, 2}, true, {0, 2}, {4, 2}},
        {"one end out", {2, 2}, {2, 9}, true, {2, 2}, {2, 4}},
        {"corner to corner", {0, 0}, {4, 4}, true, {0, 0}, {4, 4}},
        {"through a corner", {-1, -1}, {2, 2}, true, {0, 0}, {2, 2}},
        {"from a corner", {4, 0}, {2, 4}, true, {4, 0}, {2, 4}},
        {"along an edge", {-1, 0}, {5, 0}, true, {0, 0}, {4, 0}},
        {"touching a corner", {3, 5}, {5, 3}, false, {}, {}},
        {"outside, box overlapping", {-1, 3}, {1, 6}, false, {}, {}},
        {"far away", {10, 10}, {12, 12}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLine& line = d.AddLine(3, false, c.A.X, c.A.Y, c.B.X, c.B.Y, false);
        // Corners given in any order.
        const std::unique_ptr<TGObject> clipped = line.ClipToRect(d, 4, 0, 0, 4);
        if (!c.Kept) {
            EXPECT_EQ(clipped, nullptr);
            continue;
        }
        const auto* part = dynamic_cast<const TLine*>(clipped.get());
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->Layer, 3);
        EXPECT_NEAR(part->X1, c.ClipA.X, 1e-9);
        EXPECT_NEAR(part->Y1, c.ClipA.Y, 1e-9);
        EXPECT_NEAR(part->X2, c.ClipB.X, 1e-9);
        EXPECT_NEAR(part->Y2, c.ClipB.Y, 1e-9);
        // The extents must belong to the part, not to the whole line: the row "across" ends at 4,
        // where its source ends at 6.
        EXPECT_NEAR(part->MaxX, std::max(c.ClipA.X, c.ClipB.X), 1e-9);
    }
}

TEST(ObjectClipTest, PolylinesGiveLineListsOfTheirInsideParts) {
    TDrawing d;
    // A triangle clipped to its own box loses nothing, though two of its vertices are corners.
    TVertList triangle;
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {2, 4}, {0, 0}}) {
        triangle.AddPoint(x, y);
    }
    const auto whole =
        As<TLineList>(d.AddPolyline(triangle, 1, true, false).ClipToRect(d, 0, 0, 4, 4));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Kind, okLineList);
    EXPECT_TRUE(whole->UseLayerColor);
    // Three sides with two ends each make 6 vertices, since a line list does not share them.
    // Vertex 3 is the end of the second side, the tip at (2, 4).
    ASSERT_EQ(whole->Vertices.Count(), 6);
    EXPECT_EQ(whole->Vertices.GetVertex(3).X, 2);
    EXPECT_EQ(whole->Vertices.GetVertex(3).Y, 4);

    // The half circle is cut into chords first; what is left of it below y = -0.5 is the part
    // of the circle's bottom, each chord end on or within the rectangle.
    const TPolyLine& polyline = d.AddPolyline(ArcThenUp(), 1, false, false);
    const auto bottom = As<TLineList>(polyline.ClipToRect(d, -1, -2, 3, -0.5));
    ASSERT_NE(bottom, nullptr);
    ASSERT_GT(bottom->Vertices.Count(), 2);
    EXPECT_EQ(bottom->Vertices.Count() % 2, 0);
    for (const TVertix& v : bottom->Vertices.Vertices()) {
        EXPECT_LE(v.Y, -0.5 + 1e-9);
        // The middle of a chord lies a little inside the circle, and a cut can fall there, hence
        // the wide tolerance of 0.01.
        EXPECT_NEAR(std::hypot(v.X - 1, v.Y), 1, 0.01);
    }
    // The chords cross y = -0.5 a little inside the circle.
    EXPECT_NEAR(bottom->MinX, 1 - std::sqrt(0.75), 0.001);
    EXPECT_NEAR(bottom->MaxX, 1 + std::sqrt(0.75), 0.001);
    // The tight tolerance holds only if two chords meet exactly at the lowest point (1, -1).
    EXPECT_NEAR(bottom->MinY, -1, 1e-9);
    EXPECT_NEAR(bottom->MaxY, -0.5, 1e-9);
    // The straight leg, clipped at both ends.
    const auto leg = As<TLineList>(polyline.ClipToRect(d, 1, 1, 3, 2));
    ASSERT_NE(leg, nullptr);
    ASSERT_EQ(leg->Vertices.Count(), 2);
    ExpectExtents(*leg, 2, 1, 2, 2);
    EXPECT_EQ(polyline.ClipToRect(d, 5, 5, 6, 6), nullptr);

    // A line list keeps its pairs: the gap between them is no segment to clip.
    TVertList pairs;
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {5, 5}, {6, 5}}) {
        pairs.AddPoint(x, y);
    }
    // A line from (1, 0) to (5, 5) would pass through the rectangle, so a result other than null
    // would mean that the gap was taken for a segment.
    EXPECT_EQ(d.AddLineList(pairs, 1, false, false).ClipToRect(d, 2, 1, 4, 4), nullptr);
}

TEST(ObjectClipTest, TextArrowsAxesAndStateObjectsByTheirReferencePoints) {
    TDrawing d;
    const TText& text = d.AddText("Abutment", 1, 2, 2, 0.5, 0, false);
    EXPECT_NE(As<TText>(text.ClipToRect(d, 0, 0, 3, 3)), nullptr);
    // The text runs out of the rectangle; only the insertion point counts.
    EXPECT_NE(text.ClipToRect(d, 0, 0, 2, 2), nullptr);
    EXPECT_EQ(text.ClipToRect(d, 3, 0, 9, 9), nullptr);

    const TArrow& arrow = d.AddArrow(1, false, 2, 2, 1, 0, false);
    EXPECT_NE(As<TArrow>(arrow.ClipToRect(d, 0, 0, 3, 3)), nullptr);
    EXPECT_EQ(arrow.ClipToRect(d, 2.5, 0, 9, 9), nullptr);

    const THorizAxis& axis = d.AddHorizAxis("x", 1, 0, 1, 10, 1, 0.2, 0.3, 0.4, 1, 1, 1, 0);
    // An axis wholly inside stays an axis. Cut at x = 2 and x = 5 it is left as a plain line, and
    // missed altogether it gives null.
    EXPECT_NE(As<THorizAxis>(axis.ClipToRect(d, -1, 0, 11, 2)), nullptr);
    const std::unique_ptr<TGObject> cut = axis.ClipToRect(d, 2, 0, 5, 2);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(typeid(*cut), typeid(TLine));
    ExpectExtents(*cut, 2, 1, 5, 1);
    EXPECT_EQ(axis.ClipToRect(d, 0, 5, 10, 9), nullptr);
    const TVertAxis& vertical = d.AddVertAxis("y", 1, 3, 0, 4, 1, 0.2, 0.3, 0.4, 1, 1, 1, 1, 0);
    EXPECT_NE(As<TVertAxis>(vertical.ClipToRect(d, 0, 0, 5, 5)), nullptr);

    d.SetJustify(hjCenter, vjTop, 1);
    // A state object has no place in the drawing, so it outlasts a rectangle far away from
    // everything; dropping it would change how later objects look.
    EXPECT_NE(As<TTextJustify>(d.Objects().back()->ClipToRect(d, 100, 100, 101, 101)), nullptr);
    const TGObject root;
    EXPECT_EQ(root.ClipToRect(d, 0, 0, 1, 1), nullptr);
}

TEST(ObjectSnapTest, LinesSnapToEndsMiddlesFeetAndCrossings) {
    TDrawing d;
    const TLine& line = d.AddLine(1, false, 0, 0, 4, 2, false);
    using Snap = std::function<std::optional<PlanePoint>()>;
    // The arguments are the tolerance, the picked point and, for perpendiculars and tangents, the
    // point to draw from. The pick (1, 1) is about 0.447 from the line, so it hits with 0.5 and
    // misses with 0.1. From (0, 5) the foot is halfway along the line, while from (0, 12) it would
    // be at 1.2 times its length.
    const struct {
        const char* Name;
        Snap Run;
        std::optional<PlanePoint> Expected;
    } cases[] = {
        {"end", [&] { return line.SnapEndpoint(0.2, 3.9, 2.1); }, PlanePoint{4, 2}},
        {"no end near", [&] { return line.SnapEndpoint(0.2, 2, 1); }, std::nullopt},
        {"middle", [&] { return line.SnapMidpoint(0.5, 1, 1); }, PlanePoint{2, 1}},
        {"middle, line missed", [&] { return line.SnapMidpoint(0.1, 1, 1); }, std::nullopt},
        {"nearest", [&] { return line.SnapNearest(0.5, 1, 1); }, PlanePoint{1.2, 0.6}},
        {"nearest beyond the end", [&] { return line.SnapNearest(0.5, 4.3, 2); }, PlanePoint{4, 2}},
        {"perpendicular", [&] { return line.SnapPerpendicular(0.5, 1, 0.5, 0, 5); },
         PlanePoint{2, 1}},
        {"perpendicular foot off the line",
         [&] { return line.SnapPerpendicular(0.5, 1, 0.5, 0, 12); }, std::nullopt},
        {"crossing",
         [&] {
             return line.SnapIntersection(0.5, 2, 1, {{0, 2}, {4, 0}});
         },
         PlanePoint{2, 1}},
        {"parallel",
         [&] {
             // Both lines rise by one half per unit, so they have no crossing even though the pick
             // is on the first one.
             return line.SnapIntersection(0.5, 2, 1, {{0, 1}, {4, 3}});
         },
         std::nullopt},
        {"crossing beyond the other segment",
         [&] {
             // Extended, this segment would cross at (2, 1), but it ends at (1, 1.5); only
             // crossings within both segments count.
             return line.SnapIntersection(0.5, 2, 1, {{0, 2}, {1, 1.5}});
         },
         std::nullopt},
        {"no tangent on a line", [&] { return line.SnapTangent(0.5, 2, 1, 0, 5); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<PlanePoint> found = c.Run();
        if (!c.Expected) {
            EXPECT_FALSE(found.has_value());
        } else {
            ExpectPoint(found, c.Expected->X, c.Expected->Y);
        }
    }
}

TEST(ObjectSnapTest, PolylinesSnapOnArcsAndStraightSegments) {
    TDrawing d;
    const TPolyLine& p = d.AddPolyline(ArcThenUp(), 1, false, false);
    ExpectPoint(p.SnapEndpoint(0.1, 2.05, 0.02), 2, 0);
    ExpectPoint(p.SnapMidpoint(0.1, 1, -0.95), 1, -1);
    // The pick has to be near the segment, not near its middle: it lies at y = 1 and the point
    // returned is at 1.5.
    ExpectPoint(p.SnapMidpoint(0.1, 2.02, 1), 2, 1.5);
    const double h = std::sqrt(0.5);
    // The pick lies 45 degrees below the centre (1, 0), so the nearest point of the arc is one
    // radius away in that direction.
    ExpectPoint(p.SnapNearest(0.1, 1.72, -0.72), 1 + h, -h);
    // Above the X axis lies the missing half of the circle: the nearer arc end.
    ExpectPoint(p.SnapNearest(0.3, 0.05, 0.2), 0, 0);
    EXPECT_FALSE(p.SnapNearest(0.1, 1, 1).has_value());

    // Perpendicular to the leg from the right, and to the arc along a radius.
    ExpectPoint(p.SnapPerpendicular(0.1, 2, 1, 5, 2), 2, 2);
    // The foot would be at y = 4, but the leg ends at 3.
    EXPECT_FALSE(p.SnapPerpendicular(0.1, 2, 1, 5, 4).has_value());
    // The line from (1, -3) towards the centre (1, 0) meets the arc at its lowest point.
    ExpectPoint(p.SnapPerpendicular(0.1, 1, -0.95, 1, -3), 1, -1);

    // Tangents from (1, -3): both touch the half circle; the one nearer the pick is taken.
    for (const double pickX : {0.1, 1.9}) {
        const std::optional<PlanePoint> t = p.SnapTangent(0.2, pickX, -0.3, 1, -3);
        ASSERT_TRUE(t.has_value());
        EXPECT_NEAR(std::hypot(t->X - 1, t->Y), 1, 1e-9);
        // The product of the radius and the line from the touching point to (1, -3) is zero when
        // they are at right angles.
        EXPECT_NEAR((t->X - 1) * (1 - t->X) + t->Y * (-3 - t->Y), 0,
                    1e-9);  // radius at right angles
        EXPECT_LT(std::fabs(t->X - pickX), 0.1);
    }
    EXPECT_FALSE(p.SnapTangent(0.1, 2, 1, 5, 1).has_value());         // the straight leg
    EXPECT_FALSE(p.SnapTangent(0.1, 1, -0.95, 1, -0.5).has_value());  // from inside the circle

    // The crossings of y = -0.5 with the arc: the one nearer the pick; then with the leg.
    const PlaneSegment across{{-1, -0.5}, {3, -0.5}};
    ExpectPoint(p.SnapIntersection(0.2, 0.2, -0.5, across), 1 - std::sqrt(0.75), -0.5);
    ExpectPoint(p.SnapIntersection(0.2, 1.8, -0.5, across), 1 + std::sqrt(0.75), -0.5);
    // This segment stops at x = 0, short of the arc at about 0.134.
    EXPECT_FALSE(p.SnapIntersection(0.2, 0.2, -0.5, {{-1, -0.5}, {0, -0.5}}).has_value());
    ExpectPoint(p.SnapIntersection(0.2, 2.05, 1.1, {{-1, 1}, {3, 1}}), 2, 1);

    // A line list's pairs are its only segments.
    TVertList pairs;
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {5, 5}, {6, 5}}) {
        pairs.AddPoint(x, y);
    }
    // The pick (3, 2.5) is the middle of the gap between (1, 0) and (5, 5). The same vertices as a
    // polyline have a real segment there, so only the second call finds a point.
    EXPECT_FALSE(d.AddLineList(pairs, 1, false, false).SnapNearest(0.5, 3, 2.5).has_value());
    EXPECT_TRUE(d.AddPolyline(pairs, 1, false, false).SnapNearest(0.5, 3, 2.5).has_value());
}

TEST(ObjectSnapTest, OnlyClosedPolylinesContainPoints) {
    TDrawing d;
    const TPolyLine& square = d.AddPolyline(Square(), 1, false, false);
    EXPECT_TRUE(square.ContainsPoint(1, 3));
    EXPECT_FALSE(square.ContainsPoint(5, 3));
    TVertList open = Square();
    // The last vertex moves from (0, 0) to (0, 1), so the ends no longer meet. The point (1, 3) is
    // the one the closed square contains.
    open.SetVertex(4, {0, 1, 0, 0});
    EXPECT_FALSE(d.AddPolyline(open, 1, false, false).ContainsPoint(1, 3));
    EXPECT_FALSE(d.AddLine(1, false, 0, 0, 4, 4, false).ContainsPoint(1, 1));
}

TEST(ObjectMarkTest, GreenCrossesAtTheVerticesAndThePenRestored) {
    TViewState view;
    view.ViewBottom = 100;  // one unit a pixel, world (x, y) at pixel (x, 100 - y)
    TDrawing d;
    TRecordingCanvas canvas;
    // Colour, style and width all differ from those of an ordinary solid green pen, so a pen that
    // is not put back shows at the end.
    canvas.Pen = {0x123456, psDash, 3};
    d.AddLine(1, false, 10, 20, 30, 40, false).MarkVertices(canvas, view);
    d.AddPolyline(ArcThenUp(), 1, false, false).MarkVertices(canvas, view);
    d.AddText("Pier", 1, 50, 50, 1, 0, false).MarkVertices(canvas, view);
    d.AddArrow(1, false, 5, 5, 1, 0, false).MarkVertices(canvas, view);
    // Two strokes for each cross: two vertices of the line, three of the polyline and one for the
    // text. The arrow adds none.
    ASSERT_EQ(canvas.Calls.size(), 2u * (2 + 3 + 1));
    for (const auto& call : canvas.Calls) {
        EXPECT_EQ(call.Kind, "line");
        EXPECT_EQ(call.Pen.Color, 0x00FF00u);
        EXPECT_EQ(call.Pen.Style, psSolid);
    }
    const std::vector<TPixelPoint> first = canvas.Calls[0].Points;
    const std::vector<TPixelPoint> second = canvas.Calls[1].Points;
    // The line's start (10, 20) is at pixel (10, 80). The first stroke runs across from x = 5 to
    // 15, the second down from y = 75 to 85.
    EXPECT_EQ(first[0].X, 5);
    EXPECT_EQ(first[0].Y, 80);
    EXPECT_EQ(first[1].X, 15);
    EXPECT_EQ(first[1].Y, 80);
    EXPECT_EQ(second[0].X, 10);
    EXPECT_EQ(second[0].Y, 75);
    EXPECT_EQ(second[1].Y, 85);
    // The last call is the upright stroke of the text's cross, so its X is that of the insertion
    // point itself.
    EXPECT_EQ(canvas.Calls.back().Points[0].X, 50);
    EXPECT_EQ(canvas.Pen.Color, 0x123456u);
    EXPECT_EQ(canvas.Pen.Style, psDash);
    EXPECT_EQ(canvas.Pen.Width, 3);
}

}  // namespace
}  // namespace brenvale
