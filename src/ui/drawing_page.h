#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "geometry/vert_list.h"

class QLabel;
class QToolBar;
class QToolButton;

namespace brenvale {

class TGPanel;
class TPolyLine;

// A curve of a plot whose rows the read-out snaps to: its name and its rows' values (X, and Y
// as the read-out gives it, before the drawing's vertical exaggeration).
struct TReadoutCurve {
    std::string Name;
    TVertList Rows;
};

// The names the windows give the tool bar's view commands.
struct TDrawingToolNames {
    const char* ZoomIn;
    const char* ZoomOut;
    const char* ZoomWindow;
    const char* Pan;
    const char* FitAll;
};

// A window's drawing page: the tool bar of the view's commands (Zoom In, Zoom Out, Zoom Window,
// Pan, Fit All, and the window's own tools after them) above the black panel that the view
// fills, and the read-out of the world coordinates under the mouse.
class TDrawingPage : public QWidget {
    Q_OBJECT

  public:
    static constexpr int SnapPixels = 10;

    TDrawingPage(const char* pageName, const char* panelName, const QString& viewName,
                 const TDrawingToolNames& names);
    ~TDrawingPage() override;

    TGPanel& Panel() { return *panel_; }
    // A tool of the window at the bar's end.
    QToolButton* AddTool(const char* name, const char* text);
    // The labels before the read-out's two coordinates, such as "Station: ".
    void SetReadoutLabels(const std::string& x, const std::string& y);
    // The curves whose rows the read-out snaps to (none: the plain coordinates).
    void SetReadoutCurves(const std::vector<TReadoutCurve>& curves);
    // The coordinates under the mouse with their labels; within SnapPixels of a curve's row,
    // that row's values and the curve's name instead, the row marked on the view.
    QString Readout();
    // A banner over the view (none when empty): what the drawing is not. It is no part of the
    // drawing, so no export shows it.
    void SetBanner(const QString& text);
    // The page's layout brought up to date, so that the view has its size (which it only has
    // while the page is shown).
    void ActivateLayout();

  signals:
    void ReadoutChanged(const QString& text);
    // A command of the tool bar or of the view failed.
    void Failed(const QString& message);

  private:
    struct TSnapCurve {
        std::string Name;
        TVertList Rows;
        std::unique_ptr<TPolyLine> Line;  // in world coordinates, for the hit test
    };
    QToolBar* bar_ = nullptr;
    QLabel* banner_ = nullptr;
    TGPanel* panel_ = nullptr;
    std::string xLabel_ = "X: ";
    std::string yLabel_ = "Y: ";
    std::vector<TSnapCurve> curves_;
};

}  // namespace brenvale
