/*
 * Computes a runoff hydrograph by discrete convolution of a storm's runoff increments with a
 * scaled unit hydrograph. SingleAreaHydrograph checks its inputs, derives the time base and the
 * point counts, samples both series at the same time step and sums their products. The checks come
 * first because later steps divide by these inputs and turn step counts into integers.
 */
#include "hydro/single_area_hydrograph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/error.h"

namespace brenvale {

namespace {

// The storm's and the unit hydrograph's counts of time steps, checked before they become
// integers: N + M stays within MaxHydrographPoints (a tiny time step would otherwise hang the
// convolution or exhaust memory).
void CheckPointCount(double stormSteps, double unitSteps) {
    // The 4 covers the 1 and 2 added to the two counts later, plus up to half a step of rounding
    // on each. The negated comparison refuses NaN too.
    if (!(stormSteps + unitSteps + 4 <= MaxHydrographPoints)) {
        RaiseMessage("The hydrograph would have more than " + std::to_string(MaxHydrographPoints) +
                     " points. Use a larger time step.");
    }
}

void CheckInputs(double dt, double tc, double cn, double timeScale) {
    if (!(dt > 0)) {
        RaiseMessage("The hydrograph time step must be greater than 0");
    }
    if (!(tc > 0)) {
        RaiseMessage("The time of concentration must be greater than 0");
    }
    if (!(cn > 0 && cn <= 100)) {
        RaiseMessage("The runoff curve number must be greater than 0 and at most 100");
    }
    if (!(timeScale > 0)) {
        RaiseMessage("The storm time scale must be greater than 0");
    }
}

// Runoff depth (in) of each interval: X[p] is the runoff of the interval ending at dt p,
// numbered from 1; X[N] is 0.
std::vector<double> RunoffIncrements(const TTr20RainTable& table, int n, double dt,
                                     double stormDuration, double rain, double cn) {
    // Curve number 80 gives s = 2.5, so runoff starts above 0.5 in of rain, and 3 in yields 2.5 *
    // 2.5 / 5 = 1.25 in.
    const double s = 1000 / cn - 10;  // potential retention
    std::vector<double> x(n + 1, 0.0);
    double previous = 0;
    for (int i = 1; i <= n; ++i) {
        const double t = dt * (i - 1);
        // Storm time is scaled back to table time: a storm stretched to 48 h reads the 12 h
        // fraction at t = 24.
        const double p =
            RainFractionAt(table, table.Duration * t / stormDuration) * rain / table.TotalFraction;
        double q = 0;
        // Below the 0.2 s threshold the squared term would be positive again and show false
        // runoff.
        if (i > 1 && p - 0.2 * s > 0) {
            q = (p - 0.2 * s) * (p - 0.2 * s) / (p + 0.8 * s);
        }
        if (q < 0) {
            q = 0;
        }
        if (i >= 2) {
            x[i - 1] = q - previous;
        }
        previous = q;
    }
    x[n] = 0;
    return x;
}

}  // namespace

double TimeToPeak(double tc) {
    return 0.133 * tc * 0.5 + 0.6 * tc;
}

double PeakRate(double k, double tc, double depthFactor, double area) {
    return area * k * depthFactor / TimeToPeak(tc);
}

double PeakPosition(const TTr20DimHydro& hydro) {
    if (hydro.Ordinates.Count() == 0) {
        RaiseMessage("No dataset is defined");
    }
    int peak = 0;
    for (int i = 1; i < hydro.Ordinates.Count(); ++i) {
        if (hydro.Ordinates.GetValue(i) > hydro.Ordinates.GetValue(peak)) {
            peak = i;
        }
    }
    return hydro.Interval * peak;
}

double getunitQ(const TTr20DimHydro& hydro, double u) {
    if (!(u <= 1)) {
        RaiseMessage("ERROR in getunitQ procedure....");
    }
    if (u < 0) {
        return 0;
    }
    const double interval = hydro.Interval;
    // k is the ordinate after u: u = 0.05 gives k = 3 and 0.1 + 0.5 * 0.09 = 0.145. The 0.0001
    // keeps a quotient that rounding left just under a whole number from picking the interval
    // before.
    const int k = static_cast<int>(std::trunc(u / interval + 0.0001)) + 1;
    if (k >= hydro.Ordinates.Count()) {
        return 0;
    }
    const double before = hydro.Ordinates.GetValue(k - 1);
    const double after = hydro.Ordinates.GetValue(k);
    return before +
           (u - (k - 1) * interval) / (k * interval - (k - 1) * interval) * (after - before);
}

double RainFractionAt(const TTr20RainTable& table, double t) {
    const TDoubleList& f = table.Fractions;
    if (!(t > 0)) {
        return f.GetValue(0);
    }
    const double steps = t / table.Interval;
    // Returning here keeps k inside the list below; 12.1 h gives 48.4 steps, k = 49 and 0.663 +
    // 0.4 * 0.044 = 0.6806.
    if (steps >= f.Count() - 1) {
        return f.GetValue(f.Count() - 1);
    }
    const int k = static_cast<int>(std::trunc(steps)) + 1;
    const double before = f.GetValue(k - 1);
    return before + (t - table.Interval * (k - 1)) / table.Interval * (f.GetValue(k) - before);
}

void SingleAreaHydrograph(TVertList& out, int tableIndex, double dt, double area, double rain,
                          double tc, double cn, double k, double timeScale,
                          const TTr20DimHydro& dimHydro) {
    const TTr20RainTable& table = RainTable(tableIndex);
    CheckInputs(dt, tc, cn, timeScale);
    const double stormDuration = table.Duration * timeScale;
    const double tp = TimeToPeak(tc);
    const double xp = PeakPosition(dimHydro);
    const double qp = PeakRate(k, tc, 1, area);
    // Stretches the axis so that the peak falls at tp: tc = 1 h gives tp = 0.6665 h and, with xp =
    // 0.2, a base of 3.3325 h.
    const double timeBase = tp / xp;
    CheckPointCount(stormDuration / dt, timeBase / dt);
    // The default rounding mode rounds halves to the even integer; both are known to be in range.
    const int n = static_cast<int>(std::nearbyint(stormDuration / dt)) + 1;  // rainfall points
    // With dt = 0.1 h, a 24 h storm gives n = 241 and a 3.3325 h base gives m = 33 + 2 = 35.
    const int m = static_cast<int>(std::nearbyint(timeBase / dt)) + 2;  // unit hydrograph ordinates

    // Unit hydrograph ordinates UH[1..m].
    std::vector<double> uh(m + 1, 0.0);
    for (int j = 1; j <= m; ++j) {
        const double u = dt * (j - 1) / timeBase;
        // The extra ordinates can lie past the time base, where getunitQ would raise; they are 0.
        uh[j] = u <= 1 ? qp * getunitQ(dimHydro, u) : 0;
    }
    const std::vector<double> x = RunoffIncrements(table, n, dt, stormDuration, rain, cn);

    out.AddPoint(0, 0);
    out.AddPoint(dt, 0);
    for (int i = 3; i <= n + m; ++i) {
        // Terms p = 1..i with p <= n and c = i + 1 - p <= m.
        const int first = std::max(1, i + 1 - m);
        // The two bounds keep both subscripts in range; at i = n + m the range is empty, so the
        // hydrograph ends at 0.
        const int last = std::min(i, n);
        double q = 0;
        for (int p = first; p <= last; ++p) {
            q += uh[i + 1 - p] * x[p];
        }
        out.AddPoint(dt * (i - 1), q);
    }
}

}  // namespace brenvale
