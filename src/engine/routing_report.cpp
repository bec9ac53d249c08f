#include "engine/routing_report.h"

#include "common/number_format.h"
#include "common/text_fields.h"

namespace brenvale {

void WriteRoutingHeadings(UnitSystem units, bool hydrograph, ReportWriter& out) {
    const UnitLabels unit = LabelsFor(units);
    const std::string length = "(" + unit.Length + ")";
    const std::string discharge = "av.(" + unit.Discharge + ")";
    std::string first =
        PadRight("Time", 8) + CenterText("Tide EL.", 10) + CenterText("Basin EL.", 10);
    std::string second = PadRight("(hrs)", 8) + CenterText(length, 10) + CenterText(length, 10);
    if (hydrograph) {
        first += CenterText("Stream Q", 10);
        second += CenterText("(" + unit.Discharge + ")", 10);
    }
    first += CenterText("Bridge Q", 10) + CenterText("Weir Q", 10) + CenterText("Bridge V", 10) +
             CenterText("Basin Area", 14) + CenterText("Flow Area", 12) + CenterText("Remark/", 7);
    second += CenterText(discharge, 10) + CenterText(discharge, 10) +
              CenterText("(" + unit.Length + "/s)", 10) + CenterText("(" + unit.Area + ")", 14) +
              CenterText("av.(" + unit.Area + ")", 12) + CenterText("dcr" + length, 7);
    out.Heading1(first);
    out.Heading2(second);
}

std::string RoutingRowText(const RoutingStepResult& row, bool hydrograph, bool firstRow) {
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
    std::string maxima = PadRight("Maximum Summary:", 28);
    if (hydrograph) {
        maxima += CenteredNumber(10, 2, summary.MaxStreamInflow, 10);
    }
    maxima += CenteredNumber(10, 2, summary.MaxBridgeDischarge, 10) +
              CenteredNumber(10, 2, summary.MaxWeirDischarge, 10) +
              CenteredNumber(10, 3, summary.MaxBridgeVelocity, 10);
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
