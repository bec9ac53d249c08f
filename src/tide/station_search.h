#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tide/station_data.h"

namespace brenvale {

// The reference stations whose name holds the text (any case) or whose id is the text; every
// station for an empty text. In the file's order.
std::vector<StationSummary> FindStations(const std::vector<StationSummary>& stations,
                                         const std::string& text);

// The stations nearest a point (degrees), nearest first, by great-circle distance.
std::vector<StationSummary> NearestStations(std::vector<StationSummary> stations, double latitude,
                                            double longitude);

// The one station a user names: its NOAA id, its whole name (any case), or a part of its name
// that only one station holds. Raises "No tide reference station matches \"TEXT\"" or
// "N tide reference stations match \"TEXT\": give the NOAA id".
StationSummary ResolveStation(const std::vector<StationSummary>& stations, const std::string& text);

// Distance in km between two points given in degrees.
double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace brenvale
