#pragma once

#include <string>

namespace brenvale {

enum class SeaLevelCurve { Low, Intermediate, High };

// "low", "intermediate" or "high"; anything else raises
// "Unknown sea-level curve \"TEXT\": use low, intermediate or high".
SeaLevelCurve ParseSeaLevelCurve(const std::string& text);
const char* SeaLevelCurveName(SeaLevelCurve curve);

// The USACE sea-level change between two years: E(t) = e t + b t^2, t in years since 1992,
// e the local historic rate (ft/yr or m/yr), b = 0, 2.71E-5 or 1.13E-4 m/yr^2 (in ft/yr^2 for
// feet); the change is E(to) - E(from), in the rate's unit.
double SeaLevelChange(SeaLevelCurve curve, double rate, double fromYear, double toYear,
                      bool metric);

}  // namespace brenvale
