/*
 * Tallies, while a run goes, the rows that pass the end of the project's tables, fail to converge
 * or exceed the critical velocity, then words each tally as a warning. The limits are read from
 * the tables once, at construction. A row that meets a condition adds to that kind's count, and
 * the texts are built from the tallies on request.
 */
#include "run/run_warnings.h"

#include <algorithm>
#include <cmath>

#include "engine/report_header.h"

namespace brenvale {

namespace {

// An empty table yields infinity, which no level exceeds, so it gives no warning. In the
// hydrograph the first column is a time, so the result there is its end.
double LastElevation(const TableData& table) {
    return table.Count > 0 ? table.Col1[table.Count - 1] : std::numeric_limits<double>::infinity();
}

// "from T h on N rows", T as the report's time column prints it.
std::string Extent(double firstTime, long long rows) {
    return "from " + HoursText(firstTime) + " on " + std::to_string(rows) +
           (rows == 1 ? " row" : " rows");
}

}  // namespace

// Under other flow options the hydrograph's end stays infinite, so no row can count as past it.
RunWarningWatch::RunWarningWatch(const ProjectData& data)
    : basinTop_(LastElevation(data.BasinTable)), bridgeTop_(LastElevation(data.BridgeAreaTable)) {
    if (data.FlowOption == StreamFlowOption::GivenHydrograph) {
        hydrographEnd_ = LastElevation(data.StreamHydrograph);
    }
}

// Rows must arrive in time order for the stored time to be the earliest.
void RunWarningWatch::Count(Tally& tally, double time) {
    if (tally.Rows == 0) {
        tally.FirstTime = time;
    }
    ++tally.Rows;
}

// The comparisons are strict: a level equal to a table's last elevation is still within it. Tide
// 11 and basin 10.5 over a bridge table ending at 10 add one row, not two, but a single row may
// add to several kinds.
void RunWarningWatch::Row(double time, double tide, double basin, bool converged) {
    if (basin > basinTop_) {
        Count(basin_, time);
    }
    if (std::max(tide, basin) > bridgeTop_) {
        Count(bridge_, time);
    }
    if (time > hydrographEnd_) {
        Count(hydrograph_, time);
    }
    if (!converged) {
        Count(notConverged_, time);
    }
}

// Only the size of the velocity matters: against a critical 2.5, -3 counts and 2.5 does not.
void RunWarningWatch::ScourRow(double time, double velocity, double criticalVelocity) {
    if (std::fabs(velocity) > criticalVelocity) {
        Count(liveBed_, time);
    }
}

std::vector<RunWarning> RunWarningWatch::Warnings() const {
    const struct {
        RunWarningKind kind;
        const Tally& tally;
        const char* before;  // the text before "from T h on N rows"
        const char* after;
    } kinds[] = {
        {RunWarningKind::BasinAboveTable, basin_,
         "The basin level is above the tidal basin table's last elevation ",
         "; the table's last area is used there"},
        {RunWarningKind::BridgeAboveTable, bridge_,
         "A water level is above the bridge opening table's last elevation ",
         "; the table's last area is used there"},
        {RunWarningKind::HydrographEnded, hydrograph_,
         "The stream hydrograph ends before the run: its last discharge is held ", ""},
        {RunWarningKind::NotConverged, notConverged_, "The basin level search did not converge ",
         " (marked # in the report)"},
        {RunWarningKind::LiveBed, liveBed_,
         "The approach flow moves the bed (live-bed conditions) ",
         ": clear-water contraction scour may be wrong there"},
    };
    std::vector<RunWarning> warnings;
    for (const auto& k : kinds) {
        if (k.tally.Rows > 0) {
            warnings.push_back({k.kind, k.tally.FirstTime, k.tally.Rows,
                                k.before + Extent(k.tally.FirstTime, k.tally.Rows) + k.after});
        }
    }
    return warnings;
}

}  // namespace brenvale
