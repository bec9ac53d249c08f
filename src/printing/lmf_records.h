#pragma once

// The records of a recorded page, one class per kind of canvas call. Each keeps the call's data
// in the recording's pixels and replays it onto a page canvas through the image's mapping.

#include <string>
#include <vector>

#include "printing/page_canvas.h"

namespace brenvale {

class TlmfImage;

class TlmfObject {
  public:
    virtual ~TlmfObject() = default;
    virtual void Replay(const TlmfImage& image, TPageCanvas& canvas) const = 0;
};

class TlmfMoveTo : public TlmfObject {
  public:
    TlmfMoveTo(int x, int y) : X(x), Y(y) {}
    int X;
    int Y;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

class TlmfLineTo : public TlmfObject {
  public:
    TlmfLineTo(int x, int y) : X(x), Y(y) {}
    int X;
    int Y;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

class TlmfLine : public TlmfObject {
  public:
    TlmfLine(int x1, int y1, int x2, int y2) : X1(x1), Y1(y1), X2(x2), Y2(y2) {}
    int X1;
    int Y1;
    int X2;
    int Y2;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

class TlmfText : public TlmfObject {
  public:
    TlmfText(int x, int y, std::string text) : X(x), Y(y), Text(std::move(text)) {}
    int X;
    int Y;
    std::string Text;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

// One pixel set to a colour.
class TlmfColor : public TlmfObject {
  public:
    TlmfColor(int x, int y, TColor color) : X(x), Y(y), Color(color) {}
    int X;
    int Y;
    TColor Color;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

class TlmfClip : public TlmfObject {
  public:
    explicit TlmfClip(const TPageRect& rect) : Rect(rect) {}
    TPageRect Rect;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

class TlmfRect : public TlmfObject {
  public:
    explicit TlmfRect(const TPageRect& rect) : Rect(rect) {}
    TPageRect Rect;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

class TlmfFillRect : public TlmfObject {
  public:
    explicit TlmfFillRect(const TPageRect& rect) : Rect(rect) {}
    TPageRect Rect;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

// An ellipse by its bounding rectangle.
class TlmfEllipse : public TlmfObject {
  public:
    explicit TlmfEllipse(const TPageRect& rect) : Rect(rect) {}
    TPageRect Rect;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

// The font becomes current; its pixel height is scaled on replay.
class TlmfFont : public TlmfObject {
  public:
    explicit TlmfFont(const TCanvasFont& font) : Font(font) {}
    TCanvasFont Font;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

// The pen becomes current; its width is scaled on replay.
class TlmfPen : public TlmfObject {
  public:
    explicit TlmfPen(const TCanvasPen& pen) : Pen(pen) {}
    TCanvasPen Pen;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

class TlmfBrush : public TlmfObject {
  public:
    explicit TlmfBrush(const TCanvasBrush& brush) : Brush(brush) {}
    TCanvasBrush Brush;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

// A picture stretched into a rectangle.
class TlmfGraph : public TlmfObject {
  public:
    TlmfGraph(const TPageRect& rect, TPagePicture picture)
        : Rect(rect), Picture(std::move(picture)) {}
    TPageRect Rect;
    TPagePicture Picture;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

class TlmfPolyline : public TlmfObject {
  public:
    explicit TlmfPolyline(std::vector<TPixelPoint> points) : Points(std::move(points)) {}
    std::vector<TPixelPoint> Points;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

// A polygon outlined with the pen and filled with the brush.
class TlmfPolygon : public TlmfObject {
  public:
    explicit TlmfPolygon(std::vector<TPixelPoint> points) : Points(std::move(points)) {}
    std::vector<TPixelPoint> Points;
    void Replay(const TlmfImage& image, TPageCanvas& canvas) const override;
};

}  // namespace brenvale
