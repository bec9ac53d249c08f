/*
 * Reads tide levels from CSV text into rows of hours and level in the project's units. The first
 * line that is not blank decides the layout: CoOpsLayout recognizes the dated forms, and anything
 * else is read as plain hours and levels. Units and zone are settled from the header and the
 * options before any row is read, so a contradiction stops the read early. Rows are first
 * collected as UTC seconds or hours, then dated ones are shifted to the chosen start, which may
 * depend on the first row kept.
 */
#include "tide/tide_csv.h"

#include <algorithm>

#include "common/error.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_tools.h"

namespace brenvale {

namespace {

const char* const DaylightMessage =
    "local daylight time is not accepted (an hour repeats in autumn): download the file in GMT "
    "or LST";

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The fields of a CSV line, split at commas, quotes and blanks around each field removed.
std::vector<std::string> Fields(const std::string& line) {
    // Quotes only switch the state and are dropped, so a comma between them stays in its field:
    // "a,b",3 gives two fields. An empty line gives one empty field, so the result is never empty.
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(Trim(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(Trim(field));
    return fields;
}

// Expects a field already trimmed by Fields; a blank one has become empty by then.
bool IsGap(const std::string& field) {
    return field.empty() || field == "-";
}

// How a file's lines are read.
struct Layout {
    // The defaults describe a plain file: hours in column 0, level in column 1. A TimeColumn of -1
    // means the date column holds the time too.
    bool Dated = false;
    int DateColumn = 0;
    int TimeColumn = -1;  // the web download's separate time column
    int LevelColumn = 1;
    std::string Units;  // as the header names them, or empty
    std::string Zone;   // as the header names it, or empty
};

[[noreturn]] void RaiseLine(const std::string& fileName, std::size_t line,
                            const std::string& reason) {
    RaiseMessage(fileName + ", line " + std::to_string(line) + ": " + reason);
}

// The unit a column heading names: "Predicted (m)" -> "m", "Verified (ft)" -> "ft".
std::string HeadingUnits(const std::string& heading) {
    // The parentheses are part of the search, so that a letter m elsewhere, as in "Time (GMT)",
    // does not count as metres.
    const std::string lower = Lower(heading);
    if (lower.find("(m)") != std::string::npos || lower.find("(meters)") != std::string::npos) {
        return "m";
    }
    if (lower.find("(ft)") != std::string::npos || lower.find("(feet)") != std::string::npos) {
        return "ft";
    }
    return "";
}

// The zone a time heading names ("Time (GMT)"); raises for daylight time.
std::string HeadingZone(const std::string& heading, std::size_t line, const std::string& fileName) {
    const std::string lower = Lower(heading);
    // Must come before the test for "lst", since "Time (LST/LDT)" holds that too and would pass as
    // standard time.
    if (lower.find("ldt") != std::string::npos || lower.find("lst/") != std::string::npos ||
        lower.find("dst") != std::string::npos) {
        RaiseLine(fileName, line, DaylightMessage);
    }
    if (lower.find("gmt") != std::string::npos || lower.find("utc") != std::string::npos) {
        return "GMT";
    }
    if (lower.find("lst") != std::string::npos) {
        return "LST";
    }
    return "";
}

// The columns of a CO-OPS header whose headings start with one of the words.
std::vector<int> ColumnsNamed(const std::vector<std::string>& headings,
                              std::initializer_list<const char*> words) {
    std::vector<int> columns;
    // The words form the outer loop, so columns come out in the order of the words, not of the
    // file; LevelColumn relies on this to settle ties.
    for (const char* word : words) {
        for (std::size_t i = 0; i < headings.size(); ++i) {
            if (Lower(headings[i]).rfind(word, 0) == 0) {
                columns.push_back(static_cast<int>(i));
            }
        }
    }
    return columns;
}

// The level column: of the observed levels (verified, preliminary, water level) the one with
// the most values (the first on a tie), so that a download whose verified levels have not come
// yet reads its preliminary ones; the prediction when nothing was observed. -1 for none.
int LevelColumn(const std::vector<std::string>& headings, const std::vector<std::string>& lines,
                std::size_t first) {
    int best = -1;
    std::size_t bestCount = 0;
    for (int column : ColumnsNamed(headings, {"verified", "preliminary", "water level"})) {
        std::size_t count = 0;
        for (std::size_t i = first; i < lines.size(); ++i) {
            const std::vector<std::string> fields = Fields(lines[i]);
            const auto c = static_cast<std::size_t>(column);
            count += c < fields.size() && !IsGap(fields[c]) ? 1 : 0;
        }
        // The first candidate is taken even with no values, and a later one must have strictly
        // more. With 0 verified and 240 preliminary values the preliminary column wins; with 240
        // each the verified one does.
        if (best < 0 || count > bestCount) {
            best = column;
            bestCount = count;
        }
    }
    const std::vector<int> predicted = ColumnsNamed(headings, {"predict"});
    // Predictions step in only when no observed column has a value. Without a prediction column,
    // an observed column full of gaps is still returned, and its rows are then skipped one by one.
    if ((best < 0 || bestCount == 0) && !predicted.empty()) {
        return predicted.front();
    }
    return best;
}

std::optional<Layout> CoOpsLayout(const std::vector<std::string>& headings,
                                  const std::vector<std::string>& lines, std::size_t headingLine,
                                  const std::string& fileName) {
    if (headings.empty()) {
        return std::nullopt;
    }
    const std::string first = Lower(headings[0]);
    Layout layout;
    layout.Dated = true;
    // Two shapes are accepted: separate date and time columns, or a single "date time" column. The
    // second leaves Zone empty, so the user has to state it.
    if (first == "date" && headings.size() > 2 && Lower(headings[1]).rfind("time", 0) == 0) {
        layout.TimeColumn = 1;
        layout.Zone = HeadingZone(headings[1], headingLine + 1, fileName);
    } else if (first != "date time") {
        // No layout is not an error: ReadTideCsv goes on to read the file as a plain one.
        return std::nullopt;
    }
    layout.LevelColumn = LevelColumn(headings, lines, headingLine + 1);
    // From here the header is known to be a dated one, so a missing level column raises instead of
    // falling back to the plain layout.
    if (layout.LevelColumn < 0) {
        RaiseLine(fileName, headingLine + 1, "no water level or prediction column");
    }
    layout.Units = HeadingUnits(headings[static_cast<std::size_t>(layout.LevelColumn)]);
    return layout;
}

// The UTC offset in seconds of the zone the file's times are in.
int ZoneOffset(const Layout& layout, const TideCsvOptions& options, const std::string& fileName) {
    std::string zone = options.Zone;
    const std::string lower = Lower(zone);
    if (lower == "ldt" || lower == "lst_ldt" || lower == "lst/ldt") {
        RaiseMessage(fileName + ": " + DaylightMessage);
    }
    // Only a GMT header settles the zone by itself. "LST" names no particular offset, so without
    // one the times can not be turned into UTC.
    if (zone.empty() || lower == "lst") {
        if (layout.Zone == "GMT") {
            return 0;
        }
        RaiseMessage(fileName + ": the file does not say its time zone: state GMT or the UTC " +
                     "offset of its local standard time (such as -05:00)");
    }
    if (lower == "gmt" || lower == "utc" || lower == "z") {
        if (layout.Zone == "LST") {
            RaiseMessage(fileName + ": the file's times are local standard time, not GMT");
        }
        return 0;
    }
    // Local midnight of the epoch day, read as UTC seconds, is just the number to add to a local
    // time: "-05:00" gives 05:00 UTC, or 18000. The sign is thus opposite to that of the offset as
    // written.
    const auto offset = TryParseIsoTime("1970-01-01T00:00" + zone);
    if (!offset || zone.front() == 'Z') {
        RaiseMessage("Unknown tide time zone \"" + zone +
                     "\": use GMT or a UTC offset such as -05:00");
    }
    // An offset of zero, such as "+00:00", agrees with a GMT header and passes.
    if (layout.Zone == "GMT" && *offset != 0) {
        RaiseMessage(fileName + ": the file's times are GMT, not " + zone);
    }
    return static_cast<int>(*offset);
}

double FeetOrMetres(const std::string& units, bool metric, const std::string& fileName) {
    // Past this test the file's unit differs from the project's, so "m" below means a project in
    // feet and 1 m becomes about 3.2808 ft. Empty units leave the levels unchanged.
    if (units.empty() || units == (metric ? "m" : "ft")) {
        return 1;
    }
    if (units == "m") {
        return 1 / 0.3048;
    }
    if (units == "ft") {
        return 0.3048;
    }
    RaiseMessage(fileName + ": unknown units \"" + units + "\": use ft or m");
}

}  // namespace

TideCsv ReadTideCsv(const std::string& text, const std::string& fileName,
                    const TideCsvOptions& options) {
    const std::vector<std::string> lines = SplitLines(text);
    TideCsv csv;
    std::size_t first = 0;
    while (first < lines.size() && IsBlank(lines[first])) {
        ++first;
    }
    if (first == lines.size()) {
        RaiseMessage(fileName + ": the file holds no tide rows");
    }
    Layout layout;
    const std::vector<std::string> headings = Fields(lines[first]);
    if (auto coops = CoOpsLayout(headings, lines, first, fileName)) {
        layout = *coops;
        csv.Kind = layout.TimeColumn < 0 ? "CO-OPS data service" : "CO-OPS download";
        ++first;
    } else {
        csv.Kind = "plain";
        // Two leading numbers make the line a data row, so first stays on it and the loop below
        // reads it: "0,1.2" is data, while "Hours,Level (m)" is a header that sets the units to m.
        if (headings.size() < 2 || !TryParseDouble(headings[0]) || !TryParseDouble(headings[1])) {
            layout.Units = HeadingUnits(lines[first]);
            ++first;  // one header line
        }
    }
    // The header's units win over the stated ones. Only a plain file may go on without any, its
    // levels then being taken as in the project's units.
    std::string units = layout.Units.empty() ? options.Units : layout.Units;
    if (layout.Dated && units.empty()) {
        RaiseMessage(fileName + ": the file does not say its units: state them (ft or m)");
    }
    const double factor = FeetOrMetres(units, options.Metric, fileName);
    const int zoneOffset = layout.Dated ? ZoneOffset(layout, options, fileName) : 0;
    std::vector<std::pair<double, double>> rows;  // hours or UTC seconds, level
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        if (IsBlank(lines[i])) {
            continue;
        }
        const std::vector<std::string> fields = Fields(lines[i]);
        // Enough fields to reach the level column: column 4 needs 5. The minimum of 1 also covers
        // the separate time column, so the indexing below stays in range.
        const std::size_t needed = static_cast<std::size_t>(std::max(layout.LevelColumn, 1)) + 1;
        if (fields.size() < needed) {
            RaiseLine(fileName, lineNumber,
                      "expected " + std::to_string(needed) + " fields, found " +
                          std::to_string(fields.size()));
        }
        double time = 0;
        if (layout.Dated) {
            std::string stamp = fields[static_cast<std::size_t>(layout.DateColumn)];
            if (layout.TimeColumn >= 0) {
                stamp += " " + fields[static_cast<std::size_t>(layout.TimeColumn)];
            }
            // Web dates use slashes: "2024/01/05 00:06" becomes "2024-01-05 00:06" before parsing.
            std::replace(stamp.begin(), stamp.end(), '/', '-');
            const auto parsed = TryParseIsoTime(stamp);
            if (!parsed) {
                RaiseLine(fileName, lineNumber, "\"" + stamp + "\" is not a date and time");
            }
            time = static_cast<double>(*parsed + zoneOffset);
        } else {
            const auto hours = TryParseDouble(fields[0]);
            if (!hours) {
                RaiseLine(fileName, lineNumber, "\"" + fields[0] + "\" is not a time in hours");
            }
            time = *hours;
        }
        const std::string& levelText = fields[static_cast<std::size_t>(layout.LevelColumn)];
        // Tested after the time is parsed, so a row without a level still needs a valid time. It
        // is neither checked for order nor counted against the capacity.
        if (IsGap(levelText)) {
            ++csv.SkippedRows;
            continue;
        }
        const auto level = TryParseDouble(levelText);
        if (!level) {
            RaiseLine(fileName, lineNumber, "\"" + levelText + "\" is not a level");
        }
        // Compared with the last row kept. An equal time is refused as well, since TideTableLevel
        // divides by the difference between neighbours.
        if (!rows.empty() && !(time > rows.back().first)) {
            RaiseLine(fileName, lineNumber, "the time is not after the row before");
        }
        if (rows.size() >= static_cast<std::size_t>(TideTableCapacity)) {
            RaiseLine(fileName, lineNumber,
                      "more than " + std::to_string(TideTableCapacity) + " rows");
        }
        rows.emplace_back(time, *level * factor);
    }
    // Also reached when rows were present but none had a level.
    if (rows.empty()) {
        RaiseMessage(fileName + ": the file holds no tide rows");
    }
    double origin = 0;
    if (layout.Dated) {
        // Without a stated start, time 0 is the first row with a level, not a skipped row ahead of
        // it. Rows before a stated start get negative hours.
        csv.Start = options.Start ? *options.Start : static_cast<UtcSeconds>(rows.front().first);
        origin = static_cast<double>(*csv.Start);
    }
    for (const auto& row : rows) {
        // With an origin at 06:00, a row at 07:30 is 5400 s later and becomes 1.5 hours; plain
        // rows already hold hours.
        csv.Rows.push_back({layout.Dated ? (row.first - origin) / 3600 : row.first, row.second});
    }
    return csv;
}

TideCsv ReadTideCsvFile(const std::string& fileName, const TideCsvOptions& options) {
    return ReadTideCsv(ReadWholeFile(fileName), fileName, options);
}

std::string SkippedRowsNote(const TideCsv& csv) {
    if (csv.SkippedRows == 0) {
        return "";
    }
    // The noun and the verb both follow the count: 1 gives "1 row without a level was skipped".
    return std::to_string(csv.SkippedRows) + (csv.SkippedRows == 1 ? " row" : " rows") +
           " without a level " + (csv.SkippedRows == 1 ? "was" : "were") + " skipped";
}

}  // namespace brenvale
