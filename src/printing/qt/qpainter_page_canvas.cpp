/*
 * Draws page calls on a QPainter. Shapes and text go through Synced() to an inner canvas, while
 * clipping, filled rectangles and pictures go straight to the painter that the inner canvas was
 * also given. The painter is held by reference and must outlive this object.
 */
#include "printing/qt/qpainter_page_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace brenvale {

namespace {

// The page rectangles exclude their right and bottom edges.
QRect ToQRect(const TPageRect& r) {
    // QRect takes a width and a height: Left 10 and Right 30 give 20 pixels, columns 10 to 29.
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

}  // namespace

TQPainterPageCanvas::TQPainterPageCanvas(QPainter& painter) : painter_(painter), canvas_(painter) {}

TQPainterCanvas& TQPainterPageCanvas::Synced() {
    // Pen, Brush and Font are plain fields that callers change without notice, so they are copied
    // before each call that uses them.
    canvas_.Pen = Pen;
    canvas_.Brush = Brush;
    canvas_.Font = Font;
    return canvas_;
}

void TQPainterPageCanvas::Line(int x1, int y1, int x2, int y2) {
    Synced().Line(x1, y1, x2, y2);
}

void TQPainterPageCanvas::Polyline(const std::vector<TPixelPoint>& points) {
    Synced().Polyline(points);
}

void TQPainterPageCanvas::Polygon(const std::vector<TPixelPoint>& points) {
    Synced().Polygon(points);
}

void TQPainterPageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Synced().Rectangle(x1, y1, x2, y2);
}

void TQPainterPageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Synced().Ellipse(x1, y1, x2, y2);
}

void TQPainterPageCanvas::SetPixel(int x, int y, TColor color) {
    Synced().SetPixel(x, y, color);
}

void TQPainterPageCanvas::TextOut(int x, int y, std::string_view text) {
    Synced().TextOut(x, y, text);
}

int TQPainterPageCanvas::TextWidth(std::string_view text) {
    return Synced().TextWidth(text);
}

void TQPainterPageCanvas::MoveTo(int x, int y) {
    position_ = QPoint(x, y);
}

void TQPainterPageCanvas::LineTo(int x, int y) {
    Synced().Line(position_.x(), position_.y(), x, y);
    // The end becomes the next start, so a run of LineTo calls draws a connected path.
    position_ = QPoint(x, y);
}

void TQPainterPageCanvas::SetClipRect(const TPageRect& rect) {
    if (IsNoClip(rect)) {
        painter_.setClipping(false);
    } else {
        painter_.setClipRect(ToQRect(rect));
    }
}

void TQPainterPageCanvas::FillRect(const TPageRect& rect) {
    if (Brush.Solid) {
        painter_.fillRect(ToQRect(rect), ToQColor(Brush.Color));
    }
}

void TQPainterPageCanvas::StretchDraw(const TPageRect& rect, const TPagePicture& picture) {
    // A picture with too few pixels is not drawn, since the loops below would read past its end.
    // The cast makes the product a size_t, so that it cannot overflow an int.
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Pixels.size() < static_cast<size_t>(picture.Width) * picture.Height) {
        return;
    }
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            // Pixels are stored row by row: in a picture 4 wide, x = 1, y = 2 is at index 9.
            image.setPixelColor(x, y, ToQColor(picture.Pixels[y * picture.Width + x]));
        }
    }
    painter_.drawImage(ToQRect(rect), image);
}

int TQPainterPageCanvas::TextHeight(std::string_view) {
    QFont font(QString::fromStdString(Font.Name));
    // Qt accepts only pixel sizes above 0.
    font.setPixelSize(std::max(1, Font.PixelHeight));
    return QFontMetrics(font).height();
}

}  // namespace brenvale
