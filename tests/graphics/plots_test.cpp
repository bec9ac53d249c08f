#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "graphics/axes.h"
#include "graphics/dxf_export.h"
#include "graphics/plots.h"
#include "graphics/text.h"
#include "graphics/view_commands.h"
#include "support/error_of.h"
#include "support/recording_canvas.h"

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

// The horizontal axis reaches its last tick, which may lie beyond the last area, and the
// right ELEVATION axis stands there; a last tick below the last area changes nothing.
TEST(RatingCurvePlotTest, AxesReachTheLastTick) {
    const struct {
        double lastArea;
        double end;
    } cases[] = {{1560, 1600}, {1000, 1000}, {1030, 1030}};
    for (const auto& c : cases) {
        TDrawing drawing;
        DrawRatingCurve(drawing, Curve({-6, 9}, {0, c.lastArea}), "A", "A: ", {100, 10});
        const auto horizontal = ObjectsOf<THorizAxis>(drawing, okHorizAxis);
        EXPECT_DOUBLE_EQ(horizontal.at(0)->Tick, 200) << c.lastArea;
        EXPECT_DOUBLE_EQ(horizontal.at(0)->X2, c.end) << c.lastArea;
        EXPECT_DOUBLE_EQ(ObjectsOf<TVertAxis>(drawing, okVertAxis).at(1)->X1, c.end);
    }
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

// A recording canvas that measures texts as the drawing does.
class TMeasuringCanvas : public test::TRecordingCanvas {
  public:
    int TextWidth(std::string_view text) override {
        return BuiltinTextMetrics().TextWidth(Font.Name, Font.PixelHeight, text);
    }
};

struct DrawnPlot {
    TMeasuringCanvas Canvas;
    std::vector<std::string> ValueTitles;
};

// One of the four plots of the same numbers in a project of the units, at the scales proposed
// for a 1000 x 700 view at 96 pixels per inch, fitted into that view and drawn.
DrawnPlot DrawPlot(const std::string& kind, UnitSystem units, TViewState view = {}) {
    ProjectData data;
    data.Units = units;
    data.TidePeriod = 12.4;
    data.TidePeakTime = 3;
    HydrographSeries flows;
    WaterLevelSeries levels;
    for (int i = 0; i <= 300; ++i) {
        const double t = 0.1 * i;
        flows.Stream.AddPoint(t, 240);
        flows.Tidal.AddPoint(t, 9000 * std::sin(t / 2));
        levels.Tailwater.AddPoint(t, 6 * std::cos(t / 2) + 1.5);
        levels.Headwater.AddPoint(t, 5.5 * std::cos(t / 2 - 0.1) + 1.5);
    }
    const RatingCurve curve = Curve({-6.2, 0, 7.5, 9}, {0, 620, 1500, 1560});
    TDrawing drawing;
    const auto scalesFor = [&](const PlotBox& box) {
        return ProposedPlotScales(box, 1000, 700, 96, units);
    };
    if (kind == "rating") {
        DrawRatingCurve(drawing, curve, "Bridge Opening Area", "", scalesFor(RatingCurveBox(curve)),
                        units);
    } else if (kind == "hydrograph") {
        DrawHydrographs(drawing, flows, data, "Creek",
                        scalesFor(SeriesBox(flows.Stream, flows.Tidal)));
    } else {
        DrawWaterLevels(drawing, levels, "Creek",
                        scalesFor(SeriesBox(levels.Tailwater, levels.Headwater)), units);
    }
    DrawnPlot plot;
    SetClientSize(view, 1000, 700);
    FitBox(view, ObjectsBox(drawing));
    RedrawAll(drawing, view, plot.Canvas);
    for (const TVertAxis* axis : ObjectsOf<TVertAxis>(drawing, okVertAxis)) {
        plot.ValueTitles.push_back(axis->Title);
    }
    return plot;
}

// The Metric proposal's factor 0.3048 leaves the lettering as it is: every text of a Metric
// plot is as many pixels high as the English plot's of the same numbers on the same view, and
// the value axes name the project's units.
TEST(PlotLetteringTest, MetricTextsStandAsHighAsEnglishOnes) {
    const struct {
        const char* kind;
        const char* english;
        const char* metric;
    } cases[] = {{"rating", "ELEVATION", "ELEVATION"},
                 {"hydrograph", "DISCHARGE (cfs)", "DISCHARGE (cms)"},
                 {"levels", "WATER EL. (ft)", "WATER EL. (m)"}};
    for (const auto& c : cases) {
        const DrawnPlot english = DrawPlot(c.kind, UnitSystem::English);
        const DrawnPlot metric = DrawPlot(c.kind, UnitSystem::Metric);
        const auto englishTexts = english.Canvas.Of("text");
        const auto metricTexts = metric.Canvas.Of("text");
        ASSERT_EQ(metricTexts.size(), englishTexts.size()) << c.kind;
        for (size_t i = 0; i < englishTexts.size(); ++i) {
            EXPECT_GE(englishTexts[i].Font.PixelHeight, 6) << c.kind << " " << englishTexts[i].Text;
            EXPECT_EQ(metricTexts[i].Font.PixelHeight, englishTexts[i].Font.PixelHeight)
                << c.kind << " " << metricTexts[i].Text;
        }
        EXPECT_EQ(english.ValueTitles.at(0), c.english);
        EXPECT_EQ(metric.ValueTitles.at(1), c.metric);
    }
}

// A fitted plot shows all its lettering whole: the top tick labels, the turned titles, the last
// labels of the time axis (the view is 1000 x 700 pixels).
TEST(PlotLetteringTest, TheFittedViewHoldsEveryTextWhole) {
    for (const char* kind : {"rating", "hydrograph", "levels"}) {
        for (const UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
            const DrawnPlot plot = DrawPlot(kind, units);
            for (const auto& text : plot.Canvas.Of("text")) {
                const int width = BuiltinTextMetrics().TextWidth(text.Font.Name,
                                                                 text.Font.PixelHeight, text.Text);
                const int height = text.Font.PixelHeight;
                const bool turned = text.Font.AngleTenths == 900;
                const int left = text.Points[0].X;
                const int top = text.Points[0].Y - (turned ? width : 0);
                const int right = left + (turned ? height : width);
                const int bottom = text.Points[0].Y + (turned ? 0 : height);
                EXPECT_TRUE(left >= 0 && top >= 0 && right <= 1000 && bottom <= 700)
                    << kind << " \"" << text.Text << "\" at " << left << "," << top << " to "
                    << right << "," << bottom;
            }
        }
    }
}

// On paper every curve is black, so the curves of a plot differ by their line style: drawn as
// on the printer (pens six times as wide, wide dashed pens walked in pieces), each curve has a
// look of its own: whole, long dashes or short dots. The leader labels stay.
TEST(PlotLetteringTest, OnPaperTheCurvesDifferByTheirLineStyle) {
    TViewState paper;
    paper.Printing = true;
    paper.PrintPenFactor = 6;
    paper.BackColor = 0xFFFFFF;
    for (const char* kind : {"hydrograph", "levels"}) {
        ProjectData data;
        data.TidePeriod = 12.4;
        HydrographSeries flows;
        WaterLevelSeries levels;
        for (int i = 0; i <= 300; ++i) {
            const double t = 0.1 * i;
            flows.Stream.AddPoint(t, 240);
            flows.Tidal.AddPoint(t, 9000 * std::sin(t / 2));
            levels.Tailwater.AddPoint(t, 1.3 * std::cos(t / 2));
            levels.Headwater.AddPoint(t, 1.2 * std::cos(t / 2 - 0.1));
        }
        TDrawing drawing;
        std::string kindName = kind;
        if (kindName == "hydrograph") {
            DrawHydrographs(drawing, flows, data, "Creek", {1, 0.001});
        } else {
            DrawWaterLevels(drawing, levels, "Creek", {1, 0.1});
        }
        SetClientSize(paper, 6000, 4000);
        FitBox(paper, ObjectsBox(drawing));
        UpdateVisibleWindow(paper);
        TMeasuringCanvas canvas;
        canvas.Pen.Color = 0;
        TRenderContext rc{drawing, paper, canvas};
        std::vector<std::string> looks;
        std::vector<std::string> texts;
        for (const auto& object : drawing.Objects()) {
            const size_t first = canvas.Calls.size();
            object->Draw(rc);
            if (object->Kind != okPolyline) {
                continue;
            }
            // Whole when each piece starts where the last one ended; else by the longest piece.
            bool whole = true;
            double longest = 0;
            for (size_t i = first; i < canvas.Calls.size(); ++i) {
                const auto& call = canvas.Calls[i];
                if (call.Kind != "line") {
                    continue;
                }
                EXPECT_EQ(call.Pen.Color, 0u) << kind;
                const TPixelPoint a = call.Points[0];
                const TPixelPoint b = call.Points[1];
                longest = std::max(longest, std::hypot(b.X - a.X, b.Y - a.Y));
                if (i >= first + 2 && canvas.Calls[i - 2].Kind == "line") {
                    const TPixelPoint end = canvas.Calls[i - 2].Points[1];
                    whole = whole && end.X == a.X && end.Y == a.Y;
                }
            }
            looks.push_back(whole ? "whole" : longest > 30 ? "dashes" : "dots");
        }
        for (const auto& call : canvas.Of("text")) {
            texts.push_back(call.Text);
        }
        const std::vector<std::string> expected =
            kindName == "hydrograph" ? std::vector<std::string>{"whole", "dashes", "dots"}
                                     : std::vector<std::string>{"whole", "dashes"};
        EXPECT_EQ(looks, expected) << kind;
        const std::string label = kindName == "hydrograph" ? "TIDAL HYDROGRAPH" : "HEADWATER EL";
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << kind;
    }
}

}  // namespace
}  // namespace brenvale
