/*
 * Turns drawing calls into records on a single page. Pen, Brush and Font are state the caller sets
 * at will; a change is recorded only when a call that uses it runs the matching Record method,
 * which puts the style record ahead of the shape. Replay depends on that order, because a shape is
 * drawn with the styles current at its place in the list. The image and the metrics are held by
 * reference and must outlive the canvas.
 */
#include "printing/lmf_canvas.h"

namespace brenvale {

TlmfCanvas::TlmfCanvas(TlmfImage& image, const TTextMetrics& metrics)
    : image_(image), metrics_(metrics) {
    Pen.Color = 0;
    Font.Name = "Sans";
    Font.PixelHeight = 13;
    Font.Color = 0;
}

void TlmfCanvas::Add(std::unique_ptr<TlmfObject> record) {
    image_.Records.push_back(std::move(record));
}

void TlmfCanvas::RecordPen() {
    // An empty optional differs from every value, so the first use records even the default pen.
    if (recordedPen_ != Pen) {
        Add(std::make_unique<TlmfPen>(Pen));
        recordedPen_ = Pen;
    }
}

void TlmfCanvas::RecordBrush() {
    if (recordedBrush_ != Brush) {
        Add(std::make_unique<TlmfBrush>(Brush));
        recordedBrush_ = Brush;
    }
}

void TlmfCanvas::RecordFont() {
    if (recordedFont_ != Font) {
        Add(std::make_unique<TlmfFont>(Font));
        recordedFont_ = Font;
    }
}

void TlmfCanvas::Line(int x1, int y1, int x2, int y2) {
    RecordPen();
    Add(std::make_unique<TlmfLine>(x1, y1, x2, y2));
}

void TlmfCanvas::Polyline(const std::vector<TPixelPoint>& points) {
    RecordPen();
    Add(std::make_unique<TlmfPolyline>(points));
}

void TlmfCanvas::Polygon(const std::vector<TPixelPoint>& points) {
    RecordPen();
    RecordBrush();
    Add(std::make_unique<TlmfPolygon>(points));
}

void TlmfCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    RecordPen();
    RecordBrush();
    Add(std::make_unique<TlmfRect>(TPageRect{x1, y1, x2, y2}));
}

void TlmfCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    RecordPen();
    RecordBrush();
    Add(std::make_unique<TlmfEllipse>(TPageRect{x1, y1, x2, y2}));
}

void TlmfCanvas::SetPixel(int x, int y, TColor color) {
    Add(std::make_unique<TlmfColor>(x, y, color));
}

void TlmfCanvas::TextOut(int x, int y, std::string_view text) {
    RecordFont();
    // The characters are copied into the record, so the caller's buffer need not outlive the call.
    Add(std::make_unique<TlmfText>(x, y, std::string(text)));
}

int TlmfCanvas::TextWidth(std::string_view text) {
    // Measures with the font as set now, whether or not it has been recorded.
    return metrics_.TextWidth(Font.Name, Font.PixelHeight, text);
}

int TlmfCanvas::TextHeight(std::string_view) {
    return metrics_.TextHeight(Font.Name, Font.PixelHeight);
}

void TlmfCanvas::MoveTo(int x, int y) {
    // Nothing is drawn yet, so a changed pen waits for LineTo.
    Add(std::make_unique<TlmfMoveTo>(x, y));
}

void TlmfCanvas::LineTo(int x, int y) {
    RecordPen();
    Add(std::make_unique<TlmfLineTo>(x, y));
}

void TlmfCanvas::SetClipRect(const TPageRect& rect) {
    Add(std::make_unique<TlmfClip>(rect));
}

void TlmfCanvas::FillRect(const TPageRect& rect) {
    RecordBrush();
    Add(std::make_unique<TlmfFillRect>(rect));
}

void TlmfCanvas::StretchDraw(const TPageRect& rect, const TPagePicture& picture) {
    Add(std::make_unique<TlmfGraph>(rect, picture));
}

}  // namespace brenvale
