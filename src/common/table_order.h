#pragma once

#include <string>
#include <vector>

namespace brenvale {

// A table whose first column must not go down (times, elevations, stations): the first row N
// (1-based, up to Count) whose value lies below that of row M = N - 1 raises "The TABLE table
// must be in ascending order: row N (TEXT) is below row M (TEXT)", each TEXT the row's cell
// text without surrounding blanks (cut as MessageExcerpt cuts it). Values[i] and Texts[i]
// belong to row i + 1. Equal neighbours are allowed.
void CheckAscending(const std::string& table, const std::vector<double>& values,
                    const std::vector<std::string>& texts, int count);

}  // namespace brenvale
