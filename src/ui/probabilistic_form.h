#pragma once

#include <QDialog>
#include <atomic>
#include <string>
#include <vector>

#include "run/distribution.h"
#include "run/monte_carlo.h"
#include "run/monte_carlo_summary.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace brenvale {

class TBrenvaleMain;
class TPreviewPlot;

// Tools > "Probabilistic...": the project run once per sample of the uncertain inputs, each
// drawn from the distribution picked in the inputs' table (its density drawn beside it), on
// every core; for the chosen maximum a histogram and an exceedance curve, the summary table,
// the samples saved as CSV and either plot exported as the window's plots are. Modeless; the
// main window keeps it.
class TProbabilisticForm : public QDialog {
    Q_OBJECT

  public:
    explicit TProbabilisticForm(TBrenvaleMain& main);

    void RunButtonClick();
    void CancelButtonClick();
    void SaveCsvButtonClick();
    // Writes the plot's drawing to a file the user picks (PNG, SVG, PDF or DXF).
    void ExportPlot(const TPreviewPlot* plot);

    const MonteCarloTable& Samples() const { return samples_; }
    bool Running() const { return running_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The ticked inputs, read as the command line reads NAME=DIST; raises what is wrong.
    void ReadInputs(std::vector<MonteCarloInput>& inputs);
    // The run's end, on the window's thread: its samples shown, or its failure.
    void RunDone(const MonteCarloResult& result, const std::string& failure, std::string& csv);
    void ShowDensity();
    void ShowResult();
    void ShowPlots();

    TBrenvaleMain& main_;
    QTableWidget* inputs_ = nullptr;
    TPreviewPlot* density_ = nullptr;
    QCheckBox* scourBox_ = nullptr;
    QLineEdit* samplesEd_ = nullptr;
    QLineEdit* seedEd_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QPushButton* exportPlot_ = nullptr;
    QStatusBar* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QComboBox* plotBox_ = nullptr;
    TPreviewPlot* histogram_ = nullptr;
    TPreviewPlot* exceedance_ = nullptr;
    QTableWidget* summary_ = nullptr;

    std::atomic<bool> cancelFlag_ = false;
    bool running_ = false;
    std::string csv_;
    MonteCarloTable samples_;
};

}  // namespace brenvale
