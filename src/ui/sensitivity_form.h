#pragma once

#include <QDialog>
#include <atomic>
#include <string>
#include <vector>

#include "run/sweep.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace brenvale {

class TBrenvaleMain;
class TPreviewPlot;

// Tools > "Sensitivity...": the project run again for every value of one input between two
// values, on every core, with the maxima of each run in a table, one of them plotted against
// the input, and the table saved as CSV. Modeless; the main window keeps it.
class TSensitivityForm : public QDialog {
    Q_OBJECT

  public:
    explicit TSensitivityForm(TBrenvaleMain& main);

    void RunButtonClick();
    void CancelButtonClick();
    void SaveCsvButtonClick();

    const SweepResult& Result() const { return result_; }
    bool Running() const { return running_; }

  signals:
    // A sweep ended: finished, cancelled or failed.
    void SweepEnded();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The input to vary as typed; the error box names what is wrong.
    bool ReadInput(SweepInput& input);
    // The end of a sweep: its result shown, or its error.
    void SweepDone(SweepResult& result, const std::string& error, const SweepInput& input,
                   bool scour, UnitSystem units);
    void ShowResult();
    void ShowPlot();

    TBrenvaleMain& main_;
    QComboBox* inputBox_ = nullptr;
    QCheckBox* scourBox_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* step_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableWidget* table_ = nullptr;
    QComboBox* plotBox_ = nullptr;
    TPreviewPlot* plot_ = nullptr;

    std::atomic<bool> cancelFlag_ = false;
    bool running_ = false;
    SweepInput input_;
    bool scour_ = false;
    UnitSystem units_ = UnitSystem::English;  // of the project swept
    SweepResult result_;
};

}  // namespace brenvale
