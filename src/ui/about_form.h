#pragma once

#include <QDialog>

class QLabel;

namespace brenvale {

// The About dialog: the program's name, its version and a short account of its method and
// history. Modeless; the main window keeps it.
class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutForm(QWidget* parent);

    // Sets the version text and shows the dialog.
    void ShowAbout();

    void Button1Click();  // OK

  private:
    QLabel* version_ = nullptr;
};

}  // namespace brenvale
