/*
 * Lets the user pick one bridge from a two-level tree, with river and reach titles above and
 * bridge stations below. SetChoices fills the tree and selects the first bridge; the selection
 * then decides whether Apply is enabled. Apply parses the station text, stores the bridge number
 * and station in the public fields and accepts the dialog. Cancel leaves those fields as they
 * were, and the form is reused, so callers must check the dialog's result before reading them.
 */
#include "ui/hecras_station_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "common/number_parse.h"

namespace brenvale {

namespace {

// Item data slot for the bridge number. Group items never get it, so they read as 0.
constexpr int BridgeRole = Qt::UserRole;

QString ReachTitle(const BridgeChoice& bridge) {
    const QString river = QString::fromStdString(bridge.River);
    const QString reach = QString::fromStdString(bridge.Reach);
    // Without this text the group would have a blank title.
    if (river.isEmpty() && reach.isEmpty()) {
        return "(river and reach not named)";
    }
    return reach.isEmpty() ? river : river + " / " + reach;
}

}  // namespace

THecRasStaForm::THecRasStaForm(TDialogs& dialogs, const QString& messageTitle, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), messageTitle_(messageTitle) {
    setObjectName("HecRasStaForm");
    setWindowTitle(StationDialogCaption);
    setModal(true);

    label_ = new QLabel;
    label_->setObjectName("Label1");
    bridges_ = new QTreeWidget;
    bridges_->setObjectName("TreeView1");
    bridges_->setHeaderHidden(true);
    bridges_->setMinimumSize(300, 240);
    label_->setBuddy(bridges_);
    apply_ = new QPushButton("Apply");
    apply_->setObjectName("Button1");
    apply_->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("Button2");
    connect(apply_, &QPushButton::clicked, this, &THecRasStaForm::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &THecRasStaForm::Button2Click);
    connect(bridges_, &QTreeWidget::currentItemChanged, this, &THecRasStaForm::UpdateApply);
    connect(bridges_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // A double click on a river/reach title must not apply anything. The item is made current
        // first because Button1Click reads the current item.
        if (BridgeOf(item) > 0) {
            bridges_->setCurrentItem(item);
            Button1Click();
        }
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(label_, 0, 0);
    layout->addWidget(bridges_, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 2, 0);
}

void THecRasStaForm::SetChoices(const QString& label, const std::vector<BridgeChoice>& bridges) {
    label_->setText(label);
    bridges_->clear();
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* first = nullptr;
    for (const BridgeChoice& bridge : bridges) {
        // A new group wherever the river or reach changes, so the model's order is kept.
        const QString title = ReachTitle(bridge);
        // Only the preceding group is compared: bridges on reaches A, A, B, A give three groups,
        // A, B and A.
        if (group == nullptr || group->text(0) != title) {
            group = new QTreeWidgetItem(bridges_, QStringList(title));
            // Leaves out the selectable flag, so a title cannot be selected as a bridge.
            group->setFlags(Qt::ItemIsEnabled);
        }
        auto* item =
            new QTreeWidgetItem(group, QStringList(QString::fromStdString(bridge.Station)));
        item->setData(0, BridgeRole, bridge.Index);
        if (first == nullptr) {
            first = item;
        }
    }
    bridges_->expandAll();
    // With no bridges, first is null and nothing becomes current.
    bridges_->setCurrentItem(first);
    // Called directly because currentItemChanged is not emitted when the current item was null and
    // stays null; Apply would otherwise remain enabled on an empty list.
    UpdateApply();
}

int THecRasStaForm::BridgeOf(const QTreeWidgetItem* item) {
    // A missing number converts to 0, hence the tests for > 0 elsewhere.
    return item == nullptr ? 0 : item->data(0, BridgeRole).toInt();
}

void THecRasStaForm::UpdateApply() {
    apply_->setEnabled(BridgeOf(bridges_->currentItem()) > 0);
}

void THecRasStaForm::Button1Click() {
    const QTreeWidgetItem* item = bridges_->currentItem();
    // Empty both when no bridge is current and when the station text is not a number.
    const std::optional<double> station =
        BridgeOf(item) > 0 ? TryParseDouble(item->text(0).toStdString()) : std::nullopt;
    if (!station) {
        // The dialog stays open for another choice.
        dialogs_.ShowMessage(this, TDialogs::MessageKind::Error, messageTitle_, "Input error");
        return;
    }
    // Both results are stored before accept() ends the dialog, so the caller finds them set.
    ChosenBridge = BridgeOf(item);
    RiverStation = *station;
    accept();
}

void THecRasStaForm::Button2Click() {
    reject();
}

}  // namespace brenvale
