// The main window's printing: the report's print preview and PDF export, and the "Plot"
// button of the "Graphic" tab.

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QMenu>

#include "graphics/qt/gpanel.h"
#include "printing/qt/preview_form.h"
#include "printing/qt/report_preview.h"
#include "ui/brenvale_main.h"
#include "ui/plot_to_printer.h"

namespace brenvale {

namespace {

// The header's date: today in the user's short date format.
std::string ShortDateToday() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

}  // namespace

// "&Print Preview" and "Export Report as PDF..." just above Exit.
void TBrenvaleMain::BuildPrintItems() {
    auto* preview = new QAction("&Print Preview", this);
    preview->setObjectName("Print1");
    connect(preview, &QAction::triggered, this, &TBrenvaleMain::Print1Click);
    fileMenu_->insertAction(exitAction_, preview);
    auto* exportPdf = new QAction("Export &Report as PDF...", this);
    exportPdf->setObjectName("ExportReportPdf1");
    connect(exportPdf, &QAction::triggered, this, &TBrenvaleMain::ExportReportPdf1Click);
    fileMenu_->insertAction(exitAction_, exportPdf);
}

TPreviewForm& TBrenvaleMain::PreviewForm() {
    if (previewForm_ == nullptr) {
        previewForm_ = new TPreviewForm(dialogs_, printers_, place_.ExecutableName, this);
    }
    previewForm_->SetSaveFolder(StartFolder(FileDialogPlace()));
    return *previewForm_;
}

void TBrenvaleMain::Print1Click() {
    Guarded([this] {
        PreviewReport(PreviewForm(), ReportLines(), project_.FileName, ShortDateToday(),
                      project_.Data.LastRunWasScour);
    });
}

void TBrenvaleMain::ExportReportPdf1Click() {
    Guarded([this] {
        const QString chosen = AskFileName(this, FileDialogKind::Save, "PDF document (*.pdf)");
        if (chosen.isEmpty()) {
            return;
        }
        WriteReportPdf(chosen.toStdString(), ReportLines(), project_.FileName, ShortDateToday(),
                       project_.Data.LastRunWasScour);
    });
}

// Whatever fails, the engineer reads one message; the plot's cursor is restored by then.
void TBrenvaleMain::SpeedButton5Click() {
    try {
        PlotToPrinter(*gpanel_, dialogs_, PreviewForm(), project_.FileName, 1);
    } catch (const std::exception&) {
        ShowError("Error when sending to the printer/plotter");
    }
}

}  // namespace brenvale
