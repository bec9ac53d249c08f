/*
 * Sums the area between a horizontal water level and the ground line below it, from xLeft to
 * xRight. Each ground segment is cut to that range by linear interpolation and its wet part is
 * added, so the vertices must run in order of rising X.
 */
#include <cmath>

#include "common/error.h"
#include "geometry/vert_list.h"

namespace brenvale {

namespace {

// x1 and x2 must differ. A vertical segment does not get here: it is either used whole or skipped.
double LevelAt(double x1, double y1, double x2, double y2, double x) {
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

// Wet area of one straight segment below level e (exact for a straight line).
double GetLimitArea(double x1, double y1, double x2, double y2, double e) {
    if (e >= y1 && e > y2) {
        return ((e - y1) + (e - y2)) * 0.5 * (x2 - x1);
    }
    if (e <= y1 && e <= y2) {
        return 0;
    }
    // Equal heights are settled above, so y2 - y1 is not zero here. With ground rising from 0 to 4
    // over a width of 8 and level 1, the water ends 2 from x1 and the area is 1 * 2 * 0.5 = 1.
    if (e >= y1 && e <= y2) {
        const double xw = (e - y1) / (y2 - y1) * (x2 - x1) + x1;
        return (e - y1) * (xw - x1) * 0.5;
    }
    if (e >= y2 && e <= y1) {
        const double xw = (y1 - e) / (y1 - y2) * (x2 - x1) + x1;
        return (e - y2) * (x2 - xw) * 0.5;
    }
    RaiseMessage("Error GetLimitArea, the case never implemented");
}

}  // namespace

double TVertList::OpenWaterArea(double xLeft, double xRight, double elevation) const {
    double sum = 0;
    for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
        double x1 = vertices_[i].X;
        double y1 = vertices_[i].Y;
        double x2 = vertices_[i + 1].X;
        double y2 = vertices_[i + 1].Y;
        if (x2 < xLeft || x1 > xRight) {
            continue;
        }
        if (x1 >= xLeft && x2 <= xRight) {
            // used whole
        } else if (x1 <= xLeft && x2 >= xRight) {
            // Both levels must come from the uncut segment, so they are found before either end is
            // moved.
            const double left = LevelAt(x1, y1, x2, y2, xLeft);
            const double right = LevelAt(x1, y1, x2, y2, xRight);
            y1 = left;
            y2 = right;
            x1 = xLeft;
            x2 = xRight;
        } else if (x1 <= xLeft && x2 < xRight) {
            y1 = LevelAt(x1, y1, x2, y2, xLeft);
            x1 = xLeft;
        } else if (x1 > xLeft && x2 >= xRight) {
            y2 = LevelAt(x1, y1, x2, y2, xRight);
            x2 = xRight;
        } else {
            RaiseMessage("Error OpenWaterArea, the case never implemented");
        }
        sum += GetLimitArea(x1, y1, x2, y2, elevation);
    }
    return sum;
}

}  // namespace brenvale
