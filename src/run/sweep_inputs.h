#pragma once

#include <string>
#include <vector>

#include "project/project_data.h"

namespace brenvale {

// One input a sweep varies (NAME=FROM:TO:STEP on the command line): its values FROM,
// FROM + STEP, ... up to TO.
struct SweepInput {
    std::string Name;
    double From = 0;
    double To = 0;
    double Step = 0;
};

constexpr long long MaxSweepRuns = 10000;

// The inputs a sweep varies, by name: start, end, step, headwater, amplitude, mean, period,
// peak, discharge, cd, cw, d50, width, vcsoil, rate (each replaces its field's text), inflow
// (a factor on every stream discharge, constant or hydrograph), slc (the sea-level change,
// typed) and tide_shift (hours the tide's time 0 moves later).
const std::vector<std::string>& SweepInputNames();

// The input that varies the width of a pier type: "pier_width_" and the type's name.
inline constexpr const char* PierWidthPrefix = "pier_width_";

// True for d50, width, vcsoil, rate and the pier widths, which only a scour run reads.
bool IsScourSweepInput(const std::string& name);

// The input as the window's fields name it ("Time step"); the name itself when unknown.
std::string SweepInputTitle(const std::string& name);

// The input's text among the inputs, which a sweep's value replaces; null for inflow (a factor
// applied after collection), for an unknown name and for the width of a pier type the inputs
// do not have.
std::string* SweepInputText(ProjectInputs& inputs, const std::string& name);

// Reads NAME=FROM:TO:STEP, the numbers as typed in the inputs; raises
// "Invalid variation \"TEXT\": expected NAME=FROM:TO:STEP" otherwise. The name is checked by
// SweepCombinations.
SweepInput ParseSweepInput(const std::string& text);

// FROM + i x STEP rounded to 12 significant digits for i = 0, 1, ..., TO included when it is
// reached within STEP/1000. Raises "The step of NAME must be above 0", "The values of NAME
// end below their start" (TO below FROM) and "The sweep has more than 10000 runs".
std::vector<double> SweepValues(const SweepInput& input);

// Raises "Nothing to vary", "Unknown input to vary: NAME (one of ...)", "The input NAME is
// varied twice" and "NAME is a scour input: it is varied only in a scour sweep" when not scour.
void CheckSweepInputNames(const std::vector<std::string>& names, bool scour);

// Every combination of the inputs' values, the first input varying slowest and the last
// fastest. Raises the errors of CheckSweepInputNames (a pier width pier_width_NAME is known by its
// form; RunSweep checks that the project has the pier type), those of SweepValues and "The sweep
// has more than 10000 runs".
std::vector<std::vector<double>> SweepCombinations(const std::vector<SweepInput>& inputs,
                                                   bool scour);

}  // namespace brenvale
