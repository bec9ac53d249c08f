#pragma once

// Draw > "Scour at the Piers": the contraction scour of the bridge section and the local and
// total scour of each pier type against time, from the rows of a scour run, with the design
// values (the largest local and the largest total scour of each type) marked.

#include <string>
#include <vector>

#include "geometry/vert_list.h"
#include "graphics/drawing.h"
#include "graphics/plots.h"
#include "scour/pier_totals.h"
#include "scour/scour_run.h"

namespace brenvale {

struct PierScourCurves {
    std::string Name;
    TVertList Local;  // time, local scour (ft or m)
    TVertList Total;  // time, contraction plus local scour
    PierMaximum Design;
};

struct PierScourSeries {
    TVertList Contraction;  // time, contraction scour reached at the step
    std::vector<PierScourCurves> Piers;
};

inline const char* const NoPierScourData =
    "No pier scour to plot: run Brenvale Scour on a project with pier types";

// The curves of the scour run's rows, for the pier types in the rows' order; the design values
// as the report's pier block gives them. Raises NoPierScourData without rows or pier types.
PierScourSeries PierScourSeriesOf(const std::vector<ScourStepResult>& rows,
                                  const std::vector<PierType>& piers);

// The box of every curve, from zero scour up: what the scales are proposed for.
PlotBox PierScourBox(const PierScourSeries& series);

// Appends the curves (the contraction scour in red, each pier type's local scour thin and its
// total scour thick in a colour of its own, each labelled), the design values as crosses with
// their values, the axes and the title; returns the read-out labels. On paper, where every
// curve is black, local scour is dotted and total scour dashed.
PlotReadout DrawPierScour(TDrawing& drawing, const PierScourSeries& series,
                          const std::string& title, UnitSystem units, const DrawingScales& scales);

}  // namespace brenvale
