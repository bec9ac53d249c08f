#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "geometry/hecras_import.h"
#include "ui/dialogs.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace brenvale {

// The modal dialog "Pick River Station" that lets the engineer choose one bridge of a river
// model with several: the bridges' stations under their river and reach, in the model's order.
// It is created once and kept; each import fills it again.
class THecRasStaForm : public QDialog {
    Q_OBJECT

  public:
    // Messages go to dialogs in a box titled messageTitle.
    THecRasStaForm(TDialogs& dialogs, const QString& messageTitle, QWidget* parent);

    // The label's text and the bridges; the first bridge is selected.
    void SetChoices(const QString& label, const std::vector<BridgeChoice>& bridges);

    void Button1Click();  // Apply: the selected bridge
    void Button2Click();  // Cancel

    // The bridge chosen by Apply: its number in the model (from 1) and its station. The number
    // tells apart two reaches with a bridge at the same station.
    int ChosenBridge = 0;
    double RiverStation = 0;

  private:
    // The bridge of an item; 0 for a river/reach item.
    static int BridgeOf(const QTreeWidgetItem* item);
    void UpdateApply();

    TDialogs& dialogs_;
    QString messageTitle_;
    QLabel* label_ = nullptr;
    QTreeWidget* bridges_ = nullptr;
    QPushButton* apply_ = nullptr;
};

}  // namespace brenvale
