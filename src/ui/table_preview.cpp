/*
 * Keeps a plot in step with a table and links the two by mouse. A change marks the preview dirty
 * and schedules one redraw, which calls the supplied draw function and hands the result to the
 * plot area to be fitted and painted. In the other direction, a mouse position is turned into a
 * row number and sent out as a signal, which ConnectPreview ties to the status bar and the grid's
 * selection. Rows count from 1 here, and 0 means no row.
 */
#include "ui/table_preview.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "graphics/qt/qpainter_canvas.h"
#include "graphics/view_commands.h"
#include "ui/data_grid.h"

namespace brenvale {

namespace {

// The mouse finds a row this many pixels from its point.
constexpr int HoverPixels = 10;

}  // namespace

TPreviewPlot::TPreviewPlot(QWidget* parent) : QWidget(parent) {
    setObjectName("PreviewPlot");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held, and hovering would find
    // nothing.
    setMouseTracking(true);
    setMinimumSize(120, 90);
}

void TPreviewPlot::SetPreview(TablePreview preview) {
    preview_ = std::move(preview);
    Fit();
    update();
}

void TPreviewPlot::Fit() {
    // The size is set even without a drawing; the world box then stays as it was.
    SetClientSize(view_, width(), height());
    if (preview_.Drawing != nullptr && !preview_.Drawing->Empty()) {
        // A margin, so the lettering at the edges shows whole.
        WorldBox box = ObjectsBox(*preview_.Drawing);
        // A box from 0 to 50 wide and 0 to 10 high gets margins of 2 and 0.4, so the view is
        // fitted to -2..52 by -0.4..10.4.
        const double dx = 0.04 * (box.MaxX - box.MinX);
        const double dy = 0.04 * (box.MaxY - box.MinY);
        FitBox(view_, {box.MinX - dx, box.MinY - dy, box.MaxX + dx, box.MaxY + dy});
    }
}

void TPreviewPlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Fit();
}

void TPreviewPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole area has to be filled on every paint: WA_OpaquePaintEvent tells Qt not to clear
    // it, so skipped pixels would show old content.
    painter.fillRect(rect(), ToQColor(view_.BackColor));
    if (preview_.Drawing == nullptr || preview_.Drawing->Empty()) {
        return;
    }
    TQPainterCanvas canvas(painter);
    canvas.Pen.Color = White;
    canvas.Font.Color = White;
    try {
        RedrawAll(*preview_.Drawing, view_, canvas);
    } catch (const std::exception&) {
        // A preview never interrupts the engineer: what could not be drawn stays blank.
    }
}

int TPreviewPlot::RowAt(const QPoint& pixel) const {
    // Uses the same view_ the drawing is painted with, so the hit test agrees with what is on the
    // screen.
    return RowNearPixel(preview_.Points, view_, pixel.x(), pixel.y(), HoverPixels);
}

void TPreviewPlot::mouseMoveEvent(QMouseEvent* event) {
    emit RowHovered(RowAt(event->position().toPoint()));
}

void TPreviewPlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const int row = RowAt(event->position().toPoint()); row > 0) {
            emit RowClicked(row);
        }
    }
}

void TPreviewPlot::leaveEvent(QEvent*) {
    // Leaving the plot sends no further move event, so the hovered row has to be cleared here.
    emit RowHovered(0);
}

TTablePreview::TTablePreview(const QString& name, DrawFunction draw, QWidget* parent)
    : QWidget(parent), draw_(std::move(draw)) {
    setObjectName(name);
    plot_ = new TPreviewPlot;
    note_ = new QLabel;
    note_->setObjectName("PreviewNote");
    note_->setStyleSheet("QLabel { color: #c00000; }");
    // The note's line is kept while empty, so the plot keeps its size as notes come and go.
    note_->setMinimumHeight(note_->fontMetrics().height() + 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_, 1);
    layout->addWidget(note_);
    connect(plot_, &TPreviewPlot::RowHovered, this, &TTablePreview::RowHovered);
    connect(plot_, &TPreviewPlot::RowClicked, this, &TTablePreview::RowClicked);
}

void TTablePreview::Invalidate() {
    dirty_ = true;
    // One redraw for a burst of changes (a paste sends one signal per cell), and none while
    // hidden: showing the preview draws it.
    if (!scheduled_ && isVisible()) {
        scheduled_ = true;
        // A paste of 50 cells makes 50 calls: the first schedules, the others only set dirty_, and
        // a single redraw follows once control is back in the event loop. Passing this as context
        // cancels the call if the preview is destroyed first.
        QTimer::singleShot(0, this, [this] {
            scheduled_ = false;
            // Checked again because a direct Redraw may have cleared dirty_ meanwhile, or the
            // preview may have been hidden; in that case dirty_ stays set for showEvent.
            if (dirty_ && isVisible()) {
                Redraw();
            }
        });
    }
}

void TTablePreview::Redraw() {
    // Cleared before drawing, so a change reported during draw_ marks the preview dirty again and
    // is not lost.
    dirty_ = false;
    TablePreview preview = draw_(plot_->width(), plot_->height());
    // The note is read before the preview is moved into the plot.
    note_->setText(QString::fromStdString(preview.Note));
    plot_->SetPreview(std::move(preview));
}

QString TTablePreview::NoteText() const {
    return note_->text();
}

void TTablePreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (dirty_) {
        Redraw();
    }
}

void TTablePreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The exaggeration follows the box's shape.
    Invalidate();
}

void InvalidateOnChanges(const TDataGrid* grid, TTablePreview* preview) {
    const TGridModel* model = &grid->Model();
    QObject::connect(model, &TGridModel::modelReset, preview, &TTablePreview::Invalidate);
    QObject::connect(model, &TGridModel::dataChanged, preview, &TTablePreview::Invalidate);
    QObject::connect(model, &TGridModel::rowsInserted, preview, &TTablePreview::Invalidate);
    QObject::connect(model, &TGridModel::rowsRemoved, preview, &TTablePreview::Invalidate);
}

void ConnectPreview(TDataGrid* grid, TTablePreview* preview, QStatusBar* bar) {
    InvalidateOnChanges(grid, preview);
    // The grid pointer is captured bare and bar is the context object, so destroying the grid does
    // not end this connection: the grid must live as long as the preview or the bar.
    QObject::connect(preview, &TTablePreview::RowHovered, bar, [grid, bar](int row) {
        if (row > 0) {
            bar->showMessage(grid->RowDescription(row));
        } else {
            bar->clearMessage();
        }
    });
    QObject::connect(preview, &TTablePreview::RowClicked, grid,
                     [grid](int row) { grid->SelectRow(row); });
}

void ShowPreviews(const std::vector<TPreviewedGrid>& previews, bool shown) {
    for (const TPreviewedGrid& previewed : previews) {
        previewed.Preview->setVisible(shown);
        previewed.Grid->SetFillsWidth(!shown);
        // With stretch 0 the grid leaves the spare width of the row to the preview; with 1 it
        // takes that width itself.
        previewed.Row->setStretchFactor(previewed.Grid, shown ? 0 : 1);
    }
}

}  // namespace brenvale
