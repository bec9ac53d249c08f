#include "geometry/polyline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/error.h"
#include "geometry/arc.h"
#include "geometry/plane_geometry.h"

namespace brenvale {

namespace {

// How the walks along the chain take a segment.
enum class Shape { Straight, Arc, Nothing };

bool IsStraight(double bulge) {
    return std::fabs(bulge) < 0.0001;
}

// A spiral marker (Bulge above 9) is walked as its chord: the transition curve of a marker pair
// has no length or deflection that the vertices alone determine, and no list carries markers.
// A Bulge of exactly 9 or of -9 and below marks nothing that the walks follow.
Shape WalkShape(double bulge) {
    if (IsStraight(bulge) || bulge > 9) {
        return Shape::Straight;
    }
    return std::fabs(bulge) < 9 ? Shape::Arc : Shape::Nothing;
}

ArcGeometry ArcOf(const TVertix& a, const TVertix& b) {
    return ArcFromBulge(a.X, a.Y, b.X, b.Y, a.Bulge);
}

double ArcLength(const TVertix& a, const TVertix& b) {
    return ArcOf(a, b).Radius * 2 * std::numbers::pi * std::fabs(BulgeToDegrees(a.Bulge)) / 360;
}

double WalkLength(Shape shape, const TVertix& a, const TVertix& b) {
    if (shape == Shape::Straight) {
        return Distance(a.X, a.Y, b.X, b.Y);
    }
    return shape == Shape::Arc ? ArcLength(a, b) : 0;
}

// The point at distance S from A along the segment A-B of length D; S may lie before A or
// beyond B (straight: on the line, arc: on its circle).
StationPoint PointOnWalk(Shape shape, const TVertix& a, const TVertix& b, double s, double d) {
    if (shape != Shape::Arc) {
        const PlanePoint p = PointAlongSegment(a.X, a.Y, b.X, b.Y, s);
        return {p.X, p.Y, Angle(a.X, a.Y, b.X, b.Y), true};
    }
    const ArcGeometry arc = ArcOf(a, b);
    const PlanePoint p = PolarFromReference(a.X, a.Y, arc.CentreX, arc.CentreY,
                                            s * BulgeToDegrees(a.Bulge) / d, arc.Radius);
    // The tangent: a right angle from the radius, on the side the arc turns to.
    const double direction = a.Bulge > 0 ? Angle(p.X, p.Y, arc.CentreX, arc.CentreY) - 90
                                         : Angle(arc.CentreX, arc.CentreY, p.X, p.Y) - 90;
    return {p.X, p.Y, direction, true};
}

}  // namespace

double GetLength(const TVertList& list) {
    const auto& v = list.Vertices();
    double length = 0;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        length += IsStraight(v[i].Bulge) ? Distance(v[i].X, v[i].Y, v[i + 1].X, v[i + 1].Y)
                                         : ArcLength(v[i], v[i + 1]);
    }
    return length;
}

StationPoint LocateStation(const TVertList& list, double station) {
    const TVertix& first = list.GetVertex(0);
    const TVertix& second = list.GetVertex(1);
    if (station < 0 && IsStraight(first.Bulge)) {
        const PlanePoint p = OffsetPoint(first.X, first.Y, second.X, second.Y, station, 0);
        return {p.X, p.Y, Angle(first.X, first.Y, second.X, second.Y), false};
    }
    const auto& v = list.Vertices();
    const size_t last = v.size() - 2;
    double length = 0;
    double startOfLast = 0;
    for (size_t i = 0; i <= last; ++i) {
        const TVertix& a = v[i];
        const TVertix& b = v[i + 1];
        startOfLast = length;
        if (SamePoint(a.X, a.Y, b.X, b.Y)) {
            continue;
        }
        const Shape shape = WalkShape(a.Bulge);
        const double d = WalkLength(shape, a, b);
        length += d;
        if (shape != Shape::Nothing && length >= station - 0.0001) {
            return PointOnWalk(shape, a, b, station - (length - d), d);
        }
    }
    // Beyond the end: on the last segment carried on past its end vertex.
    const TVertix& a = v[last];
    const TVertix& b = v[last + 1];
    StationPoint p;
    if (WalkShape(a.Bulge) == Shape::Arc) {
        p = PointOnWalk(Shape::Arc, a, b, station - startOfLast, ArcLength(a, b));
    } else {
        const PlanePoint q = OffsetPoint(b.X, b.Y, a.X, a.Y, length - station, 0);
        p = {q.X, q.Y, Angle(a.X, a.Y, b.X, b.Y), false};
    }
    p.Found = false;
    return p;
}

double GetStationOfPoint(const TVertList& list, double px, double py) {
    const auto& v = list.Vertices();
    double station = 0;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        const TVertix& a = v[i];
        const TVertix& b = v[i + 1];
        const Shape shape = WalkShape(a.Bulge);
        if (shape == Shape::Straight) {
            if (PointOnSegment(a.X, a.Y, b.X, b.Y, px, py)) {
                return station + Distance(a.X, a.Y, px, py);
            }
            station += Distance(a.X, a.Y, b.X, b.Y);
        } else if (shape == Shape::Arc) {
            const ArcGeometry arc = ArcOf(a, b);
            const PlanePoint centre{arc.CentreX, arc.CentreY};
            if (PointOnArc({a.X, a.Y}, centre, {b.X, b.Y}, {px, py})) {
                const double turn = TurnAngle(a.X, a.Y, centre.X, centre.Y, px, py);
                return station + std::fabs(turn) * std::numbers::pi / 180 * arc.Radius;
            }
            station += std::fabs(arc.IncludedAngle) * arc.Radius;
        }
    }
    return -1e10;
}

double GetZAtStation(const TVertList& list, bool useChainStations, double station) {
    const int last = list.Count() - 2;
    const TVertix& first = list.GetVertex(0);
    list.GetVertex(1);  // a segment is needed
    // Vertex stations: found on the chain, or the straight distances summed.
    double straight = 0;
    double s0 = useChainStations ? GetStationOfPoint(list, first.X, first.Y) : 0;
    for (int i = 0;; ++i) {
        const TVertix& a = list.GetVertex(i);
        const TVertix& b = list.GetVertex(i + 1);
        straight += Distance(a.X, a.Y, b.X, b.Y);
        const double s1 = useChainStations ? GetStationOfPoint(list, b.X, b.Y) : straight;
        if (station <= s1 + 0.0001 || i == last) {
            if (std::fabs(s1 - s0) < 0.0001) {
                return a.Z;
            }
            return a.Z + (b.Z - a.Z) / (s1 - s0) * (station - s0);
        }
        s0 = s1;
    }
}

TVertList Linearize(const TVertList& list, int steps) {
    const auto& v = list.Vertices();
    TVertList result;
    for (size_t q = 0; q < v.size(); ++q) {
        const TVertix& a = v[q];
        // Every vertex is kept; a curved segment adds the points between its two ends.
        result.AddVertex(a.X, a.Y, 0, a.Z);
        if (q + 1 == v.size() || IsStraight(a.Bulge)) {
            continue;
        }
        const TVertix& b = v[q + 1];
        const double s0 = GetStationOfPoint(list, a.X, a.Y);
        double s1 = GetStationOfPoint(list, b.X, b.Y);
        if (std::fabs(s1 - s0) <= 0.0001) {
            continue;
        }
        if (s1 < 0.0001) {
            // The end vertex is found at the chain's start, as on a closed ring.
            s1 = s0 + std::fabs(4 * std::atan(a.Bulge)) * ArcOf(a, b).Radius;
        }
        for (int k = 1; k < steps; ++k) {
            const double m = s0 + (s1 - s0) / steps * k;
            const StationPoint p = LocateStation(list, m);
            if (!p.Found) {
                RaiseMessage("Error in TVertList.LocateStation, out of limit");
            }
            result.AddVertex(p.X, p.Y, 0, GetZAtStation(list, true, m));
        }
    }
    return result;
}

std::optional<TVertList> ClipToRectangle(const TVertList& list, double xMin, double yMin,
                                         double xMax, double yMax) {
    const auto& v = list.Vertices();
    TVertList result;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        const TVertix& a = v[i];
        const TVertix& b = v[i + 1];
        if (std::min(a.X, b.X) >= xMax + 0.0001 || std::max(a.X, b.X) <= xMin - 0.0001 ||
            std::min(a.Y, b.Y) >= yMax + 0.0001 || std::max(a.Y, b.Y) <= yMin - 0.0001) {
            continue;  // the segment's box misses the rectangle
        }
        const PlaneSegment part = ClipLineRectangle(a.X, a.Y, b.X, b.Y, xMin, yMin, xMax, yMax);
        result.AddPoint(part.A.X, part.A.Y);
        result.AddPoint(part.B.X, part.B.Y);
    }
    if (result.Count() < 2) {
        return std::nullopt;
    }
    return result;
}

void Transform(TVertList& list, double originX, double originY, double newOriginX,
               double newOriginY, double scaleX, double scaleY, double angleDeg) {
    for (int k = 0; k < list.Count(); ++k) {
        TVertix vertex = list.GetVertex(k);
        const PlanePoint turned =
            Rotate(angleDeg, (vertex.X - originX) * scaleX, (vertex.Y - originY) * scaleY);
        vertex.X = turned.X + newOriginX;
        vertex.Y = turned.Y + newOriginY;
        list.SetVertex(k, vertex);
    }
}

TVertList Mirror(const TVertList& list, int axis) {
    TVertList result;
    for (const TVertix& vertex : list.Vertices()) {
        if (axis == 1) {
            result.AddVertex(vertex.X, -vertex.Y, -vertex.Bulge, 0);
        } else {
            result.AddVertex(-vertex.X, vertex.Y, -vertex.Bulge, 0);
        }
    }
    return result;
}

bool IsClosed(const TVertList& list) {
    if (list.Count() == 0) {
        return false;
    }
    const TVertix& first = list.GetVertex(0);
    const TVertix& last = list.GetVertex(list.Count() - 1);
    return NearPoint(0.0001, first.X, first.Y, last.X, last.Y);
}

bool IsPointInside(const TVertList& list, double px, double py) {
    if (!IsClosed(list)) {
        return false;
    }
    const auto& v = list.Vertices();
    double sum = 0;
    for (size_t k = 0; k + 1 < v.size(); ++k) {
        sum += TurnAngle(v[k].X, v[k].Y, px, py, v[k + 1].X, v[k + 1].Y);
    }
    // The turns add up to about 360 degrees around an inside point and about 0 outside; the
    // threshold is the number pi although the sum is in degrees.
    return std::fabs(sum) > std::numbers::pi;
}

}  // namespace brenvale
