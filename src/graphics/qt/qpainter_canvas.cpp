/*
 * Carries out canvas calls on a QPainter. Callers set the public Pen, Brush and Font fields; the
 * shape methods pass pen and brush on through ApplyPen and ApplyBrush, which compare them with
 * what was last applied. That comparison holds only while nothing else changes the painter's pen
 * or brush for good, so Polyline, SetPixel and TextOut put back what they alter. The painter is
 * held by reference and must outlive the canvas.
 */
#include "graphics/qt/qpainter_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

namespace brenvale {

namespace {

Qt::PenStyle ToQtPenStyle(int style) {
    switch (style) {
        case psDash:
            return Qt::DashLine;
        case psDot:
            return Qt::DotLine;
        case psDashDot:
            return Qt::DashDotLine;
        case psDashDotDot:
            return Qt::DashDotDotLine;
        // Any style without a Qt match, psCustom included, is drawn solid here.
        default:
            return Qt::SolidLine;
    }
}

QPolygon ToQPolygon(const std::vector<TPixelPoint>& points) {
    QPolygon polygon(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        polygon.setPoint(static_cast<int>(i), points[i].X, points[i].Y);
    }
    return polygon;
}

QString ToQString(std::string_view text) {
    // The length is passed because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QColor ToQColor(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TQPainterCanvas::TQPainterCanvas(QPainter& painter) : painter_(painter) {}

void TQPainterCanvas::ApplyPen() {
    // The flag forces the first call through: the fields could equal the default appliedPen_ while
    // the painter still has some other pen.
    if (penApplied_ && appliedPen_.Color == Pen.Color && appliedPen_.Style == Pen.Style &&
        appliedPen_.Width == Pen.Width) {
        return;
    }
    QPen pen(ToQColor(Pen.Color));
    pen.setStyle(ToQtPenStyle(Pen.Style));
    // Width 0 is a special hairline pen in Qt, so 1 is the least width used.
    pen.setWidth(std::max(1, Pen.Width));
    painter_.setPen(pen);
    appliedPen_ = Pen;
    penApplied_ = true;
}

void TQPainterCanvas::ApplyBrush() {
    if (brushApplied_ && appliedBrush_.Color == Brush.Color && appliedBrush_.Solid == Brush.Solid) {
        return;
    }
    painter_.setBrush(Brush.Solid ? QBrush(ToQColor(Brush.Color)) : QBrush(Qt::NoBrush));
    appliedBrush_ = Brush;
    brushApplied_ = true;
}

void TQPainterCanvas::Line(int x1, int y1, int x2, int y2) {
    ApplyPen();
    painter_.drawLine(x1, y1, x2, y2);
}

void TQPainterCanvas::Polyline(const std::vector<TPixelPoint>& points) {
    ApplyPen();
    if (!PolylinesAsPaths) {
        painter_.drawPolyline(ToQPolygon(points));
        return;
    }
    QPainterPath path;
    path.addPolygon(QPolygonF(ToQPolygon(points)));
    const QBrush brush = painter_.brush();
    // Unlike drawPolyline, drawPath fills with the current brush, which would close and colour an
    // open curve. Restoring the brush afterwards keeps appliedBrush_ true.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.setBrush(brush);
}

void TQPainterCanvas::Polygon(const std::vector<TPixelPoint>& points) {
    ApplyPen();
    ApplyBrush();
    painter_.drawPolygon(ToQPolygon(points));
}

void TQPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    ApplyPen();
    ApplyBrush();
    // The corners may come in any order: (20, 5) and (10, 15) become top left (10, 5) and bottom
    // right (20, 15).
    painter_.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                            QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void TQPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    ApplyPen();
    ApplyBrush();
    painter_.drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                               QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void TQPainterCanvas::SetPixel(int x, int y, TColor color) {
    const QPen saved = painter_.pen();
    painter_.setPen(QPen(ToQColor(color), 1));
    painter_.drawPoint(x, y);
    painter_.setPen(saved);
}

QFont TQPainterCanvas::CurrentFont() const {
    QFont font(QString::fromStdString(Font.Name));
    // Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, Font.PixelHeight));
    font.setUnderline(Font.Underline);
    font.setOverline(Font.Overline);
    return font;
}

void TQPainterCanvas::TextOut(int x, int y, std::string_view text) {
    const QFont font = CurrentFont();
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(ToQColor(Font.Color));
    painter_.translate(x, y);
    // Qt turns clockwise for positive angles, so the sign is reversed: 900 tenths become -90
    // degrees and the text runs upwards.
    painter_.rotate(-Font.AngleTenths / 10.0);
    // Qt places text by its baseline. Moving down by the ascent makes (x, y) the top left corner
    // of the text and the point it turns about.
    painter_.drawText(0, QFontMetrics(font).ascent(), ToQString(text));
    painter_.restore();
}

int TQPainterCanvas::TextWidth(std::string_view text) {
    return QFontMetrics(CurrentFont()).horizontalAdvance(ToQString(text));
}

}  // namespace brenvale
