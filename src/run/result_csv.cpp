/*
 * Turns the rows of a routing or scour run into CSV lines or plain numbers, and names their
 * columns. ResultCsvColumns takes the names from the report's headings, while the line and Append
 * functions list the row's values themselves. The column order is thus repeated by hand in each,
 * and a column added or moved in one place must follow in the others. CsvField and CsvLine do the
 * quoting for the text lines, those of the Monte Carlo summary included.
 */
#include "run/result_csv.h"

#include <limits>

#include "common/number_format.h"
#include "common/text_tools.h"
#include "engine/routing_report.h"
#include "scour/scour_report.h"

namespace brenvale {

namespace {

// Compared with a heading's whole first line, before any trimming. If the report's heading no
// longer matched, the header would have one name where the lines have two fields.
const char* const RemarkHeading = "Remark/";

// The remark's two fields.
void AddRemark(const BridgeFlowResult& flow, bool converged, std::vector<std::string>& fields) {
    // The empty field still takes its place, so the columns after it do not shift.
    fields.push_back(flow.Critical ? ShortestNumber(flow.CriticalDepth) : "");
    fields.push_back(converged ? "1" : "0");
}

// The same as numbers: no critical depth is NaN.
void AddRemarkValues(const BridgeFlowResult& flow, bool converged, std::vector<double>& values) {
    // NaN holds the place of the empty field and cannot be mistaken for a depth of 0.
    values.push_back(flow.Critical ? flow.CriticalDepth : std::numeric_limits<double>::quiet_NaN());
    values.push_back(converged ? 1 : 0);
}

}  // namespace

std::vector<std::string> ResultCsvColumns(const ProjectData& data) {
    const bool hydrograph = data.FlowOption == StreamFlowOption::GivenHydrograph;
    const std::vector<ColumnHeading> columns = data.ScourMode
                                                   ? ScourColumnHeadings(data.Units, hydrograph)
                                                   : RoutingColumnHeadings(data.Units, hydrograph);
    std::vector<std::string> names;
    for (const ColumnHeading& column : columns) {
        if (column.First == RemarkHeading) {
            // These two names stand for the two fields of AddRemark, in the same order.
            names.push_back("Critical depth");
            names.push_back("Converged");
        } else {
            names.push_back(Trim(column.First) + " " + Trim(column.Second));
        }
    }
    if (data.ScourMode) {
        // The pier columns come last, in the order of data.Piers; the scour rows likewise end with
        // the values of row.Piers.
        for (const PierType& pier : data.Piers) {
            names.push_back("pier_scour_" + pier.Name);
        }
    }
    return names;
}

std::string ResultCsvHeader(const ProjectData& data) {
    return CsvLine(ResultCsvColumns(data));
}

// hydrograph must agree with the flow option ResultCsvColumns looks at, or each field after the
// basin elevation is off by one column.
std::string RoutingCsvLine(const RoutingStepResult& row, bool hydrograph) {
    std::vector<std::string> fields = {ShortestNumber(row.Time), ShortestNumber(row.TideElevation),
                                       ShortestNumber(row.BasinElevation)};
    if (hydrograph) {
        fields.push_back(ShortestNumber(row.StreamInflow));
    }
    for (double value : {row.Bridge.Discharge, row.WeirDischarge, row.Bridge.Velocity,
                         row.BasinArea, row.Bridge.FlowArea}) {
        fields.push_back(ShortestNumber(value));
    }
    AddRemark(row.Bridge, row.Converged, fields);
    return CsvLine(fields);
}

std::string ScourCsvLine(const ScourStepResult& row) {
    const BridgeFlowResult& flow = row.Bridge.Flow;
    std::vector<std::string> fields;
    for (double value :
         {row.Time, row.TideElevation, row.BasinElevation, row.Invert, row.Bridge.Y1,
          flow.Discharge, row.WeirDischarge, flow.Velocity, row.Bridge.Vc, row.Bridge.Y2,
          row.RateLimitedScour, row.Bridge.Ys, row.SelectedScour, row.NewInvert}) {
        fields.push_back(ShortestNumber(value));
    }
    AddRemark(flow, row.Converged, fields);
    // In a scour row the flow area comes after the remark; in a routing row it comes before.
    fields.push_back(ShortestNumber(flow.FlowArea));
    for (const PierScourResult& pier : row.Piers) {
        fields.push_back(ShortestNumber(pier.Scour));
    }
    return CsvLine(fields);
}

// The fields of RoutingCsvLine and ScourCsvLine, in their order.
void AppendRoutingCsvValues(const RoutingStepResult& row, bool hydrograph,
                            std::vector<double>& values) {
    // values is not cleared, so a caller can gather several rows in one vector.
    values.insert(values.end(), {row.Time, row.TideElevation, row.BasinElevation});
    if (hydrograph) {
        values.push_back(row.StreamInflow);
    }
    values.insert(values.end(), {row.Bridge.Discharge, row.WeirDischarge, row.Bridge.Velocity,
                                 row.BasinArea, row.Bridge.FlowArea});
    AddRemarkValues(row.Bridge, row.Converged, values);
}

// Has to follow ScourCsvLine value for value, with the remark between the new invert and the flow
// area.
void AppendScourCsvValues(const ScourStepResult& row, std::vector<double>& values) {
    const BridgeFlowResult& flow = row.Bridge.Flow;
    values.insert(values.end(),
                  {row.Time, row.TideElevation, row.BasinElevation, row.Invert, row.Bridge.Y1,
                   flow.Discharge, row.WeirDischarge, flow.Velocity, row.Bridge.Vc, row.Bridge.Y2,
                   row.RateLimitedScour, row.Bridge.Ys, row.SelectedScour, row.NewInvert});
    AddRemarkValues(flow, row.Converged, values);
    values.push_back(flow.FlowArea);
    for (const PierScourResult& pier : row.Piers) {
        values.push_back(pier.Scour);
    }
}

std::string CsvField(const std::string& text) {
    // Spaces alone do not lead to quotes, and an empty text stays empty.
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        // The quote just copied gets its twin: a"b becomes "a""b", which ReadCsvRecord turns back
        // into a"b.
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// Adds no line end. No fields and a single empty field both give an empty text.
std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += CsvField(fields[i]);
    }
    return line;
}

}  // namespace brenvale
