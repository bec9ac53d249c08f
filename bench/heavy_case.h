#pragma once

#include "project/project.h"

namespace brenvale::bench {

// A heavy crossing: 200-row basin and opening tables, a 200-point roadway that overtops for
// hours, a 1000-row storm hydrograph, 48 hours at 0.01 hour (4801 rows).
Project HeavyCase();

}  // namespace brenvale::bench
