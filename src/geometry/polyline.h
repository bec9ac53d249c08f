#pragma once

// A vertex list taken as a polyline: segment i runs from vertex i to vertex i + 1 and takes its
// shape from vertex i's Bulge (below 0.0001 in magnitude straight, below 9 a circular arc,
// above 9 a spiral marker).

#include <optional>

#include "geometry/vert_list.h"

namespace brenvale {

// Total length of the chain.
double GetLength(const TVertList& list);

struct StationPoint {
    double X = 0;
    double Y = 0;
    double Direction = 0;  // degrees, direction of travel
    bool Found = false;    // false when the station lies off the chain (point on an extension)
};
StationPoint LocateStation(const TVertList& list, double station);

// Station of a point on the chain; -1e10 when the point lies on no segment.
double GetStationOfPoint(const TVertList& list, double px, double py);

double GetZAtStation(const TVertList& list, bool useChainStations, double station);

// Arcs replaced by chords. Raises "Error in TVertList.LocateStation, out of limit".
TVertList Linearize(const TVertList& list, int steps);

// The parts inside the rectangle as point pairs; none when fewer than two points remain.
std::optional<TVertList> ClipToRectangle(const TVertList& list, double xMin, double yMin,
                                         double xMax, double yMax);

void Transform(TVertList& list, double originX, double originY, double newOriginX,
               double newOriginY, double scaleX, double scaleY, double angleDeg);

// Axis 1: (X, -Y); otherwise (-X, Y). Bulges negated, Z 0.
TVertList Mirror(const TVertList& list, int axis);

bool IsClosed(const TVertList& list);
bool IsPointInside(const TVertList& list, double px, double py);

}  // namespace brenvale
