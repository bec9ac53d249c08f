#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tide/tide_table.h"
#include "tide/utc_time.h"

namespace brenvale {

// What the user states about a tide CSV file where its header is silent.
struct TideCsvOptions {
    std::string Units;  // "ft", "m" or empty (a plain file is then in the project's units)
    std::string Zone;   // "GMT", "UTC", a UTC offset of local standard time ("-05:00"), or empty
    std::optional<UtcSeconds> Start;  // the time 0 of a dated file; empty: its first row
    bool Metric = false;              // the project's units
};

// A tide table read from a file, its levels in the project's units.
struct TideCsv {
    std::vector<TidePoint> Rows;
    int SkippedRows = 0;              // rows with a missing level ("-" or empty)
    std::optional<UtcSeconds> Start;  // the time 0 of a dated file
    std::string Kind;                 // "plain", "CO-OPS data service", "CO-OPS download"
};

// Reads a plain two-column file (hours, level; one header line allowed) or a NOAA CO-OPS
// water level or prediction file (the data service's "Date Time, Water Level, ..." or
// "Date Time, Prediction", or the web page's "Date","Time (GMT)","Predicted (m)", ...).
// Raises "FILE, line N: REASON" for a malformed line, and refuses local daylight time.
TideCsv ReadTideCsv(const std::string& text, const std::string& fileName,
                    const TideCsvOptions& options);
TideCsv ReadTideCsvFile(const std::string& fileName, const TideCsvOptions& options);

// "N rows without a level were skipped" or an empty text.
std::string SkippedRowsNote(const TideCsv& csv);

}  // namespace brenvale
