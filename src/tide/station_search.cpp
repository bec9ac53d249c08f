/*
 * Searches a station list by id, name or distance. FindStations does the loose match, and
 * ResolveStation falls back on it after trying exact matches, accepting its result only when it is
 * a single station. Results are copies, so they do not depend on the list passed in.
 */
#include "tide/station_search.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/error.h"

namespace brenvale {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes stay as they are and must match
// exactly.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

std::vector<StationSummary> FindStations(const std::vector<StationSummary>& stations,
                                         const std::string& text) {
    const std::string wanted = Lower(text);
    std::vector<StationSummary> found;
    for (const StationSummary& station : stations) {
        if (station.Id == text || Lower(station.Name).find(wanted) != std::string::npos) {
            found.push_back(station);
        }
    }
    return found;
}

double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double r = std::numbers::pi / 180;
    const double dLat = (latitude2 - latitude1) * r;
    const double dLon = (longitude2 - longitude1) * r;
    // The haversine form, which stays accurate for points close together.
    const double a =
        std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(latitude1 * r) * std::cos(latitude2 * r) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push the root slightly above 1 for opposite points, where asin would give NaN;
    // min prevents that. The 6371 is the earth's mean radius in km, so one degree of latitude
    // comes to about 111.2 km.
    return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(a)));
}

std::vector<StationSummary> NearestStations(std::vector<StationSummary> stations, double latitude,
                                            double longitude) {
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        order.emplace_back(
            GreatCircleKm(latitude, longitude, stations[i].Latitude, stations[i].Longitude), i);
    }
    // Compares distances alone; the stable sort leaves stations at equal distance in the order
    // they came in.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<StationSummary> sorted;
    for (const auto& entry : order) {
        sorted.push_back(stations[entry.second]);
    }
    return sorted;
}

StationSummary ResolveStation(const std::vector<StationSummary>& stations,
                              const std::string& text) {
    // The passes run from strict to loose, so an exact id wins over any name.
    for (const StationSummary& station : stations) {
        if (station.Id == text) {
            return station;
        }
    }
    // A whole name wins over partial ones: with stations "Bay" and "Bay Point", the text "bay"
    // gives the first instead of an error about two matches.
    for (const StationSummary& station : stations) {
        if (Lower(station.Name) == Lower(text)) {
            return station;
        }
    }
    // An empty text would match every station in FindStations, so it is turned into no match here.
    const std::vector<StationSummary> found =
        text.empty() ? std::vector<StationSummary>() : FindStations(stations, text);
    if (found.empty()) {
        RaiseMessage("No tide reference station matches \"" + text + "\"");
    }
    if (found.size() > 1) {
        RaiseMessage(std::to_string(found.size()) + " tide reference stations match \"" + text +
                     "\": give the NOAA id");
    }
    return found.front();
}

}  // namespace brenvale
