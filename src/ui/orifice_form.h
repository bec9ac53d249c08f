#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace brenvale {

class TBrenvaleMain;

// The orifice calculator: the flow through the bridge opening for a headwater and a tailwater,
// with the main window's bridge table and Cd, and whether the opening runs as an orifice or at
// critical flow. Modeless; the main window keeps it, and its fields keep their texts.
class TOrificeForm : public QDialog {
    Q_OBJECT

  public:
    explicit TOrificeForm(TBrenvaleMain& main);

    void Button1Click();  // Compute
    void Button2Click();  // Cancel

  private:
    TBrenvaleMain& main_;
    QLineEdit* tailwater_ = nullptr;
    QLineEdit* headwater_ = nullptr;
    QLineEdit* discharge_ = nullptr;
    QLabel* flowType_ = nullptr;
};

}  // namespace brenvale
