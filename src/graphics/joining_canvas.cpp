/*
 * Holds connected lines back in a point buffer and releases them to the target as a single line or
 * polyline. A drawing call that cannot join the buffered curve releases it first, so the target
 * gets its elements in drawing order. The user must call Flush after the last drawing call,
 * because destroying this object does not draw a pending curve.
 */
#include "graphics/joining_canvas.h"

namespace brenvale {

void TJoiningCanvas::Flush() {
    if (joined_.size() == 2) {
        target_.Pen = joinedPen_;
        target_.Line(joined_[0].X, joined_[0].Y, joined_[1].X, joined_[1].Y);
    } else if (joined_.size() > 2) {
        target_.Pen = joinedPen_;
        target_.Polyline(joined_);
    }
    joined_.clear();
}

void TJoiningCanvas::HandOn() {
    // The pending curve goes out first because Flush sets the target's pen to joinedPen_, which
    // the copies below then replace.
    Flush();
    target_.Pen = Pen;
    target_.Brush = Brush;
    target_.Font = Font;
}

void TJoiningCanvas::Line(int x1, int y1, int x2, int y2) {
    const bool goesOn =
        !joined_.empty() && joined_.back().X == x1 && joined_.back().Y == y1 && joinedPen_ == Pen;
    if (!goesOn) {
        Flush();
        // The pen is kept with the curve, since Pen may change before the curve is drawn.
        joinedPen_ = Pen;
        joined_.push_back({x1, y1});
    }
    // A piece shorter than a pixel adds nothing.
    if (joined_.back().X != x2 || joined_.back().Y != y2 || joined_.size() == 1) {
        joined_.push_back({x2, y2});
    }
}

// The end pixel of the line just joined is on the curve already.
void TJoiningCanvas::SetPixel(int x, int y, TColor color) {
    if (!joined_.empty() && joined_.back().X == x && joined_.back().Y == y &&
        color == joinedPen_.Color) {
        return;
    }
    HandOn();
    target_.SetPixel(x, y, color);
}

void TJoiningCanvas::Polyline(const std::vector<TPixelPoint>& points) {
    HandOn();
    target_.Polyline(points);
}

void TJoiningCanvas::Polygon(const std::vector<TPixelPoint>& points) {
    HandOn();
    target_.Polygon(points);
}

void TJoiningCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    HandOn();
    target_.Rectangle(x1, y1, x2, y2);
}

void TJoiningCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    HandOn();
    target_.Ellipse(x1, y1, x2, y2);
}

void TJoiningCanvas::TextOut(int x, int y, std::string_view text) {
    HandOn();
    target_.TextOut(x, y, text);
}

int TJoiningCanvas::TextWidth(std::string_view text) {
    // Measuring draws nothing, so the pending curve stays open and only the font is passed on.
    target_.Font = Font;
    return target_.TextWidth(text);
}

}  // namespace brenvale
