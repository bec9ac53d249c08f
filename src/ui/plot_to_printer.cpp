/*
 * Turns the drawing in a view into a single recorded page and opens it in the preview. The scale,
 * angle and page setup come from a modal dialog, and nothing in the view or preview pages changes
 * until that is accepted. A scope object then holds the busy cursor and, if the drawing is
 * rotated, the unrotated one, so both are restored even when recording throws.
 */
#include "ui/plot_to_printer.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "common/number_parse.h"
#include "graphics/qt/gpanel.h"
#include "graphics/view_commands.h"
#include "printing/plot_page.h"
#include "printing/qt/preview_form.h"
#include "ui/gplot_form.h"
#include "ui/report_time_stamp.h"

namespace brenvale {

namespace {

// The busy cursor while the plot is recorded, and the view's own drawing put back, however the
// plot ends.
class TPlotScope {
  public:
    explicit TPlotScope(TGPanel& view) : view_(view) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // The pointer is null when no rotation took place, and the view's drawing is then left alone.
    ~TPlotScope() {
        if (original_) {
            view_.ReplaceDrawing(std::move(original_));
        }
        QApplication::restoreOverrideCursor();
    }
    TPlotScope(const TPlotScope&) = delete;
    TPlotScope& operator=(const TPlotScope&) = delete;

    void Rotate(double angle) {
        TViewState& view = view_.View();
        // The view state must know the widget's present size before pixels are converted; at 800
        // by 600 the centre is pixel 400, 300.
        SetClientSize(view, view_.width(), view_.height());
        const double cx = ScreenToWorldX(view, view_.width() / 2);
        const double cy = ScreenToWorldY(view, view_.height() / 2);
        original_ = view_.RotateDrawing(angle, cx, cy);
    }

  private:
    TGPanel& view_;
    std::unique_ptr<TDrawing> original_;
};

}  // namespace

void PlotToPrinter(TGPanel& view, TDialogs& dialogs, TPreviewForm& preview,
                   const std::string& fileName, int orientation) {
    TGPlot2Form form(dialogs, preview.Printers(), view, view.window());
    form.PrepareScale(orientation);
    if (dialogs.RunModal(form) != QDialog::Accepted) {
        return;
    }
    const double plotScale = ParseDouble(form.ScaleText().toStdString());
    const double angle = ParseDouble(form.AngleText().toStdString());
    const TPageSetup page = form.Page();

    // Made after the dialog has closed, so the busy cursor does not cover it, and before the
    // rotation it has to undo.
    TPlotScope scope(view);
    // The sign does not matter: -90 rotates, while 0.5 leaves the drawing as it is.
    if (std::fabs(angle) > 1) {
        scope.Rotate(angle);
    }
    preview.Pages().clear();
    preview.SetPageSetup(page);
    preview.Pages().push_back(std::make_unique<TlmfImage>(page.Width, page.Height));
    TPlotPage plot;
    plot.Page = page;
    plot.PlotScale = plotScale;
    plot.Title = PlotTitle(fileName, plotScale, angle);
    plot.DateTime = ReportTimeStamp(QDateTime::currentDateTime(), QLocale::system());
    plot.ScreenPixelsPerInch = view.logicalDpiX();
    RecordPlotPage(view.Drawing(), view.View(), plot, *preview.Pages().back());
    preview.SetPageCount(1);
    preview.SetCurrentPage(1);
    preview.ShowPreview();
}

}  // namespace brenvale
