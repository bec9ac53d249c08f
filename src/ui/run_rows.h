#pragma once

#include <string>
#include <vector>

#include "engine/routing_run.h"
#include "scour/scour_run.h"

namespace brenvale {

struct TReportBatch;

// The result rows of a window's run, in order, with the report line of each. The Output page
// writes a row's report line from the row whenever it shows it (the same text the run wrote), so
// a long run's report costs its rows and not their text as well; the result CSV, the summary
// strip and the pier scour plot read the same rows.
class TRunRows {
  public:
    TRunRows(bool scour, bool hydrograph) : scour_(scour), hydrograph_(hydrograph) {}

    bool Scour() const { return scour_; }
    long long Count() const { return static_cast<long long>(lines_.size()); }
    const std::vector<RoutingStepResult>& Routing() const { return routing_; }
    const std::vector<ScourStepResult>& ScourRows() const { return scourRows_; }
    // The report line (from 0) of each row.
    const std::vector<long long>& Lines() const { return lines_; }
    // The row's line as the report has it.
    std::string LineText(long long row) const;

    // Room for the run's rows at once, when their number is known: no copy as they come.
    void Reserve(long long rows);
    void Add(const RoutingStepResult& row, long long line);
    void Add(const ScourStepResult& row, long long line);
    // The rows of a run's batch, each with its report line counted from firstLine (the batch's
    // first); room for all total rows of the run is made with the run's first batch.
    void Add(const TReportBatch& batch, long long firstLine, long long total);

  private:
    bool scour_;
    bool hydrograph_;
    std::vector<RoutingStepResult> routing_;
    std::vector<ScourStepResult> scourRows_;
    std::vector<long long> lines_;
};

}  // namespace brenvale
