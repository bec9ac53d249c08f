#pragma once

// The drawing view: shows one drawing in world coordinates with zoom in, zoom out, zoom
// window, pan and fit all, reports the mouse position in world units and writes its drawing as
// DXF. The drawing is rendered once per change of view into an off-screen image the size of
// the screen; painting only copies that image, with the rubber band of a pending pan or zoom
// window drawn over it.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "geometry/plane_geometry.h"
#include "graphics/drawing.h"
#include "graphics/view_state.h"

namespace brenvale {

class TGPanel : public QWidget {
    Q_OBJECT

  public:
    explicit TGPanel(QWidget* parent = nullptr);
    ~TGPanel() override;

    TDrawing& Drawing() { return *drawing_; }
    const TDrawing& Drawing() const { return *drawing_; }
    TViewState& View() { return view_; }
    const TViewState& View() const { return view_; }
    // The off-screen image; only its top-left area of the view's size is shown.
    const QImage& Bitmap() const { return bitmap_; }

    // A new empty drawing (white, solid lines of width 1 on layer 1) and the view reset.
    void ClearDrawing();
    // ClearDrawing, an empty image and a repaint.
    void ClearAndRefresh();
    void ClearBitmap();
    // Renders the drawing into the image (nothing for an empty drawing).
    void RedrawAll();
    void SetBackColor(TColor color);
    void SetVerticalFactor(double factor) { view_.VerticalFactor = factor; }
    void SetHorizontalFactor(double factor) { view_.HorizontalFactor = factor; }

    // The tool bar's commands.
    void ZoomIn();
    void ZoomOut();
    void FitAll();
    void StartPan();
    void StartZoomWindow();

    // Puts the drawing in place of the view's and gives back the one it replaced; the image is
    // not redrawn.
    std::unique_ptr<TDrawing> ReplaceDrawing(std::unique_ptr<TDrawing> drawing);
    // Replaces the drawing by a copy turned by the angle (degrees, counter-clockwise) about the
    // world point, layers and their visibility kept, and gives back the original.
    std::unique_ptr<TDrawing> RotateDrawing(double angleDeg, double centreX, double centreY);

    // A small marker over the drawing at the world point (a snapped read-out's); none when
    // empty. Clearing the drawing removes it; it is never part of the drawing or its exports.
    void SetMarker(const std::optional<PlanePoint>& point);
    const std::optional<PlanePoint>& Marker() const { return marker_; }

    // Writes the drawing as a DXF file, safely: the file is replaced only by a complete one.
    void SaveToDXF(const std::string& fileName);

    // The mouse position divided by the display factors: true units of an exaggerated drawing.
    double DisplayMouseX() const { return view_.MouseX / view_.HorizontalFactor; }
    double DisplayMouseY() const { return view_.MouseY / view_.VerticalFactor; }

    // Mouse handling as the events do it, at a pixel of the view.
    void LeftButtonDown(int px, int py);
    void RightButtonDown();
    void MouseMoveTo(int px, int py);

  signals:
    // The mouse moved over the view; MouseX and MouseY hold its world position.
    void MouseMoved();
    // A redraw started from the view itself (wheel, keys, drag) failed.
    void Failed(const QString& message);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // ClearBitmap, RedrawAll and a repaint under the busy cursor.
    void Refresh();
    // Refresh for the view's own events, whose failures are reported, not thrown.
    void RefreshReporting();
    void EnsureBitmapCovers(int width, int height);
    void RepeatCommand(int command);

    std::unique_ptr<TDrawing> drawing_;
    TViewState view_;
    QImage bitmap_;
    QPoint lastMouse_;
    bool hasLastMouse_ = false;
    bool middleDrag_ = false;
    QPoint dragFrom_;
    std::optional<PlanePoint> marker_;
};

}  // namespace brenvale
