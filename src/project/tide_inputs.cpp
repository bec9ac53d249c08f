/*
 * Carries the tide inputs between their typed texts, the "[Tide]" section of the project file and
 * the numbers a run uses. TideSectionLines and ReadTideSection are the two directions of the file
 * form, and both go by TextKeys. CollectTideInputs converts the texts into a BaySide, and
 * AttachTideStation later adds the station's predictor to it, so it must come second. IsCosineOnly
 * decides for both writing and converting whether there is anything beyond the cosine.
 */
#include "project/tide_inputs.h"

#include <cmath>

#include "common/error.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_tools.h"
#include "common/words.h"
#include "project/project_data.h"
#include "tide/bay_side.h"
#include "tide/sea_level.h"
#include "tide/station_search.h"

namespace brenvale {

namespace {

// The yardstick for what counts as changed. A text equal to its default is not written, so
// changing a default in TideInputs also changes what existing files without that key mean.
const TideInputs Defaults;

// The texts of the section, by key, in the order they are written.
struct TextKey {
    const char* key;
    std::string TideInputs::*text;
};
// Writing, reading and IsCosineOnly all loop over this table, so a new text needs just one entry
// here. Renaming a key makes ReadTideSection refuse files that hold the former name.
const TextKey TextKeys[] = {
    {"Station", &TideInputs::Station},
    {"StationStart", &TideInputs::StationStart},
    {"Datum", &TideInputs::Datum},
    {"DatumOffset", &TideInputs::DatumOffset},
    {"SeaLevel", &TideInputs::SeaLevel},
    {"SeaLevelValue", &TideInputs::SeaLevelValue},
    {"SeaLevelCurve", &TideInputs::SeaLevelCurve},
    {"SeaLevelRate", &TideInputs::SeaLevelRate},
    {"SeaLevelFrom", &TideInputs::SeaLevelFrom},
    {"SeaLevelTo", &TideInputs::SeaLevelTo},
    {"Shift", &TideInputs::Shift},
};

double ConvertTide(const std::string& text, const char* name) {
    const auto value = TryParseDouble(text);
    if (!value) {
        RaiseMessage(std::string("Input Error: ") + name);
    }
    return *value;
}

// The rows a tide table holds: those before the first blank time.
std::size_t TideRows(const std::vector<GridRow>& rows) {
    // Rows after a gap are ignored: with times 0, 1, blank, 3 the result is 2.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (IsBlank(rows[i].Col1)) {
            return i;
        }
    }
    return rows.size();
}

// Checks just the texts that the chosen mode uses, so a leftover bad rate does no harm while the
// mode is "typed". The typed change is returned as it stands; metric matters to the curve alone.
double SeaLevelChangeOf(const TideInputs& tide, bool metric) {
    if (tide.SeaLevel.empty()) {
        return 0;
    }
    if (tide.SeaLevel == "typed") {
        return ConvertTide(tide.SeaLevelValue, "Sea-level change");
    }
    if (tide.SeaLevel != "usace") {
        RaiseMessage("Input Error: Sea-level change");
    }
    const std::string& curve = tide.SeaLevelCurve;
    // Tested before ParseSeaLevelCurve, so that a wrong name raises this message.
    if (curve != "low" && curve != "intermediate" && curve != "high") {
        RaiseMessage("Input Error: Sea-level curve");
    }
    const double rate = ConvertTide(tide.SeaLevelRate, "Sea-level rate");
    const double from = ConvertTide(tide.SeaLevelFrom, "Sea-level base year");
    const double to = ConvertTide(tide.SeaLevelTo, "Sea-level target year");
    return SeaLevelChange(ParseSeaLevelCurve(curve), rate, from, to, metric);
}

}  // namespace

bool IsCosineOnly(const TideInputs& tide) {
    // Table rows count even while UseTable is off, so that a typed but unused table is still
    // saved.
    if (tide.UseTable || TideRows(tide.Table) > 0) {
        return false;
    }
    for (const TextKey& key : TextKeys) {
        if (tide.*key.text != Defaults.*key.text) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> TideSectionLines(const TideInputs& tide) {
    if (IsCosineOnly(tide)) {
        return {};
    }
    std::vector<std::string> lines{"[Tide]"};
    if (tide.UseTable) {
        lines.push_back("UseTable=1");
    }
    const std::size_t rows = TideRows(tide.Table);
    if (rows > 0) {
        lines.push_back("TableRows=" + std::to_string(rows));
        for (std::size_t i = 0; i < rows; ++i) {
            lines.push_back(tide.Table[i].Col1 + " " + tide.Table[i].Col2);
        }
    }
    for (const TextKey& key : TextKeys) {
        // A text cleared by the user differs from a default such as "0" and is written as
        // "Shift=", which the reader turns back into an empty text.
        if (tide.*key.text != Defaults.*key.text) {
            lines.push_back(std::string(key.key) + "=" + tide.*key.text);
        }
    }
    lines.push_back("[End]");
    return lines;
}

// The line at first is the "[Tide]" line itself, so reading starts one below it.
void ReadTideSection(const std::vector<std::string>& lines, std::size_t first, TideInputs& tide,
                     const std::string& fileName) {
    // Starts from the defaults, because the section leaves out whatever equals them.
    tide = TideInputs{};
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "[End]") {
            return;
        }
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals);
        // Splits at the first equals sign, so a value may contain more of them. A line without one
        // gives an empty value and ends up as an unknown option below.
        const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
        if (key == "UseTable" && equals != std::string::npos) {
            tide.UseTable = value == "1";
            continue;
        }
        if (key == "TableRows" && equals != std::string::npos) {
            const int count = ParseInteger(value);
            if (count < 0 || count > TideTableCapacity) {
                RaiseMessage("Too many rows for the tide table: " + value + " (at most " +
                             std::to_string(TideTableCapacity) + ")");
            }
            // Has to come before the loop, which takes lines[++i] without a bound test. With 20
            // lines and this one at index 5, 14 lines are left for rows.
            CheckRowsPresent(fileName, "tide", lines.size() - i - 1, count, lines.size());
            tide.Table.clear();
            for (int r = 0; r < count; ++r) {
                const std::string& row = lines[++i];
                tide.Table.push_back(GridRow{NthWord(row, 1), NthWord(row, 2)});
            }
            continue;
        }
        bool known = false;
        for (const TextKey& textKey : TextKeys) {
            if (key == textKey.key && equals != std::string::npos) {
                tide.*textKey.text = value;
                known = true;
            }
        }
        if (!known) {
            RaiseMessage("Unknown tide option \"" + key + "\" in line " + std::to_string(i + 1) +
                         " of \"" + fileName + "\": the file was written by a later version");
        }
    }
    RaiseMessage("The tide section of \"" + fileName + "\" has no [End] line");
}

// Needs the units and the four cosine numbers in data converted beforehand, as it copies them from
// there. data.Tide is set at the very end, so it does not point to a half-filled BaySide when a
// text is refused.
void CollectTideInputs(const TideInputs& tide, ProjectData& data) {
    data.TideSection = TideSectionLines(tide);
    if (IsCosineOnly(tide)) {
        data.Tide = nullptr;
        return;
    }
    auto side = std::make_shared<BaySide>();
    side->Cosine = {data.TideAmplitude, data.TideMeanElevation, data.TidePeriod, data.TidePeakTime};
    side->UseTable = tide.UseTable;
    const std::size_t rows = TideRows(tide.Table);
    // The table's numbers must be valid even when UseTable is off.
    for (std::size_t i = 0; i < rows; ++i) {
        const auto hours = TryParseDouble(tide.Table[i].Col1);
        const auto level = TryParseDouble(tide.Table[i].Col2);
        if (!hours || !level) {
            RaiseMessage("Input Error: Tide table row " + std::to_string(i + 1));
        }
        side->Table.push_back({*hours, *level});
    }
    // Without a station its start, datum and offset are not looked at, so they may hold anything.
    if (!IsBlank(tide.Station)) {
        StationTide station;
        const auto start = TryParseIsoTime(tide.StationStart);
        if (!start) {
            RaiseMessage("Input Error: Tide time 0");
        }
        station.Start = *start;
        if (tide.Datum != "MLLW" && tide.Datum != "MSL") {
            RaiseMessage("Input Error: Tide datum");
        }
        station.OffsetToProject = ConvertTide(tide.DatumOffset, "Station datum offset");
        station.Metric = data.Units == UnitSystem::Metric;
        side->Station = station;
    }
    side->SeaLevelChange = SeaLevelChangeOf(tide, data.Units == UnitSystem::Metric);
    side->Shift = ConvertTide(tide.Shift, "Tide shift");
    data.Tide = side;
}

void AttachTideStation(const TideInputs& tide, ProjectData& data) {
    if (!data.Tide || !data.Tide->Station) {
        return;
    }
    // Fills a copy and then swaps the pointer: whoever still holds the former BaySide sees no
    // change, and a failed lookup leaves data.Tide as it was.
    auto side = std::make_shared<BaySide>(*data.Tide);
    try {
        side->Station->Predictor = SharedPredictor(Trim(tide.Station), ParseTideDatum(tide.Datum));
    } catch (const BrenvaleError& e) {
        RaiseMessage(std::string("Input Error: Tide station: ") + e.what());
    }
    data.Tide = side;
}

}  // namespace brenvale
