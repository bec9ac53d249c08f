// The "Brenvale" and "Brenvale Scour" run commands of the main window: the run goes on a worker
// thread while the window takes its report in batches and stays responsive; a run longer than
// a moment shows its progress with Cancel. Afterwards the run's messages and the summary of its
// maxima, and File > "Export Results as CSV...".

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>

#include "common/safe_file.h"
#include "run/result_csv.h"
#include "run/run_command.h"
#include "run/run_highlights.h"
#include "ui/brenvale_main.h"
#include "ui/report_time_stamp.h"
#include "ui/run_job.h"
#include "ui/settings.h"
#include "ui/summary_strip.h"

namespace brenvale {

namespace {

// The window takes the run's lines this often.
constexpr int BatchMilliseconds = 100;
// A run that lasts longer shows its progress.
constexpr int ProgressDelayMilliseconds = 300;

// The busy cursor for the length of a run, restored however the run ends.
class TBusyCursor {
  public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

QString JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    return QString::fromStdString(text);
}

}  // namespace

void TBrenvaleMain::Run1ClickClick() {
    RunCommandClick(false);
}

void TBrenvaleMain::Run2ClickClick() {
    RunCommandClick(true);
}

void TBrenvaleMain::RunCommandClick(bool scour) {
    if (runJob_ != nullptr) {
        return;
    }
    ReportInfo info;
    try {
        info.Organisation = OrganisationSetting(place_.SettingsFile);
        info.TimeStamp = ReportTimeStamp(QDateTime::currentDateTime(), QLocale::system());
        ComputeOnWindowProject([&](Project& project) { CollectForRun(project, scour); });
    } catch (const std::exception& e) {
        // Nothing was written: the page keeps the previous report, marked not current.
        RunFailed(QString::fromStdString(e.what()), false);
        return;
    }
    TRunJob job(project_.Inputs, project_.Data, info);
    const bool finished = RunOnWorker(job);
    if (!finished) {
        return;  // the window is closing
    }
    const RunOutcome& outcome = job.Outcome();
    if (!job.Error().empty()) {
        RunFailed(QString::fromStdString(job.Error()), runLinesShown_ > 0);
        ShowRunMessages(outcome.Warnings, QString());
        return;
    }
    project_.Data.LastRunWasScour = scour;
    lastRun_.Data = project_.Data;
    lastRun_.RoutingRows = job.TakeRoutingRows();
    lastRun_.ScourRows = job.TakeScourRows();
    lastRun_.RowLines = job.TakeRowLines();
    lastRun_.Complete = !outcome.Cancelled;
    exportCsvAction_->setEnabled(lastRun_.Complete);
    const QString cancelled =
        outcome.Cancelled ? QString::fromStdString(CancelledRunText(outcome.LastTime)) : QString();
    ShowRunMessages(outcome.Warnings, cancelled);
    summaryStrip_->SetHighlights(scour
                                     ? ScourHighlights(lastRun_.ScourRows, project_.Data.Units)
                                     : RoutingHighlights(lastRun_.RoutingRows, project_.Data.Units),
                                 static_cast<int>(outcome.Warnings.size()));
    MarkReportCurrent(!outcome.Cancelled, true);
    // The report is read from its start, as a whole report is shown.
    output_->moveCursor(QTextCursor::Start);
    pages_->setCurrentWidget(outputTab_);
}

bool TBrenvaleMain::RunOnWorker(TRunJob& job) {
    runJob_ = &job;
    runLinesShown_ = 0;
    SetRunning(true);
    TBusyCursor busy;
    QTimer progressDelay;
    progressDelay.setSingleShot(true);
    connect(&progressDelay, &QTimer::timeout, this, [this] { ShowRunProgress(true); });
    progressDelay.start(ProgressDelayMilliseconds);
    RunWhileResponsive([&job] { job.Work(); }, [this, &job] { TakeReportLines(job); },
                       BatchMilliseconds);
    TakeReportLines(job);
    SetRunning(false);
    runJob_ = nullptr;
    if (closeAfterRun_) {
        QTimer::singleShot(0, this, &QWidget::close);
        return false;
    }
    return true;
}

// The first lines replace the page's report: a run that fails before it writes leaves it.
void TBrenvaleMain::TakeReportLines(TRunJob& job) {
    const std::vector<std::string> lines = job.TakeLines();
    if (!lines.empty()) {
        if (runLinesShown_ == 0) {
            output_->clear();
            ClearRunResults();
        }
        runLinesShown_ += static_cast<long long>(lines.size());
        output_->appendPlainText(JoinedLines(lines));
    }
    if (job.RowsTotal() > 0) {
        runProgress_->setMaximum(static_cast<int>(std::min<long long>(job.RowsTotal(), 1 << 30)));
        runProgress_->setValue(static_cast<int>(std::min<long long>(job.RowsDone(), 1 << 30)));
    }
}

void TBrenvaleMain::ShowRunProgress(bool shown) {
    runProgress_->setVisible(shown && runJob_ != nullptr);
    runCancel_->setVisible(shown && runJob_ != nullptr);
}

// While a run goes, the commands that would change the project or read the report wait; the
// tabs, the report and the Edit and View menus stay usable.
void TBrenvaleMain::SetRunning(bool running) {
    if (running) {
        pausedActions_.clear();
        for (QMenu* menu : {fileMenu_, runMenu_, drawMenu_, toolsMenu_}) {
            for (QAction* action : menu->actions()) {
                if (action->isEnabled() && !action->isSeparator()) {
                    action->setEnabled(false);
                    pausedActions_.push_back(action);
                }
            }
        }
    } else {
        for (QAction* action : pausedActions_) {
            action->setEnabled(true);
        }
        pausedActions_.clear();
        ShowRunProgress(false);
    }
}

void TBrenvaleMain::CancelRun() {
    if (runJob_ != nullptr) {
        runJob_->Cancel();
    }
}

void TBrenvaleMain::RunFailed(const QString& message, bool wroteLines) {
    MarkReportCurrent(false, wroteLines);
    ShowCommandError(message);
}

void TBrenvaleMain::ClearRunResults() {
    lastRun_ = {};
    exportCsvAction_->setEnabled(false);
    summaryStrip_->Clear();
    ShowRunMessages({}, QString());
}

void TBrenvaleMain::ShowRunMessages(const std::vector<RunWarning>& warnings,
                                    const QString& cancelled) {
    runMessages_->clear();
    for (const RunWarning& warning : warnings) {
        runMessages_->addItem(QString::fromStdString(warning.Text));
    }
    if (!cancelled.isEmpty()) {
        runMessages_->addItem(cancelled);
    }
    const int count = runMessages_->count();
    runMessagesBox_->setVisible(count > 0);
    runMessageCount_->setText(count == 0   ? QString()
                              : count == 1 ? "1 run message"
                                           : QString::number(count) + " run messages");
}

void TBrenvaleMain::MarkReportCurrent(bool current, bool partial) {
    staleReportBar_->setText(partial ? "Not current: the last run did not finish. The report "
                                       "stops where it ended; correct the input or run again."
                                     : "Not current: the last run failed. The report below is "
                                       "from the previous run.");
    staleReportBar_->setVisible(!current);
    summaryStrip_->setEnabled(current);
    QPalette palette = output_->palette();
    palette.setColor(QPalette::Text, current ? QGuiApplication::palette().color(QPalette::Text)
                                             : QGuiApplication::palette().color(QPalette::Disabled,
                                                                                QPalette::Text));
    output_->setPalette(palette);
}

// The report's line of a run's row, selected and brought into view.
void TBrenvaleMain::ShowReportRow(long long row) {
    if (row < 0 || row >= static_cast<long long>(lastRun_.RowLines.size())) {
        return;
    }
    const QTextBlock block =
        output_->document()->findBlockByNumber(static_cast<int>(lastRun_.RowLines[row]));
    if (!block.isValid()) {
        return;
    }
    pages_->setCurrentWidget(outputTab_);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    output_->setTextCursor(cursor);
    output_->centerCursor();
    output_->setFocus();
}

void TBrenvaleMain::ExportResultsCsv1Click() {
    Guarded([this] {
        if (!lastRun_.Complete) {
            return;
        }
        QString chosen = AskFileName(this, FileDialogKind::Save, "CSV file (*.csv)");
        if (chosen.isEmpty()) {
            return;
        }
        chosen = WithDefaultSuffix(chosen, ".csv");
        const bool hydrograph = lastRun_.Data.FlowOption == StreamFlowOption::GivenHydrograph;
        std::string csv = ResultCsvHeader(lastRun_.Data) + "\n";
        for (const RoutingStepResult& row : lastRun_.RoutingRows) {
            csv += RoutingCsvLine(row, hydrograph) + "\n";
        }
        for (const ScourStepResult& row : lastRun_.ScourRows) {
            csv += ScourCsvLine(row) + "\n";
        }
        WriteFileSafely(chosen.toStdString(), csv);
    });
}

}  // namespace brenvale
