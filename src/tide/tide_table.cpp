/*
 * Checks a tide table against a run's time span and interpolates levels from it. TideTableLevel
 * makes no checks of its own: it needs at least one row and increasing times, which CheckTideTable
 * establishes.
 */
#include "tide/tide_table.h"

#include <algorithm>

#include "common/error.h"
#include "common/number_format.h"

namespace brenvale {

namespace {

[[noreturn]] void RaiseRow(std::size_t row, const std::string& reason) {
    RaiseMessage("Input Error: Tide table row " + std::to_string(row) + ": " + reason);
}

std::string Hours(double hours) {
    return FormatNumberTrimmed(12, 4, hours);
}

}  // namespace

void CheckTideTable(const std::vector<TidePoint>& table, double start, double end) {
    if (table.size() < 2) {
        RaiseMessage("Input Error: Tide table: it needs at least 2 rows");
    }
    if (table.size() > static_cast<std::size_t>(TideTableCapacity)) {
        RaiseMessage("Input Error: Tide table: more than " + std::to_string(TideTableCapacity) +
                     " rows");
    }
    for (std::size_t i = 1; i < table.size(); ++i) {
        // Written as a negated comparison so that a NaN time fails too. Messages count rows from
        // 1, hence i + 1.
        if (!(table[i].Hours > table[i - 1].Hours)) {
            RaiseRow(i + 1, "time " + Hours(table[i].Hours) + " is not after the row before (" +
                                Hours(table[i - 1].Hours) + ")");
        }
    }
    // A table that starts or ends exactly with the run is accepted.
    if (table.front().Hours > start) {
        RaiseRow(1, "the table starts at " + Hours(table.front().Hours) +
                        " hr, after the run's starting time " + Hours(start) + " hr");
    }
    if (table.back().Hours < end) {
        RaiseRow(table.size(), "the table ends at " + Hours(table.back().Hours) +
                                   " hr, before the run's ending time " + Hours(end) + " hr");
    }
}

double TideTableLevel(const std::vector<TidePoint>& table, double hours) {
    if (hours <= table.front().Hours) {
        return table.front().Level;
    }
    if (hours >= table.back().Hours) {
        return table.back().Level;
    }
    // Finds the first row later than the given time. The two returns above ensure that it exists
    // and has a row before it.
    const auto after =
        std::upper_bound(table.begin(), table.end(), hours,
                         [](double value, const TidePoint& point) { return value < point.Hours; });
    const TidePoint& b = *after;
    const TidePoint& a = *(after - 1);
    // With rows (0, 1) and (6, 4), hour 2 gives 1 + 3 x 2 / 6 = 2.
    return a.Level + (b.Level - a.Level) * (hours - a.Hours) / (b.Hours - a.Hours);
}

}  // namespace brenvale
