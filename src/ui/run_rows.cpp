#include "ui/run_rows.h"

#include "engine/routing_report.h"
#include "scour/scour_report.h"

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

}  // namespace brenvale
