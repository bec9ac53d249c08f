#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "graphics/table_preview.h"
#include "graphics/view_state.h"

class QBoxLayout;
class QLabel;
class QStatusBar;

namespace brenvale {

class TDataGrid;

// The plot area of a table preview: the drawing fitted to the area, on the views' black.
class TPreviewPlot : public QWidget {
    Q_OBJECT

  public:
    explicit TPreviewPlot(QWidget* parent = nullptr);
    void SetPreview(TablePreview preview);
    const TablePreview& Preview() const { return preview_; }
    const TViewState& View() const { return view_; }

  signals:
    // The row under the mouse (0: none) and the row clicked.
    void RowHovered(int row);
    void RowClicked(int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // The drawing fitted to the area's present size.
    void Fit();
    int RowAt(const QPoint& pixel) const;

    TablePreview preview_;
    TViewState view_;
};

// A live plot of a table beside its grid, with a note under it on the first row a run would
// stop at. It is drawn again after every change once the burst of changes is over, and only
// while it is shown, so typing into the grid is never slowed.
class TTablePreview : public QWidget {
    Q_OBJECT

  public:
    // draw makes the preview for a plot of the given size in pixels.
    using DrawFunction = std::function<TablePreview(int width, int height)>;
    TTablePreview(const QString& name, DrawFunction draw, QWidget* parent = nullptr);

    // The table changed: the preview is drawn again soon.
    void Invalidate();
    // Draws now (what the timer does).
    void Redraw();

    TPreviewPlot& Plot() { return *plot_; }
    QString NoteText() const;

  signals:
    void RowHovered(int row);
    void RowClicked(int row);

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    DrawFunction draw_;
    TPreviewPlot* plot_ = nullptr;
    QLabel* note_ = nullptr;
    bool dirty_ = true;
    bool scheduled_ = false;
};

// The preview is redrawn after every change of the grid's texts.
void InvalidateOnChanges(const TDataGrid* grid, TTablePreview* preview);

// The preview follows every change of the grid's texts; hovering a row's point shows the row in
// the status bar and a click selects it in the grid.
void ConnectPreview(TDataGrid* grid, TTablePreview* preview, QStatusBar* bar);

// A grid with its preview in the row of a page.
struct TPreviewedGrid {
    TDataGrid* Grid;
    TTablePreview* Preview;
    QBoxLayout* Row;
};

// Shown, the previews take the free width and the grids keep their columns' widths; hidden,
// the grids take the width.
void ShowPreviews(const std::vector<TPreviewedGrid>& previews, bool shown);

}  // namespace brenvale
