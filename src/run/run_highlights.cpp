/*
 * Turns the rows of a finished run into a short list of labelled values, each with its unit, time
 * and row index. The two public functions give an empty list when there are no rows, because the
 * row search reads the first row at once. Otherwise both go through the same maxima template,
 * passing functions that reach discharge and velocity where their row type keeps them; the scour
 * version then appends two values of its own.
 */
#include "run/run_highlights.h"

#include <functional>

#include "common/number_format.h"

namespace brenvale {

namespace {

// The first row whose value is strictly above every earlier one's: the report's maximum.
template <typename Row>
long long RowOfMaximum(const std::vector<Row>& rows,
                       const std::function<double(const Row&)>& value) {
    // The strict comparison keeps the earlier row on a tie: for 3, 5, 5 the result is row 1.
    long long best = 0;
    double bestValue = value(rows[0]);
    for (long long i = 1; i < static_cast<long long>(rows.size()); ++i) {
        const double v = value(rows[i]);
        if (v > bestValue) {
            best = i;
            bestValue = v;
        }
    }
    return best;
}

// row must be a valid index, since the time is read from it; the value comes separately because
// the scour is a difference of two fields.
template <typename Row>
RunHighlight Highlight(const std::vector<Row>& rows, long long row, const char* label, double value,
                       int decimals, const std::string& unit) {
    return {label, FormatNumber(12, decimals, value) + " " + unit, HoursText(rows[row].Time), row};
}

template <typename Row>
RunHighlight MaximumOf(const std::vector<Row>& rows, const char* label,
                       const std::function<double(const Row&)>& value, int decimals,
                       const std::string& unit) {
    const long long row = RowOfMaximum(rows, value);
    return Highlight(rows, row, label, value(rows[row]), decimals, unit);
}

// The five maxima both runs have, the bridge's discharge and velocity read by the functions.
template <typename Row>
std::vector<RunHighlight> RunMaxima(const std::vector<Row>& rows, UnitSystem units,
                                    const std::function<double(const Row&)>& discharge,
                                    const std::function<double(const Row&)>& velocity) {
    const UnitLabels u = LabelsFor(units);
    // Row is spelled out because a lambda cannot be deduced as a std::function parameter. Total
    // outflow is summed row by row before the search, so its peak may stand where neither part
    // peaks: bridge 50, 40, 0 with weir 0, 30, 35 gives 70 at row 1.
    return {
        MaximumOf<Row>(
            rows, "Max basin elevation", [](const Row& r) { return r.BasinElevation; }, 3,
            u.Length),
        MaximumOf<Row>(rows, "Max bridge discharge", discharge, 2, u.Discharge),
        MaximumOf<Row>(rows, "Max bridge velocity", velocity, 3, u.Length + "/s"),
        MaximumOf<Row>(
            rows, "Max weir discharge", [](const Row& r) { return r.WeirDischarge; }, 2,
            u.Discharge),
        MaximumOf<Row>(
            rows, "Max total outflow", [&](const Row& r) { return discharge(r) + r.WeirDischarge; },
            2, u.Discharge),
    };
}

}  // namespace

std::vector<RunHighlight> RoutingHighlights(const std::vector<RoutingStepResult>& rows,
                                            UnitSystem units) {
    if (rows.empty()) {
        return {};
    }
    using Row = RoutingStepResult;
    return RunMaxima<Row>(
        rows, units, [](const Row& r) { return r.Bridge.Discharge; },
        [](const Row& r) { return r.Bridge.Velocity; });
}

std::vector<RunHighlight> ScourHighlights(const std::vector<ScourStepResult>& rows,
                                          UnitSystem units) {
    if (rows.empty()) {
        return {};
    }
    using Row = ScourStepResult;
    std::vector<RunHighlight> highlights = RunMaxima<Row>(
        rows, units, [](const Row& r) { return r.Bridge.Flow.Discharge; },
        [](const Row& r) { return r.Bridge.Flow.Velocity; });
    const UnitLabels u = LabelsFor(units);
    // Negating the invert lets the maximum search find the lowest one: new inverts 4, 2, 2 become
    // -4, -2, -2, and row 1 is chosen.
    const long long deepest = RowOfMaximum<Row>(rows, [](const Row& r) { return -r.NewInvert; });
    const long long last = static_cast<long long>(rows.size()) - 1;
    highlights.push_back(Highlight(rows, deepest, "Max scour",
                                   rows[deepest].Invert - rows[deepest].NewInvert, 2, u.Length));
    highlights.push_back(Highlight(rows, last, "Final invert", rows[last].NewInvert, 2, u.Length));
    return highlights;
}

}  // namespace brenvale
