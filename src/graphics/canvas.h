#pragma once

// The surface the drawing objects draw on, in integer pixels with Y pointing down. The screen
// view, the printed page and the recorded preview pages each implement it; the objects set the
// pen, brush and font fields and then call the drawing operations, which read them.

#include <string>
#include <string_view>
#include <vector>

#include "graphics/aci_palette.h"

namespace brenvale {

// Pen styles of the drawing objects.
enum PenStyle { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psCustom = 5 };

struct TPixelPoint {
    int X = 0;
    int Y = 0;
};

struct TCanvasPen {
    TColor Color = 0xFFFFFF;
    int Style = psSolid;
    int Width = 1;
    bool operator==(const TCanvasPen&) const = default;
};

struct TCanvasBrush {
    TColor Color = 0;
    bool Solid = false;  // false: hollow, nothing is filled
    bool operator==(const TCanvasBrush&) const = default;
};

struct TCanvasFont {
    std::string Name = "Arial";
    int PixelHeight = 16;  // character height (em) in pixels
    TColor Color = 0xFFFFFF;
    int AngleTenths = 0;  // rotation in tenths of a degree, counter-clockwise
    bool Underline = false;
    bool Overline = false;
    bool operator==(const TCanvasFont&) const = default;
};

class TCanvas {
  public:
    virtual ~TCanvas() = default;

    TCanvasPen Pen;
    TCanvasBrush Brush;
    TCanvasFont Font;

    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void Polyline(const std::vector<TPixelPoint>& points) = 0;
    // Outlined with the pen, filled with the brush when it is solid.
    virtual void Polygon(const std::vector<TPixelPoint>& points) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void SetPixel(int x, int y, TColor color) = 0;
    // The text with its top-left corner at (x, y), turned about that corner by the font's angle.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Width in pixels of the text in the current font.
    virtual int TextWidth(std::string_view text) = 0;
};

// A canvas that draws nothing and measures with the built-in metrics: lets the drawing code
// run where no picture is wanted (the command-line program's DXF of a drawing that was never
// shown).
class TNullCanvas : public TCanvas {
  public:
    void Line(int, int, int, int) override {}
    void Polyline(const std::vector<TPixelPoint>&) override {}
    void Polygon(const std::vector<TPixelPoint>&) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void SetPixel(int, int, TColor) override {}
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view text) override;
};

}  // namespace brenvale
