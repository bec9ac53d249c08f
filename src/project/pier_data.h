#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brenvale {

// The nose of a pier in plan, and the bed the approach flow runs over.
enum class PierShape { Square, Round, Circular, Group, Sharp };
enum class BedCondition { ClearWater, PlaneBed, SmallDunes, MediumDunes, LargeDunes };

// The words the command line, the project file and the window use: "square", "round",
// "circular", "group", "sharp"; "clear-water", "plane", "small-dunes", "medium-dunes",
// "large-dunes".
std::string PierShapeWord(PierShape shape);
std::optional<PierShape> PierShapeOfWord(const std::string& word);
std::string BedConditionWord(BedCondition bed);
std::optional<BedCondition> BedConditionOfWord(const std::string& word);
const std::vector<std::string>& PierShapeWords();
const std::vector<std::string>& BedConditionWords();

// One pier as the local scour relation sees it, in project units (ft or m, degrees).
struct PierGeometry {
    double Width = 0;   // a
    double Length = 0;  // L; a circular cylinder's is its width
    PierShape Shape = PierShape::Round;
    double Skew = 0;  // angle of the pier to the flow, 0 to 90 degrees
    BedCondition Bed = BedCondition::ClearWater;
};

// A pier type of a project as typed: its name names CSV columns and sweep inputs. Blank texts
// take the defaults below (a blank length the width).
struct PierInputs {
    std::string Name;
    std::string Width;
    std::string Length;  // blank: the width
    std::string Shape = "round";
    std::string Angle = "0";
    std::string Count = "1";
    std::string Bed = "clear-water";
};

// A pier type as numbers.
struct PierType {
    std::string Name;
    PierGeometry Geometry;
    int Count = 1;
};

// Raises the input error of the first text of the pier that does not convert or cannot be a
// pier: "Input Error: pier NAME width" (then length, angle, count, shape, bed condition), or
// "Input Error: pier name NAME" for a name that is not letters, digits and underscores.
PierType CollectPier(const PierInputs& inputs);

// The pier types in turn; a name used twice raises "Input Error: pier name NAME used twice".
std::vector<PierType> CollectPiers(const std::vector<PierInputs>& piers);

}  // namespace brenvale
