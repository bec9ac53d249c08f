/*
 * Plays recorded calls back onto a canvas, passing positions through the image's mapping. Pen,
 * brush and font records only change the canvas's state, so the look of a shape or text depends on
 * the style records replayed before it. Pen width and font height are not positions and follow the
 * vertical scale alone.
 */
#include "printing/lmf_records.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "printing/lmf_image.h"

namespace brenvale {

namespace {

// Halves go to the even integer in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void TlmfMoveTo::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.MoveTo(image.MapX(X), image.MapY(Y));
}

void TlmfLineTo::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.LineTo(image.MapX(X), image.MapY(Y));
}

void TlmfLine::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.Line(image.MapX(X1), image.MapY(Y1), image.MapX(X2), image.MapY(Y2));
}

void TlmfText::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.TextOut(image.MapX(X), image.MapY(Y), Text);
}

void TlmfColor::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.SetPixel(image.MapX(X), image.MapY(Y), Color);
}

void TlmfClip::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    // The no-clip rectangle is a marker rather than a position, so it is passed on unscaled.
    canvas.SetClipRect(IsNoClip(Rect) ? NoClipRect : image.MapRect(Rect));
}

void TlmfRect::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    const TPageRect r = image.MapRect(Rect);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

void TlmfFillRect::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.FillRect(image.MapRect(Rect));
}

void TlmfEllipse::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    const TPageRect r = image.MapRect(Rect);
    canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
}

// A font never shrinks below one pixel, so that small previews still show where text goes.
void TlmfFont::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.Font = Font;
    // Scaled from the recorded height, so repeated replays do not compound: 13 at scale 0.25 gives
    // 3, while at 0.03 it rounds to 0 and is raised to 1.
    canvas.Font.PixelHeight = std::max(1, std::abs(Nearest(Font.PixelHeight * image.ScaleY)));
}

void TlmfPen::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.Pen = Pen;
    // Unlike the font height, the width has no lower limit of 1: width 1 at scale 0.25 becomes 0.
    canvas.Pen.Width = Nearest(Pen.Width * image.ScaleY);
}

void TlmfBrush::Replay(const TlmfImage&, TPageCanvas& canvas) const {
    canvas.Brush = Brush;
}

void TlmfGraph::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    // Only the rectangle is mapped; fitting the picture into it is left to the canvas.
    canvas.StretchDraw(image.MapRect(Rect), Picture);
}

void TlmfPolyline::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.Polyline(image.MapPoints(Points));
}

void TlmfPolygon::Replay(const TlmfImage& image, TPageCanvas& canvas) const {
    canvas.Polygon(image.MapPoints(Points));
}

}  // namespace brenvale
