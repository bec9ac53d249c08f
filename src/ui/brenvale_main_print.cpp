// The main window's printing: the report's print preview and PDF export, and the "Plot"
// button of the "Graphic" tab.

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>

#include "graphics/qt/gpanel.h"
#include "printing/qt/preview_form.h"
#include "printing/qt/report_preview.h"
#include "ui/brenvale_main.h"
#include "ui/form_tools.h"
#include "ui/output_page.h"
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
    connect(preview, &QAction::triggered, this, [this] {
        Guarded([this] {
            const Project& project = document_.Current();
            PreviewReport(PreviewForm(), outputPage_->ReportLines(), project.FileName,
                          ShortDateToday(), project.Data.LastRunWasScour);
        });
    });
    fileMenu_->insertAction(exitAction_, preview);
    auto* exportPdf = new QAction("Export &Report as PDF...", this);
    exportPdf->setObjectName("ExportReportPdf1");
    connect(exportPdf, &QAction::triggered, this, [this] {
        Guarded([this] {
            const QString chosen = AskFileName(this, FileDialogKind::Save, "PDF document (*.pdf)");
            if (chosen.isEmpty()) {
                return;
            }
            const Project& project = document_.Current();
            WriteReportPdf(chosen.toStdString(), outputPage_->ReportLines(), project.FileName,
                           ShortDateToday(), project.Data.LastRunWasScour);
            statusBar()->showMessage("Report written as PDF to " + chosen);
        });
    });
    fileMenu_->insertAction(exitAction_, exportPdf);
}

TPreviewForm& TBrenvaleMain::PreviewForm() {
    TPreviewForm& form =
        KeptChild<TPreviewForm>(this, dialogs_, printers_, place_.ExecutableName, this);
    form.SetSaveFolder(StartFolder({ProjectFileName(), place_.SettingsFile}));
    return form;
}

// Whatever fails, the engineer reads one message; the plot's cursor is restored by then.
void TBrenvaleMain::PrintPlot() {
    try {
        PlotToPrinter(GPanel(), dialogs_, PreviewForm(), document_.Current().FileName, 1);
    } catch (const std::exception&) {
        ShowError("Error when sending to the printer/plotter");
    }
}

}  // namespace brenvale
