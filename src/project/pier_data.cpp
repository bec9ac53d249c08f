/*
 * Converts the texts typed for a pier into checked numbers, and maps its shape and bed words to
 * enum values and back. The same small templates read both word tables in either direction, so one
 * row serves the parsing, the writing and the list of choices. CollectPiers runs CollectPier on
 * its entries in turn, and the first text that fails raises an error, so no partial list is
 * returned. Nothing is kept between calls but the two word lists, each built on first use.
 */
#include "project/pier_data.h"

#include <array>
#include <set>

#include "common/error.h"
#include "common/number_parse.h"

namespace brenvale {

namespace {

// A new shape needs a row here and a larger array size: without a row its word is empty and no
// text selects it. The row order is also the order of PierShapeWords.
const std::array<std::pair<PierShape, const char*>, 5> ShapeWords = {{
    {PierShape::Square, "square"},
    {PierShape::Round, "round"},
    {PierShape::Circular, "circular"},
    {PierShape::Group, "group"},
    {PierShape::Sharp, "sharp"},
}};

const std::array<std::pair<BedCondition, const char*>, 5> BedWords = {{
    {BedCondition::ClearWater, "clear-water"},
    {BedCondition::PlaneBed, "plane"},
    {BedCondition::SmallDunes, "small-dunes"},
    {BedCondition::MediumDunes, "medium-dunes"},
    {BedCondition::LargeDunes, "large-dunes"},
}};

template <typename T, size_t N>
std::string WordOf(const std::array<std::pair<T, const char*>, N>& words, T value) {
    for (const auto& [v, word] : words) {
        if (v == value) {
            return word;
        }
    }
    return "";
}

// Compares the whole word with its case: "round" finds Round, while "Round" gives nullopt.
template <typename T, size_t N>
std::optional<T> ValueOf(const std::array<std::pair<T, const char*>, N>& words,
                         const std::string& word) {
    for (const auto& [v, w] : words) {
        if (word == w) {
            return v;
        }
    }
    return std::nullopt;
}

template <typename T, size_t N>
std::vector<std::string> AllWords(const std::array<std::pair<T, const char*>, N>& words) {
    std::vector<std::string> all;
    for (const auto& entry : words) {
        all.push_back(entry.second);
    }
    return all;
}

// Plain ASCII ranges: "P_1" passes, while "P-1", "P 1" and an empty name fail.
bool IsName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return true;
}

// Since this does not return, callers may dereference their optional right after the check that
// calls it.
[[noreturn]] void Fail(const std::string& name, const char* field) {
    RaiseMessage("Input Error: pier " + name + " " + field);
}

double Number(const std::string& text, const std::string& name, const char* field) {
    const auto value = TryParseDouble(text);
    if (!value) {
        Fail(name, field);
    }
    return *value;
}

}  // namespace

std::string PierShapeWord(PierShape shape) {
    return WordOf(ShapeWords, shape);
}

std::optional<PierShape> PierShapeOfWord(const std::string& word) {
    return ValueOf(ShapeWords, word);
}

std::string BedConditionWord(BedCondition bed) {
    return WordOf(BedWords, bed);
}

std::optional<BedCondition> BedConditionOfWord(const std::string& word) {
    return ValueOf(BedWords, word);
}

const std::vector<std::string>& PierShapeWords() {
    static const std::vector<std::string> words = AllWords(ShapeWords);
    return words;
}

const std::vector<std::string>& BedConditionWords() {
    static const std::vector<std::string> words = AllWords(BedWords);
    return words;
}

PierType CollectPier(const PierInputs& inputs) {
    PierType pier;
    pier.Name = inputs.Name;
    // The name is checked first because the later messages carry it.
    if (!IsName(pier.Name)) {
        RaiseMessage("Input Error: pier name " + pier.Name);
    }
    PierGeometry& g = pier.Geometry;
    g.Width = Number(inputs.Width, pier.Name, "width");
    // Negated so that a NaN fails as well as zero and negative widths.
    if (!(g.Width > 0)) {
        Fail(pier.Name, "width");
    }
    // A blank length takes the width, which must therefore be converted first: width 4 and no
    // length give 4 by 4.
    g.Length = IsBlank(inputs.Length) ? g.Width : Number(inputs.Length, pier.Name, "length");
    if (!(g.Length > 0)) {
        Fail(pier.Name, "length");
    }
    g.Skew = IsBlank(inputs.Angle) ? 0 : Number(inputs.Angle, pier.Name, "angle");
    if (!(g.Skew >= 0 && g.Skew <= 90)) {
        Fail(pier.Name, "angle");
    }
    // A blank count leaves the default of 1 from PierType.
    if (!IsBlank(inputs.Count)) {
        const auto count = TryParseInteger(inputs.Count);
        if (!count || *count < 1) {
            Fail(pier.Name, "count");
        }
        pier.Count = *count;
    }
    const auto shape = IsBlank(inputs.Shape) ? PierShape::Round : PierShapeOfWord(inputs.Shape);
    if (!shape) {
        Fail(pier.Name, "shape");
    }
    g.Shape = *shape;
    const auto bed =
        IsBlank(inputs.Bed) ? BedCondition::ClearWater : BedConditionOfWord(inputs.Bed);
    if (!bed) {
        Fail(pier.Name, "bed condition");
    }
    g.Bed = *bed;
    return pier;
}

std::vector<PierType> CollectPiers(const std::vector<PierInputs>& piers) {
    std::vector<PierType> collected;
    std::set<std::string> names;
    for (const PierInputs& inputs : piers) {
        collected.push_back(CollectPier(inputs));
        // Names are compared with their case, so "P1" and "p1" may stand together. The check
        // follows the conversion, so a repeated name with a bad width reports the width.
        if (!names.insert(inputs.Name).second) {
            RaiseMessage("Input Error: pier name " + inputs.Name + " used twice");
        }
    }
    return collected;
}

}  // namespace brenvale
