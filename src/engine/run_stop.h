#pragma once

#include <atomic>

namespace brenvale {

// How a run that raised no error ended: every row and the summary written, or stopped between
// two rows because its cancel flag was set (the report then ends with the last row written).
enum class RunStop { Finished, Cancelled };

// The flag a caller sets, from any thread, to stop a run between two rows; null: never.
using CancelFlag = const std::atomic<bool>*;

}  // namespace brenvale
