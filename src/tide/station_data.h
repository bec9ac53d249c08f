#pragma once

#include <string>
#include <vector>

namespace brenvale {

// One reference water-level station of the harmonic constants file, as the search lists it.
struct StationSummary {
    int Record = 0;            // the record number in the file
    std::string Id;            // NOAA id, "9449880"
    std::string Name;          // "Friday Harbor, San Juan Island, Washington"
    double Latitude = 0;       // degrees north
    double Longitude = 0;      // degrees east
    std::string Datum;         // "MLLW" (the file's datum name when it has no short form)
    double DatumOffsetFt = 0;  // mean sea level above the datum, ft
};

// One constituent of a station: amplitude in ft, speed in degrees per hour, phase in degrees
// referred to Greenwich (UTC); node factors and equilibrium arguments (degrees) per year from
// the file's first year on.
struct StationConstituent {
    double Speed = 0;
    double Amplitude = 0;
    double Phase = 0;
    std::vector<double> NodeFactor;
    std::vector<double> Equilibrium;
};

// What a prediction needs of a station: a copy, free of the file, usable on any thread.
struct StationConstants {
    StationSummary Station;
    int FirstYear = 0;
    int YearCount = 0;
    std::vector<StationConstituent> Constituents;
};

// The harmonic constants file: the BRENVALE_TIDE_DATA environment variable when set, else
// the first .tcd file of /usr/share/xtide (Debian's xtide-data). Raises "The tide station data
// file is missing: install the Debian package xtide-data (or set BRENVALE_TIDE_DATA to a .tcd
// file)" when there is none.
std::string TideDataFile();

// Every reference water-level station of the file (current and subordinate stations left
// out), in the file's order. Read once and kept; safe from any thread.
const std::vector<StationSummary>& ReferenceStations();

// The constants of one station of ReferenceStations, read under the file's lock.
StationConstants ReadStationConstants(const StationSummary& station);

}  // namespace brenvale
