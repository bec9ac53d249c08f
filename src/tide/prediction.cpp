/*
 * Predicts a station's tide as a sum of cosines, one per constituent. The constructor turns the
 * station's constants into radians and seconds for each year of data, and LevelFt picks the year
 * of the requested time and adds the terms to the datum offset. SharedPredictor keeps one finished
 * predictor per station record and datum for all callers.
 */
#include "tide/prediction.h"

#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

#include "common/error.h"
#include "tide/station_search.h"

namespace brenvale {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

}  // namespace

TidePredictor::TidePredictor(StationConstants constants, TideDatum datum)
    : constants_(std::move(constants)) {
    const StationSummary& station = constants_.Station;
    if (datum == TideDatum::MLLW) {
        if (station.Datum != "MLLW") {
            RaiseMessage("The tide station " + station.Id + " has no MLLW datum (its datum is " +
                         station.Datum + ")");
        }
        datumOffsetFt_ = station.DatumOffsetFt;
    }
    for (const StationConstituent& constituent : constants_.Constituents) {
        // Speeds come in degrees per hour: 30 becomes about 0.000145 radians per second.
        speed_.push_back(constituent.Speed * RadiansPerDegree / 3600);
    }
    // Every year of the file at once: a few kilobytes, and no lazy state between threads.
    for (int i = 0; i < constants_.YearCount; ++i) {
        Year year;
        year.Number = constants_.FirstYear + i;
        year.Start = StartOfYear(year.Number);
        // Amplitudes and arguments are stored in the order of speed_, as LevelFt pairs them by
        // index.
        for (const StationConstituent& constituent : constants_.Constituents) {
            year.Amplitude.push_back(constituent.NodeFactor[i] * constituent.Amplitude);
            year.Argument.push_back((constituent.Equilibrium[i] - constituent.Phase) *
                                    RadiansPerDegree);
        }
        years_.push_back(std::move(year));
    }
}

const TidePredictor::Year& TidePredictor::YearOf(int year) const {
    const int index = year - constants_.FirstYear;
    // The index is tested while still signed; a year before the first would otherwise become a
    // huge unsigned one.
    if (index < 0 || index >= constants_.YearCount) {
        RaiseMessage("The tide station data covers the years " +
                     std::to_string(constants_.FirstYear) + " to " +
                     std::to_string(constants_.FirstYear + constants_.YearCount - 1) + ": " +
                     std::to_string(year) + " is outside");
    }
    return years_[static_cast<std::size_t>(index)];
}

double TidePredictor::LevelFt(double time) const {
    // Far outside the years (or not a number), the year itself is out of reach.
    const double farAway = 1e12;
    // Rounding down keeps a fraction in its own second, where a plain cast would turn -0.5 into 0.
    // For a NaN the comparison is false, so the year before the first is chosen and YearOf raises
    // the error.
    const int yearNumber = std::abs(time) < farAway
                               ? UtcYear(static_cast<UtcSeconds>(std::floor(time)))
                               : constants_.FirstYear - 1;
    const Year& year = YearOf(yearNumber);
    // The arguments belong to the start of their year, so time is counted from there.
    const double seconds = time - static_cast<double>(year.Start);
    double level = datumOffsetFt_;
    for (std::size_t i = 0; i < speed_.size(); ++i) {
        level += year.Amplitude[i] * std::cos(speed_[i] * seconds + year.Argument[i]);
    }
    return level;
}

std::shared_ptr<const TidePredictor> SharedPredictor(const std::string& station, TideDatum datum) {
    static std::mutex lock;
    static std::map<std::pair<int, TideDatum>, std::shared_ptr<const TidePredictor>> made;
    const StationSummary found = ResolveStation(ReferenceStations(), station);
    // Held during the build, so two threads cannot both read the same station.
    const std::lock_guard<std::mutex> guard(lock);
    // If the build throws, the empty entry stays and the next call tries again.
    auto& predictor = made[{found.Record, datum}];
    if (!predictor) {
        predictor = std::make_shared<const TidePredictor>(ReadStationConstants(found), datum);
    }
    return predictor;
}

TideDatum ParseTideDatum(const std::string& text) {
    if (text == "MLLW") {
        return TideDatum::MLLW;
    }
    if (text == "MSL") {
        return TideDatum::MSL;
    }
    RaiseMessage("Unknown tide datum \"" + text + "\": use MLLW or MSL");
}

const char* TideDatumName(TideDatum datum) {
    return datum == TideDatum::MLLW ? "MLLW" : "MSL";
}

}  // namespace brenvale
