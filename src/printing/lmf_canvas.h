#pragma once

// The recording canvas: every drawing call appends its record to one page instead of drawing,
// preceded by a record of the pen, brush or font it draws with whenever that changed since it
// was last recorded. Text is measured through the drawing kernel's text-metrics service, so a
// page is laid out the same with or without a window system.

#include <optional>

#include "graphics/text_metrics.h"
#include "printing/lmf_image.h"

namespace brenvale {

class TlmfCanvas : public TPageCanvas {
  public:
    // Font "Sans" of 10 points at 96 pixels per inch, black pen and font.
    explicit TlmfCanvas(TlmfImage& image, const TTextMetrics& metrics = BuiltinTextMetrics());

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
    void RecordPen();
    void RecordBrush();
    void RecordFont();
    void Add(std::unique_ptr<TlmfObject> record);

    TlmfImage& image_;
    const TTextMetrics& metrics_;
    std::optional<TCanvasPen> recordedPen_;
    std::optional<TCanvasBrush> recordedBrush_;
    std::optional<TCanvasFont> recordedFont_;
};

}  // namespace brenvale
