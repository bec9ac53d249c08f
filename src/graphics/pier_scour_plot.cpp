/*
 * Turns the rows of a scour run into curves over time and draws them with their labels, design
 * values and axes. PierScourSeriesOf gathers the curves and the maxima in true units, PierScourBox
 * spans them, and DrawPierScour takes its axis limits from that box. Y is multiplied by the ratio
 * of the two scales only on the way into the drawing, so the limits, the ticks and the printed
 * values stay in feet or metres.
 */
#include "graphics/pier_scour_plot.h"

#include <algorithm>
#include <array>

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_tools.h"
#include "graphics/aci_palette.h"
#include "graphics/canvas.h"
#include "graphics/plot_parts.h"

namespace brenvale {

namespace {

// Must equal the layer number that LeaderLabel and ResultAxes draw on, or the leaders and axes
// would leave the layer whose colour and line style are set here.
constexpr int PierPlotLayer = 1;

// The colours of the pier types in turn (red is the contraction scour's).
constexpr std::array<TColor, 5> PierColors = {Green, Cyan, RgbColor(255, 255, 0),
                                              RgbColor(255, 0, 255), RgbColor(255, 128, 0)};

// Only stretches the box, so limits set beforehand survive, and a curve without points leaves it
// as it was.
void Widen(PlotBox& box, const TVertList& curve) {
    for (int i = 0; i < curve.Count(); ++i) {
        const TVertix& p = curve.GetVertex(i);
        box.XMin = std::min(box.XMin, p.X);
        box.XMax = std::max(box.XMax, p.X);
        box.YMin = std::min(box.YMin, p.Y);
        box.YMax = std::max(box.YMax, p.Y);
    }
}

// A cross at a design value (true units) and its value beside it.
void MarkDesignValue(TDrawing& drawing, double time, double value, double ratio, double h,
                     const std::string& text) {
    const double x = time;
    const double y = ratio * value;
    // The arms are sized after Y is scaled, so the cross stays square whatever the ratio: with h
    // at 10 it reaches 0.8 each way, and the text is placed 1.2 to the right and 1.2 up.
    const double s = 0.08 * h;
    drawing.AddLine(PierPlotLayer, true, x - s, y - s, x + s, y + s, true);
    drawing.AddLine(PierPlotLayer, true, x - s, y + s, x + s, y - s, true);
    drawing.AddJustifiedText(text, 3, x + 1.5 * s, y + 1.5 * s, 0.125 * h, 0, PierPlotLayer, true);
}

}  // namespace

PierScourSeries PierScourSeriesOf(const std::vector<ScourStepResult>& rows,
                                  const std::vector<PierType>& piers) {
    if (rows.empty() || piers.empty()) {
        RaiseMessage(NoPierScourData);
    }
    PierScourSeries series;
    std::vector<PierMaximum> maxima;
    for (const ScourStepResult& row : rows) {
        // A lowered bed counts as positive: an invert of -10 with a new invert of -14 gives 4 of
        // scour.
        const double contraction = row.Invert - row.NewInvert;
        series.Contraction.AddPoint(row.Time, contraction);
        AddPierStep(maxima, row.Piers, row.Time, row.Bridge, contraction);
    }
    for (size_t i = 0; i < piers.size(); ++i) {
        PierScourCurves curves;
        curves.Name = piers[i].Name;
        for (const ScourStepResult& row : rows) {
            // A row with fewer pier results than there are types adds no point for the rest, so a
            // type's curves can be shorter than the contraction curve, or empty.
            if (i < row.Piers.size()) {
                curves.Local.AddPoint(row.Time, row.Piers[i].Scour);
                curves.Total.AddPoint(row.Time, row.Invert - row.NewInvert + row.Piers[i].Scour);
            }
        }
        if (i < maxima.size()) {
            curves.Design = maxima[i];
        }
        series.Piers.push_back(std::move(curves));
    }
    return series;
}

PlotBox PierScourBox(const PierScourSeries& series) {
    // Starting both Y limits at zero keeps the zero line in the box, while the X limits start
    // inverted so that the first point replaces both.
    PlotBox box{1e300, 0, -1e300, 0};
    Widen(box, series.Contraction);
    for (const PierScourCurves& pier : series.Piers) {
        Widen(box, pier.Local);
        Widen(box, pier.Total);
    }
    // X limits still inverted mean that no curve had a point; the unit box then gives the scales
    // and ticks a range to work with.
    if (box.XMax < box.XMin) {
        box = {0, 0, 1, 1};
    }
    return box;
}

PlotReadout DrawPierScour(TDrawing& drawing, const PierScourSeries& series,
                          const std::string& title, UnitSystem units, const DrawingScales& scales) {
    const PlotBox box = PierScourBox(series);
    double xMin, xMax;
    TimeLimits(box, xMin, xMax);
    double minY = box.YMin;
    double maxY = box.YMax;
    // Without any scour the range is 0 to 0, and a tenth of it would be no tick at all.
    if (maxY - minY < 1e-9) {
        maxY = minY + 1;
    }
    const double ty = NiceTick((maxY - minY) / 10);
    const double yMin = FloorToStep(minY, ty);
    // Half a tick is added before rounding up to keep the highest curve clear of the top: with
    // ticks of 0.5 a maximum of 4.8 becomes 5.05 and then 5.5. The second bound keeps at least one
    // tick on the axis.
    const double yMax = std::max(CeilToStep(maxY + ty / 2, ty), yMin + ty);

    const double ratio = RatioOf(scales);
    const double h = LetteringUnit(scales, units);
    const std::string unit = units == UnitSystem::Metric ? "m" : "ft";

    drawing.SetColor(Red, PierPlotLayer);
    drawing.SetLineStyle(psSolid, 2, PierPlotLayer, false);
    const TVertList contraction = ScaledY(series.Contraction, ratio);
    drawing.AddPolyline(contraction, PierPlotLayer, true, true);
    drawing.SetLineStyle(psSolid, 1, PierPlotLayer, false);
    LeaderLabel(drawing, contraction, 0.25, 1, 1, 3, "CONTRACTION SCOUR", 0.15 * h, h);

    for (size_t i = 0; i < series.Piers.size(); ++i) {
        const PierScourCurves& pier = series.Piers[i];
        // The colours start again after the fifth type, so a sixth is green like the first.
        const TColor color = PierColors[i % PierColors.size()];
        const TVertList local = ScaledY(pier.Local, ratio);
        const TVertList total = ScaledY(pier.Total, ratio);
        // Labels spread along the curves so that several pier types keep theirs apart.
        const double along = 0.35 + 0.5 * static_cast<double>(i) / series.Piers.size();
        drawing.SetColor(color, PierPlotLayer);
        drawing.SetLineStyle(psSolid, 1, PierPlotLayer, false);
        drawing.AddPolyline(local, PierPlotLayer, true, true).PaperStyle = psDot;
        LeaderLabel(drawing, local, along, 1, -1, 3, pier.Name + " LOCAL", 0.15 * h, h);
        drawing.SetLineStyle(psSolid, 2, PierPlotLayer, false);
        drawing.AddPolyline(total, PierPlotLayer, true, true).PaperStyle = psDash;
        drawing.SetLineStyle(psSolid, 1, PierPlotLayer, false);
        LeaderLabel(drawing, total, along, 1, 1, 3, pier.Name + " TOTAL", 0.15 * h, h);
        const PierMaximum& design = pier.Design;
        if (design.LocalScour >= 0) {
            // The value goes in unscaled, because MarkDesignValue applies the ratio itself.
            MarkDesignValue(drawing, design.Time, design.LocalScour, ratio, h,
                            "max " + FormatNumberTrimmed(10, 2, design.LocalScour) + " " + unit +
                                " at " + FormatNumberTrimmed(10, 2, design.Time) + " h");
        }
        // The largest total has a time of its own, since contraction and local scour need not peak
        // at the same step.
        if (design.TotalScour >= 0) {
            MarkDesignValue(drawing, design.TotalTime, design.TotalScour, ratio, h,
                            "max " + FormatNumberTrimmed(10, 2, design.TotalScour) + " " + unit +
                                " at " + FormatNumberTrimmed(10, 2, design.TotalTime) + " h");
        }
    }
    drawing.SetColor(White, PierPlotLayer);
    ResultAxes(drawing, "SCOUR (" + unit + ")", xMin, xMax, yMin, yMax, ty, h, ratio, title);
    return {"Time: ", "Scour: "};
}

}  // namespace brenvale
