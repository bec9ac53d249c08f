#pragma once

#include <QDialog>

#include "ui/dialogs.h"

class QLineEdit;

namespace brenvale {

// "Plotting Scale": the horizontal and vertical drawing scales (world units per inch) that a
// drawing is built with; the caller proposes both, the engineer may change them, and the
// caller draws elevations times horizontal / vertical. Modal. One instance serves every caller,
// so a caller always writes both fields before showing it.
class TScaleForm : public QDialog {
    Q_OBJECT

  public:
    TScaleForm(TDialogs& dialogs, const QString& errorTitle, QWidget* parent);

    // The proposals written as trimmed numbers with four decimals.
    void Propose(double horizontal, double vertical);
    // The scales typed, valid after the dialog was accepted.
    double HorizontalScale() const { return horizontal_; }
    double VerticalScale() const { return vertical_; }

    void BitBtn1Click();  // OK: both scales must be numbers above 0, else "Input error"
    void BitBtn2Click();  // Cancel

  private:
    TDialogs& dialogs_;
    QString errorTitle_;
    QLineEdit* hScale_ = nullptr;
    QLineEdit* vScale_ = nullptr;
    double horizontal_ = 1;
    double vertical_ = 1;
};

// The dialog of the caller's window, created on first use as its child: it opens over that
// window, which stays in front after it.
TScaleForm& WindowScaleForm(TDialogs& dialogs, const QString& errorTitle, QWidget* caller);

}  // namespace brenvale
