/*
 * Generates a storm hydrograph from the command's options and writes the peak, then a line of time
 * and discharge per row. The values go as text straight into the generator's input; only the
 * region is read as a number here. A warning goes to the error stream after the rows, so it does
 * not mix with the table.
 */
#include <exception>
#include <ostream>
#include <set>

#include "app/cli_commands.h"
#include "app/cli_options.h"
#include "common/number_parse.h"
#include "hydro/hydrograph_generator.h"

namespace brenvale {

namespace {

// Every value option, --metric when wanted. The region's text is left in regionText.
bool ParseHydrographArguments(const std::vector<std::string>& args, HydrographInputTexts& texts,
                              std::string& regionText) {
    // Each entry pairs an option with the address its text goes to.
    const std::vector<ValueOption> options = {
        {"--area", &texts.Area},   {"--rain", &texts.Rainfall}, {"--cn", &texts.CurveNumber},
        {"--tc", &texts.Tc},       {"--dt", &texts.TimeStep},   {"--base", &texts.BaseFlow},
        {"--region", &regionText},
    };
    const std::optional<std::set<std::string>> seen = WalkOptions(args, options, texts.Metric);
    // The seven value options with --metric give 8 - 1 = 7 and pass; six of them with --metric
    // give 7 - 1 = 6 and do not. Without the subtraction --metric could stand in for a missing
    // option.
    return seen && seen->size() - seen->count("--metric") == options.size();
}

}  // namespace

int HydrographCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    HydrographInputTexts texts;
    std::string regionText;
    if (!ParseHydrographArguments(args, texts, regionText)) {
        return 2;
    }
    // The region is one of the list's positions, which the dialog offers alone.
    const auto region = TryParseInteger(regionText);
    const int regions = static_cast<int>(HydrographRegions().size());
    // The upper bound follows the length of the list. The position is passed on as given, counted
    // from 1.
    if (!region || *region < 1 || *region > regions) {
        ReportFailure("--region needs a whole number from 1 to " + std::to_string(regions) + ": " +
                          regionText,
                      err);
        return 2;
    }
    texts.Region = *region;
    GeneratedHydrograph hydrograph;
    try {
        hydrograph = GenerateHydrograph(texts);
    } catch (const std::exception& e) {
        return ReportFailure(e, err);
    }
    out << hydrograph.QpText << '\n';
    for (const GridRow& row : hydrograph.Rows) {
        out << row.Col1 << ' ' << row.Col2 << '\n';
    }
    if (!hydrograph.Warning.empty()) {
        ReportWarning(hydrograph.Warning, err);
    }
    return 0;
}

}  // namespace brenvale
