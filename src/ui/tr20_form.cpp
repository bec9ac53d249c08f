/*
 * Builds an input dialog from a table of fields and turns the typed texts into a hydrograph. The
 * constructor makes one edit per table entry and keeps the edits in table order. On Generate,
 * InputTexts gathers the texts unparsed and GenerateHydrograph works on them; the peak then goes
 * into the dialog and the rows into the main window's grid. An exception from the generator is
 * shown as a message over the dialog.
 */
#include "ui/tr20_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <exception>

#include "ui/brenvale_main.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"
#include "ui/help.h"

namespace brenvale {

namespace {

// One entry serves both directions: the constructor makes an edit from its strings, and InputTexts
// stores that edit's text through the member pointer. The entry at index 3, for instance, sends
// fields_[3] to texts.Tc.
struct TR20Field {
    const char* Name;
    const char* Label;
    const char* Hint;
    const char* HelpKeyword;
    std::string HydrographInputTexts::*Text;
};

// In screen order, which is also the order Generate converts them in.
const TR20Field Fields[] = {
    {"DAEd", "Drainage Area (mi^2/KM^2):", "Drainage area in square miles or square kilometer",
     "HTML/TH2020.html", &HydrographInputTexts::Area},
    {"RainEd", "Rainfall (in/mm):", "24 hour rainfall in inches or milimeter", "HTML/TH2021.html",
     &HydrographInputTexts::Rainfall},
    {"RCNEd",
     "Composite Runoff Curve Number (RCN):", "Composite runoff curve number of the drainage area",
     "HTML/TH2022.html", &HydrographInputTexts::CurveNumber},
    {"TcEd", "Time of concentration (hr):", "Time of concentration in hours", "HTML/TH2023.html",
     &HydrographInputTexts::Tc},
    {"dtEd",
     "Hydrograph Time step (hr):", "Time step used to output hydrograph normally 0.1 to 0.2 hours",
     "HTML/TH2024.html", &HydrographInputTexts::TimeStep},
    {"BaseQEd", "Base Flow (cfs/cms):", "Base flow discharge of the stream if any",
     "HTML/TH2025.html", &HydrographInputTexts::BaseFlow},
};

}  // namespace

TTR20Form::TTR20Form(TBrenvaleMain& main) : QDialog(&main), main_(main) {
    setObjectName("TR20Form");
    setWindowTitle("Hydrograph for TR20 single area modal");
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel("Based on standard SCS dimensionless unit hydrograph");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    outer->addWidget(heading);

    auto* grid = new QGridLayout;
    int row = 0;
    for (const TR20Field& field : Fields) {
        QLineEdit* edit = MakeNumberField(field.Name);
        edit->setStatusTip(field.Hint);
        SetHelpKeyword(edit, field.HelpKeyword);
        grid->addWidget(MakeLabel(field.Label, edit), row, 0);
        grid->addWidget(edit, row++, 1);
        // InputTexts pairs the edits with Fields by position, so each entry must add exactly one
        // edit, in table order.
        fields_.push_back(edit);
    }

    region_ = new QComboBox;
    region_->setObjectName("ComboBox1");
    // The user may type a region; a text that names none uses the fallback region's factor.
    region_->setEditable(true);
    // Otherwise Enter would append a typed text to the list, and its row would then pass for a
    // region number beyond HydrographRegions().
    region_->setInsertPolicy(QComboBox::NoInsert);
    for (const HydrographRegion& region : HydrographRegions()) {
        region_->addItem(QString::fromStdString(region.Name));
    }
    // Regions are numbered from 1 and combo rows from 0, hence the minus one here and the plus one
    // in InputTexts.
    region_->setCurrentIndex(DefaultRegionIndex - 1);
    region_->setStatusTip("Select the physiologic region in Ardenwick");
    SetHelpKeyword(region_, "HTML/TH2026.html");
    grid->addWidget(MakeLabel("Region:", region_), row, 0);
    grid->addWidget(region_, row++, 1);

    peak_ = MakeResultField("QpEd");
    peak_->setStatusTip("Base flow discharge of the stream if any");
    grid->addWidget(MakeLabel("Calculated peak dischrage (cfs):", peak_), row, 0);
    grid->addWidget(peak_, row++, 1);
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);
    outer->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* generate = MakeButton("Button1", "Generate");
    QPushButton* cancel = MakeButton("Button2", "Cancel");
    connect(generate, &QPushButton::clicked, this, &TTR20Form::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TTR20Form::Button2Click);
    buttons->addWidget(generate);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    statusBar_ = new QStatusBar;
    statusBar_->setObjectName("StatusBar1");
    statusBar_->setSizeGripEnabled(false);
    outer->addWidget(statusBar_);

    InstallHelpKey(this, [this](const QString& keyword) { main_.ShowHelpPage(keyword, this); });
}

// Qt passes a status tip event up through the parents until one handles it. Returning true ends
// that here, before the main window sees it; an empty tip clears the bar.
bool TTR20Form::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        statusBar_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

// findText gives the matching row or -1, so adding one yields the region's number, or 0 when no
// name matches.
HydrographInputTexts TTR20Form::InputTexts() const {
    HydrographInputTexts texts;
    for (size_t i = 0; i < fields_.size(); ++i) {
        texts.*Fields[i].Text = fields_[i]->text().toStdString();
    }
    // A typed name counts in any letter case, as the list's own completion offers it; a text
    // that names no region selects nothing.
    texts.Region = region_->findText(region_->currentText(), Qt::MatchFixedString) + 1;
    // Read at each Generate, because the dialog is modeless and the units may have been switched
    // on the main window since it opened.
    texts.Metric = !main_.EnglishUnitsSelected();
    return texts;
}

void TTR20Form::Button1Click() {
    GeneratedHydrograph hydrograph;
    try {
        // If this throws, nothing has been written yet, so the peak and the grid keep their
        // earlier contents.
        hydrograph = GenerateHydrograph(InputTexts());
    } catch (const std::exception& e) {
        main_.ShowErrorOver(this, QString::fromStdString(e.what()));
        return;
    }
    peak_->setText(QString::fromStdString(hydrograph.QpText));
    // The generator never gives more rows than the table holds.
    main_.HydrographGrid().ReplaceRows(hydrograph.Rows);
    // A warning does not reject the result: the peak and the rows are already in place when it
    // appears.
    if (!hydrograph.Warning.empty()) {
        main_.ShowInformationOver(this, HydrographWarningTitle,
                                  QString::fromStdString(hydrograph.Warning));
    }
}

void TTR20Form::Button2Click() {
    close();
}

}  // namespace brenvale
