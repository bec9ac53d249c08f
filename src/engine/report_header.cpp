/*
 * Produces the fixed text of a report: the banner and echoed inputs that open it, the note and
 * column headings that precede the results, and the small text pieces used in result rows. The
 * echo prints strings from ProjectInputs, while ProjectData decides which sections appear, which
 * unit labels they carry and how many table rows are read. Output goes through the ReportWriter
 * line by line, so the call order is the page layout, and blank lines count towards a page too.
 */
#include "engine/report_header.h"

#include "common/number_format.h"
#include "common/text_fields.h"
#include "engine/tide_echo.h"

namespace brenvale {

const std::string VersionText = "Version 2 Build 1.24.0, July, 2017";
const std::string DefaultOrganisation = "Bridge Hydraulics Engineering";

// Any value other than English yields the metric labels, so a further unit system would print as
// metric until it gets its own branch.
UnitLabels LabelsFor(UnitSystem units) {
    if (units == UnitSystem::English) {
        return {"ft", "cfs", "sf"};
    }
    return {"m", "cms", "sm"};
}

namespace {

// Uses the same widths as the rows of EchoTable (10, 15, secondWidth), so both must change
// together or the headings drift off their columns.
std::string TableHeading(const std::string& first, const std::string& second, int secondWidth) {
    return PadRight("Data#", 10) + CenterText(first, 15) + CenterText(second, secondWidth);
}

// An echoed input table: its heading (repeated after page breaks) and rows 1..count.
void EchoTable(const std::vector<GridRow>& rows, const TableData& table, const std::string& heading,
               int secondWidth, ReportWriter& out) {
    // The heading must be registered before the rows, because TableRow repeats whichever first
    // heading was kept last when a page fills. An empty table still prints its heading.
    out.Heading1(heading);
    // The count comes from TableData but the text from the typed rows, so rows must hold at least
    // Count entries, in the same order.
    for (int i = 0; i < table.Count; ++i) {
        out.TableRow(PadRight(std::to_string(i + 1), 10) + CenterText(rows[i].Col1, 15) +
                     CenterText(rows[i].Col2, secondWidth));
    }
}

void EchoScourFields(const ProjectInputs& inputs, const ProjectData& data, ReportWriter& out) {
    const bool english = data.Units == UnitSystem::English;
    out.Line((english ? "D50 Size (ft/m): " : "D50 Size (m/m): ") + inputs.D50Size);
    out.Line((english ? "Channel Width (ft/m) " : "Channel Width (m/m) ") + inputs.ChannelWidth);
    out.Line((english ? "Rate of Scour (ft/hr): " : "Rate of Scour (m/hr): ") + inputs.ScourRate);
    if (data.OverrideVc) {
        out.Line("Override option selected for - Vc Soil (fps/cms):  " + inputs.VcSoil);
    }
    if (data.ScourBothDirections) {
        out.Line(
            "Contraction scour in both flow directions: flood rows scour by the magnitude "
            "of their velocity");
    }
}

void EchoStreamFlow(const ProjectInputs& inputs, const ProjectData& data, const UnitLabels& unit,
                    ReportWriter& out) {
    if (data.FlowOption == StreamFlowOption::GivenHydrograph) {
        out.Line("Stream flow is given hydrograph");
        out.Line("");
        out.Line("Hydrograph Data: ");
        // The width 25 goes to both the heading and the rows; with 10 and 15 before it, each line
        // is laid out on 50 characters.
        EchoTable(inputs.StreamHydrograph, data.StreamHydrograph,
                  TableHeading("Time (hr)", "Discharge (" + unit.Discharge + ")", 25), 25, out);
    } else {
        out.Line("Stream flow is of constant discharge");
        out.Line("Constant flow discharge (" + unit.Discharge + "): " + inputs.ConstantDischarge);
    }
}

void EchoRoadway(const ProjectInputs& inputs, const ProjectData& data, const UnitLabels& unit,
                 ReportWriter& out) {
    // Two rows still carry weir flow, but only three or more are echoed.
    if (data.RoadwayProfile.Count < 3) {
        out.Line("No Roadway Data Were Specified");
        out.Line("");
        // Both ways out end with one blank line, so the caller adds none before the results title.
        return;
    }
    out.Line("Roadway Data: ");
    out.Line("Weir Flow Coefficient For Overtopping Flow: " + inputs.WeirCoefficient);
    out.Line("Roadway Profile: ");
    EchoTable(inputs.RoadwayProfile, data.RoadwayProfile,
              TableHeading("Station (" + unit.Length + ")", "Elevation (" + unit.Length + ")", 15),
              15, out);
    out.Line("");
}

}  // namespace

void WriteReportHeader(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                       ReportKind kind, ReportWriter& out) {
    const UnitLabels unit = LabelsFor(data.Units);
    const std::string stars(60, '*');
    out.Line(stars);
    out.Line(StarBanner(60, info.Organisation));
    out.Line(StarBanner(
        60, kind == ReportKind::Scour ? "Brenvale2 Scour Program" : "Brenvale2 Program"));
    out.Line(StarBanner(60, "Tidal Flow Through A Contracted Bridge Opening"));
    out.Line(StarBanner(60, VersionText));
    out.Line(stars);
    out.Line("");
    out.Line("Project:" + inputs.ProjectTitle);
    out.Line("");
    out.Line("Time stamp: " + info.TimeStamp);
    out.Line("");
    out.Line("Input Data: ");
    out.Line("");
    out.Line(std::string("Unit: ") +
             (data.Units == UnitSystem::English ? "English Units" : "Metric SI Units"));
    out.Line("Analysis starting time (hr.): " + inputs.StartTime);
    out.Line("Analysis ending time (hr.): " + inputs.EndTime);
    out.Line("Time step (hr.): " + inputs.TimeStep);
    // With the default headwater the typed elevation is left out of the echo, even if the field
    // holds text.
    if (data.UseDefaultHeadwater) {
        out.Line(
            "Use default starting bridge headwater EL. by assuming zero initial rate of storage "
            "change");
    } else {
        out.Line("Starting bridge headwater elevation (" + unit.Length +
                 "): " + inputs.StartHeadwater);
    }
    EchoTide(inputs, data, unit, out);
    if (kind == ReportKind::Scour) {
        EchoScourFields(inputs, data, out);
    }
    EchoStreamFlow(inputs, data, unit, out);
    out.Line("");
    out.Line("Upstream Tidal Basin Area rating Table: ");
    EchoTable(inputs.BasinTable, data.BasinTable,
              TableHeading("Elevation (" + unit.Length + ")", "Area (" + unit.Area + ")", 15), 15,
              out);
    out.Line("");
    out.Line("Bridge Opening Data: ");
    out.Line("Discharge Coefficient: " + inputs.DischargeCoefficient);
    out.Line("Bridge Opening Area rating Table: ");
    EchoTable(inputs.BridgeAreaTable, data.BridgeAreaTable,
              TableHeading("Elevation (" + unit.Length + ")", "Area (" + unit.Area + ")", 15), 15,
              out);
    out.Line("");
    EchoRoadway(inputs, data, unit, out);
    out.Line("Output Results: ");
    out.Line("");
}

void WriteResultNote(ReportWriter& out) {
    out.Line(
        "Note: Remark show critical depth for critical flow, with # indicates fail to converge "
        "after 100 cycles");
    out.Line("");
}

// Both heading lines are built in one pass with the same width and alignment per column, so they
// stay in step with each other.
void WriteColumnHeadings(const std::vector<ColumnHeading>& columns, ReportWriter& out) {
    std::string first;
    std::string second;
    for (const ColumnHeading& column : columns) {
        if (column.Left) {
            first += PadRight(column.First, column.Width);
            second += PadRight(column.Second, column.Width);
        } else {
            first += CenterText(column.First, column.Width);
            second += CenterText(column.Second, column.Width);
        }
    }
    // This replaces the heading kept from the last echoed table. From here on a page break at a
    // ResultRow repeats these two lines, first then second.
    out.Heading1(first);
    out.Heading2(second);
}

std::string HoursText(double time) {
    return FormatNumber(8, 2, time) + " h";
}

// The two conditions combine freely: a depth alone, a depth followed by "#", "#" alone, or an
// empty string when the flow is not critical and the row converged.
std::string Remark(bool critical, double criticalDepth, bool converged) {
    std::string remark = critical ? FormatNumber(7, 3, criticalDepth) : std::string();
    if (!converged) {
        remark += "#";
    }
    return remark;
}

}  // namespace brenvale
