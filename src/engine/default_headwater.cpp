#include <cmath>

#include "common/error.h"
#include "engine/hydraulics.h"
#include "engine/tidal_stepper.h"

namespace brenvale {

double DefaultStartingHeadwater(const RunTables& tables, BridgeRelation& bridge, double inflow,
                                double tide) {
    double top = tables.BasinTop;
    double hi = top;
    double lo = tables.BridgeInvert;
    for (int k = 1; k <= 101; ++k) {
        const double h = (hi + lo) / 2;
        const double qb = bridge.SearchDischarge(h, tide);
        const double qw = ComputeWeirFlow(tables, h, tide);
        if (std::fabs(inflow - qb - qw) < 0.001) {
            return h;
        }
        if (inflow < qb + qw) {
            hi = h;
        } else {
            if (hi - lo < 0.01 && std::fabs(top - hi) < 0.0001) {
                top = 2 * top;
                hi = top;
            }
            lo = h;
        }
    }
    RaiseMessage("Can not find the default initial headwater elevation");
}

}  // namespace brenvale
