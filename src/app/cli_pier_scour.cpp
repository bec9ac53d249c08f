/*
 * Runs the pier scour calculator on option values given as text, with no project file involved.
 * The options fill one set of texts, the calculator turns it into a result, and the result's lines
 * go to out. Bad usage returns 2 before anything is computed, and a calculation that throws is
 * reported on err.
 */
#include <exception>
#include <ostream>
#include <set>

#include "app/cli_commands.h"
#include "app/cli_options.h"
#include "scour/pier_calculator.h"

namespace brenvale {

namespace {

// --width, --depth and --velocity always, the others when wanted.
bool ParsePierScourArguments(const std::vector<std::string>& args, PierCalculatorTexts& texts) {
    // The table points into texts, so values land in the caller's struct; options left out keep
    // its defaults.
    const std::optional<std::set<std::string>> seen = WalkOptions(args,
                                                                  {{"--width", &texts.Width},
                                                                   {"--depth", &texts.Depth},
                                                                   {"--velocity", &texts.Velocity},
                                                                   {"--length", &texts.Length},
                                                                   {"--shape", &texts.Shape},
                                                                   {"--angle", &texts.Angle},
                                                                   {"--bed", &texts.Bed},
                                                                   {"--d50", &texts.D50}},
                                                                  texts.Metric);
    // Presence alone is tested: an empty value still counts as given.
    return seen && seen->contains("--width") && seen->contains("--depth") &&
           seen->contains("--velocity");
}

}  // namespace

int PierScourCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PierCalculatorTexts texts;
    if (!ParsePierScourArguments(args, texts)) {
        return 2;
    }
    PierScourResult result;
    try {
        // Nothing has been printed yet, so a failed calculation leaves out untouched.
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
