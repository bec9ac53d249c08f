#include "geometry/arc.h"

#include <cmath>
#include <numbers>

namespace brenvale {

ArcGeometry ArcFromBulge(double x1, double y1, double x2, double y2, double bulge) {
    ArcGeometry arc;
    if (std::fabs(bulge) < 0.0001) {
        return arc;
    }
    const double theta = 4 * std::atan(bulge);
    const double chord = std::hypot(x2 - x1, y2 - y1);
    arc.Radius = chord * 0.5 / std::sin(std::fabs(theta) / 2);
    arc.IncludedAngle = theta;
    // The centre lies off the chord's direction by 90 degrees less half the included angle,
    // to the left for a counter-clockwise arc.
    const double offset = std::numbers::pi / 2 - std::fabs(theta) / 2;
    const double direction = std::atan2(y2 - y1, x2 - x1) + (theta > 0 ? offset : -offset);
    arc.CentreX = x1 + arc.Radius * std::cos(direction);
    arc.CentreY = y1 + arc.Radius * std::sin(direction);
    return arc;
}

}  // namespace brenvale
