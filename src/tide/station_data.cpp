/*
 * Locates the harmonic constants file, lists its reference water-level stations and reads the
 * constants of one station. ReferenceStations builds its list through ReadReferenceStations; an
 * entry of that list goes back to ReadStationConstants, whose record number leads to the full
 * record. Both readers take the lock first, then call OpenDatabase, and only then ask the library
 * for data, copying what they need before the lock is released. Levels leave here in feet.
 */
#include "tide/station_data.h"

#if BRENVALE_WITH_TCD
#include <tcd.h>
#endif

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "common/error.h"

namespace brenvale {

namespace {

#if BRENVALE_WITH_TCD
// The constants library keeps one open file in global state: every use goes through this lock.
std::mutex& DatabaseLock() {
    static std::mutex lock;
    return lock;
}

void OpenDatabase() {
    // Must run with DatabaseLock held, since this static is shared by both readers. It names the
    // file the library has open, so repeated reads do not open it again.
    static std::string openFile;
    const std::string file = TideDataFile();
    if (openFile == file) {
        return;
    }
    // The library takes a writable char pointer, so it gets a copy and the path stays intact for
    // the message and for openFile.
    std::string name = file;
    if (!open_tide_db(name.data())) {
        RaiseMessage("The tide station data file \"" + file + "\" can not be read");
    }
    // Set only after a successful open, so a failed one is tried again at the next call.
    openFile = file;
}

std::string ShortDatum(const std::string& name) {
    static const struct {
        const char* name;
        const char* shortName;
    } known[] = {{"Mean Lower Low Water", "MLLW"},
                 {"Mean Low Water", "MLW"},
                 {"Mean Lower Low Water Springs", "MLLWS"},
                 {"Mean Low Water Springs", "MLWS"},
                 {"Mean Sea Level", "MSL"},
                 {"Lowest Astronomical Tide", "LAT"}};
    for (const auto& datum : known) {
        if (name == datum.name) {
            return datum.shortName;
        }
    }
    return name;
}

double FeetPer(const std::string& levelUnits) {
    // Anything but "meters" counts as feet, so units must pass IsWaterLevel before this factor
    // means anything.
    return levelUnits == "meters" ? 1 / 0.3048 : 1.0;
}

bool IsWaterLevel(const std::string& levelUnits) {
    return levelUnits == "feet" || levelUnits == "meters";
}

// Degrees of the zone's meridian offset: the file encodes the zone as hours * 100 + minutes.
double ZoneHours(int zoneOffset) {
    // The sign is taken off first so that hours and minutes split alike on both sides of zero:
    // -330 gives 3 + 30 / 60 = 3.5, returned as -3.5 hours.
    const int magnitude = std::abs(zoneOffset);
    const double hours = magnitude / 100 + (magnitude % 100) / 60.0;
    return zoneOffset < 0 ? -hours : hours;
}

std::vector<StationSummary> ReadReferenceStations() {
    std::lock_guard<std::mutex> guard(DatabaseLock());
    OpenDatabase();
    std::vector<StationSummary> stations;
    const DB_HEADER_PUBLIC header = get_tide_db_header();
    TIDE_RECORD record;
    for (NV_INT32 i = 0; i < static_cast<NV_INT32>(header.number_of_records); ++i) {
        // The read result is tested first: after a failed read the record's other fields must not
        // be looked at, as the same record is reused for each pass.
        if (read_tide_record(i, &record) < 0 || record.header.record_type != REFERENCE_STATION ||
            !IsWaterLevel(get_level_units(record.level_units))) {
            continue;
        }
        StationSummary station;
        station.Record = i;
        station.Id = record.station_id;
        station.Name = record.header.name;
        station.Latitude = record.header.latitude;
        station.Longitude = record.header.longitude;
        station.Datum = ShortDatum(get_datum(record.datum));
        station.DatumOffsetFt = record.datum_offset * FeetPer(get_level_units(record.level_units));
        stations.push_back(station);
    }
    return stations;
}

#endif

}  // namespace

std::string TideDataFile() {
    // An empty variable counts as unset. One that is set but names no regular file ends in the
    // error below instead of falling back to the system directory.
    if (const char* file = std::getenv("BRENVALE_TIDE_DATA"); file != nullptr && *file != 0) {
        if (std::filesystem::is_regular_file(file)) {
            return file;
        }
    } else {
        // With an error code, a missing directory gives an empty loop instead of an exception, so
        // the message below is what the user sees.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/share/xtide", error)) {
            if (entry.path().extension() == ".tcd") {
                return entry.path().string();
            }
        }
    }
    RaiseMessage(
        "The tide station data file is missing: install the Debian package xtide-data (or set "
        "BRENVALE_TIDE_DATA to a .tcd file)");
}

#if BRENVALE_WITH_TCD
const std::vector<StationSummary>& ReferenceStations() {
    // The static is initialized once even with several threads calling; if the read throws, the
    // next call tries again. The read takes DatabaseLock, which is not recursive, so do not call
    // this with the lock held.
    static const std::vector<StationSummary> stations = ReadReferenceStations();
    return stations;
}

StationConstants ReadStationConstants(const StationSummary& station) {
    std::lock_guard<std::mutex> guard(DatabaseLock());
    OpenDatabase();
    TIDE_RECORD record;
    if (read_tide_record(station.Record, &record) < 0) {
        RaiseMessage("The tide station " + station.Id + " can not be read");
    }
    const DB_HEADER_PUBLIC header = get_tide_db_header();
    StationConstants constants;
    constants.Station = station;
    constants.FirstYear = header.start_year;
    constants.YearCount = static_cast<int>(header.number_of_years);
    const double feet = FeetPer(get_level_units(record.level_units));
    // A zone of -500 gives -5 hours; a constituent of 30 degrees per hour with epoch 100 then gets
    // the phase 100 + 150 = 250 degrees. The result is not reduced to 0 to 360.
    const double zone = ZoneHours(record.zone_offset);
    for (NV_INT32 i = 0; i < static_cast<NV_INT32>(header.constituents); ++i) {
        // A zero amplitude adds nothing to the sum, so it is left out; positions in Constituents
        // therefore differ from the file's constituent numbers.
        if (record.amplitude[i] == 0) {
            continue;
        }
        StationConstituent constituent;
        constituent.Speed = get_speed(i);
        constituent.Amplitude = record.amplitude[i] * feet;
        // The file's phases are referred to the station's time meridian; a time of the zone
        // is UTC + zone, so the phase referred to Greenwich is the epoch less speed x zone.
        constituent.Phase = record.epoch[i] - constituent.Speed * zone;
        const NV_FLOAT32* nodes = get_node_factors(i);
        const NV_FLOAT32* arguments = get_equilibriums(i);
        // Copies one value per year, element 0 belonging to FirstYear, so the result no longer
        // depends on the library's memory.
        constituent.NodeFactor.assign(nodes, nodes + constants.YearCount);
        constituent.Equilibrium.assign(arguments, arguments + constants.YearCount);
        constants.Constituents.push_back(std::move(constituent));
    }
    return constants;
}

#else

// A build without the constants library (a cross build) reads no stations.
const std::vector<StationSummary>& ReferenceStations() {
    RaiseMessage("This build reads no tide station data: it was built without libtcd");
}

StationConstants ReadStationConstants(const StationSummary&) {
    RaiseMessage("This build reads no tide station data: it was built without libtcd");
}
#endif

}  // namespace brenvale
