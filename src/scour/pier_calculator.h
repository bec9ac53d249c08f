#pragma once

#include <string>
#include <vector>

#include "scour/pier_scour.h"

namespace brenvale {

// The fields of the pier scour calculator, as typed: blank optional fields take their
// defaults (length: the width; shape "round"; angle 0; bed "clear-water"; no D50: no wide-pier
// factor).
struct PierCalculatorTexts {
    std::string Width;     // a
    std::string Depth;     // y1
    std::string Velocity;  // V1
    std::string Length;
    std::string Shape;
    std::string Angle;  // degrees
    std::string Bed;
    std::string D50;
    bool Metric = false;
};

// The local scour of one pier at one approach flow, in the units the texts are in (ft and
// ft/s, or m and m/s), the wide-pier factor's critical velocity from the D50 when it is given.
// Raises "Input Error: " and the field ("pier width", "flow depth", "velocity", "pier length",
// "angle", "D50 size") for a text that is not a number, "Unknown pier shape ..." and "Unknown
// bed condition ..." for the choices, and LocalPierScour's errors.
PierScourResult ComputePierCalculator(const PierCalculatorTexts& texts);

// "ys=...", "K1=...", "K2=...", "K3=...", "Kw=...", "Fr=...": each value the shortest text that
// reads back to the same number.
std::vector<std::string> PierCalculatorLines(const PierScourResult& result);

}  // namespace brenvale
