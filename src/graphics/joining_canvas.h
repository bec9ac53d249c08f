#pragma once

// A canvas in front of another that joins the pieces of a curve: the objects draw a polyline
// segment by segment (a line and its end pixel each), which a vector picture would hold as
// thousands of elements; here the lines that go on from where the last one ended, with the same
// pen, become one polyline of the target canvas, and the end pixels inside it are dropped.

#include <vector>

#include "graphics/canvas.h"

namespace brenvale {

class TJoiningCanvas : public TCanvas {
  public:
    explicit TJoiningCanvas(TCanvas& target) : target_(target) {}

    void Line(int x1, int y1, int x2, int y2) override;
    void Polyline(const std::vector<TPixelPoint>& points) override;
    void Polygon(const std::vector<TPixelPoint>& points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void SetPixel(int x, int y, TColor color) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;

    // Draws the curve being joined; call it after the last drawing operation.
    void Flush();

  private:
    // Flush, then the pen, brush and font fields handed on to the target.
    void HandOn();

    TCanvas& target_;
    std::vector<TPixelPoint> joined_;
    TCanvasPen joinedPen_;
};

}  // namespace brenvale
