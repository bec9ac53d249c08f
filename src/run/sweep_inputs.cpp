/*
 * Expands a parameter sweep into the value combinations to run and finds the text field that a
 * value replaces. Text such as "step=0.1:0.5:0.2" goes through ParseSweepInput, which checks only
 * its form; SweepCombinations then checks the names, expands each range with SweepValues and forms
 * the product. Names are looked up in one constant table, except pier widths, which are recognised
 * by their prefix. Bad input is reported through RaiseMessage, and the code after such a call
 * relies on it not returning.
 */
#include "run/sweep_inputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/error.h"
#include "common/number_parse.h"

namespace brenvale {

namespace {

// The inputs a sweep varies: the name, the field's title in the window, the text a value
// replaces (none for the inflow factor) and whether only a scour run reads it.
struct SweepInputKind {
    const char* Name;
    const char* Title;
    std::string ProjectInputs::*Text;
    bool Scour;
};

// The order of the rows is the order of SweepInputNames, and so of the names listed in the
// unknown-name message. A null Text means that no direct member of ProjectInputs holds the value:
// SweepInputText finds slc and tide_shift by name.
const SweepInputKind SweepInputKinds[] = {
    {"start", "Analysis starting time", &ProjectInputs::StartTime, false},
    {"end", "Analysis ending time", &ProjectInputs::EndTime, false},
    {"step", "Time step", &ProjectInputs::TimeStep, false},
    {"headwater", "Starting bridge headwater elevation", &ProjectInputs::StartHeadwater, false},
    {"amplitude", "Tidal amplitude", &ProjectInputs::TideAmplitude, false},
    {"mean", "Mean tidal surge elevation", &ProjectInputs::TideMeanElevation, false},
    {"period", "Tidal period", &ProjectInputs::TidePeriod, false},
    {"peak", "Tidal peak time", &ProjectInputs::TidePeakTime, false},
    {"discharge", "Constant flow discharge", &ProjectInputs::ConstantDischarge, false},
    {"cd", "Discharge coefficient Cd", &ProjectInputs::DischargeCoefficient, false},
    {"cw", "Weir flow coefficient Cw", &ProjectInputs::WeirCoefficient, false},
    {"d50", "D50 size (scour)", &ProjectInputs::D50Size, true},
    {"width", "Channel width (scour)", &ProjectInputs::ChannelWidth, true},
    {"vcsoil", "Vc soil (scour)", &ProjectInputs::VcSoil, true},
    {"rate", "Rate of scour (scour)", &ProjectInputs::ScourRate, true},
    {"inflow", "Factor on the stream inflow", nullptr, false},
    {"slc", "Sea-level change", nullptr, false},
    {"tide_shift", "Tide time 0 shift (hr)", nullptr, false},
};

// Pier widths have no row and give null as well, so a caller that must accept them also asks
// PierOfWidthInput.
const SweepInputKind* KindOf(const std::string& name) {
    for (const SweepInputKind& kind : SweepInputKinds) {
        if (name == kind.Name) {
            return &kind;
        }
    }
    return nullptr;
}

// Shared by SweepValues, for one range that is too long, and SweepCombinations, for a product that
// is too large.
const std::string TooManyRuns = "The sweep has more than " + std::to_string(MaxSweepRuns) + " runs";

// Goes through decimal text: one digit before the point and 11 after it make 12 significant
// digits. This drops binary noise, so 0.1 + 2 x 0.1 = 0.30000000000000004 becomes 0.3. If the text
// could not be read back, rounded would still hold x.
double RoundTo12Digits(double x) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 11);
    double rounded = x;
    std::from_chars(text, end.ptr, rounded);
    return rounded;
}

// pier_width_NAME: the pier type's name, or nothing.
std::optional<std::string> PierOfWidthInput(const std::string& name) {
    // The bare prefix is refused because it names no pier type.
    if (!name.starts_with(PierWidthPrefix) || name.size() == std::string(PierWidthPrefix).size()) {
        return std::nullopt;
    }
    return name.substr(std::string(PierWidthPrefix).size());
}

bool IsKnownName(const std::string& name) {
    return KindOf(name) != nullptr || PierOfWidthInput(name).has_value();
}

std::string NameList() {
    std::string list;
    for (const std::string& name : SweepInputNames()) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

}  // namespace

const std::vector<std::string>& SweepInputNames() {
    // Built from the table on the first call and kept until the program ends, so the returned
    // reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const SweepInputKind& kind : SweepInputKinds) {
            list.push_back(kind.Name);
        }
        return list;
    }();
    return names;
}

bool IsScourSweepInput(const std::string& name) {
    const SweepInputKind* kind = KindOf(name);
    return (kind != nullptr && kind->Scour) || PierOfWidthInput(name).has_value();
}

std::string SweepInputTitle(const std::string& name) {
    const SweepInputKind* kind = KindOf(name);
    return kind != nullptr ? kind->Title : name;
}

std::string* SweepInputText(ProjectInputs& inputs, const std::string& name) {
    // The result points into the inputs passed in, so a copy of the inputs needs its own lookup.
    // If two pier types share a name, the first one is taken.
    if (const auto pier = PierOfWidthInput(name)) {
        for (PierInputs& p : inputs.Piers) {
            if (p.Name == *pier) {
                return &p.Width;
            }
        }
        return nullptr;
    }
    // The tide's inputs are not members of the inputs themselves.
    if (name == "slc") {
        return &inputs.Tide.SeaLevelValue;
    }
    if (name == "tide_shift") {
        return &inputs.Tide.Shift;
    }
    const SweepInputKind* kind = KindOf(name);
    // Applies the row's member pointer to these inputs. The inflow row exists but has no Text, so
    // it ends in null just as an unknown name does.
    return kind != nullptr && kind->Text != nullptr ? &(inputs.*kind->Text) : nullptr;
}

SweepInput ParseSweepInput(const std::string& text) {
    const auto invalid = [&] {
        RaiseMessage("Invalid variation \"" + text + "\": expected NAME=FROM:TO:STEP");
    };
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        invalid();
    }
    const size_t colon1 = text.find(':', equals + 1);
    // A missing first colon is carried over as npos, so the one test below covers both colons.
    // Searching from npos + 1 would wrap round to 0 and start again at the beginning of the text.
    const size_t colon2 = colon1 == std::string::npos ? colon1 : text.find(':', colon1 + 1);
    if (colon2 == std::string::npos) {
        invalid();
    }
    // In "step=0.1:0.5:0.2" the separators stand at 4, 8 and 12, so FROM is the 3 characters from
    // 5, TO the 3 from 9 and STEP the rest from 13. A third colon would stay in the STEP text.
    const std::string_view all(text);
    const auto from = TryParseDouble(all.substr(equals + 1, colon1 - equals - 1));
    const auto to = TryParseDouble(all.substr(colon1 + 1, colon2 - colon1 - 1));
    const auto step = TryParseDouble(all.substr(colon2 + 1));
    if (!from || !to || !step) {
        invalid();
    }
    return {text.substr(0, equals), *from, *to, *step};
}

std::vector<double> SweepValues(const SweepInput& input) {
    // Written as a negation so that a NaN step is refused too.
    if (!(input.Step > 0)) {
        RaiseMessage("The step of " + input.Name + " must be above 0");
    }
    if (input.To < input.From) {
        RaiseMessage("The values of " + input.Name + " end below their start");
    }
    // The added thousandth of a step keeps an end that division just misses: 0.3 / 0.1 gives
    // 2.9999999999999996, whose floor would lose 0.3, while 3.001 keeps it as the fourth value.
    // Equal FROM and TO give one value.
    const double steps = (input.To - input.From) / input.Step + 0.001;
    // Must come before the cast below, which is undefined for a double too large for the integer.
    // The negation also stops a NaN from either bound. What passes has a floor of at most 9999,
    // hence at most 10000 values.
    if (!(steps < MaxSweepRuns)) {
        RaiseMessage(TooManyRuns);
    }
    std::vector<double> values;
    const long long last = static_cast<long long>(std::floor(steps));
    for (long long i = 0; i <= last; ++i) {
        // Multiplying by i, rather than adding the step again and again, keeps rounding errors
        // from building up along the range.
        values.push_back(RoundTo12Digits(input.From + i * input.Step));
    }
    return values;
}

void CheckSweepInputNames(const std::vector<std::string>& names, bool scour) {
    if (names.empty()) {
        RaiseMessage("Nothing to vary");
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (!IsKnownName(name)) {
            RaiseMessage("Unknown input to vary: " + name + " (one of " + NameList() + ")");
        }
        // Searches only the names before this one, so a repeated name is reported at its second
        // place.
        if (std::find(names.begin(), names.begin() + i, name) != names.begin() + i) {
            RaiseMessage("The input " + name + " is varied twice");
        }
        if (!scour && IsScourSweepInput(name)) {
            RaiseMessage(name + " is a scour input: it is varied only in a scour sweep");
        }
    }
}

std::vector<std::vector<double>> SweepCombinations(const std::vector<SweepInput>& inputs,
                                                   bool scour) {
    std::vector<std::string> names;
    for (const SweepInput& input : inputs) {
        names.push_back(input.Name);
    }
    CheckSweepInputNames(names, scour);
    std::vector<std::vector<double>> values;
    long long runs = 1;
    for (size_t i = 0; i < inputs.size(); ++i) {
        values.push_back(SweepValues(inputs[i]));
        // Cannot overflow: runs is at most 10000 before each product, and so is the size of a
        // range. No range is empty, so runs stays at least 1.
        runs *= static_cast<long long>(values.back().size());
        if (runs > MaxSweepRuns) {
            RaiseMessage(TooManyRuns);
        }
    }
    // Counting in mixed radix, the last input the lowest digit.
    std::vector<std::vector<double>> combinations;
    std::vector<size_t> digit(inputs.size(), 0);
    for (long long run = 0; run < runs; ++run) {
        std::vector<double> combination;
        for (size_t i = 0; i < inputs.size(); ++i) {
            combination.push_back(values[i][digit[i]]);
        }
        combinations.push_back(combination);
        // Raises the lowest digit and carries to the left when it reaches its count. Inputs with 2
        // and 3 values give 00, 01, 02, 10, 11, 12. After the last run every digit is back at 0,
        // so it is the run count that ends the outer loop.
        for (size_t i = inputs.size(); i-- > 0;) {
            if (++digit[i] < values[i].size()) {
                break;
            }
            digit[i] = 0;
        }
    }
    return combinations;
}

}  // namespace brenvale
