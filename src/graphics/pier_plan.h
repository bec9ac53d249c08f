#pragma once

// The sketch of a pier in plan beside the pier table: drawn to scale with the drawing kernel,
// fitted later to the preview's box.

#include <string>
#include <vector>

#include "geometry/plane_geometry.h"
#include "graphics/table_preview.h"
#include "project/pier_data.h"
#include "project/project_data.h"

namespace brenvale {

// The pier's outline with the same scale both ways (width a across, length L along its axis;
// a round nose as half circles, a sharp one as a point a long, a circular cylinder as a circle
// of diameter a, a group as cylinders of diameter a spread over L), its axis turned by the
// skew angle from the flow, which runs from left to right under an arrow, lettered with the
// name and the dimensions in the unit system's length unit, for a box of the given pixels.
TablePreview DrawPierPlan(const PierType& pier, UnitSystem units, int width, int height);

// The outline of a pier in plan about its centre, its axis along X (before the skew): one closed
// ring for a pier, one ring per cylinder for a group.
std::vector<std::vector<PlanePoint>> PierOutline(const PierGeometry& pier);

}  // namespace brenvale
