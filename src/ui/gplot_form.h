#pragma once

#include <QDialog>

#include "printing/page_setup.h"
#include "ui/dialogs.h"

class QLineEdit;

namespace brenvale {

class TGPanel;
class TPrinterAccess;

// "Plot info": the true scale (world units per inch of paper) and the rotation of a plot, with
// the printer set-up. Modal; made for one plot and destroyed after it.
class TGPlot2Form : public QDialog {
    Q_OBJECT

  public:
    TGPlot2Form(TDialogs& dialogs, TPrinterAccess& printers, TGPanel& view, QWidget* parent);

    // Sets the printer's orientation (0 portrait, 1 landscape) and proposes the scale at which
    // the view's picture fills the printer page; the angle "0".
    void PrepareScale(int orientation);
    // The printer page the scale was proposed for.
    const TPageSetup& Page() const { return page_; }
    QString ScaleText() const;
    QString AngleText() const;

    void Button1Click();  // Printer Setup

  private:
    TDialogs& dialogs_;
    TPrinterAccess& printers_;
    TGPanel& view_;
    TPageSetup page_;
    QLineEdit* scaleEd_ = nullptr;
    QLineEdit* angleEd_ = nullptr;
};

}  // namespace brenvale
