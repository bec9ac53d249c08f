/*
 * Lays out the routing run's result table: headings, one text line per step and the closing
 * maxima. The three parts must agree on column order and widths, and the hydrograph flag adds or
 * removes the stream column in each of them alike.
 */
#include "engine/routing_report.h"

#include "common/number_format.h"
#include "common/text_fields.h"

namespace brenvale {

std::vector<ColumnHeading> RoutingColumnHeadings(UnitSystem units, bool hydrograph) {
    const UnitLabels unit = LabelsFor(units);
    const std::string length = "(" + unit.Length + ")";
    const std::string discharge = "av.(" + unit.Discharge + ")";
    std::vector<ColumnHeading> columns = {
        {"Time", "(hrs)", 8, true},
        {"Tide EL.", length, 10},
        {"Basin EL.", length, 10},
        {"Stream Q", "(" + unit.Discharge + ")", 10},
        {"Bridge Q", discharge, 10},
        {"Weir Q", discharge, 10},
        {"Bridge V", "(" + unit.Length + "/s)", 10},
        {"Basin Area", "(" + unit.Area + ")", 14},
        {"Flow Area", "av.(" + unit.Area + ")", 12},
        {"Remark/", "dcr" + length, 7},
    };
    if (!hydrograph) {
        // Index 3 counts from the list above, so inserting or moving a column before the stream
        // inflow must change it too.
        columns.erase(columns.begin() + 3);  // the stream inflow
    }
    return columns;
}

void WriteRoutingHeadings(UnitSystem units, bool hydrograph, ReportWriter& out) {
    WriteColumnHeadings(RoutingColumnHeadings(units, hydrograph), out);
}

std::string RoutingRowText(const RoutingStepResult& row, bool hydrograph, bool firstRow) {
    // The first row keeps the plain widths in both variants; only the number formatting differs,
    // since the cell width stays 10.
    const bool wideFormats = !hydrograph && !firstRow;
    std::string text = PadRight(FormatNumber(8, 2, row.Time), 8) +
                       CenteredNumber(10, 3, row.TideElevation, 10) +
                       CenteredNumber(10, 3, row.BasinElevation, 10);
    if (hydrograph) {
        text += CenteredNumber(10, 2, row.StreamInflow, 10);
    }
    text += CenteredNumber(wideFormats ? 11 : 10, 2, row.Bridge.Discharge, 10) +
            CenteredNumber(wideFormats ? 8 : 10, 2, row.WeirDischarge, 10) +
            CenteredNumber(10, 3, row.Bridge.Velocity, 10) +
            CenteredNumber(14, 1, row.BasinArea, 14) +
            CenteredNumber(12, 2, row.Bridge.FlowArea, 12) +
            CenterText(Remark(row.Bridge.Critical, row.Bridge.CriticalDepth, row.Converged), 8);
    return text;
}

void WriteRoutingSummary(const RoutingSummary& summary, UnitSystem units, bool hydrograph,
                         ReportWriter& out) {
    // 28 is the sum of the time, tide and basin columns (8 + 10 + 10), which places each maximum
    // under its own column, with or without the stream inflow.
    std::string maxima = PadRight("Maximum Summary:", 28);
    if (hydrograph) {
        maxima += CenteredNumber(10, 2, summary.MaxStreamInflow, 10);
    }
    maxima += CenteredNumber(10, 2, summary.MaxBridgeDischarge, 10) +
              CenteredNumber(10, 2, summary.MaxWeirDischarge, 10) +
              CenteredNumber(10, 3, summary.MaxBridgeVelocity, 10);
    // Written as a result row, so a page break here repeats the column headings above the maxima.
    out.ResultRow(maxima);
    std::string label;
    if (units == UnitSystem::Metric) {
        label = "Maximum total outflow discharge (cms): ";
    } else if (hydrograph) {
        label = "Maximum total outflow discharge (cfs): ";
    } else {
        label = "Maximum total outflow dischrage (cfs): ";
    }
    out.ResultRow(label + FormatNumber(10, 2, summary.MaxTotalOutflow));
}

}  // namespace brenvale
