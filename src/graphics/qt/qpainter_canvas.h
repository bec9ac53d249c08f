#pragma once

// The drawing objects' canvas on a QPainter: the view's off-screen image, a printer page or a
// PDF page.

#include <QFont>
#include <QPen>

#include "graphics/canvas.h"

class QPainter;

namespace brenvale {

QColor ToQColor(TColor color);

class TQPainterCanvas : public TCanvas {
  public:
    explicit TQPainterCanvas(QPainter& painter);

    // Polylines drawn as painter paths: one path element each in an SVG picture.
    bool PolylinesAsPaths = false;

    void Line(int x1, int y1, int x2, int y2) override;
    void Polyline(const std::vector<TPixelPoint>& points) override;
    void Polygon(const std::vector<TPixelPoint>& points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void SetPixel(int x, int y, TColor color) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;

  private:
    // The pen and brush fields put on the painter, only when they changed: a redraw sets the
    // same pen for thousands of lines.
    void ApplyPen();
    void ApplyBrush();
    QFont CurrentFont() const;

    QPainter& painter_;
    TCanvasPen appliedPen_;
    TCanvasBrush appliedBrush_;
    bool penApplied_ = false;
    bool brushApplied_ = false;
};

}  // namespace brenvale
