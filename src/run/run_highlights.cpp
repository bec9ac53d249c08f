#include "run/run_highlights.h"

#include <functional>

#include "common/number_format.h"
#include "common/text_tools.h"

namespace brenvale {

namespace {

struct Units {
    const char* Length;
    const char* Discharge;
    const char* Velocity;
};

Units UnitsOf(UnitSystem units) {
    return units == UnitSystem::English ? Units{"ft", "cfs", "ft/s"} : Units{"m", "cms", "m/s"};
}

// The first row whose value is strictly above every earlier one's: the report's maximum.
template <typename Row>
long long RowOfMaximum(const std::vector<Row>& rows,
                       const std::function<double(const Row&)>& value) {
    long long best = 0;
    for (long long i = 1; i < static_cast<long long>(rows.size()); ++i) {
        if (value(rows[i]) > value(rows[best])) {
            best = i;
        }
    }
    return best;
}

template <typename Row>
RunHighlight Highlight(const std::vector<Row>& rows, long long row, const char* label, double value,
                       int decimals, const char* unit) {
    return {label, Trim(FormatNumber(12, decimals, value)) + " " + unit,
            Trim(FormatNumber(8, 2, rows[row].Time)) + " h", row};
}

template <typename Row>
RunHighlight MaximumOf(const std::vector<Row>& rows, const char* label,
                       const std::function<double(const Row&)>& value, int decimals,
                       const char* unit) {
    const long long row = RowOfMaximum(rows, value);
    return Highlight(rows, row, label, value(rows[row]), decimals, unit);
}

}  // namespace

std::vector<RunHighlight> RoutingHighlights(const std::vector<RoutingStepResult>& rows,
                                            UnitSystem units) {
    if (rows.empty()) {
        return {};
    }
    using Row = RoutingStepResult;
    const Units u = UnitsOf(units);
    return {
        MaximumOf<Row>(
            rows, "Max basin elevation", [](const Row& r) { return r.BasinElevation; }, 3,
            u.Length),
        MaximumOf<Row>(
            rows, "Max bridge discharge", [](const Row& r) { return r.Bridge.Discharge; }, 2,
            u.Discharge),
        MaximumOf<Row>(
            rows, "Max bridge velocity", [](const Row& r) { return r.Bridge.Velocity; }, 3,
            u.Velocity),
        MaximumOf<Row>(
            rows, "Max weir discharge", [](const Row& r) { return r.WeirDischarge; }, 2,
            u.Discharge),
        MaximumOf<Row>(
            rows, "Max total outflow",
            [](const Row& r) { return r.Bridge.Discharge + r.WeirDischarge; }, 2, u.Discharge),
    };
}

std::vector<RunHighlight> ScourHighlights(const std::vector<ScourStepResult>& rows,
                                          UnitSystem units) {
    if (rows.empty()) {
        return {};
    }
    using Row = ScourStepResult;
    const Units u = UnitsOf(units);
    const std::function<double(const Row&)> depth = [](const Row& r) { return -r.NewInvert; };
    const long long deepest = RowOfMaximum(rows, depth);
    const long long last = static_cast<long long>(rows.size()) - 1;
    return {
        MaximumOf<Row>(
            rows, "Max basin elevation", [](const Row& r) { return r.BasinElevation; }, 3,
            u.Length),
        MaximumOf<Row>(
            rows, "Max bridge discharge", [](const Row& r) { return r.Bridge.Flow.Discharge; }, 2,
            u.Discharge),
        MaximumOf<Row>(
            rows, "Max bridge velocity", [](const Row& r) { return r.Bridge.Flow.Velocity; }, 3,
            u.Velocity),
        MaximumOf<Row>(
            rows, "Max weir discharge", [](const Row& r) { return r.WeirDischarge; }, 2,
            u.Discharge),
        MaximumOf<Row>(
            rows, "Max total outflow",
            [](const Row& r) { return r.Bridge.Flow.Discharge + r.WeirDischarge; }, 2, u.Discharge),
        Highlight(rows, deepest, "Max scour", rows[deepest].Invert - rows[deepest].NewInvert, 2,
                  u.Length),
        Highlight(rows, last, "Final invert", rows[last].NewInvert, 2, u.Length),
    };
}

}  // namespace brenvale
