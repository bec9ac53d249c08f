#pragma once

#include "engine/run_tables.h"
#include "project/project_data.h"

namespace brenvale {

// The bridge relation a run steps with: the routing run's or the scour run's. Each call
// returns the signed bridge discharge; the relation keeps the rest of its last evaluation.
class BridgeRelation {
  public:
    virtual ~BridgeRelation() = default;
    // One trial of the default starting headwater search.
    virtual double SearchDischarge(double headwater, double tide) = 0;
    // The first row of a run.
    virtual double FirstRowDischarge(double headwater, double tide) = 0;
    // One trial of a later step, from the levels at the step's start and end.
    virtual double TrialDischarge(double headwaterEnd, double headwaterStart, double tideEnd,
                                  double tideStart) = 0;
    // Called once a later step's search has ended.
    virtual void FinishStep() {}
};

// The levels of one report row.
struct StepLevels {
    double Time = 0;
    double Tide = 0;
    double Basin = 0;
    double Inflow = 0;  // stream inflow at Time
    double BasinArea = 0;
    double WeirDischarge = 0;
    bool Converged = true;
};

// Tide level (ft or m) at time t (hr): the crest at the peak time, every period before and after.
double TideElevationAt(const ProjectData& data, double t);

// The number of steps N of a run (rows 0..N; N < 0 gives no rows), halves rounded to even.
// Raises "Input Error: Time step" for a step of 0 or less and "Too many time steps: N; use a
// larger time step" beyond a million rows.
long long RoutingStepCount(const ProjectData& data);

// The basin level at which bridge and weir outflow meet the inflow with no storage change,
// by bisection between the bridge invert and the top of the basin table (doubled when the
// bracket closes on it). Raises "Can not find the default initial headwater elevation", followed
// by ": " and the reason when the trials show one (a flow that overflows, an outflow that steps
// past the inflow between levels too close to split), naming the inputs to check.
double DefaultStartingHeadwater(const RunTables& tables, BridgeRelation& bridge, double inflow,
                                double tide);

// Steps a run through time: the first row, then one row per step, each level found by
// bisection on the storage equation outflow = inflow - area * dH/dt.
class TidalStepper {
  public:
    TidalStepper(const ProjectData& data, const RunTables& tables, BridgeRelation& bridge);
    StepLevels FirstRow(double t);
    StepLevels NextRow(double t);

  private:
    const ProjectData& data_;
    const RunTables& tables_;
    BridgeRelation& bridge_;
    bool hydrograph_;
    double dt_;  // seconds
    TableCursor basinArea_;
    double tideOld_ = 0;
    double basinOld_ = 0;
    double areaOld_ = 0;
    double inflowOld_ = 0;
};

}  // namespace brenvale
