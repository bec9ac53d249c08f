#pragma once

// Recorded pages replayed onto a QPainter: the preview's page panel, a printer page or a PDF
// page. The kernel's QPainter canvas draws; this adds the calls only pages make.

#include <QPoint>

#include "graphics/qt/qpainter_canvas.h"
#include "printing/page_canvas.h"

class QPainter;

namespace brenvale {

class TQPainterPageCanvas : public TPageCanvas {
  public:
    explicit TQPainterPageCanvas(QPainter& painter);

    void Line(int x1, int y1, int x2, int y2) override;
    void Polyline(const std::vector<TPixelPoint>& points) override;
    void Polygon(const std::vector<TPixelPoint>& points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void SetPixel(int x, int y, TColor color) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetClipRect(const TPageRect& rect) override;
    void FillRect(const TPageRect& rect) override;
    void StretchDraw(const TPageRect& rect, const TPagePicture& picture) override;
    int TextHeight(std::string_view text) override;

  private:
    // The kernel canvas with this canvas's pen, brush and font.
    TQPainterCanvas& Synced();

    QPainter& painter_;
    TQPainterCanvas canvas_;
    QPoint position_;
};

}  // namespace brenvale
