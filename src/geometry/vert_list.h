#pragma once

#include <vector>

namespace brenvale {

// A point of a line, table or polyline. Bulge shapes the segment that starts here (0 straight).
struct TVertix {
    double X = 0;
    double Y = 0;
    double Bulge = 0;
    double Z = 0;
};

// Behaviour of a table lookup outside the table.
enum class ExtrapolationMode { NoExtrapolation = 0, HoldEnds = 1, ExtendEnds = 2 };

struct Extents {
    double MinX = 1e20;
    double MinY = 1e20;
    double MaxX = -1e20;
    double MaxY = -1e20;
};

// An ordered list of vertices, numbered from 0: a station-elevation line, a rating table or a
// polyline. Never sorted: the order of insertion is the order of the line.
class TVertList {
  public:
    void AddPoint(double x, double y) { AddVertex(x, y, 0, 0); }
    void AddBulgePoint(double x, double y, double bulge) { AddVertex(x, y, bulge, 0); }
    void AddVertex(double x, double y, double bulge, double z);
    // Raises "List index out of bounds (N)" outside 0..Count-1.
    const TVertix& GetVertex(int index) const;
    // Replaces vertex Index; raises "List index out of bounds (N)" outside 0..Count-1.
    void SetVertex(int index, const TVertix& v);
    int Count() const { return static_cast<int>(vertices_.size()); }
    TVertList Clone() const { return *this; }
    void ClearAll();
    const std::vector<TVertix>& Vertices() const { return vertices_; }

    // Y of the table at X. A segment brackets X when (Xi - X)(Xi+1 - X) < 1e-20; the first
    // bracketing segment wins (a segment of two equal stations gives its first Y). Outside the
    // table the mode decides: 0, the end value, or the end segment extended.
    double Interpolate(ExtrapolationMode mode, double x) const;
    // The same value, the search for the segment starting from segment hint (the last one found
    // for the caller, -1 at first), which is left at the one found.
    double Interpolate(ExtrapolationMode mode, double x, int& hint) const;
    // X at which the line reaches Y; a segment is taken when (Yi - Y)(Yi+1 - Y) <= 0.0001.
    double InterpolateX(ExtrapolationMode mode, double y) const;
    // Bounding box; arcs count with 21 points along them. Fewer than 2 vertices leave the
    // start values (+1e20 minima, -1e20 maxima).
    Extents GetExtents() const;
    // The first highest vertex; false for an empty list.
    bool GetMaxYPoint(double& x, double& y) const;
    // Area between the level and the line where the line lies below it, from XLeft to XRight.
    double OpenWaterArea(double xLeft, double xRight, double elevation) const;

  private:
    int FirstBracketingSegment(double x, int& hint) const;
    double InterpolateAtSegment(ExtrapolationMode mode, double x, int segment) const;
    int ScanBracketingSegment(double x) const;
    // 1 when the step from vertex Index to the next does not rise in X, else 0.
    int Descends(std::size_t index) const;

    std::vector<TVertix> vertices_;
    // Steps that do not rise in X. None: stations strictly rise and lookups find the bracketing
    // segment by bisection. A count, not a flag, so that replacing a vertex updates it exactly.
    int descendingSteps_ = 0;
};

}  // namespace brenvale
