/*
 * Keeps a rendered image of the drawing and turns mouse, wheel and key input into changes of one
 * shared view state. A command updates view_ and then calls Refresh, which clears the image,
 * renders into it and schedules a paint; paintEvent copies the image and adds the rubber band and
 * marker. The widget's size is put into view_ before a zoom or fit is worked out, since the
 * transform depends on it. Event handlers catch exceptions from redrawing and emit Failed, because
 * Qt does not support exceptions passing through its event loop.
 */
#include "graphics/qt/gpanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>
#include <exception>
#include <sstream>

#include "common/safe_file.h"
#include "graphics/bridge_drawing.h"
#include "graphics/dxf_export.h"
#include "graphics/plot_at_scale.h"
#include "graphics/qt/qpainter_canvas.h"
#include "graphics/view_commands.h"

namespace brenvale {

namespace {

// One wheel notch zooms by this factor.
constexpr double WheelZoom = 1.25;

// Shows the busy cursor while it lives.
class BusyCursor {
  public:
    // Qt keeps override cursors on a stack, so each set needs its own restore; the destructor
    // gives it even when a redraw throws.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only a starting size for the image when no screen is known; EnsureBitmapCovers enlarges it
    // if the widget grows beyond it.
    return screen ? screen->size() : QSize(1920, 1080);
}

}  // namespace

TGPanel::TGPanel(QWidget* parent) : QWidget(parent), drawing_(std::make_unique<TDrawing>()) {
    setObjectName("GPanel1");
    // Promises Qt that every pixel gets painted, so the background is not erased first. paintEvent
    // keeps this by copying the image over the full widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down, and the position read-out and
    // the rubber band between two clicks would stop.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    const QSize screen = ScreenSize();
    bitmap_ = QImage(screen, QImage::Format_RGB32);
    ClearBitmap();
    SetClientSize(view_, width(), height());
}

TGPanel::~TGPanel() = default;

void TGPanel::ClearDrawing() {
    drawing_ = NewViewDrawing();
    marker_.reset();
    ResetView(view_);
    drawing_->ResetExtents();
}

void TGPanel::ClearAndRefresh() {
    ClearDrawing();
    ClearBitmap();
    update();
}

void TGPanel::ClearBitmap() {
    bitmap_.fill(ToQColor(view_.BackColor));
}

void TGPanel::RedrawAll() {
    SetClientSize(view_, width(), height());
    QPainter painter(&bitmap_);
    // The image can be larger than the widget, so drawing is held to the part that is shown.
    painter.setClipRect(0, 0, width(), height());
    TQPainterCanvas canvas(painter);
    // White on the black background, black on a white one.
    const TColor ink = view_.BackColor == 0xFFFFFF ? 0 : 0xFFFFFF;
    canvas.Pen.Color = ink;
    canvas.Font.Color = ink;
    // The qualified name is needed: inside the class, RedrawAll alone means this method. It draws
    // over what the image already holds, so callers wanting a fresh picture run ClearBitmap first.
    brenvale::RedrawAll(*drawing_, view_, canvas);
}

void TGPanel::SetBackColor(TColor color) {
    if (color == view_.BackColor) {
        return;
    }
    view_.BackColor = color;
    // Comes after the colour is stored, since ClearBitmap fills with view_.BackColor and RedrawAll
    // chooses its ink from it.
    ClearBitmap();
    RedrawAll();
    update();
}

void TGPanel::Refresh() {
    BusyCursor busy;
    ClearBitmap();
    RedrawAll();
    update();
}

void TGPanel::RefreshReporting() {
    try {
        Refresh();
    } catch (const std::exception& e) {
        emit Failed(QString::fromStdString(e.what()));
    }
}

void TGPanel::ZoomIn() {
    SetClientSize(view_, width(), height());
    brenvale::ZoomIn(view_);
    Refresh();
}

void TGPanel::ZoomOut() {
    SetClientSize(view_, width(), height());
    brenvale::ZoomOut(view_);
    Refresh();
}

// The whole drawing with the lettering of its axes, which the drawing's extents leave out.
void TGPanel::FitAll() {
    SetClientSize(view_, width(), height());
    FitBox(view_, ObjectsBox(*drawing_));
    Refresh();
}

void TGPanel::StartPan() {
    brenvale::StartPan(view_);
    setCursor(Qt::PointingHandCursor);
}

void TGPanel::StartZoomWindow() {
    brenvale::StartZoomWindow(view_);
    setCursor(Qt::PointingHandCursor);
}

std::unique_ptr<TDrawing> TGPanel::ReplaceDrawing(std::unique_ptr<TDrawing> drawing) {
    std::swap(drawing, drawing_);
    return drawing;
}

std::unique_ptr<TDrawing> TGPanel::RotateDrawing(double angleDeg, double centreX, double centreY) {
    // The turned copy is complete before the swap, so if making it throws, the panel still holds
    // its old drawing.
    return ReplaceDrawing(RotatedDrawing(*drawing_, angleDeg, centreX, centreY));
}

void TGPanel::SaveToDXF(const std::string& fileName) {
    BusyCursor busy;
    std::ostringstream out;
    // Passes the export state kept in the view, which lasts from one save to the next, where
    // ExportDrawing starts with a new one.
    brenvale::SaveToDXF(*drawing_, view_.Dxf, out);
    WriteFileSafely(fileName, out.str());
}

void TGPanel::RepeatCommand(int command) {
    switch (command) {
        case vcZoomOut:
            ZoomOut();
            break;
        case vcZoomIn:
            ZoomIn();
            break;
        case vcPan:
            StartPan();
            break;
        case vcZoomWindow:
            StartZoomWindow();
            break;
        case vcFitAll:
            FitAll();
            break;
        default:
            break;
    }
}

void TGPanel::LeftButtonDown(int px, int py) {
    SetClientSize(view_, width(), height());
    // A true result means the click changed what is to be shown: the hand cursor and rubber band
    // go and the image is rendered again. Otherwise both stay as they are.
    if (ModeClick(view_, px, py)) {
        unsetCursor();
        hasLastMouse_ = false;
        Refresh();
    }
}

void TGPanel::RightButtonDown() {
    // Read before RightClickCommand, which is handed the view and may end the mode. With a mode
    // pending, the click only removes the rubber band and its command is dropped; with none, the
    // command is repeated.
    const bool pending = view_.PanMode || view_.ZoomWindowMode;
    const int command = RightClickCommand(view_);
    if (pending) {
        hasLastMouse_ = false;
        update();
        return;
    }
    RepeatCommand(command);
}

void TGPanel::MouseMoveTo(int px, int py) {
    // Set before MouseMoved is emitted, so receivers read the new world position.
    view_.MouseX = ScreenToWorldX(view_, px);
    view_.MouseY = ScreenToWorldY(view_, py);
    if (view_.FirstPointTaken) {
        lastMouse_ = QPoint(px, py);
        hasLastMouse_ = true;
        view_.FirstMove = false;
        // Only a repaint: the band is drawn over the copied image, so following the mouse costs no
        // rendering.
        update();
    }
    emit MouseMoved();
}

void TGPanel::EnsureBitmapCovers(int w, int h) {
    if (w <= bitmap_.width() && h <= bitmap_.height()) {
        return;
    }
    bitmap_ =
        QImage(std::max(w, bitmap_.width()), std::max(h, bitmap_.height()), QImage::Format_RGB32);
    ClearBitmap();
}

void TGPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), bitmap_, QRect(0, 0, width(), height()));
    if (view_.FirstPointTaken && hasLastMouse_) {
        // The rubber band of the pending pan (a line) or zoom window (a rectangle).
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        const QPoint start(view_.StartX, view_.StartY);
        if (view_.PanMode) {
            painter.drawLine(start, lastMouse_);
        } else {
            // Dragging up or to the left gives a negative width or height, which normalized turns
            // into a proper rectangle.
            painter.drawRect(QRect(start, lastMouse_).normalized());
        }
    }
    if (marker_) {
        // Worked out from world coordinates at each paint, so the marker stays on its point
        // through zooms and pans.
        const QPoint at(WorldToScreenX(view_, marker_->X), WorldToScreenY(view_, marker_->Y));
        painter.setPen(QPen(Qt::yellow, 2));
        painter.setBrush(Qt::NoBrush);
        // Four pixels before the point and nine in all centre the square: for a point at 100 it
        // spans 96 to 104.
        painter.drawRect(QRect(at - QPoint(4, 4), QSize(9, 9)));
    }
}

void TGPanel::SetMarker(const std::optional<PlanePoint>& point) {
    marker_ = point;
    update();
}

void TGPanel::resizeEvent(QResizeEvent*) {
    EnsureBitmapCovers(width(), height());
    // The transform stays; the newly shown area is drawn.
    RefreshReporting();
}

void TGPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    try {
        if (event->button() == Qt::LeftButton) {
            LeftButtonDown(p.x(), p.y());
        } else if (event->button() == Qt::RightButton) {
            RightButtonDown();
        } else if (event->button() == Qt::MiddleButton) {
            middleDrag_ = true;
            dragFrom_ = p;
            setCursor(Qt::ClosedHandCursor);
        }
    } catch (const std::exception& e) {
        emit Failed(QString::fromStdString(e.what()));
    }
}

void TGPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (middleDrag_) {
        PanPixels(view_, p.x() - dragFrom_.x(), p.y() - dragFrom_.y());
        // Moving the start along makes each event pan only by its own step: from 100 to 110 to 115
        // pans 10, then 5.
        dragFrom_ = p;
        RefreshReporting();
    }
    // Follows the pan, so the world position is taken with the shifted transform.
    MouseMoveTo(p.x(), p.y());
}

void TGPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && middleDrag_) {
        middleDrag_ = false;
        // A middle drag may happen while a pan or zoom window waits for its clicks; that mode goes
        // on, so its cursor comes back.
        if (view_.PanMode || view_.ZoomWindowMode) {
            setCursor(Qt::PointingHandCursor);
        } else {
            unsetCursor();
        }
    }
}

void TGPanel::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for a usual notch. Integer division ignores smaller steps: 60 gives 0 and 240
    // gives 2.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) {
        return;
    }
    const QPoint p = event->position().toPoint();
    SetClientSize(view_, width(), height());
    // The negative power makes opposite turns cancel: two notches forward give 0.64, two back
    // 1.5625, and their product is 1.
    ZoomAbout(view_, p.x(), p.y(), std::pow(WheelZoom, -notches));
    RefreshReporting();
    event->accept();
}

void TGPanel::keyPressEvent(QKeyEvent* event) {
    try {
        switch (event->key()) {
            case Qt::Key_Plus:
            case Qt::Key_Equal:
                ZoomIn();
                return;
            case Qt::Key_Minus:
                ZoomOut();
                return;
            case Qt::Key_Home:
                FitAll();
                return;
            default:
                // Other keys go to the base class, which ignores them so that a parent widget can
                // have them.
                QWidget::keyPressEvent(event);
        }
    } catch (const std::exception& e) {
        emit Failed(QString::fromStdString(e.what()));
    }
}

}  // namespace brenvale
