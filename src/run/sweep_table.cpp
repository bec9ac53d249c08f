/*
 * Gives the columns of a sweep's table their units and its results their decimals. A constant
 * table maps a column name to a kind of quantity and a number of decimals: SweepUnit uses the kind
 * for the headings, and SweepTableFields uses the decimals for the results. The column names and
 * the raw cells come from the sweep's own functions, so this code only decorates them. A name
 * without a quantity keeps its plain heading and cell.
 */
#include "run/sweep_table.h"

#include <array>

#include "common/number_format.h"
#include "run/sweep_inputs.h"

namespace brenvale {

namespace {

enum class Quantity { Hours, Length, Discharge, Velocity, Rate, WeirCoefficient, Number, Steps };

struct NamedQuantity {
    const char* Name;
    Quantity Kind;
    int Decimals;  // of a result, as the report prints it
};

// The decimals matter only for results. Inputs have 0 there because SweepTableFields leaves their
// cells alone, and nonconverged_steps is passed over by its kind.
const NamedQuantity Quantities[] = {
    {"start", Quantity::Hours, 0},
    {"end", Quantity::Hours, 0},
    {"step", Quantity::Hours, 0},
    {"period", Quantity::Hours, 0},
    {"peak", Quantity::Hours, 0},
    {"tide_shift", Quantity::Hours, 0},
    {"headwater", Quantity::Length, 0},
    {"amplitude", Quantity::Length, 0},
    {"mean", Quantity::Length, 0},
    {"d50", Quantity::Length, 0},
    {"width", Quantity::Length, 0},
    {"slc", Quantity::Length, 0},
    {"discharge", Quantity::Discharge, 0},
    {"vcsoil", Quantity::Velocity, 0},
    {"rate", Quantity::Rate, 0},
    {"cw", Quantity::WeirCoefficient, 0},
    {"cd", Quantity::Number, 0},
    {"inflow", Quantity::Number, 0},
    {"max_bridge_discharge", Quantity::Discharge, 2},
    {"max_weir_discharge", Quantity::Discharge, 2},
    {"max_bridge_velocity", Quantity::Velocity, 3},
    {"max_total_outflow", Quantity::Discharge, 2},
    {"max_basin_elevation", Quantity::Length, 3},
    {"nonconverged_steps", Quantity::Steps, 0},
    {"max_scour", Quantity::Length, 2},
    {"final_invert", Quantity::Length, 2},
};

// The names that end in a pier type's name: pier widths and pier scour depths.
const std::array<const char*, 3> PierPrefixes = {PierWidthPrefix, "max_pier_scour_",
                                                 "max_total_scour_"};

const NamedQuantity* QuantityOf(const std::string& name) {
    for (const NamedQuantity& quantity : Quantities) {
        if (name == quantity.Name) {
            return &quantity;
        }
    }
    // One entry serves all the pier names, since they are all lengths. It is static so that the
    // returned pointer outlives the call, and its empty name is not used for matching.
    static const NamedQuantity PierLength = {"", Quantity::Length, 2};
    for (const char* prefix : PierPrefixes) {
        // Something must follow the prefix: "max_pier_scour_" by itself has no quantity.
        if (name.starts_with(prefix) && name.size() > std::string(prefix).size()) {
            return &PierLength;
        }
    }
    return nullptr;
}

}  // namespace

std::string SweepUnit(const std::string& name, UnitSystem units) {
    const NamedQuantity* quantity = QuantityOf(name);
    if (quantity == nullptr) {
        return {};
    }
    const bool english = units == UnitSystem::English;
    switch (quantity->Kind) {
        case Quantity::Hours:
            return "hr";
        case Quantity::Length:
            return english ? "ft" : "m";
        case Quantity::Discharge:
            return english ? "cfs" : "cms";
        case Quantity::Velocity:
            return english ? "ft/s" : "m/s";
        case Quantity::Rate:
            return english ? "ft/hr" : "m/hr";
        case Quantity::WeirCoefficient:
            return english ? "ft^0.5/s" : "m^0.5/s";
        case Quantity::Number:
            return "-";
        case Quantity::Steps:
            return "steps";
    }
    // Reached only by a value outside the enumeration, as the switch handles each kind.
    return {};
}

std::string SweepHeading(const std::string& name, UnitSystem units) {
    const std::string unit = SweepUnit(name, units);
    return unit.empty() ? name : name + " (" + unit + ")";
}

std::vector<std::string> SweepTableHeadings(const std::vector<SweepInput>& inputs, bool scour,
                                            const std::vector<std::string>& piers,
                                            UnitSystem units) {
    std::vector<std::string> headings;
    for (const std::string& name : SweepColumnNames(inputs, scour, piers)) {
        headings.push_back(SweepHeading(name, units));
    }
    return headings;
}

std::vector<std::string> SweepTableFields(const SweepRow& row, bool scour,
                                          const std::vector<std::string>& piers) {
    // The CSV's cells, with each result that has a quantity given with the report's decimals.
    std::vector<std::string> fields = SweepRowFields(row, scour, piers);
    // The maxima of a failed run are not read, so its cells stay as SweepRowFields made them.
    if (!row.Ok) {
        return fields;
    }
    const std::vector<std::string> names = SweepResultNames(scour, piers);
    const std::vector<double> results = SweepResultValues(row.Maxima, scour);
    // Names and values are paired by position, so SweepResultNames and SweepResultValues must keep
    // the same order for the same scour flag. A result added to one of them must be added to the
    // other at the same place.
    for (size_t i = 0; i < names.size() && i < results.size(); ++i) {
        const NamedQuantity* quantity = QuantityOf(names[i]);
        if (quantity != nullptr && quantity->Kind != Quantity::Steps) {
            // The result cells follow the input cells: with 2 inputs varied, result 0 is in
            // fields[2]. A change to the column order of SweepRowFields has to be matched here.
            fields[row.Values.size() + i] = FormatNumber(12, quantity->Decimals, results[i]);
        }
    }
    return fields;
}

}  // namespace brenvale
