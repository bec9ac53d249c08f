#include "engine/run_steps.h"

#include <cmath>

#include "common/error.h"
#include "common/table_order.h"
#include "project/collect_inputs.h"

namespace brenvale {

namespace {

// A table entered out of order gives a believable wrong report (a basin whose area goes back,
// a roadway typed right to left that passes a fifth of its weir flow), so it is refused.
void CheckTableAscending(const char* name, const std::vector<GridRow>& rows,
                         const TableData& table) {
    std::vector<std::string> texts;
    for (int i = 0; i < table.Count; ++i) {
        texts.push_back(rows[i].Col1);
    }
    CheckAscending(name, table.Col1, texts, table.Count);
}

}  // namespace

void CheckRunInputs(const ProjectInputs& inputs, const ProjectData& data) {
    if (data.FlowOption == StreamFlowOption::GivenHydrograph && data.StreamHydrograph.Count == 0) {
        RaiseMessage("Need to input hydrpgraph for run given hydrograph option");
    }
    if (data.BasinTable.Count < 2) {
        RaiseMessage("The tidal basin table needs at least 2 rows");
    }
    if (data.BridgeAreaTable.Count < 2) {
        RaiseMessage("The bridge opening table needs at least 2 rows");
    }
    if (data.FlowOption == StreamFlowOption::GivenHydrograph) {
        CheckTableAscending("stream hydrograph", inputs.StreamHydrograph, data.StreamHydrograph);
    }
    CheckTableAscending("tidal basin", inputs.BasinTable, data.BasinTable);
    CheckTableAscending("bridge opening", inputs.BridgeAreaTable, data.BridgeAreaTable);
    CheckTableAscending("roadway profile", inputs.RoadwayProfile, data.RoadwayProfile);
    // An end before the start gives no rows and a report whose maxima keep their start values.
    if (data.EndTime < data.StartTime) {
        RaiseMessage("Input Error: Ending time");
    }
    // The tide divides by its period (a table, or a surge of nothing on a station's tide,
    // has none).
    const bool periodUsed = !data.Tide || (!data.Tide->UseTable && data.TideAmplitude != 0);
    if (periodUsed && !(data.TidePeriod > 0)) {
        RaiseMessage("Input Error: Tide period");
    }
    if (data.Tide) {
        CheckBaySide(*data.Tide, data.StartTime, data.EndTime);
    }
    RoutingStepCount(data);
    CheckInputValues(data);
}

RunTables BeginRun(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                   ReportKind kind, ReportWriter& out, const RunTables* prepared) {
    CheckRunInputs(inputs, data);
    out.Begin(kind == ReportKind::Scour ? ReportWriter::PageLimit::Scour
                                        : ReportWriter::PageLimit::Routing);
    RunTables tables = prepared != nullptr ? *prepared : BuildRunTables(data);
    tables.Cd = data.DischargeCoefficient;
    tables.Cw = data.WeirCoefficient;
    WriteReportHeader(inputs, data, info, kind, out);
    WriteResultNote(out);
    return tables;
}

RunStop StepRun(const ProjectData& data, const RunTables& tables, BridgeRelation& bridge,
                CancelFlag cancel,
                const std::function<void(long long index, const StepLevels& levels)>& row) {
    const long long steps = RoutingStepCount(data);
    TidalStepper stepper(data, tables, bridge);
    for (long long i = 0; i <= steps; ++i) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            return RunStop::Cancelled;
        }
        const double t = i * data.TimeStep + data.StartTime;
        row(i, i == 0 ? stepper.FirstRow(t) : stepper.NextRow(t));
    }
    return RunStop::Finished;
}

void CheckRowFinite(double time, std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) {
            RaiseMessage("The computation overflowed at time " + HoursText(time) +
                         ": check the inputs");
        }
    }
}

void KeepMaximum(double& maximum, double value) {
    if (value > maximum) {
        maximum = value;
    }
}

}  // namespace brenvale
