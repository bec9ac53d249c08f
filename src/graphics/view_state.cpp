// The world-to-pixel transform of a view.

#include "graphics/view_state.h"

#include <algorithm>
#include <cmath>

namespace brenvale {

namespace {

// Rounded to the nearest integer, ties to even, and kept inside the range a pixel coordinate
// can take, so that a point far outside the view never overflows.
int ToPixel(double value) {
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) {
        return 0;
    }
    return static_cast<int>(std::clamp(rounded, -1e9, 1e9));
}

}  // namespace

int WorldToScreenX(const TViewState& view, double x) {
    return view.ViewLeft + ToPixel((x - view.OriginX) / view.Scale);
}

int WorldToScreenY(const TViewState& view, double y) {
    return ToPixel(view.ViewBottom - (y - view.OriginY) / view.Scale) - view.ViewTop;
}

double ScreenToWorldX(const TViewState& view, double px) {
    return (px - view.ViewLeft) * view.Scale + view.OriginX;
}

double ScreenToWorldY(const TViewState& view, double py) {
    return (view.ViewBottom - py - view.ViewTop) * view.Scale + view.OriginY;
}

}  // namespace brenvale
