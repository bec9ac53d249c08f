#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace brenvale {

class TBrenvaleMain;

// The pier scour calculator: the local scour at one pier for one approach flow, with its
// factors, as brenvale-cli pier-scour gives them. Modeless; the main window keeps it (as its
// child named "PierScourForm"), and its fields keep their texts.
class TPierScourForm : public QDialog {
    Q_OBJECT

  public:
    explicit TPierScourForm(TBrenvaleMain& main);

    void Button1Click();  // Compute
    void Button2Click();  // Cancel

  private:
    TBrenvaleMain& main_;
    QLineEdit* width_ = nullptr;
    QLineEdit* length_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLineEdit* depth_ = nullptr;
    QLineEdit* velocity_ = nullptr;
    QLineEdit* d50_ = nullptr;
    QComboBox* shape_ = nullptr;
    QComboBox* bed_ = nullptr;
    QCheckBox* metric_ = nullptr;
    QLineEdit* scour_ = nullptr;
    QLineEdit* factors_ = nullptr;
};

// Tools > Pier Scour: shows the window's calculator, made on first use.
void ShowPierScourForm(TBrenvaleMain& main);

}  // namespace brenvale
