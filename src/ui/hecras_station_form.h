#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "ui/dialogs.h"

class QComboBox;
class QLabel;

namespace brenvale {

// The modal dialog "Pick River Station" that lets the engineer choose one bridge of a river
// model with several. It is created once and kept; each import fills its list again.
class THecRasStaForm : public QDialog {
    Q_OBJECT

  public:
    // Messages go to dialogs in a box titled messageTitle.
    THecRasStaForm(TDialogs& dialogs, const QString& messageTitle, QWidget* parent);

    // The label's text and the list's entries; no entry is selected.
    void SetChoices(const QString& label, const std::vector<std::string>& stations);

    void Button1Click();  // Apply
    void Button2Click();  // Cancel

    // The station of the entry chosen by Apply.
    double RiverStation = 0;

  private:
    TDialogs& dialogs_;
    QString messageTitle_;
    QLabel* label_ = nullptr;
    QComboBox* stations_ = nullptr;
};

}  // namespace brenvale
