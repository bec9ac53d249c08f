/*
 * Keeps result rows beside the number of the report line each belongs to, and writes a line's text
 * from its row on demand. A batch is walked in line order, and each entry marked as a row's takes
 * the next row of the kind that scour_ selects.
 */
#include "ui/run_rows.h"

#include "engine/routing_report.h"
#include "scour/scour_report.h"
#include "ui/run_job.h"

namespace brenvale {

std::string TRunRows::LineText(long long row) const {
    const auto index = static_cast<size_t>(row);
    return scour_ ? ScourRowText(scourRows_[index], hydrograph_)
                  : RoutingRowText(routing_[index], hydrograph_, row == 0);
}

void TRunRows::Reserve(long long rows) {
    const auto count = static_cast<size_t>(rows);
    if (scour_) {
        scourRows_.reserve(count);
    } else {
        routing_.reserve(count);
    }
    lines_.reserve(count);
}

void TRunRows::Add(const RoutingStepResult& row, long long line) {
    routing_.push_back(row);
    lines_.push_back(line);
}

void TRunRows::Add(const ScourStepResult& row, long long line) {
    scourRows_.push_back(row);
    lines_.push_back(line);
}

void TRunRows::Add(const TReportBatch& batch, long long firstLine, long long total) {
    // A total of 0 reserves nothing, and the test is made again with the next batch as long as no
    // row has come.
    if (Count() == 0 && total > 0) {
        Reserve(total);
    }
    size_t routing = 0;
    size_t scour = 0;
    for (size_t i = 0; i < batch.Lines.size(); ++i) {
        if (batch.Lines[i].RowLength < 0) {
            continue;
        }
        const long long line = firstLine + static_cast<long long>(i);
        if (scour_) {
            Add(batch.ScourRows.at(scour++), line);
        } else {
            Add(batch.RoutingRows.at(routing++), line);
        }
    }
}

}  // namespace brenvale
