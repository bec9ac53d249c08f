#pragma once

#include <string>
#include <vector>

#include "project/project_data.h"
#include "run/sweep.h"

namespace brenvale {

// The sensitivity window's table of a sweep: the CSV's columns, each heading with its unit in
// the project's units and each result with the report's decimals (the CSV keeps every digit).

// The unit of an input or a result a sweep names: "hr", "ft" / "m", "cfs" / "cms", "ft/s" /
// "m/s", "ft/hr" / "m/hr", "ft^0.5/s" / "m^0.5/s" (Cw), "steps", or "-" for a pure number (Cd,
// the inflow factor); empty for another name.
std::string SweepUnit(const std::string& name, UnitSystem units);

// The column's name with its unit: "max_bridge_discharge (cfs)"; "status" alone.
std::string SweepHeading(const std::string& name, UnitSystem units);

// The headings of SweepColumnNames.
std::vector<std::string> SweepTableHeadings(const std::vector<SweepInput>& inputs, bool scour,
                                            const std::vector<std::string>& piers,
                                            UnitSystem units);

// One run's cells: the inputs' values as the runs typed them (their shortest texts), the results
// as the report prints them (discharges and scour depths with 2 decimals, the velocity and the
// basin level with 3, the steps counted), empty for a failed run, and the status.
std::vector<std::string> SweepTableFields(const SweepRow& row, bool scour,
                                          const std::vector<std::string>& piers);

}  // namespace brenvale
