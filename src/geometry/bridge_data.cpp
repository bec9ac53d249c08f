/*
 * Turns the typed section and deck grids into parallel number lists. RowsInUse finds how far each
 * grid is filled, and CollectBridgeData converts those rows through CellNumber, stopping at the
 * first cell that is not a number.
 */
#include "geometry/bridge_data.h"

#include <algorithm>

#include "common/error.h"
#include "common/number_parse.h"

namespace brenvale {

namespace {

double CellNumber(const std::string& cell, const char* columnName) {
    const auto value = TryParseDouble(cell);
    if (!value) {
        RaiseMessage(std::string("Input Error: ") + columnName);
    }
    return *value;
}

// Rows are read down to the first blank station cell, never past the grid's last row.
template <typename Row>
size_t RowsInUse(const std::vector<Row>& rows) {
    // Stations "0", "10", "", "30" give 2 rows; the fourth is ignored even though it is filled.
    const size_t limit = std::min(rows.size(), static_cast<size_t>(BridgeGridRows));
    for (size_t i = 0; i < limit; ++i) {
        if (IsBlank(rows[i].Station)) {
            return i;
        }
    }
    return limit;
}

}  // namespace

BridgeData CollectBridgeData(const BridgeRoadwayTexts& texts) {
    BridgeData data;
    const size_t sectionCount = RowsInUse(texts.Section);
    for (size_t i = 0; i < sectionCount; ++i) {
        const SectionRowText& row = texts.Section[i];
        // Each row appends to all of its grid's lists, which keeps one index valid across them.
        // The section is converted first, so its errors are raised before the deck's.
        data.SectionStation.push_back(CellNumber(row.Station, "Stream section station"));
        data.SectionStationText.push_back(row.Station);
        data.SectionElevation.push_back(CellNumber(row.Elevation, "Stream section EL."));
    }
    const size_t deckCount = RowsInUse(texts.Deck);
    for (size_t i = 0; i < deckCount; ++i) {
        const DeckRowText& row = texts.Deck[i];
        data.DeckStation.push_back(CellNumber(row.Station, "Bridge deck station"));
        data.DeckStationText.push_back(row.Station);
        data.HighChord.push_back(CellNumber(row.HighChord, "Bridge deck hi cord EL."));
        data.LowChord.push_back(CellNumber(row.LowChord, "Bridge deck low chord EL."));
    }
    return data;
}

}  // namespace brenvale
