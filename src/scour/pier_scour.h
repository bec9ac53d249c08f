#pragma once

#include "project/pier_data.h"
#include "project/project_data.h"

namespace brenvale {

// The bed material the wide-pier factor needs; without both values the factor stays 1.
struct WidePierBed {
    double D50 = 0;               // median grain size (ft or m); 0: unknown
    double CriticalVelocity = 0;  // ft/s or m/s; 0: unknown
};

struct PierScourResult {
    double Scour = 0;  // ys (ft or m)
    double K1 = 1;
    double K2 = 1;
    double K3 = 1;
    double Kw = 1;
    double Froude = 0;    // Fr1 of the approach flow
    bool Capped = false;  // ys held at 2.4 a or 3.0 a
};

// Shape factor: 1.1 square, 1.0 round, circular and groups of cylinders, 0.9 sharp; 1.0 for
// every shape when the pier is skewed more than 5 degrees to the flow.
double PierShapeFactor(PierShape shape, double skewDegrees);

// Skew factor (cos theta + L/a sin theta)^0.65 with L/a at most 12; 1 for a circular cylinder,
// which looks the same from every direction.
double PierSkewFactor(const PierGeometry& pier);

// Bed condition factor: 1.1, but 1.3 for large dunes (medium dunes take the low end, 1.1, of
// their 1.1 to 1.2 range).
double BedConditionFactor(BedCondition bed);

// Wide-pier factor for a shallow flow (y1/a < 0.8) over fine sediment (a/D50 > 50) at a
// subcritical Froude number: 2.58 (y1/a)^0.34 Fr1^0.65 below the critical velocity, (y1/a)^0.13
// Fr1^0.25 at and above it, never above 1; 1 where its conditions do not hold.
double WidePierFactor(double width, double depth, double velocity, double froude,
                      const WidePierBed& bed);

// Critical velocity of the bed for the wide-pier factor, Vc = Ku y1^(1/6) D50^(1/3) with Ku
// 11.17 in English units (ft, ft/s) and 6.19 in Metric units (m, m/s).
double PierCriticalVelocity(double d50, double depth, UnitSystem units);

// Local scour at a pier: ys = 2.0 K1 K2 K3 Kw a^0.65 y1^0.35 Fr1^0.43 with Fr1 = V1 / sqrt(g y1)
// (velocity as a magnitude, either flow direction). Round-nosed piers and cylinders aligned
// with the flow scour at most 2.4 a up to Fr1 0.8 and 3.0 a above. No depth or no velocity: no
// scour. Raises "The pier width must be greater than 0" and the like for impossible piers.
PierScourResult LocalPierScour(const PierGeometry& pier, double depth, double velocity,
                               double gravity, const WidePierBed& bed = {});

// The gravity of the unit system, as the runs take it.
double GravityOf(UnitSystem units);

}  // namespace brenvale
