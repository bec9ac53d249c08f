// The rating-curve and result plots.

#include "graphics/plots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/error.h"
#include "common/number_tools.h"
#include "common/words.h"
#include "engine/hydraulics.h"
#include "engine/run_tables.h"
#include "geometry/polyline.h"
#include "graphics/axes.h"
#include "graphics/plot_parts.h"
#include "graphics/text.h"

namespace brenvale {

constexpr int PlotLayer = 1;

// With 10 hours per inch across and 2 feet per inch up the ratio is 5: a foot becomes 5 drawing
// units, which at 10 units per inch is the half inch wanted. The vertical scale must not be zero.
double RatioOf(const DrawingScales& scales) {
    return scales.Horizontal / scales.Vertical;
}

// A leader from the point at a fraction of the series' length, out to the side the signs say,
// and its label beside the leader's end.
void LeaderLabel(TDrawing& drawing, const TVertList& series, double fraction, int sx, int sy,
                 int code, const std::string& text, double textHeight, double h) {
    // A curve without points has nowhere to point to and gets neither leader nor label.
    if (series.Count() == 0) {
        return;
    }
    double px = series.GetVertex(0).X;
    double py = series.GetVertex(0).Y;
    // A single point has no length to go along, so its leader starts at the point itself. With
    // more points the fraction is of the curve's length as drawn, not of its time span, so steep
    // stretches take a larger share.
    if (series.Count() >= 2) {
        const StationPoint p = LocateStation(series, fraction * GetLength(series));
        px = p.X;
        py = p.Y;
    }
    // The leader runs slantwise to 0.5 h, then level to 0.75 h, and the text at 0.85 h leaves a
    // small gap. With sx 1 and sy -1 it goes to the right and down.
    drawing.AddLeader(PlotLayer, true, px, py, px + sx * 0.5 * h, py + sy * 0.5 * h,
                      px + sx * 0.75 * h, py + sy * 0.5 * h, 0.2 * h, true);
    drawing.AddJustifiedText(text, code, px + sx * 0.85 * h, py + sy * 0.5 * h, textHeight, 0,
                             PlotLayer, true);
}

TVertList ScaledY(const TVertList& series, double ratio) {
    // Works on a copy, so the caller's series keeps its true values for boxes and limits.
    TVertList scaled = series;
    Transform(scaled, 0, 0, 0, 0, 1, ratio, 0);
    return scaled;
}

// The X limits of a result plot: whole hours around the times.
void TimeLimits(const PlotBox& box, double& xMin, double& xMax) {
    // An hour is added at each end before rounding, which keeps the curve off the value axes: a
    // first time of 0.5 starts the axis at -1.
    xMin = FloorToStep(box.XMin - 1, 1);
    xMax = RoundAwayToStep(box.XMax + 1, 1);
}

// A range without height is widened: to -5..5 about zero, else by half of each end's size.
void WidenFlatRange(double& minY, double& maxY) {
    // Meant for ends that are equal or nearly so, which is why testing one of them is enough. A
    // level of 100 becomes 50 to 150, and one of -8 becomes -12 to -4; taking the size of each end
    // keeps the range the right way round below zero.
    if (std::fabs(maxY) < 0.0001) {
        minY = -5;
        maxY = 5;
    } else {
        minY -= 0.5 * std::fabs(minY);
        maxY += 0.5 * std::fabs(maxY);
    }
}

// The time axis's tick in hours: 1, and for a run too long for 50 labels at that the first of
// 2, 5, 10, 20, 50, ... that keeps them to 50 at most, so that labels never merge into a bar.
double TimeTick(double xMin, double xMax) {
    constexpr double MostLabels = 50;
    double tick = 1;
    // For 120 hours a tick of 1 gives 120 labels and 2 gives 60, so 5 is chosen with 24. The limit
    // on k ends the loop even for a range that no tick can bring down.
    for (int k = 0; (xMax - xMin) / tick > MostLabels && k < 600; ++k) {
        tick *= k % 3 == 1 ? 2.5 : 2;  // 2, 5, 10, 20, 50, 100, ...
    }
    return tick;
}

// Time axis below and the value axis on both sides, then the plot title under the time axis.
void ResultAxes(TDrawing& drawing, const std::string& valueTitle, double xMin, double xMax,
                double yMin, double yMax, double ty, double h, double ratio,
                const std::string& title) {
    const double tick = TimeTick(xMin, xMax);
    // Moved out to the last tick before anything is drawn, so that the right value axis stands at
    // the end of the time axis and the title is centred on the full width.
    xMax = AxisEnd(xMin, xMax, tick);
    drawing.SetLineStyle(0, 1, PlotLayer, false);
    drawing.AddHorizAxis("Time (hr)", PlotLayer, xMin, yMin, xMax, tick, 0.125 * h, 0.125 * h,
                         0.2 * h, ratio, 1, 1, 0);
    for (const auto& [side, x] : {std::pair{-1, xMin}, std::pair{1, xMax}}) {
        drawing.AddVertAxis(valueTitle, side, x, yMin, yMax, ty, 0.125 * h, 0.125 * h, 0.2 * h,
                            ratio, 1, PlotLayer, 1, 0);
    }
    drawing.SetJustify(hjCenter, vjMiddle, PlotLayer);
    // AddText takes drawing coordinates, so yMin is multiplied by the ratio here, while the axes
    // above are given true limits and the ratio.
    drawing.AddText(title, PlotLayer, (xMin + xMax) / 2, ratio * yMin - h, 0.2 * h, 0, true);
}

// The title of a value axis with the unit of the unit system.
static std::string WithUnit(const std::string& title, UnitSystem units, const char* english,
                            const char* metric) {
    return title + " (" + (units == UnitSystem::Metric ? metric : english) + ")";
}

double LetteringUnit(const DrawingScales& scales, UnitSystem units) {
    return units == UnitSystem::Metric ? scales.Horizontal / MetresPerFoot : scales.Horizontal;
}

double AxisEnd(double low, double high, double tick) {
    // Written as a negation so that a tick that is not a number also ends here, along with zero
    // and negative ones, before the division.
    if (!(tick > 0)) {
        return high;
    }
    // From 0 with ticks of 5, a high of 23 counts 4.6 ticks, so 5, and the axis ends at 25; a high
    // of 22 counts 4 and the axis stays at 22. The small addition sends an exact half upwards,
    // where nearbyint would by default go to the even number.
    const double last = low + std::nearbyint((high - low) / tick + 0.0001) * tick;
    return std::max(high, last);
}

DrawingScales ProposedPlotScales(const PlotBox& box, int viewWidth, int viewHeight,
                                 double pixelsPerInch, UnitSystem units) {
    const double unit = units == UnitSystem::Metric ? MetresPerFoot : 1.0;
    // Each direction is proposed on its own, so the two scales can differ; RatioOf later turns the
    // difference into the stretch of Y.
    return {ProposedScale(box.XMax - box.XMin, viewWidth, pixelsPerInch, unit),
            ProposedScale(box.YMax - box.YMin, viewHeight, pixelsPerInch, unit)};
}

// ---- Rating curves

RatingCurve RatingCurveOf(const TableData& table, const std::string& tooShortMessage) {
    // RatingCurveBox and DrawRatingCurve index the first and last rows without checking, and rely
    // on this test.
    if (table.Count < 2) {
        RaiseMessage(tooShortMessage);
    }
    RatingCurve curve;
    for (int i = 0; i < table.Count; ++i) {
        // The table holds elevation first and area second, the reverse of the plot's X and Y.
        curve.Elevation.push_back(table.Col1[i]);
        curve.Area.push_back(table.Col2[i]);
    }
    return curve;
}

PlotBox RatingCurveBox(const RatingCurve& curve) {
    // Takes the end rows as the extremes, which holds for a table whose areas and elevations rise
    // from row to row.
    return {curve.Area.front(), curve.Elevation.front(), curve.Area.back(), curve.Elevation.back()};
}

PlotReadout DrawRatingCurve(TDrawing& drawing, const RatingCurve& curve,
                            const std::string& horizontalTitle, const std::string& readoutLabel,
                            const DrawingScales& scales, UnitSystem units) {
    const double ratio = RatioOf(scales);
    const double h = LetteringUnit(scales, units);
    const std::vector<double>& a = curve.Area;
    const std::vector<double>& e = curve.Elevation;
    const size_t n = a.size();
    drawing.SetColor(Red, PlotLayer);
    drawing.SetLineStyle(0, 2, PlotLayer, false);
    // Ticks are aimed at about five steps over each range, taken from the end rows like the box.
    const double dx = NiceTick((a[n - 1] - a[0]) / 5);
    const double dy = NiceTick((e[n - 1] - e[0]) / 5);
    const double xMin = FloorToStep(a[0], dx);
    const double yMin = FloorToStep(e[0], dy);
    const double yMax = CeilToStep(e[n - 1], dy);
    const double xEnd = AxisEnd(xMin, a[n - 1], dx);
    // One line object for each pair of neighbouring rows. Comparing i + 1 avoids subtracting from
    // the unsigned count.
    for (size_t i = 0; i + 1 < n; ++i) {
        drawing.AddLine(PlotLayer, true, a[i], ratio * e[i], a[i + 1], ratio * e[i + 1], true);
    }
    drawing.SetColor(White, PlotLayer);
    drawing.SetLineStyle(0, 1, PlotLayer, false);
    drawing.AddHorizAxis(horizontalTitle, PlotLayer, xMin, yMin, xEnd, dx, 0.2 * h, 0.4 * h,
                         0.4 * h, ratio, 1, 1, 0);
    for (const auto& [side, x] : {std::pair{-1, xMin}, std::pair{1, xEnd}}) {
        drawing.AddVertAxis("ELEVATION", side, x, yMin, yMax, dy, 0.2 * h, 0.4 * h, 0.4 * h, ratio,
                            1, PlotLayer, 1, 0);
    }
    return {readoutLabel, "Elevation: "};
}

// ---- Reading the report

std::vector<std::string> FindResultTable(const std::vector<std::string>& report, int skip,
                                         const std::string& message) {
    // Kept as a signed number so that an empty report gives -1: neither loop would run, and the
    // search ends in the message.
    const int last = static_cast<int>(report.size()) - 1;  // the last line is not read
    int found = -1;
    for (int i = 1; i < last; ++i) {
        if (report[i].find("Output Results") != std::string::npos) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        RaiseMessage(message);
    }
    std::vector<std::string> rows;
    // The skip counts from the heading line itself: with the heading at index 40 and a skip of 5,
    // reading starts at index 45.
    for (int i = found + skip; i < last; ++i) {
        const std::string& line = report[i];
        // Blank lines are ruled out before the first word is taken. A line that is not numeric is
        // passed over without ending the table, so numeric lines further down are collected too.
        if (line.find_first_not_of(' ') != std::string::npos && LooksNumeric(NthWord(line, 1))) {
            rows.push_back(line);
        }
    }
    if (rows.empty()) {
        RaiseMessage(message);
    }
    return rows;
}

HydrographSeries ReadHydrographSeries(const std::vector<std::string>& report,
                                      const ProjectData& data, bool scourReport) {
    const std::vector<std::string> rows = FindResultTable(report, 5, NoHydrographData);
    const bool constant = data.FlowOption == StreamFlowOption::ConstantDischarge;
    // The bridge discharge's word; the weir discharge follows it.
    const int m = scourReport ? 6 : constant ? 4 : 5;
    RunTables tables;
    // The tables are needed only where the stream discharge is worked out from the project instead
    // of being read from a column.
    if (scourReport && !constant) {
        tables = BuildRunTables(data);
    }
    HydrographSeries series;
    for (const std::string& row : rows) {
        const double t = NthWordAsNumber(row, 1);
        double stream = data.ConstantDischarge;
        if (!constant) {
            // Only the report of a run with varying flow and no scour is read for a stream column,
            // its word 4. That column is why the bridge discharge sits at word 5 there and at word
            // 4 with constant discharge.
            stream = scourReport ? StreamInflowAt(tables, t) : NthWordAsNumber(row, 4);
        }
        series.Stream.AddPoint(t, stream);
        // Bridge and weir discharge are neighbouring words, so a scour report adds words 6 and 7.
        series.Tidal.AddPoint(t, NthWordAsNumber(row, m) + NthWordAsNumber(row, m + 1));
    }
    return series;
}

WaterLevelSeries ReadWaterLevelSeries(const std::vector<std::string>& report) {
    WaterLevelSeries series;
    // Here the search starts three lines after the heading, where the hydrograph reader skips
    // five; lines that are not numeric drop out either way.
    for (const std::string& row : FindResultTable(report, 3, NoWaterLevelData)) {
        const double t = NthWordAsNumber(row, 1);
        series.Tailwater.AddPoint(t, NthWordAsNumber(row, 2));
        series.Headwater.AddPoint(t, NthWordAsNumber(row, 3));
    }
    return series;
}

PlotBox SeriesBox(const TVertList& first, const TVertList& second) {
    // The limits start inverted so that the first point replaces all four. Unlike the pier plot's
    // box this one does not force zero into the range, and two empty series would leave it
    // inverted.
    PlotBox box{1e20, 1e20, -1e20, -1e20};
    for (const TVertList* list : {&first, &second}) {
        for (const TVertix& v : list->Vertices()) {
            box.XMin = std::min(box.XMin, v.X);
            box.YMin = std::min(box.YMin, v.Y);
            box.XMax = std::max(box.XMax, v.X);
            box.YMax = std::max(box.YMax, v.Y);
        }
    }
    return box;
}

// ---- Result plots

PlotReadout DrawHydrographs(TDrawing& drawing, const HydrographSeries& series,
                            const ProjectData& data, const std::string& title,
                            const DrawingScales& scales) {
    const PlotBox box = SeriesBox(series.Stream, series.Tidal);
    double xMin, xMax;
    TimeLimits(box, xMin, xMax);
    double minY = box.YMin;
    double maxY = box.YMax;
    // A twentieth of the range in steps of 200: a range of 30000 gives 1500 and so ticks of 1600.
    // Only a range of practically no height leaves the tick at zero, which the next test catches
    // before the division by ty.
    double ty = RoundAwayToStep((maxY - minY) / 20, 200);
    if (std::fabs(ty) < 0.0001) {
        WidenFlatRange(minY, maxY);
        ty = RoundAwayToStep((maxY - minY) / 20, 200);
    }
    // Finer ticks while fewer than four would span the range.
    double c = std::nearbyint((maxY - minY) / ty);
    // A range of 600 starts with ticks of 200, only three of them, and one halving to 100 gives
    // six. The test on ty is what ends the loop for small ranges, since half of 10 is rounded back
    // to 10 and the tick could shrink no further.
    if (c < 4) {
        do {
            ty = RoundAwayToStep(ty * 0.5, 10);
            c = std::nearbyint((maxY - minY) / ty);
        } while (c <= 4 && ty >= 19);
    }
    // A whole tick is added beyond each end before rounding, so that the curves stay clear of the
    // frame.
    const double yMin = FloorToStep(minY - ty, ty);
    const double yMax = RoundAwayToStep(maxY + ty, ty);

    // The tide as a cosine through the range of the discharges, for comparison.
    const double mean = (minY + maxY) / 2;
    // Half the range, after any widening: discharges from -2000 to 6000 give a mean of 2000 and an
    // amplitude of 4000.
    const double amplitude = maxY - mean;
    TVertList wave;
    // The wave touches maxY at TidePeakTime and minY half a period later. It is sampled at the
    // times of the tidal series, so it is as smooth as the report's rows are close, and the period
    // must not be zero.
    for (const TVertix& v : series.Tidal.Vertices()) {
        wave.AddPoint(v.X, amplitude * std::cos(2 * std::numbers::pi * (v.X - data.TidePeakTime) /
                                                data.TidePeriod) +
                               mean);
    }

    const double ratio = RatioOf(scales);
    const double h = LetteringUnit(scales, data.Units);
    // Scaled only now, because the ticks, the limits and the wave are worked out in true
    // discharges.
    const TVertList stream = ScaledY(series.Stream, ratio);
    const TVertList tidal = ScaledY(series.Tidal, ratio);
    wave = ScaledY(wave, ratio);

    drawing.SetJustify(hjLeft, vjBottom, PlotLayer);
    drawing.SetColor(Red, PlotLayer);
    drawing.SetLineStyle(0, 2, PlotLayer, false);
    drawing.AddPolyline(stream, PlotLayer, true, true);
    // Back to the thin line before the leader, which would otherwise be drawn as thick as the
    // curve.
    drawing.SetLineStyle(0, 1, PlotLayer, false);
    LeaderLabel(drawing, stream, 1.0 / 3, -1, -1, -1, "STREAM HYDROGRAPH", 0.125 * h, h);

    drawing.SetLineStyle(0, 2, PlotLayer, false);
    drawing.SetColor(Cyan, PlotLayer);
    drawing.AddPolyline(tidal, PlotLayer, true, true).PaperStyle = psDash;
    drawing.SetLineStyle(0, 1, PlotLayer, false);
    LeaderLabel(drawing, tidal, 0.5, 1, 1, 1, "TIDAL HYDROGRAPH", 0.125 * h, h);

    drawing.SetColor(Grey, PlotLayer);
    // The wave gets its dots from the line style itself, whereas the tidal curve's dashes are a
    // style for paper only.
    drawing.SetLineStyle(2, 1, PlotLayer, false);
    drawing.AddPolyline(wave, PlotLayer, false, false);
    drawing.SetLineStyle(0, 1, PlotLayer, false);
    // White is set after the wave so that its label stands out from the grey curve, and it stays
    // in force for the axes and the title.
    drawing.SetColor(White, PlotLayer);
    LeaderLabel(drawing, wave, 0.75, 1, -1, 1, "NORMALIZED TIDAL WAVE", 0.125 * h, h);

    ResultAxes(drawing, WithUnit("DISCHARGE", data.Units, "cfs", "cms"), xMin, xMax, yMin, yMax, ty,
               h, ratio, title);
    return {"Time: ", "Discharge: "};
}

PlotReadout DrawWaterLevels(TDrawing& drawing, const WaterLevelSeries& series,
                            const std::string& title, const DrawingScales& scales,
                            UnitSystem units) {
    const PlotBox box = SeriesBox(series.Tailwater, series.Headwater);
    double xMin, xMax;
    TimeLimits(box, xMin, xMax);
    double minY = box.YMin;
    double maxY = box.YMax;
    // Whole feet or metres at the least: a range of 8 gives 0.4 and so a tick of 1, one of 30
    // gives 1.5 and so 2. There is no halving afterwards as in the hydrograph plot.
    double ty = RoundAwayToStep((maxY - minY) / 20, 1);
    if (std::fabs(ty) < 0.0001) {
        // Levels that never change: widened as the hydrograph plot widens its range.
        WidenFlatRange(minY, maxY);
        ty = RoundAwayToStep((maxY - minY) / 20, 1);
    }
    // The widened ends are used here, so a level of 100 throughout is plotted halfway up an axis
    // that covers at least 50 to 150.
    const double yMin = FloorToStep(minY - ty, ty);
    const double yMax = RoundAwayToStep(maxY + ty, ty);

    const double ratio = RatioOf(scales);
    const double h = LetteringUnit(scales, units);
    const TVertList tailwater = ScaledY(series.Tailwater, ratio);
    const TVertList headwater = ScaledY(series.Headwater, ratio);

    drawing.SetColor(Red, PlotLayer);
    drawing.SetLineStyle(0, 2, PlotLayer, false);
    drawing.AddPolyline(tailwater, PlotLayer, true, true);
    drawing.SetLineStyle(0, 1, PlotLayer, false);
    LeaderLabel(drawing, tailwater, 0.5, 1, -1, 1, "TAILWATER EL", 0.2 * h, h);

    drawing.SetColor(Green, PlotLayer);
    // Drawn with the thin line still set from the label before, so the two levels differ in
    // thickness as well as colour.
    drawing.AddPolyline(headwater, PlotLayer, true, true).PaperStyle = psDash;
    LeaderLabel(drawing, headwater, 1.0 / 3, -1, -1, -1, "HEADWATER EL", 0.2 * h, h);

    ResultAxes(drawing, WithUnit("WATER EL.", units, "ft", "m"), xMin, xMax, yMin, yMax, ty, h,
               ratio, title);
    return {"Time: ", "Water EL: "};
}

}  // namespace brenvale
