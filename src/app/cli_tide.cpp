/*
 * Answers three commands that work without a project: a list of reference stations, a predicted
 * tide as CSV and a single sea level change. Each sends its words through ParseOptions, turns the
 * texts into numbers and returns 2 for what it cannot use, before it computes or prints. The
 * station list and the tide then work inside a try, whose exceptions go to ReportFailure. Printed
 * levels pass through Level, so they have the same three decimals in all three commands.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <ostream>

#include "app/cli_commands.h"
#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "tide/prediction.h"
#include "tide/sea_level.h"
#include "tide/station_search.h"
#include "tide/utc_time.h"

namespace brenvale {

namespace {

// The most rows one tide may print, the row at the start included.
constexpr long long MaxTideLines = 10000000;

// Options with values (each at most once), flags and at most `positionals` other words.
// False for anything else.
bool ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                  const std::vector<std::string>& flags, std::size_t positionals,
                  std::map<std::string, std::string>& options, std::vector<std::string>& words) {
    const auto listed = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (listed(flags, arg)) {
            // emplace leaves a key that is already there alone and reports false, which is how a
            // repeated flag is caught; options with values below use the same test.
            if (!options.emplace(arg, "").second) {
                return false;
            }
        } else if (listed(valued, arg)) {
            // A value may not begin with "--", so "--start --end" is refused as a missing value. A
            // single minus passes, which lets "--slc -0.5" through.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--") ||
                !options.emplace(arg, args[i + 1]).second) {
                return false;
            }
            ++i;
        } else if (arg.starts_with("--") || words.size() >= positionals) {
            return false;
        } else {
            words.push_back(arg);
        }
    }
    return true;
}

// Quotes a field only when it holds a comma, a quote or a line feed, and doubles the quotes
// inside: Pier "A", east becomes "Pier ""A"", east".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// A level to the thousandth, never "-0.000".
std::string Level(double level) {
    // Rounding before formatting is what catches small negatives: -0.0004 becomes -0.4, rounds to
    // negative zero, compares equal to 0 and is replaced by plain 0.0.
    const double rounded = std::round(level * 1000) / 1000;
    return FormatNumber(15, 3, rounded == 0 ? 0.0 : rounded);
}

// At most four decimals with the trailing zeros dropped: 41.50456 gives 41.5046 and 41.5 stays
// 41.5.
std::string Degrees(double degrees) {
    return FormatNumberTrimmed(12, 4, degrees);
}

}  // namespace

// The search word filters first, NearestStations then works on what is left, and the limit is
// applied last, so it counts rows in the order NearestStations returned them.
int StationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::map<std::string, std::string> options;
    std::vector<std::string> words;
    if (!ParseOptions(args, {"--near", "--limit"}, {}, 1, options, words)) {
        return 2;
    }
    std::optional<double> latitude;
    std::optional<double> longitude;
    if (options.count("--near")) {
        const std::string& near = options["--near"];
        const std::size_t comma = near.find(',');
        if (comma == std::string::npos) {
            return 2;
        }
        latitude = TryParseDouble(near.substr(0, comma));
        longitude = TryParseDouble(near.substr(comma + 1));
        // From here latitude and longitude are either both set or both empty, so the later test of
        // latitude alone covers the pair. Longitudes run to 360 either way, so -70 and 290 are
        // both accepted.
        if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 360) {
            return 2;
        }
    }
    std::optional<int> limit;
    if (options.count("--limit")) {
        limit = TryParseInteger(options["--limit"]);
        if (!limit || *limit < 1) {
            return 2;
        }
    }
    try {
        std::vector<StationSummary> stations =
            FindStations(ReferenceStations(), words.empty() ? "" : words.front());
        if (latitude) {
            stations = NearestStations(std::move(stations), *latitude, *longitude);
        }
        // A limit beyond the list is cut to its size. The limit is at least 1 here, so the cast to
        // an unsigned type cannot wrap.
        const std::size_t count =
            limit ? std::min(stations.size(), static_cast<std::size_t>(*limit)) : stations.size();
        for (std::size_t i = 0; i < count; ++i) {
            const StationSummary& s = stations[i];
            out << s.Id << ',' << CsvField(s.Name) << ',' << Degrees(s.Latitude) << ','
                << Degrees(s.Longitude) << ',' << CsvField(s.Datum) << ',' << Level(s.DatumOffsetFt)
                << '\n';
        }
    } catch (const std::exception& e) {
        return ReportFailure(e.what(), err);
    }
    return 0;
}

int TideCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::map<std::string, std::string> options;
    std::vector<std::string> words;
    if (!ParseOptions(args, {"--station", "--start", "--end", "--step", "--datum", "--slc"},
                      {"--metric"}, 0, options, words)) {
        return 2;
    }
    // Checked before the texts are used, because options[...] on a missing key would quietly
    // insert an empty text.
    for (const char* required : {"--station", "--start", "--end", "--step"}) {
        if (!options.count(required)) {
            return 2;
        }
    }
    const auto start = TryParseIsoTime(options["--start"]);
    const auto end = TryParseIsoTime(options["--end"]);
    const auto step = TryParseDouble(options["--step"]);
    // Both branches give an optional: without --slc it holds 0.0, while a text that does not parse
    // leaves it empty and is refused below.
    const auto slc = options.count("--slc") ? TryParseDouble(options["--slc"]) : 0.0;
    const std::string datumText = options.count("--datum") ? options["--datum"] : "MLLW";
    // Written as !(*step > 0) so that a NaN step is refused too; a test for *step <= 0 would let
    // it pass.
    if (!start || !end || !step || !(*step > 0) || !slc || !std::isfinite(*slc) ||
        (datumText != "MLLW" && datumText != "MSL")) {
        return 2;
    }
    const bool metric = options.count("--metric") > 0;
    try {
        // The times count seconds, so this is the span in hours, the unit of --step.
        const double span = static_cast<double>(*end - *start) / 3600;
        if (span < 0) {
            RaiseMessage("The end " + options["--end"] + " is before the start " +
                         options["--start"]);
        }
        // The small margin saves the last row when the division falls just short. For 1080 s at a
        // step of 0.1 the span is 0.3 h and 0.3 / 0.1 comes out as 2.9999999999999996; with the
        // margin the floor is 3, so the rows are 0, 0.1, 0.2 and 0.3.
        const double steps = std::floor(span / *step + 0.001);
        // Compared while still a double, since a tiny step can give a count too large for an
        // integer and the cast below would then be undefined.
        if (steps + 1 > static_cast<double>(MaxTideLines)) {
            RaiseMessage("The tide has more than " + std::to_string(MaxTideLines) +
                         " lines: use a larger step");
        }
        const TidePredictor predictor(
            ReadStationConstants(ResolveStation(ReferenceStations(), options["--station"])),
            ParseTideDatum(datumText));
        out << "datetime_utc,hours," << (metric ? "level_m" : "level_ft") << '\n';
        const long long count = static_cast<long long>(steps);
        for (long long i = 0; i <= count; ++i) {
            // Taken from the row number and not from a running sum, so rounding errors do not pile
            // up over a long tide. The time is rounded to a whole second and the level belongs to
            // that second: a step of 0.0333 puts row 1 at 120 s, not 119.88.
            const double hours = static_cast<double>(i) * *step;
            const auto time = *start + static_cast<UtcSeconds>(std::llround(hours * 3600));
            const double feet = predictor.LevelFt(static_cast<double>(time));
            // Feet become metres before the sea level change is added, so --slc is in the printed
            // unit.
            out << FormatUtcTime(time) << ',' << FormatNumberTrimmed(15, 6, hours) << ','
                << Level((metric ? feet * MetresPerFoot : feet) + *slc) << '\n';
        }
    } catch (const std::exception& e) {
        return ReportFailure(e.what(), err);
    }
    return 0;
}

int SeaLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::map<std::string, std::string> options;
    std::vector<std::string> words;
    if (!ParseOptions(args, {"--curve", "--rate", "--from", "--to"}, {"--metric"}, 0, options,
                      words)) {
        return 2;
    }
    for (const char* required : {"--curve", "--rate", "--from", "--to"}) {
        if (!options.count(required)) {
            return 2;
        }
    }
    const auto rate = TryParseDouble(options["--rate"]);
    const auto from = TryParseDouble(options["--from"]);
    const auto to = TryParseDouble(options["--to"]);
    // The reference stays valid through the later lookups, as a map does not move its entries.
    const std::string& curve = options["--curve"];
    if (!rate || !from || !to || (curve != "low" && curve != "intermediate" && curve != "high")) {
        return 2;
    }
    // The curve's name has passed the test above, so ParseSeaLevelCurve gets one of three known
    // words.
    const double change =
        SeaLevelChange(ParseSeaLevelCurve(curve), *rate, *from, *to, options.count("--metric") > 0);
    out << Level(change) << '\n';
    (void)err;
    return 0;
}

}  // namespace brenvale
