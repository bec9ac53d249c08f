#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/line_reader.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_tools.h"
#include "common/words.h"
#include "project/collect_inputs.h"
#include "project/project_file.h"

namespace brenvale {

namespace {

int IntegerToken(const std::vector<std::string>& tokens, size_t index) {
    return ParseInteger(index < tokens.size() ? tokens[index] : std::string());
}

std::vector<std::string> SplitAtCommas(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

std::string BlankWhenEmptyToken(const std::string& field) {
    return field == "Empty" ? std::string() : field;
}

void ReadScourLine(const std::string& line, ProjectInputs& inputs) {
    const std::vector<std::string> fields = SplitAtCommas(line);
    if (fields.size() < 5) {
        RaiseMessage("The scour line needs 5 fields separated by commas: " + MessageExcerpt(line));
    }
    const bool overrideVc = fields[2] == "true";
    inputs.D50Size = overrideVc ? std::string() : fields[0];
    inputs.ChannelWidth = BlankWhenEmptyToken(fields[1]);
    inputs.OverrideVc = overrideVc;
    inputs.VcSoil = BlankWhenEmptyToken(fields[3]);
    inputs.ScourRate = fields[4] == "Empty" ? std::string("2.0") : fields[4];
}

struct TableSlot {
    const char* name;
    std::vector<GridRow>* rows;
    TableData* table;
};

// The file's rows go into the grid rows as they stand; the table counts them as collection
// will, so a blank row cuts the table there. A file that ends before the rows its count
// announces is refused: taking the rows it has would lose the others at the next save.
void ReadRows(LineReader& reader, const TableSlot& slot, const std::string& fileName) {
    const int lines = slot.table->Count;
    const size_t remaining = reader.Remaining();
    CheckRowsPresent(fileName, slot.name, remaining, lines);
    for (int i = 0; i < lines; ++i) {
        const std::string line = reader.Next();
        (*slot.rows)[i] = GridRow{NthWord(line, 1), NthWord(line, 2)};
        slot.table->Col1[i] = NthWordAsNumber(line, 1);
        slot.table->Col2[i] = NthWordAsNumber(line, 2);
    }
    slot.table->Count = CountedRows(*slot.rows, lines);
}

// A code that is neither of its two values: "NAME, line N: WHAT C is neither 1 (ONE) nor 2
// (TWO)".
int CheckedCode(int code, const std::string& fileName, const LineReader& reader, const char* what,
                const char* one, const char* two) {
    if (code != 1 && code != 2) {
        RaiseMessage(fileName + ", line " + std::to_string(reader.LineNumber()) + ": " + what +
                     " " + std::to_string(code) + " is neither 1 (" + one + ") nor 2 (" + two +
                     ")");
    }
    return code;
}

// The inputs stored after the tables, read to the file's end; sections this program does not
// know are kept. A section without its end was cut short: taking what there is of it would
// lose the rest at the next save.
void ReadSections(LineReader& reader, ProjectInputs& inputs, const std::string& fileName) {
    inputs.Piers.clear();
    inputs.ScourBothDirections = false;
    inputs.OtherSections.clear();
    KeyedSectionParser parser;
    while (!reader.AtEnd()) {
        parser.Add(reader.Next());
    }
    if (parser.Inside) {
        RaiseMessage("The " + MessageExcerpt(parser.Sections.back().Name) + " section of \"" +
                     fileName + "\" has no [End] line");
    }
    for (KeyedSection& section : parser.Sections) {
        if (section.Name == ScourSectionName) {
            inputs.ScourBothDirections = section.Value(BothDirectionsKey) == "on";
        } else if (section.Name == PierSectionName) {
            PierInputs pier;
            for (const PierKey& key : PierKeys()) {
                pier.*key.text = section.Value(key.name, pier.*key.text);
            }
            inputs.Piers.push_back(pier);
        } else {
            inputs.OtherSections.push_back(std::move(section));
        }
    }
}

// Line 2 of every project is its unit code: a file whose line 2 is no whole number (a picture,
// a text) is not a project at all.
int UnitCode(LineReader& reader, const std::string& fileName) {
    const std::vector<std::string> words = BlankSeparatedWords(reader.Next());
    const std::optional<int> code = words.empty() ? std::nullopt : TryParseInteger(words[0]);
    if (!code) {
        RaiseMessage(fileName + ", line 2: not a project file (a project's line 2 is its unit " +
                     "code, 1 for English or 2 for Metric units)");
    }
    return CheckedCode(*code, fileName, reader, "the unit code", "English", "Metric");
}

// Every project goes on to its row counts: a file that ends before them was cut short (past
// its end the lines would read as empty fields).
void CheckNotEnded(const LineReader& reader, const std::string& fileName) {
    if (reader.AtEnd()) {
        RaiseMessage("Unexpected end of file \"" + fileName + "\" after line " +
                     std::to_string(reader.LineNumber()) + ", before the table row counts");
    }
}

void ReadProjectLines(LineReader& reader, Project& project, const std::string& fileName) {
    ProjectInputs& inputs = project.Inputs;
    ProjectData& data = project.Data;
    inputs.ProjectTitle = reader.Next();
    const int units = UnitCode(reader, fileName);
    inputs.Units = units == 1 ? UnitSystem::English : UnitSystem::Metric;
    data.Units = inputs.Units;
    for (std::string* field :
         {&inputs.StartTime, &inputs.EndTime, &inputs.TimeStep, &inputs.StartHeadwater,
          &inputs.TideAmplitude, &inputs.TideMeanElevation, &inputs.TidePeriod,
          &inputs.TidePeakTime, &inputs.ConstantDischarge}) {
        *field = reader.Next();
    }
    const std::string coefficients = reader.Next();
    inputs.WeirCoefficient = NthWord(coefficients, 1);
    if (!NthWord(coefficients, 2).empty()) {
        inputs.DischargeCoefficient = NthWord(coefficients, 2);
    }
    CheckNotEnded(reader, fileName);
    const std::string line13 = reader.Next();
    int flowOption = 0;
    if (line13.find(',') != std::string::npos) {
        ReadScourLine(line13, inputs);
        CheckNotEnded(reader, fileName);
        flowOption = IntegerToken(BlankSeparatedWords(reader.Next()), 0);
    } else {
        // An older file: no scour line, line 13 is the flow option.
        flowOption = ParseInteger(line13);
        inputs.ScourRate = "2.0";
    }
    CheckedCode(flowOption, fileName, reader, "the flow option", "constant discharge",
                "given hydrograph");
    inputs.FlowOption =
        flowOption == 1 ? StreamFlowOption::ConstantDischarge : StreamFlowOption::GivenHydrograph;
    data.FlowOption = inputs.FlowOption;

    const std::array<TableSlot, 4> slots = {{
        {"stream hydrograph", &inputs.StreamHydrograph, &data.StreamHydrograph},
        {"tidal basin", &inputs.BasinTable, &data.BasinTable},
        {"bridge opening", &inputs.BridgeAreaTable, &data.BridgeAreaTable},
        {"roadway profile", &inputs.RoadwayProfile, &data.RoadwayProfile},
    }};
    CheckNotEnded(reader, fileName);
    const std::vector<std::string> counts = BlankSeparatedWords(reader.Next());
    for (size_t t = 0; t < slots.size(); ++t) {
        const int count = IntegerToken(counts, t);
        const int capacity = slots[t].table->Capacity();
        if (count > capacity) {
            RaiseMessage("Too many rows for the " + std::string(slots[t].name) + " table: " +
                         std::to_string(count) + " (at most " + std::to_string(capacity) + ")");
        }
        slots[t].table->Count = count < 0 ? 0 : count;
        if (slots[t].rows->size() < static_cast<size_t>(capacity)) {
            slots[t].rows->resize(capacity);
        }
    }
    for (const TableSlot& slot : slots) {
        ReadRows(reader, slot, fileName);
    }
    inputs.Tide = TideInputs{};
    if (reader.NextIs("[Tide]")) {
        ReadTideSection(reader, inputs.Tide, fileName);
    }
    data.TideSection = TideSectionLines(inputs.Tide);
    ReadSections(reader, inputs, fileName);
    data.ScourSection = ScourSectionLines(inputs);
    project.Snapshot = TakeSnapshot(data);
}

}  // namespace

void ReadProjectText(const std::string& text, Project& project, const std::string& fileName) {
    LineReader reader(text);
    ReadProjectLines(reader, project, fileName);
}

void ReadProjectFile(const std::string& fileName, Project& project) {
    LineReader reader(ReadWholeFile(fileName, LargestProjectFile, "a project file"));
    ReadProjectLines(reader, project, fileName);
}

void ReadProjectFileNamingLine(const std::string& fileName, Project& project) {
    LineReader reader(ReadWholeFile(fileName, LargestProjectFile, "a project file"));
    ReadNamingLine(
        fileName, [&] { ReadProjectLines(reader, project, fileName); },
        [&] { return reader.LineNumber(); });
}

}  // namespace brenvale
