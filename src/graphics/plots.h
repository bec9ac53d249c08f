#pragma once

// The result plots: the two rating curves of the input tables, and the stream and tidal
// hydrographs and the tailwater and headwater levels read back out of a run's report. Every
// plot is built in data units, X as given and Y times the ratio of the two drawing scales, with
// lettering sized in fractions of the horizontal scale (inches on a plot made at that scale).

#include <string>
#include <vector>

#include "geometry/vert_list.h"
#include "graphics/bridge_drawing.h"
#include "graphics/drawing.h"
#include "project/project_data.h"

namespace brenvale {

struct PlotBox {
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
};

// The scales proposed for a box of data on a view of the given size in pixels: the box over the
// view in inches of 13/15 of the pixels per inch, times 0.3048 in Metric projects; a value
// below 1e-10 in magnitude becomes 1.
DrawingScales ProposedPlotScales(const PlotBox& box, int viewWidth, int viewHeight,
                                 double pixelsPerInch, UnitSystem units);

// The unit that a plot's lettering, leaders and margins are fractions of: the horizontal scale,
// divided by 0.3048 in Metric projects, so that the Metric proposal's factor leaves a Metric
// plot's lettering as high as an English plot's on the same view and paper.
double LetteringUnit(const DrawingScales& scales, UnitSystem units);

// The end of an axis from low to high with ticks every tick: high, or the last tick when the
// ticks (counted as the axes count them, to the nearest whole number) run beyond it.
double AxisEnd(double low, double high, double tick);

// The prefixes of the mouse read-out that a plot sets.
struct PlotReadout {
    std::string XLabel;
    std::string YLabel;
};

// A rating table as the plot reads it: area along X, elevation along Y, rows in table order.
struct RatingCurve {
    std::vector<double> Area;
    std::vector<double> Elevation;
};
// Rows 1..Count of a project table (elevation, area); raises the message for a table of fewer
// than 2 rows, which has no curve.
RatingCurve RatingCurveOf(const TableData& table, const std::string& tooShortMessage);
// From the first row's area and elevation to the last row's.
PlotBox RatingCurveBox(const RatingCurve& curve);
// Appends the curve, its axes ("ELEVATION" on both sides) and returns the read-out labels.
// The horizontal axis and the right ELEVATION axis reach the last tick.
PlotReadout DrawRatingCurve(TDrawing& drawing, const RatingCurve& curve,
                            const std::string& horizontalTitle, const std::string& readoutLabel,
                            const DrawingScales& scales, UnitSystem units = UnitSystem::English);

// The result rows of a report's table: the lines after the "Output Results" line (skipping
// that many lines) whose first word looks numeric, up to the second-to-last line. Raises the
// message when the report holds no result table or no row.
std::vector<std::string> FindResultTable(const std::vector<std::string>& report, int skip,
                                         const std::string& message);

inline const char* const NoHydrographData = "Can not find the hydrograph data";
inline const char* const NoWaterLevelData = "Can not find the Headwater/tailwater data";

// The stream and tidal discharges of the report's rows, in time order of the report. After a
// scour run the tidal discharge is the bridge plus the weir discharge of the scour columns and
// the stream discharge the project's inflow at the row's time.
struct HydrographSeries {
    TVertList Stream;
    TVertList Tidal;
};
HydrographSeries ReadHydrographSeries(const std::vector<std::string>& report,
                                      const ProjectData& data, bool scourReport);

// The tailwater (tide) and headwater (basin) levels of the report's rows.
struct WaterLevelSeries {
    TVertList Tailwater;
    TVertList Headwater;
};
WaterLevelSeries ReadWaterLevelSeries(const std::vector<std::string>& report);

// The box of both series: what the scales are proposed for.
PlotBox SeriesBox(const TVertList& first, const TVertList& second);

// Append the plots (curves, leader labels, axes and the title) and return the read-out labels.
// The value axes' titles give the project's units ("(cfs)" or "(cms)", "(ft)" or "(m)"). On
// paper, where every curve is black, the curves differ by their line style: the first solid, the
// second dashed, the normalized tidal wave dotted.
PlotReadout DrawHydrographs(TDrawing& drawing, const HydrographSeries& series,
                            const ProjectData& data, const std::string& title,
                            const DrawingScales& scales);
PlotReadout DrawWaterLevels(TDrawing& drawing, const WaterLevelSeries& series,
                            const std::string& title, const DrawingScales& scales,
                            UnitSystem units = UnitSystem::English);

}  // namespace brenvale
