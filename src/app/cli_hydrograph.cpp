#include <exception>
#include <ostream>
#include <set>

#include "app/cli_commands.h"
#include "common/number_parse.h"
#include "hydro/hydrograph_generator.h"

namespace brenvale {

namespace {

// The field text an option with a value fills, or null for an unknown option.
std::string* OptionField(const std::string& option, HydrographInputTexts& texts,
                         std::string& regionText) {
    if (option == "--area") {
        return &texts.Area;
    }
    if (option == "--rain") {
        return &texts.Rainfall;
    }
    if (option == "--cn") {
        return &texts.CurveNumber;
    }
    if (option == "--tc") {
        return &texts.Tc;
    }
    if (option == "--dt") {
        return &texts.TimeStep;
    }
    if (option == "--base") {
        return &texts.BaseFlow;
    }
    if (option == "--region") {
        return &regionText;
    }
    return nullptr;
}

// Every value option exactly once, --metric at most once; a value may start with a single
// "-" (a negative base flow) but not with "--". The region's text is left in regionText.
bool ParseHydrographArguments(const std::vector<std::string>& args, HydrographInputTexts& texts,
                              std::string& regionText) {
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (!seen.insert(option).second) {
            return false;
        }
        if (option == "--metric") {
            texts.Metric = true;
            continue;
        }
        std::string* field = OptionField(option, texts, regionText);
        if (field == nullptr || i + 1 >= args.size() || args[i + 1].starts_with("--")) {
            return false;
        }
        *field = args[++i];
    }
    const int valueOptions = 7;
    if (seen.size() - seen.count("--metric") != valueOptions) {
        return false;
    }
    return true;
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
    if (!region || *region < 1 || *region > regions) {
        err << "error: --region needs a whole number from 1 to " << regions << ": " << regionText
            << '\n';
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
        err << "warning: " << hydrograph.Warning << '\n';
    }
    return 0;
}

}  // namespace brenvale
