/*
 * Holds two constant data sets, a 24-hour rainfall distribution and a dimensionless unit
 * hydrograph, and serves them by reference. Each is copied from its array into a list-based
 * structure on first request and kept for the rest of the program. The intervals set here must
 * match the spacing of the arrays, since lookups find a value by dividing time by the interval.
 */
#include "hydro/rain_tables.h"

#include <string>

#include "common/error.h"

namespace brenvale {

namespace {

// Cumulative fraction of the 24-hour depth every quarter hour, 0 to 24.75 hours.
const double Table2Fractions[] = {
    0,     0.002, 0.005, 0.008, 0.011, 0.014, 0.017, 0.02,  0.023, 0.026,  // 0-2.25
    0.029, 0.032, 0.035, 0.038, 0.041, 0.044, 0.048, 0.052, 0.056, 0.06,   // 2.5-4.75
    0.064, 0.068, 0.072, 0.076, 0.08,  0.085, 0.09,  0.095, 0.1,   0.105,  // 5-7.25
    0.11,  0.115, 0.12,  0.126, 0.133, 0.14,  0.147, 0.155, 0.163, 0.172,  // 7.5-9.75
    0.181, 0.191, 0.203, 0.218, 0.236, 0.257, 0.283, 0.387, 0.663, 0.707,  // 10-12.25
    0.735, 0.758, 0.776, 0.791, 0.804, 0.815, 0.825, 0.834, 0.842, 0.849,  // 12.5-14.75
    0.856, 0.863, 0.869, 0.875, 0.881, 0.887, 0.893, 0.898, 0.903, 0.908,  // 15-17.25
    0.913, 0.918, 0.922, 0.926, 0.93,  0.934, 0.938, 0.942, 0.946, 0.95,   // 17.5-19.75
    0.953, 0.956, 0.959, 0.962, 0.965, 0.968, 0.971, 0.974, 0.977, 0.98,   // 20-22.25
    0.983, 0.986, 0.989, 0.992, 0.995, 0.998, 1,     1,     1,     1,      // 22.5-24.75
};

// q/qp every 0.02 of the normalised time, 0 to 1.08.
const double StandardOrdinates[] = {
    0,     0.03,  0.1,   0.19,  0.31,  0.47,  0.66,  0.82,  0.93,  0.99,   // 0-0.18
    1,     0.99,  0.93,  0.86,  0.78,  0.68,  0.56,  0.46,  0.39,  0.33,   // 0.2-0.38
    0.28,  0.241, 0.207, 0.174, 0.147, 0.126, 0.107, 0.091, 0.077, 0.066,  // 0.4-0.58
    0.055, 0.047, 0.04,  0.034, 0.029, 0.025, 0.021, 0.018, 0.015, 0.013,  // 0.6-0.78
    0.011, 0.009, 0.008, 0.007, 0.006, 0.005, 0.004, 0.003, 0.002, 0.001,  // 0.8-0.98
    0,     0,     0,     0,     0,                                         // 1-1.08
};

// The 100 fractions run past Duration: at 0.25 h a step, index 48 is 12 h (0.663) and index 96 is
// 24 h, the first 1.
TTr20RainTable MakeTable2() {
    TTr20RainTable table;
    table.Interval = 0.25;
    table.Duration = 24;
    table.TotalFraction = 1;
    for (double fraction : Table2Fractions) {
        table.Fractions.AddValue(fraction);
    }
    return table;
}

// At 0.02 a step, index 10 puts the peak of 1 at 0.2, and index 50 falls on 1.0, the end of the
// axis.
TTr20DimHydro MakeStandardDimHydro() {
    TTr20DimHydro hydro;
    hydro.Interval = 0.02;
    for (double ordinate : StandardOrdinates) {
        hydro.Ordinates.AddValue(ordinate);
    }
    return hydro;
}

}  // namespace

bool RainTableDefined(int index) {
    return index == 2;
}

const TTr20RainTable& RainTable(int index) {
    // Built once, on the first call, even when that call's index is then refused.
    static const TTr20RainTable table2 = MakeTable2();
    if (!RainTableDefined(index)) {
        RaiseMessage("Rainfall table " + std::to_string(index) + " is not defined");
    }
    return table2;
}

const TTr20DimHydro& DefaultDimHydro() {
    static const TTr20DimHydro hydro = MakeStandardDimHydro();
    return hydro;
}

}  // namespace brenvale
