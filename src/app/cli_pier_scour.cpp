#include <exception>
#include <ostream>
#include <set>

#include "app/cli_commands.h"
#include "scour/pier_calculator.h"

namespace brenvale {

namespace {

// The field text an option with a value fills, or null for an unknown option.
std::string* OptionField(const std::string& option, PierCalculatorTexts& texts) {
    const struct {
        const char* option;
        std::string* field;
    } options[] = {
        {"--width", &texts.Width},   {"--depth", &texts.Depth}, {"--velocity", &texts.Velocity},
        {"--length", &texts.Length}, {"--shape", &texts.Shape}, {"--angle", &texts.Angle},
        {"--bed", &texts.Bed},       {"--d50", &texts.D50},
    };
    for (const auto& o : options) {
        if (option == o.option) {
            return o.field;
        }
    }
    return nullptr;
}

// Each option at most once, --width, --depth and --velocity always; a value may start with a
// single "-" (a flood velocity) but not with "--".
bool ParsePierScourArguments(const std::vector<std::string>& args, PierCalculatorTexts& texts) {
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
        std::string* field = OptionField(option, texts);
        if (field == nullptr || i + 1 >= args.size() || args[i + 1].starts_with("--")) {
            return false;
        }
        *field = args[++i];
    }
    return seen.contains("--width") && seen.contains("--depth") && seen.contains("--velocity");
}

}  // namespace

int PierScourCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PierCalculatorTexts texts;
    if (!ParsePierScourArguments(args, texts)) {
        return 2;
    }
    PierScourResult result;
    try {
        result = ComputePierCalculator(texts);
    } catch (const std::exception& e) {
        return ReportFailure(e.what(), err);
    }
    for (const std::string& line : PierCalculatorLines(result)) {
        out << line << '\n';
    }
    return 0;
}

}  // namespace brenvale
