#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "graphics/objects.h"
#include "graphics/pier_plan.h"
#include "graphics/pier_scour_plot.h"
#include "graphics/text.h"

namespace brenvale {
namespace {

struct Extents {
    double MinX = 1e300, MinY = 1e300, MaxX = -1e300, MaxY = -1e300;
    void Add(double x, double y) {
        MinX = std::min(MinX, x);
        MaxX = std::max(MaxX, x);
        MinY = std::min(MinY, y);
        MaxY = std::max(MaxY, y);
    }
};

// A pier 2 wide and 10 long in plan: each shape's outline spans its length and width to scale
// (a round nose shorter than its width is a circle), a group is cylinders about two diameters
// apart (8 between the end centres: 3 cylinders), a sharp nose comes to its point on the axis.
TEST(PierPlanTest, OutlinesAreToScale) {
    const struct {
        PierShape shape;
        double length;
        size_t rings;
        double halfX;
        double halfY;
    } cases[] = {
        {PierShape::Square, 10, 1, 5, 1}, {PierShape::Round, 10, 1, 5, 1},
        {PierShape::Round, 1, 1, 1, 1},   {PierShape::Circular, 10, 1, 1, 1},
        {PierShape::Sharp, 10, 1, 5, 1},  {PierShape::Group, 10, 3, 5, 1},
        {PierShape::Group, 2, 1, 1, 1},
    };
    for (const auto& c : cases) {
        PierGeometry pier;
        pier.Width = 2;
        pier.Length = c.length;
        pier.Shape = c.shape;
        const auto rings = PierOutline(pier);
        ASSERT_EQ(rings.size(), c.rings) << PierShapeWord(c.shape) << " " << c.length;
        Extents e;
        for (const auto& ring : rings) {
            EXPECT_NEAR(ring.front().X, ring.back().X, 1e-12);  // closed
            EXPECT_NEAR(ring.front().Y, ring.back().Y, 1e-12);
            for (const PlanePoint& p : ring) {
                e.Add(p.X, p.Y);
            }
        }
        EXPECT_NEAR(e.MaxX, c.halfX, 1e-9) << PierShapeWord(c.shape) << " " << c.length;
        EXPECT_NEAR(-e.MinX, c.halfX, 1e-9) << PierShapeWord(c.shape);
        EXPECT_NEAR(e.MaxY, c.halfY, 1e-9) << PierShapeWord(c.shape);
        EXPECT_NEAR(-e.MinY, c.halfY, 1e-9) << PierShapeWord(c.shape);
    }
    PierGeometry sharp{2, 10, PierShape::Sharp, 0, BedCondition::ClearWater};
    const auto tip = PierOutline(sharp)[0];
    EXPECT_TRUE(std::any_of(tip.begin(), tip.end(),
                            [](const PlanePoint& p) { return p.X == 5 && p.Y == 0; }));
}

// The plan turns the pier by its skew: at 90 degrees its length lies across the flow.
TEST(PierPlanTest, TheSkewTurnsThePierFromTheFlow) {
    PierType pier{"P1", {2, 10, PierShape::Square, 90, BedCondition::ClearWater}, 3};
    const TablePreview plan = DrawPierPlan(pier, UnitSystem::Metric, 300, 300);
    Extents e;
    bool titled = false;
    for (const auto& object : plan.Drawing->Objects()) {
        if (const auto* line = dynamic_cast<const TPolyLine*>(object.get())) {
            const TVertList vertices = line->ToVertexList();
            for (int i = 0; i < vertices.Count(); ++i) {
                e.Add(vertices.GetVertex(i).X, vertices.GetVertex(i).Y);
            }
        }
        if (const auto* text = dynamic_cast<const TText*>(object.get())) {
            titled =
                titled || text->TextValue == "P1: square, a = 2 m, L = 10 m, skew 90 deg, 3 piers";
        }
    }
    EXPECT_NEAR(e.MaxX - e.MinX, 2, 1e-9);
    EXPECT_NEAR(e.MaxY - e.MinY, 10, 1e-9);
    EXPECT_TRUE(titled);
}

ScourStepResult Row(double time, double newInvert, std::vector<double> local) {
    ScourStepResult row;
    row.Time = time;
    row.Invert = 10;
    row.NewInvert = newInvert;
    for (double scour : local) {
        PierScourResult pier;
        pier.Scour = scour;
        row.Piers.push_back(pier);
    }
    return row;
}

// Total scour is the contraction scour reached at the row plus the row's local scour; the
// design values are the first rows to reach the largest local and total scour.
TEST(PierScourPlotTest, CurvesAndDesignValuesOfTheRows) {
    const std::vector<ScourStepResult> rows = {Row(0, 10, {0, 0}), Row(1, 9.5, {2, 1}),
                                               Row(2, 9, {1.5, 1}), Row(3, 8.75, {2, 0.5})};
    PierType p1{"P1", {}, 1};
    PierType p2{"P2", {}, 1};
    const PierScourSeries series = PierScourSeriesOf(rows, {p1, p2});
    ASSERT_EQ(series.Piers.size(), 2u);
    const double contraction[] = {0, 0.5, 1, 1.25};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(series.Contraction.GetVertex(i).Y, contraction[i]);
        EXPECT_DOUBLE_EQ(series.Piers[1].Total.GetVertex(i).Y,
                         contraction[i] + rows[i].Piers[1].Scour);
    }
    const PierMaximum& d1 = series.Piers[0].Design;
    EXPECT_EQ(d1.LocalScour, 2);
    EXPECT_EQ(d1.Time, 1);  // the first of the two rows at 2
    EXPECT_EQ(d1.TotalScour, 3.25);
    EXPECT_EQ(d1.TotalTime, 3);
    EXPECT_EQ(series.Piers[1].Design.TotalScour, 2);
    EXPECT_EQ(series.Piers[1].Design.TotalTime, 2);

    const PlotBox box = PierScourBox(series);
    EXPECT_EQ(box.YMin, 0);
    EXPECT_EQ(box.YMax, 3.25);
    TDrawing drawing;
    const PlotReadout readout =
        DrawPierScour(drawing, series, "Title", UnitSystem::English, {10, 1});
    EXPECT_EQ(readout.YLabel, "Scour: ");
    std::vector<std::string> texts;
    for (const auto& object : drawing.Objects()) {
        if (const auto* text = dynamic_cast<const TText*>(object.get())) {
            texts.push_back(text->TextValue);
        }
    }
    for (const char* expected :
         {"P2 TOTAL", "P1 LOCAL", "CONTRACTION SCOUR", "max 3.25 ft at 3 h", "max 2 ft at 1 h"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }

    EXPECT_THROW(PierScourSeriesOf(rows, {}), BrenvaleError);
    EXPECT_THROW(PierScourSeriesOf({}, {p1}), BrenvaleError);
}

}  // namespace
}  // namespace brenvale
