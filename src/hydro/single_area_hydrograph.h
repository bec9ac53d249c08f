#pragma once

#include "geometry/vert_list.h"
#include "hydro/rain_tables.h"

namespace brenvale {

// The standard SCS peak rate factor; the generator passes a factor by region instead.
constexpr double StandardPeakRateFactor = 484;

// A hydrograph is computed with at most this many points: the convolution grows with the
// square of the count, and far fewer points already fill the hydrograph table.
constexpr int MaxHydrographPoints = 50000;

// Time to peak (h) of the unit hydrograph for the time of concentration tc (h): half the unit
// duration 0.133 tc plus the lag 0.6 tc.
double TimeToPeak(double tc);

// Peak rate (cfs per inch of runoff) for the peak rate factor k, tc (h), a depth factor and the
// area (mi^2): area k depthFactor / TimeToPeak(tc).
double PeakRate(double k, double tc, double depthFactor, double area);

// Normalised time of the first largest ordinate (0.2 for the standard table). An empty table
// raises "No dataset is defined".
double PeakPosition(const TTr20DimHydro& hydro);

// The dimensionless ordinate at normalised time u by linear interpolation; 0 past the last
// ordinate. A u above 1 raises "ERROR in getunitQ procedure....".
double getunitQ(const TTr20DimHydro& hydro, double u);

// Cumulative fraction of the storm depth at t hours, by linear interpolation; the last value
// is held past the end of the list.
double RainFractionAt(const TTr20RainTable& table, double t);

// Direct-runoff hydrograph of one drainage area for a design storm, appended to out as points
// (X time in h, Y discharge in cfs): rainfall table tableIndex, time step dt (h), area (mi^2),
// storm depth rain (in), time of concentration tc (h), curve number cn, peak rate factor k and
// a stretch factor timeScale of the storm's time axis. English units throughout. The runoff of
// each interval by the curve-number equation is convolved with the unit hydrograph made from
// dimHydro. Raises "Rainfall table N is not defined" for a missing table; inputs that would
// divide by zero or leave the curve-number range, and time steps that give more than
// MaxHydrographPoints points, raise a message naming the input.
void SingleAreaHydrograph(TVertList& out, int tableIndex, double dt, double area, double rain,
                          double tc, double cn, double k, double timeScale,
                          const TTr20DimHydro& dimHydro = DefaultDimHydro());

}  // namespace brenvale
