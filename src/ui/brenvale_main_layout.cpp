// The main window's menus and tabs, each laid out by its own function.

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include "ui/brenvale_main.h"
#include "ui/data_grid.h"
#include "ui/disclaimer_form.h"
#include "ui/edit_menu.h"
#include "ui/form_tools.h"
#include "ui/grid_specs.h"
#include "ui/help.h"
#include "ui/main_fields.h"
#include "ui/output_page.h"
#include "ui/pier_page.h"
#include "ui/run_controller.h"
#include "ui/summary_strip.h"
#include "ui/table_preview.h"
#include "ui/tide_page.h"
#include "ui/tr20_form.h"

namespace brenvale {

namespace {

// Builds the main window's menu bar and tab pages from small helpers that make a named button,
// group, labelled field or table. BuildTabs calls one function for each input tab, which stores
// the widgets holding input in inputs_, where the later handlers find them. The tables made by
// MakeGrid share the document's history, and those passed through GridWithButtons also get a live
// plot that is noted in previews_. The project tab has to be built before the pier page, which
// connects to its unit button, and document_, jobs_ and dialogs_ must be ready before the tabs.
QRadioButton* MakeRadio(const char* name, const char* text, QWidget* parent) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    return radio;
}

// A null hint leaves the group without a status tip, as for the Override Soil group. The group
// starts without a parent and gets one when its layout is installed on a page.
QGroupBox* MakeGroup(const char* name, const char* title, const char* hint) {
    auto* group = new QGroupBox(title);
    group->setObjectName(name);
    if (hint != nullptr) {
        group->setStatusTip(hint);
    }
    return group;
}

// Puts the label in the given column and its edit in the next one, so a field added at column 0
// also takes column 1. The texts come from the field's entry in MainFields, and the edit is stored
// under the same index in inputs.Fields, so the two must keep the same order. The edit is returned
// so that the caller can set its width.
QLineEdit* AddField(TMainInputs& inputs, QStatusBar* bar, QGridLayout* layout, int row, int column,
                    InputField field) {
    const size_t index = MainFieldPosition(field);
    const TFieldSpec& spec = MainFields[index];
    auto* edit = new QLineEdit;
    edit->setObjectName(spec.Name);
    edit->setStatusTip(spec.Hint);
    SetHelpKeyword(edit, spec.HelpKeyword);
    ShowHintWhileFocused(edit, bar);
    auto* label = new QLabel(spec.Label);
    // With a buddy set, a letter marked by an ampersand in the label text becomes an Alt key that
    // moves the focus to this edit.
    label->setBuddy(edit);
    layout->addWidget(label, row, column);
    layout->addWidget(edit, row, column + 1);
    inputs.Fields[index] = edit;
    return edit;
}

// Without word wrap the full one-line width of these long texts would become the least width of
// the page.
QLabel* MakeCaption(const char* text) {
    auto* caption = new QLabel(text);
    caption->setWordWrap(true);
    return caption;
}

}  // namespace

// The menus stand in the bar in the order they are added, so the order of these calls is what the
// user sees.
void TBrenvaleMain::BuildMenus() {
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->setObjectName("File1");
    // The handler's type is left open because the callers pass slots of this class, lambdas and
    // QWidget::close, and connect takes them all. The window is the context object, so no handler
    // runs once it is gone.
    const auto addFileItem = [this](const char* name, const char* text, QKeySequence keys,
                                    auto handler) {
        QAction* item = fileMenu_->addAction(text);
        item->setObjectName(name);
        item->setShortcut(keys);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    addFileItem("New1", "&New", QKeySequence::New, &TBrenvaleMain::New1Click);
    addFileItem("Open1", "&Open", QKeySequence::Open, &TBrenvaleMain::Open1Click);
    addFileItem("Save1", "&Save", QKeySequence::Save,
                [this] { Guarded([this] { SaveProject(); }); });
    // Not every platform gives Save As a key of its own.
    addFileItem("Saveas1", "Save &as", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                [this] { Guarded([this] { SaveProjectAs(); }); });
    // BuildPrintItems inserts its two items above this action, so it can run only after this line.
    // QWidget::close sends the window a close event, so Exit takes the same path as the window's
    // own close button.
    exitAction_ = addFileItem("Exit1", "E&xit", QKeySequence::Quit, &QWidget::close);

    // This is the same history object that MakeGrid joins to each table.
    AddEditMenu(menuBar(), document_.History(), this);
    BuildViewMenu();

    // The menus' Alt keys leave the field labels' letters alone; Alt+R is the Draw menu's.
    QMenu* runMenu = menuBar()->addMenu("R&un");
    runMenu->setObjectName("Run1");
    QAction* routing = runMenu->addAction("&Brenvale");
    routing->setObjectName("Run1Click");
    connect(routing, &QAction::triggered, this, &TBrenvaleMain::Run1ClickClick);
    QAction* scour = runMenu->addAction("Brenvale &Scour");
    scour->setObjectName("Run2Click");
    connect(scour, &QAction::triggered, this, &TBrenvaleMain::Run2ClickClick);
    pausedMenus_ = {fileMenu_, runMenu};

    BuildDrawMenu();
    BuildPrintItems();
    BuildToolsAndHelpMenus();
}

// Enables the inputs of the chosen flow option and disables those of the other. With constant
// discharge the discharge edit is open while the table and its three buttons are greyed; with a
// given hydrograph it is the reverse. Only ConstantFlow is read, so a state with neither button
// checked counts as a given hydrograph.
void TBrenvaleMain::UpdateFlowInputs() {
    const bool constant = inputs_.ConstantFlow->isChecked();
    FieldEdit(InputField::ConstantDischarge)->setEnabled(constant);
    inputs_.Hydrograph->setEnabled(!constant);
    // Insert row, Delete row and "Generate Hydrograph...": the hydrograph is the other option's.
    for (const char* name : {"Button6", "Button7", "Button5"}) {
        // The names must match those given in BuildStreamFlowTab, and that page must already
        // belong to the window, since findChild searches only the window's descendants.
        findChild<QWidget*>(name)->setEnabled(!constant);
    }
}

// Adds the pages in the order of their tabs. The tab widget is made first because MakeGrid hands
// pages_ to each table.
void TBrenvaleMain::BuildTabs() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    pages_->addTab(BuildProjectTab(), "Project Data");
    pages_->addTab(BuildStreamFlowTab(), "Stream Flow data");
    pages_->addTab(BuildBasinTab(), "Tidal Basin Data");
    pages_->addTab(BuildBridgeTab(), "Bridge Opening Data");
    pages_->addTab(BuildRoadwayTab(), "Roadway Data");
    outputPage_ = new TOutputPage(statusBar());
    connect(outputPage_, &TOutputPage::CancelClicked, jobs_, &TRunController::Cancel);
    // A value of the strip, or a run message, leads to its row of the report.
    const auto showRow = [this](long long row) {
        const std::shared_ptr<const TRunRows>& rows = document_.LastRun().Rows;
        // There may be no rows to show, and a number outside the report is ignored. The row is
        // signed, so a negative one is caught before the cast, which would turn -1 into a huge
        // index.
        if (rows && row >= 0 && row < rows->Count()) {
            pages_->setCurrentWidget(outputPage_);
            outputPage_->ShowReportLine(rows->Lines()[static_cast<size_t>(row)]);
        }
    };
    connect(outputPage_->Strip(), &TSummaryStrip::RowClicked, this, showRow);
    // Turns the message's time into a row number by passing over the rows that lie before it. With
    // rows at 0, 0.5 and 1.0, a message at 0.5 passes one row and stops at row 1. If every row is
    // earlier, the number ends one past the last, and showRow checks it against Count().
    connect(outputPage_, &TOutputPage::MessageClicked, this, [this, showRow](double time) {
        const std::shared_ptr<const TRunRows>& rows = document_.LastRun().Rows;
        if (!rows) {
            return;
        }
        long long row = 0;
        // The small margin keeps a rounding difference from skipping the right row. A time summed
        // as 0.1 + 0.2 is slightly above 0.3, yet a row at 0.3 is not counted as before it.
        const auto before = [time](double rowTime) { return rowTime < time - 1e-9; };
        while (row < static_cast<long long>(rows->Routing().size()) &&
               before(rows->Routing()[static_cast<size_t>(row)].Time)) {
            ++row;
        }
        // The counter goes on from the first loop instead of starting again. If there are no scour
        // rows this loop ends at once and the routing row stands; if there are no routing rows it
        // starts here from 0.
        while (row < static_cast<long long>(rows->ScourRows().size()) &&
               before(rows->ScourRows()[static_cast<size_t>(row)].Time)) {
            ++row;
        }
        showRow(row);
    });
    pages_->addTab(outputPage_, "Output");
    pages_->addTab(BuildGraphicTab(), "Graphic");
    // The page gets a function, not a copy of the inputs, so it can ask again at any time.
    // WindowToInputs runs before the current inputs are read, and that order must stay.
    inputs_.Tide = new TTidePage(dialogs_, [this] {
        WindowToInputs();
        return document_.Current().Inputs;
    });
    pages_->addTab(inputs_.Tide, "Tide");
    TDataGrid* pierGrid = MakeGrid(GridSpecOf(GridKind::Piers));
    // The unit system is also passed as a function, because the user can change the option after
    // the page is built.
    inputs_.Piers = new TPierPage(
        pierGrid,
        RowButtons(pierGrid, "PierInsertBtn", "Insert row", "PierDeleteBtn", "Delete row"),
        [this] { return EnglishUnitsSelected() ? UnitSystem::English : UnitSystem::Metric; });
    // A change of units alters no cell of the pier table, so the preview has to be told
    // separately. The signal fires when the button goes on and when it goes off, so this one
    // button covers both directions.
    connect(inputs_.EnglishUnits, &QRadioButton::toggled, &inputs_.Piers->Preview(),
            &TTablePreview::Invalidate);
    pages_->addTab(inputs_.Piers, "Piers");
    setCentralWidget(pages_);
}

QWidget* TBrenvaleMain::BuildProjectTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* outer = new QVBoxLayout(page);

    auto* titleRow = new QGridLayout;
    AddField(inputs_, statusBar(), titleRow, 0, 0, InputField::ProjectTitle);
    // The spare width goes to the column of the title's edit; the number fields below get a fixed
    // width instead.
    titleRow->setColumnStretch(1, 1);
    outer->addLayout(titleRow);

    auto* columns = new QHBoxLayout;
    auto* analysis = new QGridLayout;
    // The row number runs on through both loops and the note: the first four fields take rows 0 to
    // 3, the note row 4 and the tide fields rows 5 to 8. The stretch then falls on the empty row
    // 9, which keeps the fields together at the top.
    int row = 0;
    for (InputField field : {InputField::StartTime, InputField::EndTime, InputField::TimeStep,
                             InputField::StartHeadwater}) {
        AddField(inputs_, statusBar(), analysis, row++, 0, field)->setFixedWidth(NumberFieldWidth);
    }
    auto* note = new QLabel("(Leave blank for default condition. Press <F1> for detail)");
    analysis->addWidget(note, row++, 0, 1, 3);
    for (InputField field : {InputField::TideAmplitude, InputField::TideMeanElevation,
                             InputField::TidePeriod, InputField::TidePeakTime}) {
        AddField(inputs_, statusBar(), analysis, row++, 0, field)->setFixedWidth(NumberFieldWidth);
    }
    analysis->setRowStretch(row, 1);
    columns->addLayout(analysis);
    columns->addSpacing(40);

    auto* right = new QVBoxLayout;
    QGroupBox* units = MakeGroup("UnitGroup", "Unit option", "Choose unit system");
    auto* unitsLayout = new QVBoxLayout(units);
    // Radio buttons with the same parent exclude one another, so the group box as parent keeps
    // this pair independent of the flow option's pair.
    inputs_.EnglishUnits = MakeRadio("RadioButton1", "English units", units);
    inputs_.MetricUnits = MakeRadio("RadioButton2", "Metric SI units", units);
    unitsLayout->addWidget(inputs_.EnglishUnits);
    unitsLayout->addWidget(inputs_.MetricUnits);
    right->addWidget(units);

    auto* scour = new QGridLayout;
    row = 0;
    for (InputField field :
         {InputField::D50Size, InputField::ChannelWidth, InputField::ScourRate}) {
        AddField(inputs_, statusBar(), scour, row++, 0, field)->setFixedWidth(NumberFieldWidth);
    }
    right->addLayout(scour);

    QGroupBox* soil = MakeGroup("OverrideSoilGroup", "Override Soil", nullptr);
    auto* soilLayout = new QGridLayout(soil);
    inputs_.OverrideVc = new QCheckBox("Bridge section critical velocity");
    inputs_.OverrideVc->setObjectName("chkBridgeVc");
    inputs_.OverrideVc->setStatusTip(
        "Override the critical velocity at bridge section calculated by the program");
    SetHelpKeyword(inputs_.OverrideVc, "HTML/OverrideCV.html");
    soilLayout->addWidget(inputs_.OverrideVc, 0, 0, 1, 2);
    AddField(inputs_, statusBar(), soilLayout, 1, 0, InputField::VcSoil)
        ->setFixedWidth(NumberFieldWidth);
    // Keeps the bed material size and the critical velocity from both being given. Ticking the box
    // opens VcSoil and empties D50Size; unticking it closes VcSoil and empties that instead. The
    // signal also fires when code changes the box, so a text filled in before such a change can be
    // lost.
    connect(inputs_.OverrideVc, &QCheckBox::toggled, this, [this](bool checked) {
        QLineEdit* vcSoil = FieldEdit(InputField::VcSoil);
        vcSoil->setEnabled(checked);
        QLineEdit* cleared = checked ? FieldEdit(InputField::D50Size) : vcSoil;
        // Clearing a typed text follows the user's click, so the close check must see it.
        if (!cleared->text().isEmpty()) {
            cleared->clear();
            cleared->setModified(true);
        }
    });
    right->addWidget(soil);
    right->addStretch(1);
    columns->addLayout(right);
    columns->addStretch(1);
    outer->addLayout(columns, 1);

    auto* projectButtons = new QHBoxLayout;
    projectButtons->addStretch(1);
    QPushButton* disclaimer = MakeButton("Button13", "DISCLAIMER");
    // The form is asked for at the click, not while the window is being built.
    connect(disclaimer, &QPushButton::clicked, this,
            [this] { ShowModeless(&KeptChild<TDisclaimerForm>(this, this)); });
    projectButtons->addWidget(disclaimer);
    outer->addLayout(projectButtons);
    return page;
}

// The five tables made for this window's tabs come from here, so they share one history and report
// their failures through ShowError. The grid has no parent until the caller places it on a page.
TDataGrid* TBrenvaleMain::MakeGrid(const TGridSpec& spec) {
    auto* grid = new TDataGrid(spec);
    JoinGrid(grid, &document_.History(), pages_, statusBar());
    connect(grid, &TDataGrid::Failed, this, &TBrenvaleMain::ShowError);
    return grid;
}

// Returns a bare layout, so a caller can add a button of its own below these two, as the
// hydrograph, bridge and roadway tabs do. The handlers keep the grid pointer, so the grid must
// live as long as the buttons.
QBoxLayout* TBrenvaleMain::RowButtons(TDataGrid* grid, const char* insertName,
                                      const char* insertText, const char* deleteName,
                                      const char* deleteText) {
    auto* buttons = new QVBoxLayout;
    QPushButton* insert = MakeButton(insertName, insertText);
    QPushButton* remove = MakeButton(deleteName, deleteText);
    connect(insert, &QPushButton::clicked, this, [this, grid] {
        Guarded([grid] { grid->InsertRow(); });
        // A click can move the focus to the button; handing it back lets the user go on typing in
        // the table.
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

// Sets the table, its buttons and its plot side by side. The table and the plot have equal stretch
// and share the spare width, while the buttons keep their natural width at the top.
QWidget* TBrenvaleMain::GridWithButtons(TDataGrid* grid, QBoxLayout* buttons, PreviewTable table) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid, 1);
    auto* column = new QVBoxLayout;
    column->addLayout(buttons);
    column->addStretch(1);
    layout->addLayout(column);
    // The preview is named after the grid, so the grid must have its object name by now. The
    // function reads the grid's rows each time it is called, so the plot is drawn from what the
    // table holds then.
    auto* preview = new TTablePreview(grid->objectName() + "Preview", [grid, table](int w, int h) {
        return DrawTablePreview(table, grid->Rows(), w, h);
    });
    ConnectPreview(grid, preview, statusBar());
    layout->addWidget(preview, 1);
    // The View menu's preview choice passes this list to ShowPreviews. The pier table does not
    // come through here, as its page has a preview of its own.
    previews_.push_back({grid, preview, layout});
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
    inputs_.ConstantFlow = MakeRadio("RadioButton3", "Constant Discharge", option);
    inputs_.GivenHydrograph = MakeRadio("RadioButton4", "Given Hydrograph", option);
    optionLayout->addWidget(inputs_.ConstantFlow);
    optionLayout->addWidget(inputs_.GivenHydrograph);
    top->addWidget(option);
    // Nothing on this page checks either button while it is being built, so the slot does not run
    // before the edit, table and buttons it needs exist.
    connect(inputs_.ConstantFlow, &QRadioButton::toggled, this, &TBrenvaleMain::UpdateFlowInputs);
    auto* discharge = new QGridLayout;
    AddField(inputs_, statusBar(), discharge, 0, 0, InputField::ConstantDischarge)
        ->setFixedWidth(NumberFieldWidth);
    top->addLayout(discharge);
    top->addStretch(1);
    outer->addLayout(top);

    QGroupBox* hydrograph = MakeGroup("HydrographGroup", "Stream Flow Hydrograph",
                                      "Input stream hydrograph as time-dischrage pairs");
    auto* hydrographLayout = new QVBoxLayout(hydrograph);
    inputs_.Hydrograph = MakeGrid(GridSpecOf(GridKind::Hydrograph));
    QBoxLayout* hydrographButtons =
        RowButtons(inputs_.Hydrograph, "Button6", "Insert row", "Button7", "Delete row");
    QPushButton* generate = MakeButton("Button5", "Generate Hydrograph...");
    connect(generate, &QPushButton::clicked, this,
            [this] { ShowModeless(&KeptChild<TTR20Form>(this, *this)); });
    hydrographButtons->addWidget(generate);
    hydrographLayout->addWidget(
        GridWithButtons(inputs_.Hydrograph, hydrographButtons, PreviewTable::Hydrograph));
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
    // An error message about the "tidal basin" table leads back to this grid through
    // ShowOffendingInput.
    inputs_.Basin = MakeGrid(GridSpecOf(GridKind::Basin));
    outer->addWidget(
        GridWithButtons(inputs_.Basin,
                        RowButtons(inputs_.Basin, "Button1", "Insert row", "Button2", "Delete row"),
                        PreviewTable::Basin),
        1);
    return page;
}

QWidget* TBrenvaleMain::BuildBridgeTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet4");
    auto* outer = new QVBoxLayout(page);
    auto* coefficient = new QGridLayout;
    AddField(inputs_, statusBar(), coefficient, 0, 0, InputField::DischargeCoefficient)
        ->setFixedWidth(NumberFieldWidth);
    QPushButton* useDefault = MakeButton("Button14", "Use Default Value");
    connect(useDefault, &QPushButton::clicked, this, [this] {
        QLineEdit* cd = FieldEdit(InputField::DischargeCoefficient);
        // The same value is used in both unit systems, unlike the weir coefficient's default.
        // setText resets the modified flag, so setModified has to come after it.
        cd->setText("0.8");
        cd->setModified(true);
    });
    coefficient->addWidget(useDefault, 0, 2);
    // The empty column 3 takes the spare width, which keeps the label, field and button together
    // at the left.
    coefficient->setColumnStretch(3, 1);
    outer->addLayout(coefficient);
    outer->addWidget(MakeCaption(
        "Bridge opening area rating table. Input as the elevation-area pairs in ascending "
        "order. The first data shall be the invert."));
    inputs_.Bridge = MakeGrid(GridSpecOf(GridKind::BridgeOpening));
    QBoxLayout* bridgeButtons =
        RowButtons(inputs_.Bridge, "Button3", "Insert row", "Button4", "Delete row");
    QPushButton* bridgeTool = MakeButton("Button9", "Bridge/Road Tool");
    // The roadway tab's tool button opens the same form.
    connect(bridgeTool, &QPushButton::clicked, this, &TBrenvaleMain::ShowBridgeForm);
    bridgeButtons->addWidget(bridgeTool);
    outer->addWidget(GridWithButtons(inputs_.Bridge, bridgeButtons, PreviewTable::BridgeOpening),
                     1);
    return page;
}

QWidget* TBrenvaleMain::BuildRoadwayTab() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet5");
    auto* outer = new QVBoxLayout(page);
    auto* coefficient = new QGridLayout;
    AddField(inputs_, statusBar(), coefficient, 0, 0, InputField::WeirCoefficient)
        ->setFixedWidth(NumberFieldWidth);
    QPushButton* useDefault = MakeButton("Button8", "Use default value");
    connect(useDefault, &QPushButton::clicked, this, [this] {
        QLineEdit* cw = FieldEdit(InputField::WeirCoefficient);
        // The units are read at the click, so the value follows the option chosen at that moment
        // and not the one set when the tab was built.
        const QString value = inputs_.EnglishUnits->isChecked() ? "2.6" : "1.44";
        // A button press is the user's edit: the close check must see it.
        if (cw->text() != value) {
            cw->setText(value);
            cw->setModified(true);
        }
    });
    coefficient->addWidget(useDefault, 0, 2);
    coefficient->setColumnStretch(3, 1);
    outer->addLayout(coefficient);
    QGroupBox* profile = MakeGroup("RoadwayGroup", "Roadway Profile Ascending Station Order",
                                   "Roadway profile as station-elevation pairs");
    auto* profileLayout = new QVBoxLayout(profile);
    inputs_.Roadway = MakeGrid(GridSpecOf(GridKind::Roadway));
    QBoxLayout* roadwayButtons =
        RowButtons(inputs_.Roadway, "Button11", "Insert Row", "Button12", "Delete Row");
    QPushButton* roadwayTool = MakeButton("Button10", "Bridge/Road Tool");
    connect(roadwayTool, &QPushButton::clicked, this, &TBrenvaleMain::ShowBridgeForm);
    roadwayButtons->addWidget(roadwayTool);
    profileLayout->addWidget(
        GridWithButtons(inputs_.Roadway, roadwayButtons, PreviewTable::Roadway));
    outer->addWidget(profile, 1);
    return page;
}

}  // namespace brenvale
