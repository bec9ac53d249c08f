/*
 * Keeps an ordered run of vertices and reads it as a table: Y at a station X, X at a value Y, the
 * bounding box and the highest vertex. Interpolate first asks FirstBracketingSegment for a
 * segment, then InterpolateAtSegment turns it, or -1 for none, into a value by the chosen
 * extrapolation mode. The search depends on descendingSteps_, the count of steps where X fails to
 * rise, which AddVertex, SetVertex and ClearAll keep in line with the vertices. While it is zero a
 * caller's hint or bisection finds the segment; otherwise the list is scanned from the front.
 */
#include "geometry/vert_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/error.h"
#include "geometry/arc.h"

namespace brenvale {

// Equal stations count as a descent too, and so does a NaN, because the test is a negated "greater
// than". The last vertex starts no step and gives 0.
int TVertList::Descends(size_t index) const {
    return index + 1 < vertices_.size() && !(vertices_[index + 1].X > vertices_[index].X) ? 1 : 0;
}

void TVertList::AddVertex(double x, double y, double bulge, double z) {
    vertices_.push_back({x, y, bulge, z});
    if (vertices_.size() > 1) {
        descendingSteps_ += Descends(vertices_.size() - 2);
    }
}

const TVertix& TVertList::GetVertex(int index) const {
    if (index < 0 || index >= Count()) {
        RaiseMessage("List index out of bounds (" + std::to_string(index) + ")");
    }
    return vertices_[index];
}

void TVertList::SetVertex(int index, const TVertix& v) {
    GetVertex(index);  // bounds check
    const size_t i = static_cast<size_t>(index);
    // Only the steps into and out of the vertex change.
    const auto around = [&] { return (i > 0 ? Descends(i - 1) : 0) + Descends(i); };
    // The old steps must be subtracted before the write and the new ones added after it, since the
    // lambda reads the vertices as they are at the call.
    descendingSteps_ -= around();
    vertices_[i] = v;
    descendingSteps_ += around();
}

void TVertList::ClearAll() {
    vertices_.clear();
    descendingSteps_ = 0;
}

int TVertList::ScanBracketingSegment(double x) const {
    for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
        // The product is negative with x between the two stations and zero on either of them: for
        // stations 0 and 10, x = 4 gives -4 * 6 = -24. It works for falling stations as well; a
        // NaN matches nothing.
        if ((vertices_[i].X - x) * (vertices_[i + 1].X - x) < 1e-20) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Needs at least two vertices, which Interpolate ensures. The hint may hold any earlier result or
// -1, as it is checked before use.
int TVertList::FirstBracketingSegment(double x, int& hint) const {
    if (descendingSteps_ > 0 || std::isnan(x)) {
        return ScanBracketingSegment(x);
    }
    // With rising stations the products of the segments below the one holding x grow the
    // further down they lie, so the first bracketing segment is found by stepping down from
    // it while its neighbour still brackets; outside the table only the nearest end segment
    // can bracket.
    const auto brackets = [&](size_t i) {
        // Same test and tolerance as ScanBracketingSegment, so both routes name the same segment;
        // change them together.
        return (vertices_[i].X - x) * (vertices_[i + 1].X - x) < 1e-20;
    };
    // The segment holding x is the last vertex at or below x: the hint's segment or a
    // neighbour of it when x lies there, else found by bisection.
    const auto holds = [&](int i) {
        return i >= 0 && static_cast<size_t>(i) + 1 < vertices_.size() && vertices_[i].X <= x &&
               x < vertices_[i + 1].X;
    };
    size_t j = 0;
    if (holds(hint)) {
        j = static_cast<size_t>(hint);
    } else if (holds(hint + 1)) {
        j = static_cast<size_t>(hint + 1);
    } else if (holds(hint - 1)) {
        j = static_cast<size_t>(hint - 1);
    } else {
        const auto above =
            std::upper_bound(vertices_.begin(), vertices_.end(), x,
                             [](double value, const TVertix& v) { return value < v.X; });
        j = static_cast<size_t>(above - vertices_.begin());
        j = j == 0 ? 0 : j - 1;
        // With stations 0, 10, 20 and x = 25 the bisection gives 3, then 2, and the clamp makes it
        // 1, the last segment.
        j = std::min(j, vertices_.size() - 2);
    }
    // Stored before stepping down and even when nothing brackets, so the next nearby query starts
    // from here.
    hint = static_cast<int>(j);
    if (!brackets(j)) {
        return -1;
    }
    // On a shared vertex the earlier segment wins, as in the scan: with stations 0, 10, 20 and x =
    // 10, segment 1 holds x but segment 0 is returned.
    while (j > 0 && brackets(j - 1)) {
        --j;
    }
    return static_cast<int>(j);
}

double TVertList::Interpolate(ExtrapolationMode mode, double x) const {
    int hint = -1;
    return Interpolate(mode, x, hint);
}

double TVertList::Interpolate(ExtrapolationMode mode, double x, int& hint) const {
    const size_t n = vertices_.size();
    if (n == 0) {
        return 0;
    }
    if (n == 1) {
        // A lone vertex answers for every x, except that NoExtrapolation accepts only its exact
        // station.
        return (mode == ExtrapolationMode::NoExtrapolation && x != vertices_[0].X) ? 0
                                                                                   : vertices_[0].Y;
    }
    return InterpolateAtSegment(mode, x, FirstBracketingSegment(x, hint));
}

double TVertList::InterpolateAtSegment(ExtrapolationMode mode, double x, int segment) const {
    const size_t n = vertices_.size();
    if (segment >= 0) {
        const TVertix& a = vertices_[segment];
        const TVertix& b = vertices_[segment + 1];
        // A vertical step has no slope to divide by, so its first elevation is taken.
        if (a.X == b.X) {
            return a.Y;
        }
        return a.Y + (b.Y - a.Y) / (b.X - a.X) * (x - a.X);
    }
    if (mode == ExtrapolationMode::NoExtrapolation) {
        return 0;
    }
    const TVertix& first = vertices_[0];
    const TVertix& last = vertices_[n - 1];
    // The direction is judged from the two end vertices alone, whatever the order between them.
    const bool ascending = first.X < last.X;
    const bool atFirstEnd = ascending ? x <= first.X : x >= first.X;
    if (mode == ExtrapolationMode::HoldEnds) {
        return atFirstEnd ? first.Y : last.Y;
    }
    if (atFirstEnd) {
        const TVertix& second = vertices_[1];
        // Carries the first segment's slope outward: from (0, 5) and (10, 7), x = -5 gives 5 - 5 *
        // 2 / 10 = 4.
        return first.Y + (x - first.X) * (second.Y - first.Y) / (second.X - first.X);
    }
    const TVertix& beforeLast = vertices_[n - 2];
    return last.Y + (x - last.X) * (last.Y - beforeLast.Y) / (last.X - beforeLast.X);
}

double TVertList::InterpolateX(ExtrapolationMode mode, double y) const {
    const size_t n = vertices_.size();
    if (n < 2) {
        return n == 1 && mode != ExtrapolationMode::NoExtrapolation ? vertices_[0].X : 0;
    }
    // Y may rise and fall along the list, so it is scanned in order and the first crossing wins:
    // for (0, 0), (10, 5), (20, 0) and y = 2 the result is 4, not 16.
    for (size_t i = 0; i + 1 < n; ++i) {
        const TVertix& a = vertices_[i];
        const TVertix& b = vertices_[i + 1];
        if ((a.Y - y) * (b.Y - y) <= 0.0001) {
            return a.X + (b.X - a.X) / (b.Y - a.Y) * (y - a.Y);
        }
    }
    if (mode == ExtrapolationMode::NoExtrapolation) {
        return 0;
    }
    const TVertix& first = vertices_[0];
    const TVertix& last = vertices_[n - 1];
    const bool rising = first.Y < last.Y;
    const bool atFirstEnd = rising ? y <= first.Y : y >= first.Y;
    if (mode == ExtrapolationMode::HoldEnds) {
        return atFirstEnd ? first.X : last.X;
    }
    if (atFirstEnd) {
        const TVertix& second = vertices_[1];
        return first.X + (second.X - first.X) / (second.Y - first.Y) * (y - first.Y);
    }
    const TVertix& beforeLast = vertices_[n - 2];
    return last.X + (last.X - beforeLast.X) / (last.Y - beforeLast.Y) * (y - last.Y);
}

namespace {

void Include(Extents& e, double x, double y) {
    e.MinX = std::min(e.MinX, x);
    e.MinY = std::min(e.MinY, y);
    e.MaxX = std::max(e.MaxX, x);
    e.MaxY = std::max(e.MaxY, y);
}

}  // namespace

// Works by segments, so a list of fewer than two vertices returns the default Extents.
Extents TVertList::GetExtents() const {
    Extents e;
    for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const TVertix& a = vertices_[i];
        const TVertix& b = vertices_[i + 1];
        if (std::fabs(a.Bulge) <= 0.0001) {
            Include(e, a.X, a.Y);
            Include(e, b.X, b.Y);
            continue;
        }
        const ArcGeometry arc = ArcFromBulge(a.X, a.Y, b.X, b.Y, a.Bulge);
        const double start = std::atan2(a.Y - arc.CentreY, a.X - arc.CentreX);
        // The arc is sampled at 21 angles including both ends, because it can reach beyond its end
        // vertices; the box is as fine as these samples.
        for (int k = 0; k <= 20; ++k) {
            const double angle = start + k * arc.IncludedAngle / 20;
            Include(e, arc.CentreX + arc.Radius * std::cos(angle),
                    arc.CentreY + arc.Radius * std::sin(angle));
        }
    }
    return e;
}

// Among equal heights the first vertex is kept. When false is returned, x and y are left
// untouched.
bool TVertList::GetMaxYPoint(double& x, double& y) const {
    double highest = -1e20;
    bool found = false;
    for (const TVertix& v : vertices_) {
        if (v.Y > highest) {
            highest = v.Y;
            x = v.X;
            y = v.Y;
            found = true;
        }
    }
    return found;
}

}  // namespace brenvale
