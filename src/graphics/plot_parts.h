#pragma once

// The parts the result plots share: lettering beside a curve, the time limits and the axes.

#include <string>

#include "geometry/vert_list.h"
#include "graphics/drawing.h"
#include "graphics/plots.h"

namespace brenvale {

// The vertical factor of a plot: the horizontal scale over the vertical one.
double RatioOf(const DrawingScales& scales);

// A leader from the point at a fraction of the series' length, out to the side the signs say,
// and its label beside the leader's end.
void LeaderLabel(TDrawing& drawing, const TVertList& series, double fraction, int sx, int sy,
                 int code, const std::string& text, double textHeight, double h);

// The series with its Y multiplied by ratio.
TVertList ScaledY(const TVertList& series, double ratio);

// The X limits of a result plot: whole hours around the times.
void TimeLimits(const PlotBox& box, double& xMin, double& xMax);

// A range without height is widened: to -5..5 about zero, else by half of each end's size.
void WidenFlatRange(double& minY, double& maxY);

// Time axis below and the value axis on both sides (ticks every ty), then the plot title under
// the time axis.
void ResultAxes(TDrawing& drawing, const std::string& valueTitle, double xMin, double xMax,
                double yMin, double yMax, double ty, double h, double ratio,
                const std::string& title);

}  // namespace brenvale
