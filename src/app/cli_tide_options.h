#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "project/project.h"

namespace brenvale {

// The tide options of run and sweep, which replace the project's tide parts for that run:
// --tide-table FILE.csv [--tide-units ft|m] [--tide-zone GMT|OFFSET], --tide-station ID_OR_NAME,
// --tide-start ISO (the time 0), --datum MLLW|MSL, --slc VALUE.
struct TideOptions {
    std::string Table;
    std::string Units;
    std::string Zone;
    std::string Station;
    std::string Start;
    std::string Datum;
    std::string Slc;
};

// When args[i] is a tide option, takes it and its value (i moves to the value) and returns
// true; `bad` is set for a missing or repeated value.
bool TakeTideOption(const std::vector<std::string>& args, std::size_t& i, TideOptions& tide,
                    bool& bad);

// False (a usage error) for a value that cannot be right or an option that needs another:
// a station needs --tide-start, --datum a station, --tide-units and --tide-zone a table.
bool TideOptionsValid(const TideOptions& tide);

// Puts the options into the project's tide inputs; a table file is read (its errors raise),
// and its skipped rows are counted on err as "warning: FILE: N rows without a level were
// skipped".
void ApplyTideOptions(const TideOptions& tide, Project& project, std::ostream& err);

}  // namespace brenvale
