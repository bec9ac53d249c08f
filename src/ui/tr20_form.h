#pragma once

#include <QDialog>
#include <vector>

#include "hydro/hydrograph_generator.h"

class QComboBox;
class QLineEdit;
class QStatusBar;

namespace brenvale {

class TBrenvaleMain;

// The storm hydrograph generator: the SCS hydrograph of one drainage area for a 24-hour storm,
// from a few watershed inputs, written into the main window's hydrograph grid. It works in the
// unit system chosen on the main window. Modeless; the main window keeps it.
class TTR20Form : public QDialog {
    Q_OBJECT

  public:
    explicit TTR20Form(TBrenvaleMain& main);

    void Button1Click();  // Generate
    void Button2Click();  // Cancel

  protected:
    // The dialog's own status bar shows the hint of the control under the mouse.
    bool event(QEvent* event) override;

  private:
    HydrographInputTexts InputTexts() const;

    TBrenvaleMain& main_;
    std::vector<QLineEdit*> fields_;  // in the order of the field table
    QComboBox* region_ = nullptr;
    QLineEdit* peak_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
};

}  // namespace brenvale
