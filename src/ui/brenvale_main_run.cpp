// The "Brenvale" and "Brenvale Scour" run commands of the main window: the run goes on a worker
// thread through the run controller while the window takes its report in batches and stays
// responsive; a run longer than a moment shows its progress with Cancel. Afterwards the run's
// messages and the summary of its maxima, and File > "Export Results as CSV...".

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "common/error.h"
#include "common/safe_file.h"
#include "run/result_csv.h"
#include "run/run_command.h"
#include "run/run_highlights.h"
#include "ui/brenvale_main.h"
#include "ui/output_page.h"
#include "ui/report_time_stamp.h"
#include "ui/run_controller.h"
#include "ui/run_job.h"
#include "ui/run_rows.h"
#include "ui/settings.h"
#include "ui/summary_strip.h"

namespace brenvale {

namespace {

// A run that lasts longer shows its progress.
constexpr int ProgressDelayMilliseconds = 300;
// The result CSV goes to its file in parts of about this size.
constexpr size_t CsvPartBytes = 1 << 20;

}  // namespace

void TBrenvaleMain::Run1ClickClick() {
    RunCommandClick(false);
}

void TBrenvaleMain::Run2ClickClick() {
    RunCommandClick(true);
}

// The busy cursor, the paused commands and the progress last until the run ends, however it
// ends.
void TBrenvaleMain::RunCommandClick(bool scour) {
    if (jobs_->Busy()) {
        ShowError(QString::fromStdString(BusyMessage("run")));
        return;
    }
    ReportInfo info;
    try {
        info.Organisation = OrganisationSetting(place_.SettingsFile);
        info.TimeStamp = ReportTimeStamp(QDateTime::currentDateTime(), QLocale::system());
        ComputeOnWindowProject([&](Project& project) { CollectForRun(project, scour); });
    } catch (const std::exception& e) {
        // Nothing was written: the page keeps the previous report, marked not current.
        outputPage_->MarkCurrent(false, false);
        ShowCommandError(QString::fromStdString(e.what()));
        return;
    }
    const Project& project = document_.Current();
    auto job = std::make_shared<TRunJob>(project.Inputs, project.Data, info);
    auto rows = std::make_shared<TRunRows>(
        scour, project.Data.FlowOption == StreamFlowOption::GivenHydrograph);
    auto linesShown = std::make_shared<long long>(0);
    auto progressDelay = std::make_shared<QTimer>();
    progressDelay->setSingleShot(true);
    connect(progressDelay.get(), &QTimer::timeout, this,
            [this] { outputPage_->ShowProgress(true); });
    TLongJob longJob{"run", [job] { job->Work(); }, [job] { job->Cancel(); },
                     [this, job, rows, linesShown] {
                         // The first lines replace the page's report: a run that fails before it
                         // writes leaves it.
                         const TReportBatch batch = job->TakeBatch();
                         if (!batch.Lines.empty() && *linesShown == 0) {
                             outputPage_->ClearReport();
                             ClearRunResults();
                             outputPage_->SetReportRows(rows);
                         }
                         rows->Add(batch, *linesShown, job->RowsTotal());
                         *linesShown += static_cast<long long>(batch.Lines.size());
                         outputPage_->AppendLines(batch.Lines);
                         outputPage_->SetProgress(job->RowsDone(), job->RowsTotal());
                     },
                     [this, job, rows, linesShown, progressDelay, scour] {
                         progressDelay->stop();
                         QApplication::restoreOverrideCursor();
                         PauseCommands(false);
                         if (!closeAfterJob_) {
                             RunEnded(*job, rows, scour, *linesShown > 0);
                         }
                     }};
    try {
        jobs_->Start(std::move(longJob));
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    PauseCommands(true);
    progressDelay->start(ProgressDelayMilliseconds);
}

void TBrenvaleMain::RunEnded(TRunJob& job, const std::shared_ptr<const TRunRows>& rows, bool scour,
                             bool wroteLines) {
    const RunOutcome& outcome = job.Outcome();
    if (!job.Error().empty()) {
        outputPage_->MarkCurrent(false, wroteLines);
        ShowCommandError(QString::fromStdString(job.Error()));
        outputPage_->ShowMessages(outcome.Warnings, QString());
        return;
    }
    Project& project = document_.Current();
    project.Data.LastRunWasScour = scour;
    TLastRun& lastRun = document_.LastRun();
    lastRun.Data = project.Data;
    lastRun.Rows = rows;
    lastRun.Complete = !outcome.Cancelled;
    exportCsvAction_->setEnabled(lastRun.Complete);
    const QString cancelled =
        outcome.Cancelled ? QString::fromStdString(CancelledRunText(outcome.LastTime)) : QString();
    outputPage_->ShowMessages(outcome.Warnings, cancelled);
    outputPage_->Strip()->SetHighlights(
        scour ? ScourHighlights(rows->ScourRows(), project.Data.Units)
              : RoutingHighlights(rows->Routing(), project.Data.Units),
        static_cast<int>(outcome.Warnings.size()));
    outputPage_->MarkCurrent(!outcome.Cancelled, true);
    outputPage_->ShowReportStart();
    pages_->setCurrentWidget(outputPage_);
}

// While a run goes, the commands that would change the project or read the report wait; the
// tabs, the report and the Edit and View menus stay usable.
void TBrenvaleMain::PauseCommands(bool paused) {
    if (paused) {
        pausedActions_.clear();
        for (QMenu* menu : pausedMenus_) {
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
        outputPage_->ShowProgress(false);
    }
}

void TBrenvaleMain::ClearRunResults() {
    document_.LastRun() = {};
    exportCsvAction_->setEnabled(false);
    outputPage_->Strip()->Clear();
    outputPage_->ShowMessages({}, QString());
}

void TBrenvaleMain::ExportResultsCsv() {
    Guarded([this] {
        const TLastRun& lastRun = document_.LastRun();
        if (!lastRun.Complete || !lastRun.Rows) {
            return;
        }
        QString chosen = AskFileName(this, FileDialogKind::Save, "CSV file (*.csv)");
        if (chosen.isEmpty()) {
            return;
        }
        chosen = WithDefaultSuffix(chosen, ".csv");
        // Written in parts, so a long run's CSV never stands in memory whole; the file is put in
        // place once complete.
        const bool hydrograph = lastRun.Data.FlowOption == StreamFlowOption::GivenHydrograph;
        TSafeFileWriter file(chosen.toStdString());
        std::string csv = ResultCsvHeader(lastRun.Data) + "\n";
        const auto add = [&](const std::string& line) {
            csv += line;
            csv += '\n';
            if (csv.size() >= CsvPartBytes) {
                file.Write(csv);
                csv.clear();
            }
        };
        for (const RoutingStepResult& row : lastRun.Rows->Routing()) {
            add(RoutingCsvLine(row, hydrograph));
        }
        for (const ScourStepResult& row : lastRun.Rows->ScourRows()) {
            add(ScourCsvLine(row));
        }
        file.Write(csv);
        file.Commit();
        statusBar()->showMessage("Results written as CSV to " + chosen);
    });
}

}  // namespace brenvale
