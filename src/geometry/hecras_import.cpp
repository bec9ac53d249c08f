/*
 * Turns a scanned river model into the texts of the station dialog and the bridge grids, and
 * settles which bridge is imported. A bridge is known by its 1-based number in file order, with 0
 * for a station that matches none. That number comes from ChosenBridge or from the Index of a
 * dialog entry, and ImportBridgeTexts then uses it to read the points.
 */
#include "geometry/hecras_import.h"

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "common/text_tools.h"

namespace brenvale {

namespace {

// Exactly BridgeGridRows rows still fit; a longer table is refused whole and not cut off.
void CheckFitsGrid(int count, const char* table) {
    if (count > BridgeGridRows) {
        RaiseMessage(std::string("Too many rows for the ") + table + " table: " +
                     std::to_string(count) + " (at most " + std::to_string(BridgeGridRows) + ")");
    }
}

std::string GridNumber(double x) {
    return FormatNumber(10, 2, x);
}

}  // namespace

std::vector<std::string> BridgeStationChoices(const THECRasGeometry& geometry) {
    std::vector<std::string> choices;
    for (int i = 0; i < geometry.BridgeStations.Count(); ++i) {
        choices.push_back(FormatNumberTrimmed(12, 4, geometry.BridgeStations.GetValue(i)));
    }
    return choices;
}

std::vector<BridgeChoice> BridgeChoices(const THECRasGeometry& geometry) {
    const std::vector<std::string> stations = BridgeStationChoices(geometry);
    std::vector<BridgeChoice> choices;
    for (size_t i = 0; i < stations.size(); ++i) {
        // The scan adds to BridgeStations and BridgeReaches together, so position i means the same
        // bridge in both; at() throws if the reaches ever fall short.
        const THECRasGeometry::RiverReach& reach = geometry.BridgeReaches.at(i);
        choices.push_back({reach.River, reach.Reach, stations[i], static_cast<int>(i) + 1});
    }
    return choices;
}

std::optional<int> BridgeWithoutChoice(const THECRasGeometry& geometry) {
    const int count = geometry.BridgeStations.Count();
    if (count == 0) {
        RaiseMessage("No bridge found!");
    }
    if (count == 1) {
        return 1;
    }
    return std::nullopt;
}

int BridgeIndexAtStation(const THECRasGeometry& geometry, double riverStation) {
    // The lookup counts from 0 and gives -1 for no match, so adding 1 yields the bridge number or
    // 0. A typed 5.9902 finds station 5.99.
    return geometry.BridgeStations.IndexOfValue(riverStation, 0.0005) + 1;
}

BridgeRoadwayTexts ImportBridgeTexts(const THECRasGeometry& geometry, int index) {
    TVertList deckHigh;
    TVertList deckLow;
    TVertList section;
    geometry.ReadBridge(index, deckHigh, deckLow, section);
    CheckFitsGrid(section.Count(), "stream section");
    CheckFitsGrid(deckHigh.Count(), "bridge deck");
    BridgeRoadwayTexts texts;
    for (const TVertix& point : section.Vertices()) {
        texts.Section.push_back({GridNumber(point.X), GridNumber(point.Y)});
    }
    // The chords are paired by position and the station is taken from the high chord alone, so
    // both lists must hold the same stations in the same order.
    for (int i = 0; i < deckHigh.Count(); ++i) {
        const TVertix& high = deckHigh.GetVertex(i);
        texts.Deck.push_back(
            {GridNumber(high.X), GridNumber(high.Y), GridNumber(deckLow.GetVertex(i).Y)});
    }
    return texts;
}

int ChosenBridge(const THECRasGeometry& geometry, const std::optional<std::string>& station,
                 const std::string& option) {
    const auto choices = [&geometry] {
        std::string text;
        for (const std::string& choice : BridgeStationChoices(geometry)) {
            text += (text.empty() ? "" : ", ") + choice;
        }
        return text;
    };
    // This runs before the station is looked at, so a geometry without bridges raises here even
    // when a station is given. A given station must match even if there is only one bridge.
    const std::optional<int> only = BridgeWithoutChoice(geometry);
    if (!station) {
        if (!only) {
            RaiseMessage("several bridges; choose one with " + option + ": " + choices());
        }
        return *only;
    }
    const auto riverStation = TryParseDouble(*station);
    if (!riverStation) {
        RaiseMessage("Input error: " + option + " needs a number, not \"" +
                     MessageExcerpt(*station) + "\"");
    }
    const int index = BridgeIndexAtStation(geometry, *riverStation);
    if (index == 0) {
        RaiseMessage("no bridge at river station " + *station + "; choose one with " + option +
                     ": " + choices());
    }
    return index;
}

}  // namespace brenvale
