// The "Brenvale" and "Brenvale Scour" run commands of the main window.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "engine/report_writer.h"
#include "run/run_command.h"
#include "ui/brenvale_main.h"
#include "ui/report_time_stamp.h"
#include "ui/settings.h"

namespace brenvale {

namespace {

// The wait cursor for the length of a run, restored however the run ends.
class TWaitCursor {
  public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace

void TBrenvaleMain::Run1ClickClick() {
    RunCommandClick(false);
}

void TBrenvaleMain::Run2ClickClick() {
    RunCommandClick(true);
}

void TBrenvaleMain::RunCommandClick(bool scour) {
    ReportWriter writer;
    try {
        ReportInfo info;
        info.Organisation = OrganisationSetting(place_.SettingsFile);
        info.TimeStamp = ReportTimeStamp(QDateTime::currentDateTime(), QLocale::system());
        ComputeOnWindowProject([&](Project& project) {
            TWaitCursor wait;
            RunCommand(project, scour, info, writer);
        });
        ShowReport(writer);
        MarkReportCurrent(true);
        pages_->setCurrentWidget(outputTab_);
    } catch (const std::exception& e) {
        // A run that failed before it began its report leaves the page as it was.
        const bool partial = !writer.Lines().empty();
        if (partial) {
            ShowReport(writer);
        }
        MarkReportCurrent(false, partial);
        const QString message = QString::fromStdString(e.what());
        ShowError(message);
        ShowOffendingInput(message);
    }
}

void TBrenvaleMain::MarkReportCurrent(bool current, bool partial) {
    staleReportBar_->setText(partial ? "Not current: the last run failed. The report stops "
                                       "where it failed; correct the input and run again."
                                     : "Not current: the last run failed. The report below is "
                                       "from the previous run.");
    staleReportBar_->setVisible(!current);
    QPalette palette = output_->palette();
    palette.setColor(QPalette::Text, current ? QGuiApplication::palette().color(QPalette::Text)
                                             : QGuiApplication::palette().color(QPalette::Disabled,
                                                                                QPalette::Text));
    output_->setPalette(palette);
}

// The page is filled once: a long run would take seconds line by line.
void TBrenvaleMain::ShowReport(const ReportWriter& writer) {
    std::string text;
    const std::vector<std::string>& lines = writer.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    output_->setPlainText(QString::fromStdString(text));
}

}  // namespace brenvale
