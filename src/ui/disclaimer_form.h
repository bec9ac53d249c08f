#pragma once

#include <QDialog>

namespace brenvale {

// The disclaimer of the "DISCLAIMER" button: no warranty on the program or its help. Modeless;
// the main window keeps it.
class TDisclaimerForm : public QDialog {
    Q_OBJECT

  public:
    explicit TDisclaimerForm(QWidget* parent);

    void Button1Click();  // OK
};

}  // namespace brenvale
