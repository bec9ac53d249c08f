/*
 * Gives the water level on the bay side at a run time by adding up a surge, an optional station
 * tide and the sea-level change. CheckBaySide should come first, since it reports bad tide data
 * before the run starts.
 */
#include "tide/bay_side.h"

#include <cmath>
#include <numbers>
#include <string>

#include "common/error.h"

namespace brenvale {

// The level is Mean + Amplitude at the peak time and Mean - Amplitude half a period away.
double CosineLevel(const CosineTide& cosine, double hours) {
    if (cosine.Amplitude == 0) {
        return cosine.Mean;  // a surge of nothing needs no period
    }
    return cosine.Mean + cosine.Amplitude * std::cos(2 * std::numbers::pi *
                                                     (hours - cosine.PeakTime) / cosine.Period);
}

double StationLevel(const StationTide& station, double hours) {
    const double feet =
        station.Predictor->LevelFt(static_cast<double>(station.Start) + hours * 3600);
    // The offset is already in project units, so it is added after the conversion.
    return (station.Metric ? feet * 0.3048 : feet) + station.OffsetToProject;
}

void CheckBaySide(const BaySide& side, double start, double end) {
    // The checks use shifted times because BaySideLevel reads the table and station at them.
    if (side.UseTable) {
        CheckTideTable(side.Table, start + side.Shift, end + side.Shift);
    }
    if (side.Station) {
        if (!side.Station->Predictor) {
            RaiseMessage("Input Error: Tide station");
        }
        try {
            // The years are consecutive: the run's two ends cover the rest.
            StationLevel(*side.Station, start + side.Shift);
            StationLevel(*side.Station, end + side.Shift);
        } catch (const BrenvaleError& e) {
            RaiseMessage(std::string("Input Error: Tide station: ") + e.what());
        }
    }
}

double BaySideLevel(const BaySide& side, double hours) {
    const double t = hours + side.Shift;
    double level = side.UseTable ? TideTableLevel(side.Table, t) : CosineLevel(side.Cosine, t);
    if (side.Station) {
        level += StationLevel(*side.Station, t);
    }
    return level + side.SeaLevelChange;
}

}  // namespace brenvale
