#pragma once

#include <QDialog>

#include "engine/calculators.h"

class QLabel;
class QLineEdit;

namespace brenvale {

class TBrenvaleMain;

// The area calculator: the area of the bridge opening or of the tidal basin at an elevation, or
// the elevation at an area, by linear interpolation in the main window's table. Modeless; the
// main window keeps it.
class TAreaForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAreaForm(TBrenvaleMain& main);

    // Sets the table to look up and its area label, blanks both fields and shows the dialog.
    void Open(AreaCalculatorMode mode);
    AreaCalculatorMode Mode() const { return mode_; }

    void Button1Click();  // Compute
    void Button2Click();  // Cancel
    void Button3Click();  // Clear

  private:
    TBrenvaleMain& main_;
    AreaCalculatorMode mode_ = AreaCalculatorMode::BridgeOpening;
    QLineEdit* elevation_ = nullptr;
    QLineEdit* area_ = nullptr;
    QLabel* areaLabel_ = nullptr;
    QLabel* note_ = nullptr;         // what the last result rests on, when it is worth saying
    QLineEdit* computed_ = nullptr;  // the field the last Compute wrote
};

}  // namespace brenvale
