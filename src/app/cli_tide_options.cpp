/*
 * Carries the tide options from the command line into a project in three steps. TakeTideOption is
 * offered one word at a time and fills a TideOptions, TideOptionsValid judges the set once all
 * words are in, and ApplyTideOptions writes an accepted set over the project's tide inputs. The
 * values stay as typed text, and an empty text means the option was not given.
 */
#include "app/cli_tide_options.h"

#include <ostream>

#include "app/cli_commands.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "tide/tide_csv.h"

namespace brenvale {

bool TakeTideOption(const std::vector<std::string>& args, std::size_t& i, TideOptions& tide,
                    bool& bad) {
    // Pairs each option's name with the member it fills, so one loop handles them all.
    const struct {
        const char* name;
        std::string TideOptions::*value;
    } options[] = {{"--tide-table", &TideOptions::Table}, {"--tide-units", &TideOptions::Units},
                   {"--tide-zone", &TideOptions::Zone},   {"--tide-station", &TideOptions::Station},
                   {"--tide-start", &TideOptions::Start}, {"--datum", &TideOptions::Datum},
                   {"--slc", &TideOptions::Slc}};
    for (const auto& option : options) {
        if (args[i] == option.name) {
            std::string& value = tide.*option.value;
            // An empty value is refused because it would look like an option not given, and a
            // repeat could then no longer be told. On a bad value i stays where it is.
            if (i + 1 >= args.size() || !value.empty() || args[i + 1].empty()) {
                bad = true;
            } else {
                value = args[++i];
            }
            return true;
        }
    }
    return false;
}

bool TideOptionsValid(const TideOptions& tide) {
    // Only tested here; the text itself is kept and ApplyTideOptions parses it again, relying on
    // this test.
    if (!tide.Start.empty() && !TryParseIsoTime(tide.Start)) {
        return false;
    }
    if (!tide.Datum.empty() &&
        ((tide.Datum != "MLLW" && tide.Datum != "MSL") || tide.Station.empty())) {
        return false;
    }
    if (!tide.Station.empty() && tide.Start.empty()) {
        return false;
    }
    if ((!tide.Units.empty() || !tide.Zone.empty()) && tide.Table.empty()) {
        return false;
    }
    if (!tide.Units.empty() && tide.Units != "ft" && tide.Units != "m") {
        return false;
    }
    // A start is the time 0 of a table or a station, so alone it has nothing to act on.
    if (!tide.Start.empty() && tide.Station.empty() && tide.Table.empty()) {
        return false;
    }
    return tide.Slc.empty() || TryParseDouble(tide.Slc).has_value();
}

void ApplyTideOptions(const TideOptions& tide, Project& project, std::ostream& err) {
    TideInputs& inputs = project.Inputs.Tide;
    if (!tide.Table.empty()) {
        TideCsvOptions options;
        options.Units = tide.Units;
        options.Zone = tide.Zone;
        options.Metric = project.Inputs.Units == UnitSystem::Metric;
        if (!tide.Start.empty()) {
            options.Start = TryParseIsoTime(tide.Start);
        }
        // The file is read before the first change to inputs, so an error raised here leaves the
        // project's tide as it was.
        const TideCsv csv = ReadTideCsvFile(tide.Table, options);
        if (csv.SkippedRows > 0) {
            ReportWarning(tide.Table + ": " + SkippedRowsNote(csv), err);
        }
        inputs.UseTable = true;
        // The file's rows replace the project's own instead of following them. ShortestNumber
        // gives texts that read back as exactly the same doubles.
        inputs.Table.clear();
        for (const TidePoint& row : csv.Rows) {
            inputs.Table.push_back({ShortestNumber(row.Hours), ShortestNumber(row.Level)});
        }
    }
    // A table does not rule out a station: with both given, both parts are filled. Without --datum
    // the station gets MLLW, whatever datum the project had.
    if (!tide.Station.empty()) {
        inputs.Station = tide.Station;
        inputs.StationStart = tide.Start;
        inputs.Datum = tide.Datum.empty() ? "MLLW" : tide.Datum;
    }
    if (!tide.Slc.empty()) {
        inputs.SeaLevel = "typed";
        inputs.SeaLevelValue = tide.Slc;
    }
}

}  // namespace brenvale
