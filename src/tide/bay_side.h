#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tide/prediction.h"
#include "tide/tide_table.h"
#include "tide/utc_time.h"

namespace brenvale {

// The project's cosine tide (ft or m, hr): the crest at the peak time, every period.
struct CosineTide {
    double Amplitude = 0;
    double Mean = 0;
    double Period = 0;
    double PeakTime = 0;
};

// The astronomical tide of a station from the run's time 0 on, in the project's units.
struct StationTide {
    std::shared_ptr<const TidePredictor> Predictor;
    UtcSeconds Start = 0;        // the run's time 0
    double OffsetToProject = 0;  // added to the level above the station datum
    bool Metric = false;
};

// The bay-side level of a run: the cosine or the tide table, plus the station's tide when one
// is chosen (the cosine or table is then the surge on top of it), plus the sea-level change.
// Every part is read at the run's time plus the shift.
struct BaySide {
    CosineTide Cosine;
    bool UseTable = false;
    std::vector<TidePoint> Table;
    std::optional<StationTide> Station;
    double SeaLevelChange = 0;
    double Shift = 0;  // hr
};

// Checks, before a run from `start` to `end` (hr) writes anything, that the table covers it
// in order (CheckTideTable) and that the station's data covers its years ("Input Error: Tide
// station: MESSAGE"; a station without its predictor raises "Input Error: Tide station").
void CheckBaySide(const BaySide& side, double start, double end);

double CosineLevel(const CosineTide& cosine, double hours);
double StationLevel(const StationTide& station, double hours);
double BaySideLevel(const BaySide& side, double hours);

}  // namespace brenvale
