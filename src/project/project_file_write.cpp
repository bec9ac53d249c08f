/*
 * Turns a Project into the text of its project file and writes that file. ProjectFileText first
 * refuses commas in the scour fields, then lays out fixed lines in a fixed order: title, units,
 * run texts, coefficients, scour line, flow option and table counts, followed by the table rows,
 * the tide section and the keyed sections. The texts come from project.Inputs as typed, while the
 * units, the flow option and the row counts come from project.Data, so both halves must describe
 * the same state.
 */
#include <string>

#include "common/error.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "project/project_file.h"

namespace brenvale {

namespace {

const char* const LineEnd = "\r\n";
const char* const EmptyToken = "Empty";

// Keeps a blank field visible as a token; text that is not blank comes back as typed, with its own
// spaces.
std::string TextOrEmptyToken(const std::string& text) {
    return IsBlank(text) ? std::string(EmptyToken) : text;
}

std::string TextOrNothing(const std::string& text) {
    return IsBlank(text) ? std::string() : text;
}

// The scour line separates its fields by commas and has no quoting: a comma typed into one
// of its fields would shift the fields when the file is read back.
void RefuseCommas(const ProjectInputs& inputs) {
    const struct {
        const std::string* text;
        InputField field;
    } fields[] = {{&inputs.D50Size, InputField::D50Size},
                  {&inputs.ChannelWidth, InputField::ChannelWidth},
                  {&inputs.VcSoil, InputField::VcSoil},
                  {&inputs.ScourRate, InputField::ScourRate}};
    // Both D50Size and VcSoil are checked, although ScourLine writes just one of them, so a comma
    // in the unused field also stops the save.
    for (const auto& field : fields) {
        if (field.text->find(',') != std::string::npos) {
            RaiseMessage("Input Error: " + InputFieldName(field.field));
        }
    }
}

// OverrideVc decides which of D50Size and VcSoil is kept; the other becomes the token. With it on,
// width 100, VcSoil 2.5 and a blank rate give "Empty,100,true,2.5,Empty"; with it off, D50Size
// 0.5, a blank width and rate 3 give "0.5,Empty,false,Empty,3".
std::string ScourLine(const ProjectInputs& inputs) {
    const bool on = inputs.OverrideVc;
    return (on ? std::string(EmptyToken) : TextOrNothing(inputs.D50Size)) + "," +
           TextOrEmptyToken(inputs.ChannelWidth) + "," + (on ? "true" : "false") + "," +
           (on ? TextOrNothing(inputs.VcSoil) : std::string(EmptyToken)) + "," +
           TextOrEmptyToken(inputs.ScourRate);
}

// The number of rows comes from the converted table, the texts from the typed rows, so rows must
// hold at least table.Count entries.
void AppendRows(std::string& text, const std::vector<GridRow>& rows, const TableData& table) {
    for (int i = 0; i < table.Count; ++i) {
        text += rows[i].Col1 + " " + rows[i].Col2 + LineEnd;
    }
}

// A pier's texts, or a line end typed into one of them, which its line cannot carry.
KeyedSection PierSection(const PierInputs& pier) {
    KeyedSection section{PierSectionName, {}};
    for (const PierKey& key : PierKeys()) {
        const std::string& text = pier.*key.text;
        if (!FitsKeyedLine(text)) {
            RaiseMessage("Input Error: pier " + pier.Name + " " + key.field);
        }
        section.Add(key.name, text);
    }
    return section;
}

// The sections of other inputs first, as they were read, then the scour option and the piers.
std::vector<KeyedSection> SectionsOf(const ProjectInputs& inputs) {
    // Works on a copy, so saving leaves the project's own list of other sections as it was.
    std::vector<KeyedSection> sections = inputs.OtherSections;
    if (inputs.ScourBothDirections) {
        KeyedSection scour{ScourSectionName, {}};
        scour.Add(BothDirectionsKey, "on");
        sections.push_back(scour);
    }
    for (const PierInputs& pier : inputs.Piers) {
        sections.push_back(PierSection(pier));
    }
    return sections;
}

}  // namespace

// The one list of pier keys behind both PierSection and ScourSectionLines: an entry added here
// reaches both, and the order here is the order of the lines.
const std::vector<PierKey>& PierKeys() {
    static const std::vector<PierKey> keys = {
        {"Name", &PierInputs::Name, "name"},        {"Width", &PierInputs::Width, "width"},
        {"Length", &PierInputs::Length, "length"},  {"Shape", &PierInputs::Shape, "shape"},
        {"Angle", &PierInputs::Angle, "angle"},     {"Count", &PierInputs::Count, "count"},
        {"Bed", &PierInputs::Bed, "bed condition"},
    };
    return keys;
}

// Unlike SectionsOf, gives plain lines, puts the option without a section header and leaves out
// OtherSections.
std::vector<std::string> ScourSectionLines(const ProjectInputs& inputs) {
    std::vector<std::string> lines;
    if (inputs.ScourBothDirections) {
        lines.push_back(std::string(BothDirectionsKey) + "=on");
    }
    for (const PierInputs& pier : inputs.Piers) {
        lines.push_back(std::string("[") + PierSectionName + "]");
        for (const PierKey& key : PierKeys()) {
            lines.push_back(std::string(key.name) + "=" + pier.*key.text);
        }
    }
    return lines;
}

std::string ProjectFileText(const Project& project) {
    const ProjectInputs& inputs = project.Inputs;
    const ProjectData& data = project.Data;
    RefuseCommas(inputs);
    std::string text;
    const auto line = [&text](const std::string& content) { text += content + LineEnd; };
    line(inputs.ProjectTitle);
    line(data.Units == UnitSystem::English ? "1" : "2");
    for (const std::string* field :
         {&inputs.StartTime, &inputs.EndTime, &inputs.TimeStep, &inputs.StartHeadwater,
          &inputs.TideAmplitude, &inputs.TideMeanElevation, &inputs.TidePeriod,
          &inputs.TidePeakTime, &inputs.ConstantDischarge}) {
        line(*field);
    }
    line(inputs.WeirCoefficient + " " + inputs.DischargeCoefficient);
    line(ScourLine(inputs));
    line(data.FlowOption == StreamFlowOption::ConstantDischarge ? "1" : "2");
    // These counts tell a reader where one table ends and the next begins, as the rows carry no
    // marks: "3 0 5 2" means three rows, none, five, then two. AppendRows must therefore follow in
    // this same order.
    line(std::to_string(data.StreamHydrograph.Count) + " " + std::to_string(data.BasinTable.Count) +
         " " + std::to_string(data.BridgeAreaTable.Count) + " " +
         std::to_string(data.RoadwayProfile.Count));
    AppendRows(text, inputs.StreamHydrograph, data.StreamHydrograph);
    AppendRows(text, inputs.BasinTable, data.BasinTable);
    AppendRows(text, inputs.BridgeAreaTable, data.BridgeAreaTable);
    AppendRows(text, inputs.RoadwayProfile, data.RoadwayProfile);
    // The tide inputs follow the tables, where a reader of the tables alone stops.
    for (const std::string& tideLine : TideSectionLines(inputs.Tide)) {
        line(tideLine);
    }
    text += KeyedSectionsText(SectionsOf(inputs), LineEnd);
    return text;
}

void WriteProjectFile(const std::string& fileName, const Project& project) {
    // The whole text is built before the write starts, so an input error raised on the way leaves
    // the file untouched.
    WriteFileSafely(fileName, ProjectFileText(project));
}

}  // namespace brenvale
