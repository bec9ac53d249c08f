#include <gtest/gtest.h>

#include <sstream>

#include "graphics/axes.h"
#include "graphics/dxf_export.h"
#include "graphics/plots.h"
#include "graphics/text.h"
#include "support/error_of.h"

namespace brenvale {
namespace {

template <typename T>
std::vector<const T*> ObjectsOf(const TDrawing& drawing, int kind) {
    std::vector<const T*> found;
    for (const auto& object : drawing.Objects()) {
        if (object->Kind == kind) {
            found.push_back(static_cast<const T*>(object.get()));
        }
    }
    return found;
}

RatingCurve Curve(std::vector<double> elevation, std::vector<double> area) {
    TableData table(200);
    table.Count = static_cast<int>(elevation.size());
    for (size_t i = 0; i < elevation.size(); ++i) {
        table.Col1[i] = elevation[i];
        table.Col2[i] = area[i];
    }
    return RatingCurveOf(table, "too short");
}

TEST(RatingCurvePlotTest, TicksLimitsAndTheExaggeration) {
    const RatingCurve curve = Curve({0, 5, 10}, {0, 400, 1000});
    TDrawing drawing;
    // Scales 100 and 10: elevations ten times.
    const PlotReadout readout =
        DrawRatingCurve(drawing, curve, "Basin Surface Area", "Basin Surface Area: ", {100, 10});
    EXPECT_EQ(readout.XLabel, "Basin Surface Area: ");
    EXPECT_EQ(readout.YLabel, "Elevation: ");
    const auto lines = ObjectsOf<TLine>(drawing, okLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0]->Y2, 50);
    const auto horizontal = ObjectsOf<THorizAxis>(drawing, okHorizAxis);
    ASSERT_EQ(horizontal.size(), 1u);
    EXPECT_DOUBLE_EQ(horizontal[0]->Tick, 200);
    EXPECT_DOUBLE_EQ(horizontal[0]->X1, 0);
    EXPECT_DOUBLE_EQ(horizontal[0]->X2, 1000);
    EXPECT_DOUBLE_EQ(horizontal[0]->TickLength, 20);  // 0.2 of the horizontal scale
    const auto vertical = ObjectsOf<TVertAxis>(drawing, okVertAxis);
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_DOUBLE_EQ(vertical[0]->Tick, 20);  // 2 elevation units, ten times
    EXPECT_DOUBLE_EQ(vertical[0]->Y2, 100);
    EXPECT_EQ(vertical[0]->Side, -1);
    EXPECT_DOUBLE_EQ(vertical[1]->X1, 1000);
    EXPECT_EQ(vertical[1]->Title, "ELEVATION");
}

TEST(RatingCurvePlotTest, TopLimitIsTheMultipleAboveTheHighestPoint) {
    const RatingCurve curve = Curve({-8.5, -3.5}, {0, 10});
    TDrawing drawing;
    DrawRatingCurve(drawing, curve, "A", "A: ", {1, 1});
    const auto vertical = ObjectsOf<TVertAxis>(drawing, okVertAxis);
    EXPECT_DOUBLE_EQ(vertical[0]->Tick, 1);
    EXPECT_DOUBLE_EQ(vertical[0]->Y1, -9);
    EXPECT_DOUBLE_EQ(vertical[0]->Y2, -3);
    EXPECT_EQ(test::ErrorOf([] { Curve({1}, {2}); }), "too short");
}

// A routing report's table part: the marker, the heading lines, rows, a page break with its
// repeated headings inside the table, and the summary.
std::vector<std::string> Report(const std::vector<std::string>& rows) {
    std::vector<std::string> report = {
        "Title",          "Output Results: ", "", "Note: ...", "", "Time     Tide EL. Basin EL.",
        "(hrs)      (ft)"};
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == 2) {
            report.push_back("\f---------Page Break---------");
            report.push_back("Time     Tide EL. Basin EL.");
            report.push_back("(hrs)      (ft)");
        }
        report.push_back(rows[i]);
    }
    report.push_back("Maximum Summary:      2400.00");
    report.push_back("Maximum total outflow discharge (cfs): 5100.08");
    return report;
}

TEST(ResultTableTest, ReadsRowsAcrossPageBreaks) {
    const std::vector<std::string> report =
        Report({"0.00 1.5 1.6 60.00 10.0 0.0", "0.10 1.3 1.4 61.00 20.0 1.0",
                "0.20 1.1 1.2 62.00 30.0 2.0", "0.30 0.9 1.0 63.00 40.0 3.0"});
    ProjectData data;
    data.FlowOption = StreamFlowOption::GivenHydrograph;
    const HydrographSeries series = ReadHydrographSeries(report, data, false);
    ASSERT_EQ(series.Stream.Count(), 4);
    EXPECT_DOUBLE_EQ(series.Stream.GetVertex(3).Y, 63);
    EXPECT_DOUBLE_EQ(series.Tidal.GetVertex(3).Y, 43);  // bridge + weir
    data.FlowOption = StreamFlowOption::ConstantDischarge;
    data.ConstantDischarge = 7;
    const HydrographSeries constant = ReadHydrographSeries(report, data, false);
    EXPECT_DOUBLE_EQ(constant.Stream.GetVertex(0).Y, 7);
    EXPECT_DOUBLE_EQ(constant.Tidal.GetVertex(1).Y, 61 + 20);  // words 4 and 5

    const WaterLevelSeries levels = ReadWaterLevelSeries(report);
    EXPECT_DOUBLE_EQ(levels.Tailwater.GetVertex(2).Y, 1.1);
    EXPECT_DOUBLE_EQ(levels.Headwater.GetVertex(2).Y, 1.2);

    for (const std::vector<std::string>& noTable :
         {std::vector<std::string>{"Title", "Maximum", ""}, Report({})}) {
        EXPECT_EQ(test::ErrorOf([&] { ReadHydrographSeries(noTable, data, false); }),
                  NoHydrographData);
        EXPECT_EQ(test::ErrorOf([&] { ReadWaterLevelSeries(noTable); }), NoWaterLevelData);
    }
}

// Reports edited or cut by hand: a row word that is not a number is named (80 characters at
// most, a NUL byte shown), a table without rows is "no data", missing words read as 0.
TEST(ResultTableTest, MalformedReports) {
    ProjectData data;
    data.FlowOption = StreamFlowOption::GivenHydrograph;
    const struct {
        std::vector<std::string> report;
        std::string hydrograph;  // the hydrograph plot's message
        std::string levels;      // the water level plot's message
    } cases[] = {
        {Report({"0.00 1.5 1.6 60.00 10.0 0.0", "0.10 1.3 -1.#IND 61.00 20.0 1.0"}), "",
         "Can not assign a double from -1.#IND "},  // the basin level: levels only
        {Report({"0.00 1.5 1.6 60.00 " + std::string(90, '9') + "x 0.0"}),
         "Can not assign a double from " + std::string(80, '9') + "... ", ""},
        {Report({std::string("0.00 1\0 1.6 60.00 10.0 0.0", 26)}), "",
         "Can not assign a double from 1\\0 "},
        {Report({"0.00", "0.10 1.3"}), "", ""},
        {Report({"Maximum 1.0 2.0"}), NoHydrographData, NoWaterLevelData},
        // The last line is never read, not even when it opens the table.
        {{"Title", "", "Output Results: "}, NoHydrographData, NoWaterLevelData},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test::ErrorOf([&] { ReadHydrographSeries(c.report, data, false); }), c.hydrograph)
            << "case " << &c - cases;
        EXPECT_EQ(test::ErrorOf([&] { ReadWaterLevelSeries(c.report); }), c.levels)
            << "case " << &c - cases;
    }
}

TEST(ResultTableTest, AfterAScourRunTheScourColumnsAreRead) {
    // Time, tide, basin, invert, Y1, bridge Q, weir Q, ...
    const std::vector<std::string> report =
        Report({"0.00 1.5 1.5 -6.0 7.5 60.00 1.00 0.02", "1.00 1.3 1.4 -6.0 7.4 110.0 2.0 1.7"});
    ProjectData data;
    data.FlowOption = StreamFlowOption::GivenHydrograph;
    data.StreamHydrograph.Count = 2;
    data.StreamHydrograph.Col1[0] = 0;
    data.StreamHydrograph.Col2[0] = 100;
    data.StreamHydrograph.Col1[1] = 2;
    data.StreamHydrograph.Col2[1] = 300;
    const HydrographSeries series = ReadHydrographSeries(report, data, true);
    EXPECT_DOUBLE_EQ(series.Tidal.GetVertex(0).Y, 61);
    EXPECT_DOUBLE_EQ(series.Tidal.GetVertex(1).Y, 112);
    EXPECT_DOUBLE_EQ(series.Stream.GetVertex(1).Y, 200);  // the hydrograph at 1 h
}

// The value axis of a hydrograph plot drawn at scales 1 and 1.
const TVertAxis& ValueAxis(const TDrawing& drawing) {
    return *ObjectsOf<TVertAxis>(drawing, okVertAxis).at(0);
}

HydrographSeries Flat(double stream, double tidal) {
    HydrographSeries series;
    for (double t : {0.0, 1.0, 2.0}) {
        series.Stream.AddPoint(t, stream);
        series.Tidal.AddPoint(t, tidal);
    }
    return series;
}

TEST(HydrographPlotTest, TickIsRefinedUntilEnoughSpanTheRange) {
    ProjectData data;
    data.TidePeriod = 12;
    HydrographSeries series = Flat(0, 0);
    series.Tidal = TVertList();
    for (const auto& [t, q] : {std::pair{0.0, 0.0}, std::pair{1.0, 300.0}, std::pair{2.0, 0.0}}) {
        series.Tidal.AddPoint(t, q);
    }
    TDrawing drawing;
    const PlotReadout readout = DrawHydrographs(drawing, series, data, "Creek", {1, 1});
    EXPECT_EQ(readout.YLabel, "Discharge: ");
    // 200 gives 2 ticks, 100 gives 3, 50 gives 6.
    EXPECT_DOUBLE_EQ(ValueAxis(drawing).Tick, 50);
    EXPECT_DOUBLE_EQ(ValueAxis(drawing).Y1, -50);
    EXPECT_DOUBLE_EQ(ValueAxis(drawing).Y2, 350);
    EXPECT_EQ(ValueAxis(drawing).Title, "DISCHARGE (cfs)");
    const auto time = ObjectsOf<THorizAxis>(drawing, okHorizAxis);
    EXPECT_DOUBLE_EQ(time.at(0)->X1, -1);
    EXPECT_DOUBLE_EQ(time.at(0)->X2, 3);
    const auto texts = ObjectsOf<TText>(drawing, okText);
    ASSERT_EQ(texts.size(), 4u);  // three leader labels and the title
    EXPECT_EQ(texts.back()->TextValue, "Creek");
    EXPECT_EQ(texts.back()->Layer, 61);
}

TEST(HydrographPlotTest, FlatRangesAreWidened) {
    ProjectData data;
    data.TidePeriod = 12;
    TDrawing zero;
    DrawHydrographs(zero, Flat(0, 0), data, "", {1, 1});
    // -5..5, then ticks refined down to 10.
    EXPECT_DOUBLE_EQ(ValueAxis(zero).Tick, 10);
    EXPECT_DOUBLE_EQ(ValueAxis(zero).Y1, -20);
    EXPECT_DOUBLE_EQ(ValueAxis(zero).Y2, 20);

    WaterLevelSeries levels;
    for (double t : {0.0, 1.0}) {
        levels.Tailwater.AddPoint(t, -2);
        levels.Headwater.AddPoint(t, -2);
    }
    TDrawing flat;
    const PlotReadout readout = DrawWaterLevels(flat, levels, "", {1, 1});
    EXPECT_EQ(readout.YLabel, "Water EL: ");
    // -2 widened by half its size on both sides: -3..-1, tick 1.
    EXPECT_DOUBLE_EQ(ValueAxis(flat).Tick, 1);
    EXPECT_DOUBLE_EQ(ValueAxis(flat).Y1, -4);
    EXPECT_DOUBLE_EQ(ValueAxis(flat).Y2, 0);
    EXPECT_EQ(ValueAxis(flat).Title, "WATER EL. (ft)");
}

// A tick an hour while 50 labels or fewer span the time axis; a longer run's tick grows in
// the steps 2, 5, 10, 20, 50, ... until they do.
TEST(HydrographPlotTest, TheTimeTickGrowsOnlyPastFiftyLabels) {
    const struct {
        double end;  // hours; the axis spans -1 to end + 1
        double tick;
    } cases[] = {{48, 1}, {49, 2}, {98, 2}, {99, 5}, {250, 10}, {48000, 1000}};
    for (const auto& c : cases) {
        WaterLevelSeries levels;
        for (double t : {0.0, c.end}) {
            levels.Tailwater.AddPoint(t, 1);
            levels.Headwater.AddPoint(t, 2);
        }
        TDrawing drawing;
        DrawWaterLevels(drawing, levels, "", {1, 1});
        const auto time = ObjectsOf<THorizAxis>(drawing, okHorizAxis);
        ASSERT_EQ(time.size(), 1u);
        EXPECT_DOUBLE_EQ(time[0]->Tick, c.tick) << c.end;
        EXPECT_LE((time[0]->X2 - time[0]->X1) / time[0]->Tick, 50) << c.end;
    }
}

TEST(HydrographPlotTest, CurvesAreExaggeratedAndLabelledAlongTheirLength) {
    ProjectData data;
    data.TidePeriod = 12;
    HydrographSeries series = Flat(100, 0);
    TDrawing drawing;
    DrawHydrographs(drawing, series, data, "", {2, 1});
    const auto polylines = ObjectsOf<TPolyLine>(drawing, okPolyline);
    ASSERT_EQ(polylines.size(), 3u);  // stream, tidal, wave
    EXPECT_DOUBLE_EQ(polylines[0]->Vertices.GetVertex(1).Y, 200);
    EXPECT_TRUE(polylines[0]->UseLayerColor);
    EXPECT_FALSE(polylines[2]->UseLayerColor);
    // The stream label's arrow sits a third along the stream curve (length 2).
    const auto arrows = ObjectsOf<TArrow>(drawing, okArrow);
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_NEAR(arrows[0]->X1, 2.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(arrows[0]->Y1, 200);
    EXPECT_DOUBLE_EQ(arrows[0]->ArrowSize, 0.4);
}

TEST(PlotScalesTest, ProposedForTheViewInItsUnits) {
    const PlotBox box{0, 0, 100, 10};
    // 1040 pixels at 120 ppi are 10 inches.
    const DrawingScales english = ProposedPlotScales(box, 1040, 104, 120, UnitSystem::English);
    EXPECT_DOUBLE_EQ(english.Horizontal, 10);
    EXPECT_DOUBLE_EQ(english.Vertical, 10);
    const DrawingScales metric = ProposedPlotScales(box, 1040, 104, 120, UnitSystem::Metric);
    EXPECT_DOUBLE_EQ(metric.Horizontal, 3.048);
    const DrawingScales flat = ProposedPlotScales({0, 5, 0, 5}, 100, 100, 96, UnitSystem::English);
    EXPECT_DOUBLE_EQ(flat.Horizontal, 1);
    EXPECT_DOUBLE_EQ(flat.Vertical, 1);
}

}  // namespace
}  // namespace brenvale
