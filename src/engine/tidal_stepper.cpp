/*
 * Carries a basin's water level through a tidal run, one report row at a time. RoutingStepCount
 * fixes how many steps there are, FirstRow sets the starting level, and NextRow solves each later
 * level from the one before. The two row methods share the old tide, basin level, area and inflow,
 * so FirstRow has to run before NextRow, and rows must be asked for in time order, one time step
 * apart.
 */
#include "engine/tidal_stepper.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "common/error.h"
#include "engine/hydraulics.h"
#include "engine/level_search.h"

namespace brenvale {

// With mean 1, amplitude 2, period 12 and peak time 3, the cosine gives 3 at t = 3 and -1 at t =
// 9. When data.Tide is set, BaySideLevel gives the level instead.
double TideElevationAt(const ProjectData& data, double t) {
    if (data.Tide) {
        return BaySideLevel(*data.Tide, t);
    }
    return data.TideMeanElevation +
           data.TideAmplitude *
               std::cos(2 * std::numbers::pi * (t - data.TidePeakTime) / data.TidePeriod);
}

long long RoutingStepCount(const ProjectData& data) {
    // Written as a negated comparison so that a NaN step is refused too.
    if (!(data.TimeStep > 0)) {
        RaiseMessage("Input Error: Time step");
    }
    // The default rounding mode rounds halves to the even integer.
    const double n = std::nearbyint((data.EndTime - data.StartTime) / data.TimeStep);
    // Tested while n is still a double, since casting a value too large for long long is
    // undefined.
    if (n > 999999) {
        // Every digit up to fifteen, beyond that (a step that is nearly 0) the shortest form
        // such as 1e+300, never a line of 300 digits.
        char digits[400];
        const auto end =
            n < 1e15 ? std::to_chars(digits, digits + sizeof digits, n, std::chars_format::fixed, 0)
                     : std::to_chars(digits, digits + sizeof digits, n);
        RaiseMessage("Too many time steps: " + std::string(digits, end.ptr) +
                     "; use a larger time step");
    }
    // From 0 to 1 in steps of 0.4 the quotient 2.5 rounds to 2 steps.
    return n < 0 ? -1 : static_cast<long long>(n);
}

// The data, tables and bridge relation are held by reference and must outlive the stepper.
TidalStepper::TidalStepper(const ProjectData& data, const RunTables& tables, BridgeRelation& bridge)
    : data_(data),
      tables_(tables),
      bridge_(bridge),
      hydrograph_(data.FlowOption == StreamFlowOption::GivenHydrograph),
      dt_(data.TimeStep * 3600) {}

StepLevels TidalStepper::FirstRow(double t) {
    StepLevels row;
    row.Time = t;
    row.Tide = TideElevationAt(data_, t);
    row.Inflow = hydrograph_ ? StreamInflowAt(tables_, t) : data_.ConstantDischarge;
    // The default level is searched from this row's inflow and tide, so both are set first.
    row.Basin = data_.UseDefaultHeadwater
                    ? DefaultStartingHeadwater(tables_, bridge_, row.Inflow, row.Tide)
                    : data_.StartHeadwater;
    row.BasinArea = tables_.Basin.Interpolate(ExtrapolationMode::HoldEnds, row.Basin);
    bridge_.FirstRowDischarge(row.Basin, row.Tide);
    row.WeirDischarge = ComputeWeirFlow(tables_, row.Basin, row.Tide);
    row.Converged = true;
    tideOld_ = row.Tide;
    basinOld_ = row.Basin;
    areaOld_ = row.BasinArea;
    inflowOld_ = row.Inflow;
    return row;
}

StepLevels TidalStepper::NextRow(double t) {
    StepLevels row;
    row.Time = t;
    row.Tide = TideElevationAt(data_, t);
    double inflowMean = data_.ConstantDischarge;
    row.Inflow = data_.ConstantDischarge;
    if (hydrograph_) {
        row.Inflow = StreamInflowAt(tables_, t);
        inflowMean = (inflowOld_ + row.Inflow) / 2;
    }

    // The basin level between the bridge invert and the basin table's top; the row keeps the
    // area and the weir discharge of the last trial. The weir sees the step's mean levels.
    const double tideMean = (row.Tide + tideOld_) / 2;
    const LevelSearchResult found = SearchBasinLevel(
        tables_.BridgeInvert, tables_.BasinTop,
        [&](double level) {
            // Overwritten by each trial, while areaOld_ stays at the step's start.
            row.BasinArea = basinArea_.At(tables_.Basin, ExtrapolationMode::HoldEnds, level);
            TrialFlows flows;
            // Storage released by a falling basin adds to the inflow: areas of 1000, a fall from 5
            // to 4.9 and a dt_ of 100 give 1, so with a mean inflow of 20 the outflow must be 21.
            flows.Required =
                (row.BasinArea + areaOld_) / 2 * (basinOld_ - level) / dt_ + inflowMean;
            flows.Bridge = bridge_.TrialDischarge(level, basinOld_, row.Tide, tideOld_);
            flows.Weir = WeirFlowBounds(tables_, (level + basinOld_) / 2, tideMean);
            return flows;
        },
        [&](double level) { return ComputeWeirFlow(tables_, (level + basinOld_) / 2, tideMean); });
    row.Basin = found.Level;
    row.Converged = found.Converged;
    row.WeirDischarge = found.Weir;
    bridge_.FinishStep();
    // Moved on only after the search, because its trials read the old values as the start of the
    // step.
    tideOld_ = row.Tide;
    basinOld_ = row.Basin;
    areaOld_ = row.BasinArea;
    inflowOld_ = row.Inflow;
    return row;
}

}  // namespace brenvale
