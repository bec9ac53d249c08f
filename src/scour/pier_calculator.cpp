/*
 * Works out the local scour of one pier from typed text. ComputePierCalculator reads the fields,
 * puts defaults in blank optional ones and hands the geometry to LocalPierScour, which checks the
 * ranges of width, length and angle; PierCalculatorLines then turns the result into text. No value
 * is converted between unit systems: the system only selects gravity and the critical velocity's
 * coefficient.
 */
#include "scour/pier_calculator.h"

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"

namespace brenvale {

namespace {

double Number(const std::string& text, const char* field) {
    const auto value = TryParseDouble(text);
    if (!value) {
        RaiseMessage(std::string("Input Error: ") + field);
    }
    return *value;
}

// Only a blank text takes the default; one that is filled in but is not a number still raises the
// error.
double NumberOr(const std::string& text, double blank, const char* field) {
    return IsBlank(text) ? blank : Number(text, field);
}

}  // namespace

PierScourResult ComputePierCalculator(const PierCalculatorTexts& texts) {
    PierGeometry pier;
    pier.Width = Number(texts.Width, "pier width");
    const double depth = Number(texts.Depth, "flow depth");
    const double velocity = Number(texts.Velocity, "velocity");
    // Needs the width read above. A blank length gives L/a = 1.
    pier.Length = NumberOr(texts.Length, pier.Width, "pier length");
    pier.Skew = NumberOr(texts.Angle, 0, "angle");
    const std::string shapeWord = IsBlank(texts.Shape) ? "round" : texts.Shape;
    const auto shape = PierShapeOfWord(shapeWord);
    if (!shape) {
        RaiseMessage("Unknown pier shape \"" + shapeWord +
                     "\": square, round, circular, group or sharp");
    }
    pier.Shape = *shape;
    const std::string bedWord = IsBlank(texts.Bed) ? "clear-water" : texts.Bed;
    const auto bed = BedConditionOfWord(bedWord);
    if (!bed) {
        RaiseMessage("Unknown bed condition \"" + bedWord +
                     "\": clear-water, plane, small-dunes, medium-dunes or large-dunes");
    }
    pier.Bed = *bed;
    const UnitSystem units = texts.Metric ? UnitSystem::Metric : UnitSystem::English;
    WidePierBed widePier;
    // Without a D50 both bed values stay 0, which makes WidePierFactor return 1.
    if (!IsBlank(texts.D50)) {
        widePier.D50 = Number(texts.D50, "D50 size");
        if (!(widePier.D50 > 0)) {
            RaiseMessage("The D50 size must be greater than 0");
        }
        // A negative depth would give NaN in the sixth root. Without a positive depth
        // LocalPierScour returns before it uses the bed.
        if (depth > 0) {
            widePier.CriticalVelocity = PierCriticalVelocity(widePier.D50, depth, units);
        }
    }
    return LocalPierScour(pier, depth, velocity, GravityOf(units), widePier);
}

std::vector<std::string> PierCalculatorLines(const PierScourResult& result) {
    return {"ys=" + ShortestNumber(result.Scour), "K1=" + ShortestNumber(result.K1),
            "K2=" + ShortestNumber(result.K2),    "K3=" + ShortestNumber(result.K3),
            "Kw=" + ShortestNumber(result.Kw),    "Fr=" + ShortestNumber(result.Froude)};
}

}  // namespace brenvale
