/*
 * Runs a sweep over one input and shows its outcome as a table, a plot and a CSV file.
 * RunButtonClick copies the project and gives the main window's run controller a job whose worker
 * part touches only shared sweep data and cancelFlag_, while its Tick and Done parts update the
 * widgets. SweepDone stores the result together with the input, scour choice and units it was made
 * with, and the table, plot and CSV are built from these and not from the fields, which may have
 * changed since.
 */
#include "ui/sensitivity_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "common/number_parse.h"
#include "common/safe_file.h"
#include "run/sweep_inputs.h"
#include "run/sweep_table.h"
#include "ui/brenvale_main.h"
#include "ui/form_tools.h"
#include "ui/help.h"
#include "ui/run_controller.h"
#include "ui/table_preview.h"

namespace brenvale {

TSensitivityForm::TSensitivityForm(TBrenvaleMain& main) : QDialog(&main), main_(main) {
    setObjectName("SensitivityForm");
    setWindowTitle("Sensitivity");
    setModal(false);
    resize(820, 600);

    inputBox_ = new QComboBox;
    inputBox_->setObjectName("InputBox");
    // The title is what the user sees; the name travels as the item's data, which ReadInput takes
    // back.
    for (const std::string& name : SweepInputNames()) {
        inputBox_->addItem(QString::fromStdString(SweepInputTitle(name)),
                           QString::fromStdString(name));
    }
    scourBox_ = new QCheckBox("&Scour run");
    scourBox_->setObjectName("ScourBox");
    from_ = MakeNumberField("FromEd");
    to_ = MakeNumberField("ToEd");
    step_ = MakeNumberField("StepEd");
    auto* fields = new QGridLayout;
    fields->addWidget(MakeLabel("&Input to vary:", inputBox_), 0, 0);
    fields->addWidget(inputBox_, 0, 1, 1, 3);
    fields->addWidget(scourBox_, 0, 4);
    fields->addWidget(MakeLabel("&From:", from_), 1, 0);
    fields->addWidget(from_, 1, 1);
    fields->addWidget(MakeLabel("&To:", to_), 1, 2);
    fields->addWidget(to_, 1, 3);
    fields->addWidget(MakeLabel("Ste&p:", step_), 1, 4);
    fields->addWidget(step_, 1, 5);
    fields->setColumnStretch(6, 1);

    run_ = MakeButton("RunButton", "&Run");
    cancel_ = MakeButton("CancelButton", "Cancel");
    cancel_->setEnabled(false);
    progress_ = new QProgressBar;
    progress_->setObjectName("SweepProgress");
    progress_->setValue(0);
    connect(run_, &QPushButton::clicked, this, &TSensitivityForm::RunButtonClick);
    connect(cancel_, &QPushButton::clicked, this, &TSensitivityForm::CancelButtonClick);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(run_);
    runRow->addWidget(cancel_);
    runRow->addWidget(progress_, 1);

    table_ = new QTableWidget;
    table_->setObjectName("ResultsTable");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    plotBox_ = new QComboBox;
    plotBox_->setObjectName("PlotBox");
    // Connected while the box is still empty, so no index change can reach ShowPlot before plot_
    // is created below.
    connect(plotBox_, &QComboBox::currentIndexChanged, this, &TSensitivityForm::ShowPlot);
    plot_ = new TPreviewPlot;
    plot_->setObjectName("SweepPlot");
    auto* plotColumn = new QVBoxLayout;
    auto* plotRow = new QHBoxLayout;
    plotRow->addWidget(MakeLabel("P&lot:", plotBox_));
    plotRow->addWidget(plotBox_, 1);
    plotColumn->addLayout(plotRow);
    plotColumn->addWidget(plot_, 1);
    auto* results = new QHBoxLayout;
    results->addWidget(table_, 3);
    results->addLayout(plotColumn, 2);

    saveCsv_ = MakeButton("SaveCsvButton", "Save as &CSV");
    saveCsv_->setEnabled(false);
    connect(saveCsv_, &QPushButton::clicked, this, &TSensitivityForm::SaveCsvButtonClick);
    QPushButton* close = MakeButton("CloseButton", "Close");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveCsv_);
    buttons->addWidget(close);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(runRow);
    outer->addLayout(results, 1);
    outer->addLayout(buttons);
    SetHelpKeyword(this, "HTML/sensitivity.html");
    InstallHelpKey(this, [this](const QString& keyword) { main_.ShowHelpPage(keyword, this); });
}

// Fills the input field by field and stops at the first text that is no number, with the focus put
// there. Fields before it are already written by then, so a caller drops the input on false.
// Whether the three numbers make a possible sweep is not checked here but by SweepCombinations.
bool TSensitivityForm::ReadInput(SweepInput& input) {
    input.Name = inputBox_->currentData().toString().toStdString();
    const std::pair<QLineEdit*, double SweepInput::*> numbers[] = {
        {from_, &SweepInput::From}, {to_, &SweepInput::To}, {step_, &SweepInput::Step}};
    for (const auto& [field, value] : numbers) {
        const std::optional<double> number = TryParseDouble(field->text().toStdString());
        if (!number) {
            // Chopping the two letters "Ed" turns the object name "FromEd" into "From" for the
            // message.
            main_.ShowErrorOver(this, "Input Error: " + field->objectName().chopped(2));
            field->setFocus();
            return false;
        }
        input.*value = *number;
    }
    return true;
}

// The sweep goes on worker threads through the window's run controller while the dialog and the
// window stay responsive; the window's run and the sweep never go at once.
void TSensitivityForm::RunButtonClick() {
    // Asked before the fields are read, so that a user who has to wait anyway is not sent to
    // correct an input first. Start makes the same check again.
    if (main_.Jobs().Busy()) {
        main_.ShowErrorOver(this, QString::fromStdString(BusyMessage("sweep")));
        return;
    }
    SweepInput input;
    if (!ReadInput(input)) {
        return;
    }
    const bool scour = scourBox_->isChecked();
    auto project = std::make_shared<Project>();
    // The window's inputs as they stand; a variation the sweep cannot make is refused first.
    if (!main_.ComputeForDialog(this, [&](Project& window) {
            // Called only for its refusal; the combinations are dropped. The copy below is what
            // the worker reads, so edits made in the window during the sweep do not reach it.
            SweepCombinations({input}, scour);
            *project = window;
        })) {
        return;
    }
    const UnitSystem units = project->Inputs.Units;
    // What the worker threads share with the dialog, kept alive by the job.
    struct TSweep {
        // The counters are atomic because the worker writes them while Tick reads them. Result and
        // Error need no lock: the controller joins the worker before it calls Done, which is their
        // only reader.
        SweepRequest Request;
        std::atomic<long long> Done = 0;
        std::atomic<long long> Total = 0;
        SweepResult Result;
        std::string Error;
    };
    auto sweep = std::make_shared<TSweep>();
    sweep->Request.Inputs = {input};
    sweep->Request.Scour = scour;
    sweep->Request.Jobs = DefaultSweepJobs();
    // The capture is a plain pointer on purpose: a shared one would make the sweep own itself
    // through its Request, and it would never be freed.
    sweep->Request.Progress = [sweep = sweep.get()](long long runsDone, long long runsTotal) {
        sweep->Done = runsDone;
        sweep->Total = runsTotal;
    };
    // A cancelled sweep leaves the flag true, and without this reset the next one would be
    // cancelled from its start.
    cancelFlag_ = false;
    sweep->Request.Cancel = &cancelFlag_;
    TLongJob job{"sweep",
                 [sweep, project] {
                     try {
                         sweep->Result = RunSweep(*project, sweep->Request);
                     } catch (const std::exception& e) {
                         // Work must not throw on its thread, so the error travels as text to
                         // SweepDone.
                         sweep->Error = e.what();
                     }
                 },
                 [this] { cancelFlag_ = true; },
                 [this, sweep] {
                     // The total is 0 until the first progress report, and a bar with a maximum of
                     // 0 would show a busy animation instead of a share. With 3 of 12 runs done it
                     // shows 25%.
                     if (sweep->Total > 0) {
                         progress_->setMaximum(static_cast<int>(sweep->Total));
                         progress_->setValue(static_cast<int>(sweep->Done));
                     }
                 },
                 [this, sweep, input, scour, units] {
                     // The captured copies describe the sweep as it was started, whatever the
                     // fields hold by the time it ends.
                     SweepDone(sweep->Result, sweep->Error, input, scour, units);
                 }};
    try {
        main_.Jobs().Start(std::move(job));
    } catch (const std::exception& e) {
        main_.ShowErrorOver(this, QString::fromStdString(e.what()));
        return;
    }
    // Set only after Start has returned, so a refused job leaves the buttons as they were. Done
    // cannot come earlier, as it waits for the event loop.
    running_ = true;
    run_->setEnabled(false);
    cancel_->setEnabled(true);
    // Puts the percentage back in place of the text a cancelled sweep may have left.
    progress_->setFormat("%p%");
    progress_->setValue(0);
}

void TSensitivityForm::SweepDone(SweepResult& result, const std::string& error,
                                 const SweepInput& input, bool scour, UnitSystem units) {
    running_ = false;
    run_->setEnabled(true);
    cancel_->setEnabled(false);
    emit SweepEnded();
    // On an error the earlier result stays in the table, the plot and the CSV, since none of the
    // members below has been touched.
    if (!error.empty()) {
        main_.ShowErrorOver(this, QString::fromStdString(error));
        return;
    }
    // A cancelled sweep says how far it went; a finished one is whole.
    const long long total = static_cast<long long>(SweepCombinations({input}, scour).size());
    // The rows finished before the cancel are kept and shown like those of a whole sweep; with 5
    // rows out of 12 the bar reads "Cancelled after 5 of 12 runs".
    if (result.Cancelled) {
        progress_->setFormat(
            QString("Cancelled after %1 of %2 runs").arg(result.Rows.size()).arg(total));
    } else {
        progress_->setValue(progress_->maximum());
    }
    // These four belong together: headings, values and CSV are made from all of them, so they must
    // change in one go.
    input_ = input;
    scour_ = scour;
    units_ = units;
    result_ = std::move(result);
    ShowResult();
}

void TSensitivityForm::CancelButtonClick() {
    // The controller is shared with the main window's run. Without this test, closing the dialog
    // would cancel that run too.
    if (running_) {
        main_.Jobs().Cancel();
    }
}

// The report's decimals and the project's units; the CSV keeps every digit.
void TSensitivityForm::ShowResult() {
    const std::vector<std::string>& piers = result_.PierNames;
    const std::vector<std::string> columns = SweepTableHeadings({input_}, scour_, piers, units_);
    table_->clear();
    table_->setColumnCount(static_cast<int>(columns.size()));
    table_->setRowCount(static_cast<int>(result_.Rows.size()));
    QStringList headings;
    for (const std::string& column : columns) {
        headings.append(QString::fromStdString(column));
    }
    table_->setHorizontalHeaderLabels(headings);
    for (size_t row = 0; row < result_.Rows.size(); ++row) {
        const std::vector<std::string> fields = SweepTableFields(result_.Rows[row], scour_, piers);
        for (size_t column = 0; column < fields.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(fields[column]));
            // The last column keeps its default left alignment; of five fields, the first four are
            // aligned right.
            if (column + 1 < fields.size()) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    table_->resizeColumnsToContents();
    saveCsv_->setEnabled(!result_.Rows.empty());

    // The chosen result is remembered by name, because its position can differ when the scour
    // choice or the piers change.
    const QString chosen = plotBox_->currentText();
    // Clearing and refilling the box would otherwise call ShowPlot with a half-filled list.
    const QSignalBlocker blocker(plotBox_);
    plotBox_->clear();
    for (const std::string& name : SweepResultNames(scour_, piers)) {
        plotBox_->addItem(QString::fromStdString(name));
    }
    // findText gives -1 for a name that is gone, or on the first sweep, and the first result is
    // then chosen.
    plotBox_->setCurrentIndex(std::max(0, plotBox_->findText(chosen)));
    // Needed even when the choice is the same: the signals are blocked and the rows are new.
    ShowPlot();
}

// The chosen result against the varied input, for the runs that went well.
void TSensitivityForm::ShowPlot() {
    const int chosen = plotBox_->currentIndex();
    std::vector<PreviewPoint> points;
    // An empty box has the index -1, which draws a plot without points instead of looking up a
    // value with it.
    for (size_t i = 0; i < result_.Rows.size() && chosen >= 0; ++i) {
        const SweepRow& row = result_.Rows[i];
        if (row.Ok) {
            // The point keeps its table row's number, so if the second of three runs failed, the
            // points are numbered 1 and 3. The index into the values relies on SweepResultValues
            // having the order of SweepResultNames, which filled the box.
            points.push_back({static_cast<int>(i) + 1, row.Values.at(0),
                              SweepResultValues(row.Maxima, scour_).at(chosen)});
        }
    }
    plot_->SetPreview(DrawValuePlot(points, SweepHeading(input_.Name, units_),
                                    SweepHeading(plotBox_->currentText().toStdString(), units_),
                                    plot_->width(), plot_->height()));
}

void TSensitivityForm::SaveCsvButtonClick() {
    QString chosen = main_.AskFileName(this, FileDialogKind::Save, "CSV file (*.csv)");
    // An empty name means that no file was chosen, and nothing is written.
    if (chosen.isEmpty()) {
        return;
    }
    chosen = WithDefaultSuffix(chosen, ".csv");
    try {
        WriteFileSafely(chosen.toStdString(), SweepCsv({input_}, scour_, result_));
    } catch (const std::exception& e) {
        main_.ShowErrorOver(this, QString::fromStdString(e.what()));
    }
}

void TSensitivityForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The plot is drawn for the widget's size at that moment, so a new size needs a new drawing;
    // before the first result there is nothing to redraw.
    if (!result_.Rows.empty()) {
        ShowPlot();
    }
}

// A sweep going on stops before the dialog hides.
void TSensitivityForm::closeEvent(QCloseEvent* event) {
    // This only asks the sweep to stop and does not wait for it. Its SweepDone still comes later
    // and fills the hidden dialog with the rows finished so far.
    CancelButtonClick();
    QDialog::closeEvent(event);
}

}  // namespace brenvale
