/*
 * Collects uncertain inputs from a table, runs the project many times as a background job, and
 * plots and tabulates the samples that come back. The run appends each finished sample to one CSV
 * text; at the end that text is parsed into the sample table, from which the summary, histogram
 * and exceedance curve are made, and the same text is what gets saved. The job shares a
 * reference-counted record with the dialog's callbacks, while cancelling goes through a flag in
 * the dialog itself. The density plot stands apart from the run and follows the table's current
 * row as it is edited.
 */
#include "ui/probabilistic_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "common/error.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "graphics/qt/drawing_export.h"
#include "run/monte_carlo.h"
#include "run/sweep_inputs.h"
#include "ui/brenvale_main.h"
#include "ui/file_dialogs.h"
#include "ui/form_tools.h"
#include "ui/help.h"
#include "ui/run_controller.h"
#include "ui/table_preview.h"

namespace brenvale {

namespace {

// The inputs' table: the input (ticked to sample it), its distribution, the distribution's
// numbers as the command line takes them and the bounds that truncate it.
enum InputColumn { InputName, InputLaw, InputNumbers, InputBounds };

// These words are both shown in the boxes and pasted into the text given to ParseMonteCarloInput,
// so each must be one that it reads.
const char* const LawNames[] = {"normal", "lognormal", "uniform", "triangular"};

const QString PlotFilter =
    "PNG image (*.png);;SVG picture (*.svg);;PDF document (*.pdf);;dxf files (*.dxf)";

// The most points a plot of the samples draws.
constexpr size_t PlotPoints = 500;

}  // namespace

// Builds the widgets from top to bottom and connects their signals. The order matters where a
// handler uses a widget: ShowDensity needs the density plot, and ShowPlots needs both result
// plots.
TProbabilisticForm::TProbabilisticForm(TBrenvaleMain& main) : QDialog(&main), main_(main) {
    setObjectName("ProbabilisticForm");
    setWindowTitle("Probabilistic");
    setModal(false);
    resize(900, 680);

    inputs_ = new QTableWidget(static_cast<int>(SweepInputNames().size()), 4);
    inputs_->setObjectName("InputsTable");
    inputs_->setHorizontalHeaderLabels(
        {"Input", "Distribution", "Numbers (e.g. MEAN:SD)", "Bounds (LOW:HIGH)"});
    inputs_->verticalHeader()->hide();
    for (int row = 0; row < inputs_->rowCount(); ++row) {
        const std::string& name = SweepInputNames()[static_cast<size_t>(row)];
        auto* input = new QTableWidgetItem(QString::fromStdString(SweepInputTitle(name)));
        // The cell shows a readable title, so the name the parser needs is stored beside it;
        // ReadInputs takes it from here.
        input->setData(Qt::UserRole, QString::fromStdString(name));
        input->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        input->setCheckState(Qt::Unchecked);
        inputs_->setItem(row, InputName, input);
        auto* law = new QComboBox;
        law->setObjectName(QString("LawBox_") + QString::fromStdString(name));
        for (const char* lawName : LawNames) {
            law->addItem(lawName);
        }
        // Connected only after the box is filled, because adding the first word changes the
        // current index and would call ShowDensity before its plot exists.
        connect(law, &QComboBox::currentIndexChanged, this, [this, row] {
            inputs_->setCurrentCell(row, InputLaw);
            ShowDensity();
        });
        inputs_->setCellWidget(row, InputLaw, law);
        // Empty items are put in so that ReadInputs can take their text without a null check.
        inputs_->setItem(row, InputNumbers, new QTableWidgetItem);
        inputs_->setItem(row, InputBounds, new QTableWidgetItem);
    }
    inputs_->resizeColumnsToContents();
    // Both table signals are connected after the rows are filled, as each setItem would otherwise
    // set off a redraw with no plot to draw on. Ticking an input also counts as a cell change.
    connect(inputs_, &QTableWidget::currentCellChanged, this, &TProbabilisticForm::ShowDensity);
    connect(inputs_, &QTableWidget::cellChanged, this, &TProbabilisticForm::ShowDensity);
    density_ = new TPreviewPlot;
    density_->setObjectName("DensityPlot");
    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(inputs_, 3);
    inputRow->addWidget(density_, 1);

    scourBox_ = new QCheckBox("&Scour run");
    scourBox_->setObjectName("ScourBox");
    samplesEd_ = MakeNumberField("SamplesEd");
    samplesEd_->setText("1000");
    seedEd_ = MakeNumberField("SeedEd");
    seedEd_->setText("1");
    run_ = MakeButton("RunButton", "&Run");
    cancel_ = MakeButton("CancelButton", "Cancel");
    cancel_->setEnabled(false);
    progress_ = new QProgressBar;
    progress_->setObjectName("SampleProgress");
    progress_->setValue(0);
    connect(run_, &QPushButton::clicked, this, &TProbabilisticForm::RunButtonClick);
    connect(cancel_, &QPushButton::clicked, this, &TProbabilisticForm::CancelButtonClick);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(scourBox_);
    runRow->addWidget(MakeLabel("Sa&mples:", samplesEd_));
    runRow->addWidget(samplesEd_);
    runRow->addWidget(MakeLabel("S&eed:", seedEd_));
    runRow->addWidget(seedEd_);
    runRow->addWidget(run_);
    runRow->addWidget(cancel_);
    runRow->addWidget(progress_, 1);

    plotBox_ = new QComboBox;
    plotBox_->setObjectName("PlotBox");
    connect(plotBox_, &QComboBox::currentIndexChanged, this, &TProbabilisticForm::ShowPlots);
    histogram_ = new TPreviewPlot;
    histogram_->setObjectName("HistogramPlot");
    exceedance_ = new TPreviewPlot;
    exceedance_->setObjectName("ExceedancePlot");
    auto* plotRow = new QHBoxLayout;
    plotRow->addWidget(MakeLabel("P&lot:", plotBox_));
    plotRow->addWidget(plotBox_, 1);
    auto* plots = new QHBoxLayout;
    plots->addWidget(histogram_, 1);
    plots->addWidget(exceedance_, 1);
    summary_ = new QTableWidget;
    summary_->setObjectName("SummaryTable");
    summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary_->verticalHeader()->hide();

    saveCsv_ = MakeButton("SaveCsvButton", "Save as &CSV");
    saveCsv_->setEnabled(false);
    connect(saveCsv_, &QPushButton::clicked, this, &TProbabilisticForm::SaveCsvButtonClick);
    // "Export Plot..." offers the two plots of the chosen maximum.
    exportPlot_ = MakeButton("ExportPlotButton", "E&xport Plot...");
    exportPlot_->setEnabled(false);
    auto* plotMenu = new QMenu(exportPlot_);
    QAction* exportHistogram = plotMenu->addAction("&Histogram...");
    exportHistogram->setObjectName("ExportHistogram");
    connect(exportHistogram, &QAction::triggered, this, [this] { ExportPlot(histogram_); });
    QAction* exportExceedance = plotMenu->addAction("&Exceedance Curve...");
    exportExceedance->setObjectName("ExportExceedance");
    connect(exportExceedance, &QAction::triggered, this, [this] { ExportPlot(exceedance_); });
    exportPlot_->setMenu(plotMenu);
    QPushButton* close = MakeButton("CloseButton", "Close");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveCsv_);
    buttons->addWidget(exportPlot_);
    buttons->addWidget(close);
    // What was written where, as the main window's status bar says it.
    status_ = new QStatusBar;
    status_->setObjectName("StatusBar");
    status_->setSizeGripEnabled(false);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(inputRow, 2);
    outer->addLayout(runRow);
    outer->addLayout(plotRow);
    outer->addLayout(plots, 2);
    outer->addWidget(summary_, 1);
    outer->addLayout(buttons);
    outer->addWidget(status_);
    SetHelpKeyword(this, "HTML/montecarlo.html");
    InstallHelpKey(this, [this](const QString& keyword) { main_.ShowHelpPage(keyword, this); });
    // The main window closes only once a run has stopped.
}

// Each ticked row is put together as one command-line text and parsed. With numbers 10:2 and
// bounds 5:15, a normal row becomes NAME=normal:10:2@5:15. A parse error leaves the loop as an
// exception, with the rows before it already appended, so the caller has to drop the list.
void TProbabilisticForm::ReadInputs(std::vector<MonteCarloInput>& inputs) {
    for (int row = 0; row < inputs_->rowCount(); ++row) {
        if (inputs_->item(row, InputName)->checkState() != Qt::Checked) {
            continue;
        }
        const auto* law = static_cast<QComboBox*>(inputs_->cellWidget(row, InputLaw));
        QString text = inputs_->item(row, InputName)->data(Qt::UserRole).toString() + "=" +
                       law->currentText() + ":" +
                       inputs_->item(row, InputNumbers)->text().trimmed();
        const QString bounds = inputs_->item(row, InputBounds)->text().trimmed();
        // The @ part is added only when there are bounds; a blank cell leaves the distribution
        // untruncated.
        if (!bounds.isEmpty()) {
            text += "@" + bounds;
        }
        inputs.push_back(ParseMonteCarloInput(text.toStdString()));
    }
}

// The samples go on worker threads (the calling one among them) while the dialog and the
// window stay responsive.
void TProbabilisticForm::RunButtonClick() {
    // The job runner is shared with the main window, so another kind of job can be the one that is
    // busy.
    if (main_.Jobs().Busy()) {
        main_.ShowErrorOver(this, QString::fromStdString(BusyMessage("Monte Carlo run")));
        return;
    }
    MonteCarloRequest request;
    request.Scour = scourBox_->isChecked();
    const std::optional<int> samples = TryParseInteger(samplesEd_->text().toStdString());
    const std::string seed = seedEd_->text().trimmed().toStdString();
    // The parser skips no blanks, hence the trimming above, and it stops at the first character
    // that does not fit. The check on end below therefore refuses 12a, although 12 was read from
    // it.
    const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), request.Seed);
    if (!samples || *samples <= 0) {
        main_.ShowErrorOver(this, "Input Error: Samples");
        samplesEd_->setFocus();
        return;
    }
    if (seed.empty() || error != std::errc() || end != seed.data() + seed.size()) {
        main_.ShowErrorOver(this, "Input Error: Seed");
        seedEd_->setFocus();
        return;
    }
    request.Samples = *samples;
    // Filled inside the callback and later moved into shared storage, so that the job works on a
    // Project of its own and not on the reference the callback was given.
    Project project;
    // The window's inputs as they stand; a distribution the run cannot draw is refused first.
    if (!main_.ComputeForDialog(this, [&](Project& window) {
            // Reading comes first because the check looks at the finished request. Either one can
            // throw, and the project is then not copied and no job is started.
            ReadInputs(request.Inputs);
            CheckMonteCarloRequest(request);
            project = window;
        })) {
        return;
    }
    request.Jobs = DefaultSweepJobs();
    // What the worker threads share with the dialog, kept alive by the job.
    struct TMonteCarlo {
        MonteCarloRequest Request;
        std::vector<std::string> Piers;
        std::string Csv;
        // Atomic because the run writes it while the dialog's progress callback reads it.
        std::atomic<long long> Done = 0;
        MonteCarloResult Result;
        std::string Error;
    };
    // Held by the job's callbacks through shared pointers, so it lives until the last of them is
    // gone. The request has been moved into it below, and later code must read run->Request and no
    // longer request.
    auto run = std::make_shared<TMonteCarlo>();
    run->Request = std::move(request);
    // The names are taken before the project is moved away further down. The header and each
    // sample line use this same list, which keeps their columns in step.
    run->Piers = SweepPierNames(project, run->Request.Scour);
    run->Csv = MonteCarloCsvHeader(run->Request.Inputs, run->Request.Scour, run->Piers) + '\n';
    // A plain pointer is captured on purpose: these callbacks are stored inside the record itself,
    // and a shared pointer here would make it own itself and never be freed.
    run->Request.Finished = [run = run.get()](long long sample, const SweepRow& row) {
        run->Csv += MonteCarloCsvLine(sample, row, run->Request.Scour, run->Piers) + '\n';
    };
    run->Request.Progress = [run = run.get()](long long runsDone, long long) {
        run->Done = runsDone;
    };
    // Cleared for each run, as a flag left set by an earlier cancel would stop the new one. The
    // request keeps the address of this member, so the dialog must outlive the run.
    cancelFlag_ = false;
    run->Request.Cancel = &cancelFlag_;
    auto shared = std::make_shared<Project>(std::move(project));
    TLongJob job{"Monte Carlo run",
                 [run, shared] {
                     // An exception is turned into text here and passed to RunDone on the window's
                     // thread, where an empty text means success.
                     try {
                         run->Result = RunMonteCarlo(*shared, run->Request);
                     } catch (const std::exception& e) {
                         run->Error = e.what();
                     }
                 },
                 [this] { cancelFlag_ = true; },
                 [this, run] { progress_->setValue(static_cast<int>(run->Done)); },
                 [this, run] { RunDone(run->Result, run->Error, run->Csv); }};
    // The running state and the buttons change only after Start has returned, so a refused start
    // leaves the dialog ready for another try.
    try {
        main_.Jobs().Start(std::move(job));
    } catch (const std::exception& e) {
        main_.ShowErrorOver(this, QString::fromStdString(e.what()));
        return;
    }
    running_ = true;
    run_->setEnabled(false);
    cancel_->setEnabled(true);
    progress_->setMaximum(static_cast<int>(run->Request.Samples));
    progress_->setValue(0);
}

// The buttons are reset first, whatever the outcome. On failure it returns early, and the samples,
// plots and CSV of the previous run stay in place. On success the CSV text is moved out of the
// job's record, which spares a copy of what can be a long text.
void TProbabilisticForm::RunDone(const MonteCarloResult& result, const std::string& failure,
                                 std::string& csv) {
    running_ = false;
    run_->setEnabled(true);
    cancel_->setEnabled(false);
    if (!failure.empty()) {
        main_.ShowErrorOver(this, QString::fromStdString(failure));
        return;
    }
    // The last progress poll may lag behind, so the bar is set from the count in the result.
    progress_->setValue(static_cast<int>(result.Runs));
    csv_ = std::move(csv);
    samples_ = ReadMonteCarloCsv("", csv_);
    ShowResult();
}

void TProbabilisticForm::CancelButtonClick() {
    // Without this test, closing the dialog would cancel a job that another part of the window had
    // started.
    if (running_) {
        main_.Jobs().Cancel();
    }
}

void TProbabilisticForm::ShowResult() {
    const std::vector<std::string> lines = SplitLines(MonteCarloSummaryCsv(samples_, {}));
    summary_->clear();
    summary_->setRowCount(static_cast<int>(lines.size()) - 1);
    summary_->setColumnCount(10);
    QStringList headings = QString::fromStdString(lines[0]).split(',');
    summary_->setHorizontalHeaderLabels(headings);
    for (size_t row = 1; row < lines.size(); ++row) {
        const QStringList fields = QString::fromStdString(lines[row]).split(',');
        for (int column = 0; column < fields.size(); ++column) {
            auto* item = new QTableWidgetItem(fields[column]);
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            summary_->setItem(static_cast<int>(row) - 1, column, item);
        }
    }
    summary_->resizeColumnsToContents();
    saveCsv_->setEnabled(!samples_.Lines.empty());
    exportPlot_->setEnabled(!samples_.Lines.empty());

    // The choice is remembered by its text, since the index of a column can differ between runs.
    const QString chosen = plotBox_->currentText();
    // Blocks the box's signals during the refill; each change of index would otherwise redraw the
    // plots, and the one call at the end does it once.
    const QSignalBlocker blocker(plotBox_);
    plotBox_->clear();
    for (const ColumnStatistics& column : MonteCarloStatistics(samples_)) {
        plotBox_->addItem(QString::fromStdString(column.Column));
    }
    const int found = plotBox_->findText(chosen);
    // When neither name is found the index becomes -1, the chosen text is empty and ShowPlots
    // draws plots without points.
    plotBox_->setCurrentIndex(found >= 0 ? found : plotBox_->findText("max_basin_elevation"));
    ShowPlots();
}

// The chosen maximum's histogram (as a stepped line of the counts) and its exceedance curve
// (the fraction of the samples above each value), of the samples that ran.
void TProbabilisticForm::ShowPlots() {
    const std::string chosen = plotBox_->currentText().toStdString();
    std::vector<double> values;
    for (const ColumnStatistics& column : MonteCarloStatistics(samples_)) {
        if (column.Column == chosen) {
            values = column.Values;
        }
    }
    std::vector<PreviewPoint> counts;
    std::vector<PreviewPoint> exceeded;
    if (!values.empty()) {
        const size_t n = values.size();
        // The bin count is the whole part of the square root, held between 1 and 40: 100 samples
        // give 10 bins, 1000 give 31, and from 1600 on it stays at 40.
        const int bins = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(n))), 1, 40);
        // Takes the first value as the smallest and the last as the largest, so the values must be
        // in ascending order; the exceedance fractions below depend on that too.
        const double low = values.front();
        // The tiny floor keeps the width above zero when all samples are equal, as the bin index
        // is found by dividing by it.
        const double width = std::max(values.back() - low, 1e-12) / bins;
        std::vector<int> count(static_cast<size_t>(bins), 0);
        for (double x : values) {
            // The largest value falls just past the last bin: with 5 bins of width 2 from 0, the
            // value 10 gives index 5, which the clamp brings back to 4.
            ++count[static_cast<size_t>(
                std::clamp(static_cast<int>((x - low) / width), 0, bins - 1))];
        }
        for (int k = 0; k < bins; ++k) {
            const double y = count[static_cast<size_t>(k)];
            // Two points at the same height make the flat top of a bin. For low 0, width 2 and a
            // count of 7, bin 1 gives (2, 7) and (4, 7).
            counts.push_back({k + 1, low + k * width, y});
            counts.push_back({k + 1, low + (k + 1) * width, y});
        }
        // Whole-number division gives 0 for 200 samples, and a step of 0 would never end the loop,
        // hence the minimum of 1. With 1000 samples every second one is drawn.
        const size_t step = std::max<size_t>(1, n / PlotPoints);
        for (size_t i = 0; i < n; i += step) {
            // In ascending order, n - 1 - i samples come after sample i. With four samples the
            // fractions are 0.75, 0.5, 0.25 and 0.
            exceeded.push_back({static_cast<int>(i) + 1, values[i],
                                static_cast<double>(n - 1 - i) / static_cast<double>(n)});
        }
    }
    histogram_->SetPreview(
        DrawValuePlot(counts, chosen, "Samples", histogram_->width(), histogram_->height()));
    exceedance_->SetPreview(DrawValuePlot(exceeded, chosen, "Probability of exceedance",
                                          exceedance_->width(), exceedance_->height()));
}

// The density of the current input's distribution as typed; nothing while it does not read.
void TProbabilisticForm::ShowDensity() {
    // The row is -1 when no cell is current, and an empty plot is then drawn.
    const int row = inputs_->currentRow();
    std::vector<PreviewPoint> points;
    std::string title;
    if (row >= 0 && inputs_->item(row, InputBounds) != nullptr) {
        const auto* law = static_cast<QComboBox*>(inputs_->cellWidget(row, InputLaw));
        // The parser wants a name before the equals sign, but only the distribution is used here,
        // so x stands in for it.
        QString text = "x=" + law->currentText() + ":" + inputs_->item(row, InputNumbers)->text();
        const QString bounds = inputs_->item(row, InputBounds)->text().trimmed();
        if (!bounds.isEmpty()) {
            text += "@" + bounds;
        }
        try {
            const Distribution distribution = ParseMonteCarloInput(text.toStdString()).Law;
            // The range leaves out a thousandth of the probability at each end, which keeps
            // unbounded tails off the plot. An untruncated normal with mean 100 and deviation 10
            // is drawn from about 69.1 to 130.9.
            const double from = TruncatedQuantile(distribution, 0.001);
            const double to = TruncatedQuantile(distribution, 0.999);
            // Gives 101 points, both ends included, or none when the range has no width.
            for (int i = 0; i <= 100 && to > from; ++i) {
                const double x = from + (to - from) * i / 100;
                points.push_back({i + 1, x, DistributionDensity(distribution, x)});
            }
            title = inputs_->item(row, InputName)->data(Qt::UserRole).toString().toStdString();
        } catch (const BrenvaleError&) {
            // Half-typed numbers are normal while editing, so the error is not reported; the title
            // is set last and is still empty here.
            points.clear();
        }
    }
    density_->SetPreview(
        DrawValuePlot(points, title, "Density", density_->width(), density_->height()));
}

void TProbabilisticForm::SaveCsvButtonClick() {
    QString chosen = main_.AskFileName(this, FileDialogKind::Save, "CSV file (*.csv)");
    // An empty name means the file dialog was cancelled.
    if (chosen.isEmpty()) {
        return;
    }
    chosen = WithDefaultSuffix(chosen, ".csv");
    try {
        WriteFileSafely(chosen.toStdString(), csv_);
        status_->showMessage("Samples written as CSV to " + chosen);
    } catch (const std::exception& e) {
        main_.ShowErrorOver(this, QString::fromStdString(e.what()));
    }
}

void TProbabilisticForm::ExportPlot(const TPreviewPlot* plot) {
    const TablePreview& preview = plot->Preview();
    // Checked before asking for a file name, so that nobody picks a file for a plot with nothing
    // in it.
    if (samples_.Lines.empty() || !preview.Drawing || preview.Drawing->Empty()) {
        return;
    }
    const QString chosen = main_.AskFileName(this, FileDialogKind::Save, PlotFilter);
    if (chosen.isEmpty()) {
        return;
    }
    try {
        ExportDrawing(*preview.Drawing, chosen.toStdString());
        status_->showMessage("Plot written to " + chosen);
    } catch (const std::exception& e) {
        main_.ShowErrorOver(this, QString::fromStdString(e.what()));
    }
}

void TProbabilisticForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The drawings are made for a given pixel size, so they are built again rather than stretched.
    // The result plots are redrawn only once there are samples.
    ShowDensity();
    if (!samples_.Lines.empty()) {
        ShowPlots();
    }
}

// A run going on stops before the dialog hides.
void TProbabilisticForm::closeEvent(QCloseEvent* event) {
    CancelButtonClick();
    QDialog::closeEvent(event);
}

}  // namespace brenvale
