/*
 * Compares neighbouring rows of a table column and raises a message at the first drop; the numbers
 * decide, the cell texts are only quoted.
 */
#include "common/table_order.h"

#include "common/error.h"
#include "common/text_tools.h"

namespace brenvale {

void CheckAscending(const std::string& table, const std::vector<double>& values,
                    const std::vector<std::string>& texts, int count) {
    const auto text = [&](int i) {
        // A row with no stored text is quoted as empty instead of reading past the end of texts.
        return i < static_cast<int>(texts.size()) ? MessageExcerpt(Trim(texts[i])) : std::string();
    };
    for (int i = 1; i < count; ++i) {
        if (values[i] < values[i - 1]) {
            RaiseMessage("The " + table + " table must be in ascending order: row " +
                         std::to_string(i + 1) + " (" + text(i) + ") is below row " +
                         std::to_string(i) + " (" + text(i - 1) + ")");
        }
    }
}

}  // namespace brenvale
