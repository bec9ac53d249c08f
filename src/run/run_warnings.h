#pragma once

#include <limits>
#include <string>
#include <vector>

#include "project/project_data.h"

namespace brenvale {

// What a run's rows show that its report does not say.
enum class RunWarningKind {
    BasinAboveTable,   // the basin level above the tidal basin table's last elevation
    BridgeAboveTable,  // the tide or the basin level above the bridge opening table's last one
    HydrographEnded,   // rows after the stream hydrograph's last time: its last discharge held
    NotConverged,      // rows whose basin level search did not converge
    LiveBed,           // scour rows whose bridge velocity moves the bed (above its Vc)
};

struct RunWarning {
    RunWarningKind Kind = RunWarningKind::NotConverged;
    double FirstTime = 0;  // hours: the first row it concerns
    long long Rows = 0;    // the rows it concerns
    std::string Text;      // "... from T h on N rows ...", T as the report prints times
};

// Watches the rows of one run of a collected project. The tables hold their last value beyond
// their last row, so levels there are computed from the table's end.
class RunWarningWatch {
  public:
    explicit RunWarningWatch(const ProjectData& data);
    void Row(double time, double tide, double basin, bool converged);
    // A scour row: the bridge velocity (either sign) and the bed's critical velocity.
    void ScourRow(double time, double velocity, double criticalVelocity);
    // One warning per kind that some row showed, in the order of the kinds.
    std::vector<RunWarning> Warnings() const;

  private:
    struct Tally {
        double FirstTime = 0;
        long long Rows = 0;
    };
    static void Count(Tally& tally, double time);

    double basinTop_ = std::numeric_limits<double>::infinity();
    double bridgeTop_ = std::numeric_limits<double>::infinity();
    double hydrographEnd_ = std::numeric_limits<double>::infinity();
    Tally basin_;
    Tally bridge_;
    Tally hydrograph_;
    Tally notConverged_;
    Tally liveBed_;
};

}  // namespace brenvale
