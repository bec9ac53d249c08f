#pragma once

namespace brenvale {

struct ArcGeometry {
    double CentreX = 1e20;
    double CentreY = 1e20;
    double Radius = 1e20;
    double IncludedAngle = 0;  // radians, signed: positive counter-clockwise
};

// Centre and radius of the arc from P1 to P2 whose bulge is the tangent of a quarter of the
// included angle. A bulge below 0.0001 in magnitude is a straight segment: centre and radius
// 1e20.
ArcGeometry ArcFromBulge(double x1, double y1, double x2, double y2, double bulge);

}  // namespace brenvale
