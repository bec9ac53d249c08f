// The main window's menus and tabs, each laid out by its own function.

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include "ui/brenvale_main.h"
#include "ui/data_grid.h"
#include "ui/edit_menu.h"
#include "ui/form_tools.h"
#include "ui/grid_specs.h"
#include "ui/help.h"
#include "ui/main_fields.h"
#include "ui/summary_strip.h"
#include "ui/tide_page.h"

namespace brenvale {

namespace {

QRadioButton* MakeRadio(const char* name, const char* text, QWidget* parent) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    return radio;
}

QGroupBox* MakeGroup(const char* name, const char* title, const char* hint) {
    auto* group = new QGroupBox(title);
    group->setObjectName(name);
    if (hint != nullptr) {
        group->setStatusTip(hint);
    }
    return group;
}

QLabel* MakeCaption(const char* text) {
    auto* caption = new QLabel(text);
    caption->setWordWrap(true);
    return caption;
}

}  // namespace

void TBrenvaleMain::BuildMenus() {
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->setObjectName("File1");
    const auto addFileItem = [this](const char* name, const char* text, QKeySequence keys,
                                    void (TBrenvaleMain::*handler)()) {
        QAction* item = fileMenu_->addAction(text);
        item->setObjectName(name);
        item->setShortcut(keys);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    addFileItem("New1", "&New", QKeySequence::New, &TBrenvaleMain::New1Click);
    addFileItem("Open1", "&Open", QKeySequence::Open, &TBrenvaleMain::Open1Click);
    addFileItem("Save1", "&Save", QKeySequence::Save, &TBrenvaleMain::Save1Click);
    // Not every platform gives Save As a key of its own.
    addFileItem("Saveas1", "Save &as", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                &TBrenvaleMain::Saveas1Click);
    exitAction_ = addFileItem("Exit1", "E&xit", QKeySequence::Quit, &TBrenvaleMain::Exit1Click);

    AddEditMenu(menuBar(), *undoStack_, this);
    BuildViewMenu();

    // The menus' Alt keys leave the field labels' letters alone; Alt+R is the Draw menu's.
    runMenu_ = menuBar()->addMenu("R&un");
    runMenu_->setObjectName("Run1");
    QAction* routing = runMenu_->addAction("&Brenvale");
    routing->setObjectName("Run1Click");
    connect(routing, &QAction::triggered, this, &TBrenvaleMain::Run1ClickClick);
    QAction* scour = runMenu_->addAction("Brenvale &Scour");
    scour->setObjectName("Run2Click");
    connect(scour, &QAction::triggered, this, &TBrenvaleMain::Run2ClickClick);

    BuildDrawMenu();
    BuildPrintItems();
    BuildToolsMenu();
    BuildHelpMenu();
}

void TBrenvaleMain::UpdateFlowInputs() {
    const bool constant = constantFlow_->isChecked();
    FieldEdit(InputField::ConstantDischarge)->setEnabled(constant);
    hydrographGrid_->setEnabled(!constant);
    // Insert and Delete row; "Generate Hydrograph..." stays, since a generated hydrograph is
    // what the other option is for.
    for (const char* name : {"Button6", "Button7"}) {
        findChild<QWidget*>(name)->setEnabled(!constant);
    }
}

void TBrenvaleMain::BuildTabs() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    projectTab_ = BuildProjectTab();
    pages_->addTab(projectTab_, "Project Data");
    pages_->addTab(BuildStreamFlowTab(), "Stream Flow data");
    pages_->addTab(BuildBasinTab(), "Tidal Basin Data");
    pages_->addTab(BuildBridgeTab(), "Bridge Opening Data");
    pages_->addTab(BuildRoadwayTab(), "Roadway Data");
    outputTab_ = BuildOutputTab();
    pages_->addTab(outputTab_, "Output");
    pages_->addTab(BuildGraphicTab(), "Graphic");
    tidePage_ = new TTidePage(dialogs_, [this] {
        WindowToInputs();
        return project_.Inputs;
    });
    pages_->addTab(tidePage_, "Tide");
    setCentralWidget(pages_);
}

QLineEdit* TBrenvaleMain::AddField(QGridLayout* layout, int row, int column, InputField field) {
    const size_t index = MainFieldPosition(field);
    const TFieldSpec& spec = MainFields[index];
    auto* edit = new QLineEdit;
    edit->setObjectName(spec.Name);
    edit->setStatusTip(spec.Hint);
    SetHelpKeyword(edit, spec.HelpKeyword);
    ShowHintWhileFocused(edit, statusBar());
    auto* label = new QLabel(spec.Label);
    label->setBuddy(edit);
    layout->addWidget(label, row, column);
    layout->addWidget(edit, row, column + 1);
    fields_[index] = edit;
    return edit;
}

QWidget* TBrenvaleMain::BuildProjectTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* outer = new QVBoxLayout(page);

    auto* titleRow = new QGridLayout;
    AddField(titleRow, 0, 0, InputField::ProjectTitle);
    titleRow->setColumnStretch(1, 1);
    outer->addLayout(titleRow);

    auto* columns = new QHBoxLayout;
    auto* analysis = new QGridLayout;
    int row = 0;
    for (InputField field : {InputField::StartTime, InputField::EndTime, InputField::TimeStep,
                             InputField::StartHeadwater}) {
        AddField(analysis, row++, 0, field)->setFixedWidth(NumberFieldWidth);
    }
    auto* note = new QLabel("(Leave blank for default condition. Press <F1> for detail)");
    analysis->addWidget(note, row++, 0, 1, 3);
    for (InputField field : {InputField::TideAmplitude, InputField::TideMeanElevation,
                             InputField::TidePeriod, InputField::TidePeakTime}) {
        AddField(analysis, row++, 0, field)->setFixedWidth(NumberFieldWidth);
    }
    analysis->setRowStretch(row, 1);
    columns->addLayout(analysis);
    columns->addSpacing(40);

    auto* right = new QVBoxLayout;
    QGroupBox* units = MakeGroup("UnitGroup", "Unit option", "Choose unit system");
    auto* unitsLayout = new QVBoxLayout(units);
    englishUnits_ = MakeRadio("RadioButton1", "English units", units);
    metricUnits_ = MakeRadio("RadioButton2", "Metric SI units", units);
    unitsLayout->addWidget(englishUnits_);
    unitsLayout->addWidget(metricUnits_);
    right->addWidget(units);

    auto* scour = new QGridLayout;
    row = 0;
    for (InputField field :
         {InputField::D50Size, InputField::ChannelWidth, InputField::ScourRate}) {
        AddField(scour, row++, 0, field)->setFixedWidth(NumberFieldWidth);
    }
    right->addLayout(scour);

    QGroupBox* soil = MakeGroup("OverrideSoilGroup", "Override Soil", nullptr);
    auto* soilLayout = new QGridLayout(soil);
    overrideVc_ = new QCheckBox("Bridge section critical velocity");
    overrideVc_->setObjectName("chkBridgeVc");
    overrideVc_->setStatusTip(
        "Override the critical velocity at bridge section calculated by the program");
    SetHelpKeyword(overrideVc_, "HTML/OverrideCV.html");
    soilLayout->addWidget(overrideVc_, 0, 0, 1, 2);
    AddField(soilLayout, 1, 0, InputField::VcSoil)->setFixedWidth(NumberFieldWidth);
    right->addWidget(soil);
    right->addStretch(1);
    columns->addLayout(right);
    columns->addStretch(1);
    outer->addLayout(columns, 1);

    projectButtons_ = new QHBoxLayout;
    projectButtons_->addStretch(1);
    QPushButton* disclaimer = MakeButton("Button13", "DISCLAIMER");
    connect(disclaimer, &QPushButton::clicked, this, &TBrenvaleMain::Button13Click);
    projectButtons_->addWidget(disclaimer);
    outer->addLayout(projectButtons_);
    return page;
}

TDataGrid* TBrenvaleMain::MakeGrid(const TGridSpec& spec) {
    auto* grid = new TDataGrid(spec);
    JoinGrid(grid, undoStack_, pages_, statusBar());
    connect(grid, &TDataGrid::Failed, this, &TBrenvaleMain::ShowError);
    return grid;
}

QBoxLayout* TBrenvaleMain::RowButtons(TDataGrid* grid, const char* insertName,
                                      const char* insertText, const char* deleteName,
                                      const char* deleteText) {
    auto* buttons = new QVBoxLayout;
    QPushButton* insert = MakeButton(insertName, insertText);
    QPushButton* remove = MakeButton(deleteName, deleteText);
    connect(insert, &QPushButton::clicked, this, [this, grid] {
        Guarded([grid] { grid->InsertRow(); });
        grid->setFocus();
    });
    connect(remove, &QPushButton::clicked, this, [this, grid] {
        Guarded([grid] { grid->DeleteRow(); });
        grid->setFocus();
    });
    buttons->addWidget(insert);
    buttons->addWidget(remove);
    return buttons;
}

QWidget* TBrenvaleMain::GridWithButtons(TDataGrid* grid, QBoxLayout* buttons, PreviewTable table) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid, 1);
    auto* column = new QVBoxLayout;
    column->addLayout(buttons);
    column->addStretch(1);
    layout->addLayout(column);
    AddPreview(grid, table, layout);
    return holder;
}

QWidget* TBrenvaleMain::BuildStreamFlowTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    auto* outer = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    QGroupBox* option =
        MakeGroup("FlowOptionGroup", "Stream Flow Option", "Choose stream flow type");
    auto* optionLayout = new QVBoxLayout(option);
    constantFlow_ = MakeRadio("RadioButton3", "Constant Discharge", option);
    givenHydrograph_ = MakeRadio("RadioButton4", "Given Hydrograph", option);
    optionLayout->addWidget(constantFlow_);
    optionLayout->addWidget(givenHydrograph_);
    top->addWidget(option);
    connect(constantFlow_, &QRadioButton::toggled, this, &TBrenvaleMain::UpdateFlowInputs);
    auto* discharge = new QGridLayout;
    AddField(discharge, 0, 0, InputField::ConstantDischarge)->setFixedWidth(NumberFieldWidth);
    top->addLayout(discharge);
    top->addStretch(1);
    outer->addLayout(top);

    QGroupBox* hydrograph = MakeGroup("HydrographGroup", "Stream Flow Hydrograph",
                                      "Input stream hydrograph as time-dischrage pairs");
    auto* hydrographLayout = new QVBoxLayout(hydrograph);
    hydrographGrid_ = MakeGrid(GridSpecOf(GridKind::Hydrograph));
    hydrographButtons_ =
        RowButtons(hydrographGrid_, "Button6", "Insert row", "Button7", "Delete row");
    QPushButton* generate = MakeButton("Button5", "Generate Hydrograph...");
    connect(generate, &QPushButton::clicked, this, &TBrenvaleMain::Button5Click);
    hydrographButtons_->addWidget(generate);
    hydrographLayout->addWidget(
        GridWithButtons(hydrographGrid_, hydrographButtons_, PreviewTable::Hydrograph));
    outer->addWidget(hydrograph, 1);
    return page;
}

QWidget* TBrenvaleMain::BuildBasinTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    auto* outer = new QVBoxLayout(page);
    outer->addWidget(MakeCaption(
        "Upstream tidal basin surface area rating table. Input as elevation-area pairs in "
        "ascending order"));
    basinGrid_ = MakeGrid(GridSpecOf(GridKind::Basin));
    outer->addWidget(
        GridWithButtons(basinGrid_,
                        RowButtons(basinGrid_, "Button1", "Insert row", "Button2", "Delete row"),
                        PreviewTable::Basin),
        1);
    return page;
}

QWidget* TBrenvaleMain::BuildBridgeTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet4");
    auto* outer = new QVBoxLayout(page);
    auto* coefficient = new QGridLayout;
    AddField(coefficient, 0, 0, InputField::DischargeCoefficient)->setFixedWidth(NumberFieldWidth);
    QPushButton* useDefault = MakeButton("Button14", "Use Default Value");
    connect(useDefault, &QPushButton::clicked, this, &TBrenvaleMain::Button14Click);
    coefficient->addWidget(useDefault, 0, 2);
    coefficient->setColumnStretch(3, 1);
    outer->addLayout(coefficient);
    outer->addWidget(MakeCaption(
        "Bridge opening area rating table. Input as the elevation-area pairs in ascending "
        "order. The first data shall be the invert."));
    bridgeGrid_ = MakeGrid(GridSpecOf(GridKind::BridgeOpening));
    bridgeButtons_ = RowButtons(bridgeGrid_, "Button3", "Insert row", "Button4", "Delete row");
    QPushButton* bridgeTool = MakeButton("Button9", "Bridge/Road Tool");
    connect(bridgeTool, &QPushButton::clicked, this, &TBrenvaleMain::Button9Click);
    bridgeButtons_->addWidget(bridgeTool);
    outer->addWidget(GridWithButtons(bridgeGrid_, bridgeButtons_, PreviewTable::BridgeOpening), 1);
    return page;
}

QWidget* TBrenvaleMain::BuildRoadwayTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet5");
    auto* outer = new QVBoxLayout(page);
    auto* coefficient = new QGridLayout;
    AddField(coefficient, 0, 0, InputField::WeirCoefficient)->setFixedWidth(NumberFieldWidth);
    QPushButton* useDefault = MakeButton("Button8", "Use default value");
    connect(useDefault, &QPushButton::clicked, this, &TBrenvaleMain::Button8Click);
    coefficient->addWidget(useDefault, 0, 2);
    coefficient->setColumnStretch(3, 1);
    outer->addLayout(coefficient);
    QGroupBox* profile = MakeGroup("RoadwayGroup", "Roadway Profile Ascending Station Order",
                                   "Roadway profile as station-elevation pairs");
    auto* profileLayout = new QVBoxLayout(profile);
    roadwayGrid_ = MakeGrid(GridSpecOf(GridKind::Roadway));
    roadwayButtons_ = RowButtons(roadwayGrid_, "Button11", "Insert Row", "Button12", "Delete Row");
    QPushButton* roadwayTool = MakeButton("Button10", "Bridge/Road Tool");
    connect(roadwayTool, &QPushButton::clicked, this, &TBrenvaleMain::Button10Click);
    roadwayButtons_->addWidget(roadwayTool);
    profileLayout->addWidget(GridWithButtons(roadwayGrid_, roadwayButtons_, PreviewTable::Roadway));
    outer->addWidget(profile, 1);
    return page;
}

QWidget* TBrenvaleMain::BuildOutputTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet6");
    auto* layout = new QVBoxLayout(page);
    staleReportBar_ = new QLabel;
    staleReportBar_->setObjectName("ReportNotCurrent");
    staleReportBar_->setWordWrap(true);
    staleReportBar_->setStyleSheet(
        "QLabel { background: #fff3cd; color: #664d03; border: 1px solid #e0c36c; padding: 4px; }");
    staleReportBar_->hide();
    layout->addWidget(staleReportBar_);
    summaryStrip_ = new TSummaryStrip;
    connect(summaryStrip_, &TSummaryStrip::RowClicked, this, &TBrenvaleMain::ShowReportRow);
    layout->addWidget(summaryStrip_);
    output_ = new QPlainTextEdit;
    output_->setObjectName("Memo1");
    output_->setAccessibleName("Output");
    output_->setReadOnly(true);
    // Read only, yet the keyboard moves through the report (Ctrl+Home, Ctrl+End, the arrows).
    output_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font("Courier New");
    font.setPixelSize(15);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    output_->setFont(font);

    // The run's messages under the report, shown when a run left some.
    runMessagesBox_ = new QWidget;
    auto* messagesLayout = new QVBoxLayout(runMessagesBox_);
    messagesLayout->setContentsMargins(0, 0, 0, 0);
    messagesLayout->addWidget(new QLabel("Run messages"));
    runMessages_ = new QListWidget;
    runMessages_->setObjectName("RunMessages");
    messagesLayout->addWidget(runMessages_);
    runMessagesBox_->hide();
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(output_);
    split->addWidget(runMessagesBox_);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    return page;
}

}  // namespace brenvale
