/*
 * Turns scour results into the fixed-width text of the report: headings, one line per step and the
 * closing summary. LayoutOf is the shared source of the widths that depend on the layout, and the
 * hydrograph flag selects them, so headings, rows and summary of one run must be given the same
 * flag. Nothing is computed here beyond formatting; the values arrive finished from the run.
 */
#include "scour/scour_report.h"

#include "common/number_format.h"
#include "common/text_fields.h"
#include "engine/report_header.h"

namespace brenvale {

namespace {

// The widths that differ between the constant-discharge layout and the hydrograph layout.
struct ScourLayout {
    int time;     // column 1
    int invert;   // column 4
    int scour;    // columns 10 to 12
    int area;     // column 16
    int summary;  // "Maximum Summary:" (columns 1 to 5)
    int final;    // the final invert's field in the summary
};

ScourLayout LayoutOf(bool hydrograph) {
    if (hydrograph) {
        // The last two widths are derived from the columns. Columns 1 to 5 take 8 + 10 + 10 + 10 +
        // 7 = 45, which places the largest discharge under column 6. A change to a column width
        // therefore needs a matching change to these sums.
        return {8, 10, 10, 10, 45, 98};
    }
    // The same sum for this layout is 6 + 10 + 10 + 8 + 7 = 41.
    return {6, 8, 7, 7, 41, 80};
}

}  // namespace

std::vector<ColumnHeading> ScourColumnHeadings(UnitSystem units, bool hydrograph) {
    const UnitLabels unit = LabelsFor(units);
    const ScourLayout w = LayoutOf(hydrograph);
    const std::string length = "(" + unit.Length + ")";
    const std::string discharge = "av.(" + unit.Discharge + ")";
    const std::string velocity = "(" + unit.Length + "/s)";
    return {
        {"Time", "(hrs)", w.time, true},
        {"Tide EL.", length, 10},
        {"Basin EL.", length, 10},
        {hydrograph ? "Inv EL." : " Inv EL.", length, w.invert},
        {"Y1", length, 7},
        {"Bridge Q", discharge, 10},
        {"Weir Q", discharge, 10},
        {"Bridge V", velocity, 10},
        {"Vc Soil", velocity, 10},
        {"Y2", length, w.scour},
        {hydrograph ? "Ysm" : "Ysr", length, w.scour},
        {"Ys", length, w.scour},
        {"Sel. Scour", "Lowest Ys" + length, 14},
        {"New Inv.", length, 10},
        {"Remark/", "dcr" + length, 7},
        {hydrograph ? "Area" : " Area", (hydrograph ? "(" : " (") + unit.Area + ")", w.area},
    };
}

void WriteScourHeadings(UnitSystem units, bool hydrograph, ReportWriter& out) {
    WriteColumnHeadings(ScourColumnHeadings(units, hydrograph), out);
}

std::string ScourRowText(const ScourStepResult& row, bool hydrograph) {
    const ScourLayout w = LayoutOf(hydrograph);
    const BridgeFlowResult& flow = row.Bridge.Flow;
    // The fields are joined without separators, in the order of the headings. A number may be
    // formatted narrower than its field: the selected scour is made 10 wide and centred in 14.
    return PadRight(FormatNumber(w.time, 2, row.Time), w.time) +
           CenteredNumber(10, 3, row.TideElevation, 10) +
           CenteredNumber(10, 3, row.BasinElevation, 10) +
           CenteredNumber(w.invert, 3, row.Invert, w.invert) +
           CenteredNumber(7, 2, row.Bridge.Y1, 7) + CenteredNumber(10, 2, flow.Discharge, 10) +
           CenteredNumber(10, 2, row.WeirDischarge, 10) + CenteredNumber(10, 2, flow.Velocity, 10) +
           CenteredNumber(10, 2, row.Bridge.Vc, 10) +
           CenteredNumber(w.scour, 2, row.Bridge.Y2, w.scour) +
           CenteredNumber(w.scour, 2, row.RateLimitedScour, w.scour) +
           CenteredNumber(w.scour, 2, row.Bridge.Ys, w.scour) +
           CenteredNumber(10, 2, row.SelectedScour, 14) + CenteredNumber(10, 2, row.NewInvert, 10) +
           CenterText(Remark(flow.Critical, flow.CriticalDepth, row.Converged), 8) +
           CenteredNumber(w.area, 2, flow.FlowArea, w.area);
}

void WriteScourSummary(const ScourSummary& summary, UnitSystem units, bool hydrograph,
                       ReportWriter& out) {
    const ScourLayout w = LayoutOf(hydrograph);
    const bool english = units == UnitSystem::English;
    // The velocity is centred in 30, the width of columns 7 to 9, so it stands under column 8. The
    // final invert is centred under column 14 likewise: columns 10 to 13 and half of column 14
    // take 30 + 14 + 5 = 49, half of 98, or 21 + 14 + 5 = 40, half of 80.
    out.ResultRow(PadRight("Maximum Summary:", w.summary) +
                  CenteredNumber(10, 2, summary.MaxBridgeDischarge, 10) +
                  CenteredNumber(10, 3, summary.MaxBridgeVelocity, 30) +
                  CenteredNumber(10, 2, summary.FinalInvert, w.final));
    out.ResultRow((english ? "Maximum total outflow discharge (cfs): "
                           : "Maximum total outflow discharge (cms): ") +
                  FormatNumber(10, 2, summary.MaxTotalOutflow));
    // RunScour sets this value from the lowest invert before it calls here; AddToSummary does not.
    out.ResultRow((english ? "Maximum Scour (ft): " : "Maximum Scour (m): ") +
                  FormatNumber(10, 2, summary.MaximumScour));
    out.Line("");
    out.Line(
        "The following description of the program output columns is provided to clarify their "
        "meaning and the computations used in determining their printed output values.");
    out.Line("");
    for (const std::string& line : ScourColumnDescriptions()) {
        out.Line(line);
    }
    out.Line("");
    out.Line(
        "Please note that the maximum (lowest) scour elevation which occurs during the tidal "
        "flow event under consideration is printed out at the bottom of the output columns");
}

}  // namespace brenvale
