#pragma once

#include "geometry/double_list.h"

namespace brenvale {

// A cumulative rainfall distribution of a design storm.
struct TTr20RainTable {
    double Interval = 0;       // hours between successive fractions
    double Duration = 0;       // hours of the storm the table stands for
    double TotalFraction = 1;  // fraction at the storm's end; depths are divided by it
    // Cumulative fraction of the storm depth at 0, Interval, 2 Interval, ...; the list ends
    // with repeated 1.0 values so that a lookup at the storm's end has a following value.
    TDoubleList Fractions;
};

// The dimensionless unit hydrograph: q/qp at normalised times 0, Interval, 2 Interval, ...
// on an axis on which 1.0 is the end of the unit hydrograph.
struct TTr20DimHydro {
    double Interval = 0.02;
    TDoubleList Ordinates;
};

// The built-in rainfall table at index 1..6. Only the 24-hour table 2, the one the hydrograph
// generator uses, is built in; any other index raises "Rainfall table N is not defined".
const TTr20RainTable& RainTable(int index);

// True when RainTable(index) exists.
bool RainTableDefined(int index);

// The built-in standard SCS dimensionless unit hydrograph (55 ordinates, peak at 0.2).
const TTr20DimHydro& DefaultDimHydro();

}  // namespace brenvale
