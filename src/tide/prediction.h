#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tide/station_data.h"
#include "tide/utc_time.h"

namespace brenvale {

enum class TideDatum { MLLW, MSL };

// Predicts the astronomical tide of one station from its own copy of the constants:
// h(t) = datum offset + sum of node factor x amplitude x cos(speed x hours since the start of
// the year (UTC) + equilibrium argument of the year - phase). Safe to use from several threads
// once built; each thread may keep its own copy for speed.
class TidePredictor {
  public:
    // Raises "The tide station ID has no DATUM datum (its datum is NAME)" for MLLW at a station
    // whose file datum is another one.
    TidePredictor(StationConstants constants, TideDatum datum);

    // The level in ft above the datum at a time. Raises "The tide station data covers the years
    // FIRST to LAST: YEAR is outside" for a time outside the file's years.
    // The time is in seconds since 1970-01-01 00:00 UTC and may hold a fraction of a second.
    double LevelFt(double time) const;

    const StationSummary& Station() const { return constants_.Station; }

  private:
    // The constants of one year, node factors applied, angles in radians.
    struct Year {
        int Number = 0;
        UtcSeconds Start = 0;
        std::vector<double> Amplitude;
        std::vector<double> Argument;
    };
    const Year& YearOf(int year) const;

    StationConstants constants_;
    double datumOffsetFt_ = 0;
    std::vector<double> speed_;  // radians per second
    std::vector<Year> years_;
};

// The predictor of the station a user names (ResolveStation) on the datum, made once per
// station and datum and shared by every run that asks for it, from any thread.
std::shared_ptr<const TidePredictor> SharedPredictor(const std::string& station, TideDatum datum);

// "MLLW" or "MSL"; anything else raises "Unknown tide datum \"TEXT\": use MLLW or MSL".
TideDatum ParseTideDatum(const std::string& text);
const char* TideDatumName(TideDatum datum);

}  // namespace brenvale
