// The bridge/roadway window: its pages, grids, menus and status bar, and the texts of its
// grids.

#include "ui/bridge_form.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>
#include <algorithm>

#include "ui/data_grid.h"
#include "ui/edit_menu.h"
#include "ui/form_tools.h"
#include "ui/grid_specs.h"
#include "ui/table_preview.h"

namespace brenvale {

// The order of construction matters. The undo stack comes before the menus and the grids, which
// both use it, and the tab widget before the grids, which are joined to it. Both grids must exist
// before the first page is built, because each page's preview also watches the other page's grid.
// The roadway and opening grids belong to the caller and must outlive this window.
TBridgeForm::TBridgeForm(TDialogs& dialogs, const TProgramPlace& place, TDataGrid& roadwayGrid,
                         TDataGrid& openingGrid, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      dialogs_(dialogs),
      place_(place),
      roadwayGrid_(roadwayGrid),
      openingGrid_(openingGrid) {
    setObjectName("BridgeForm");
    setWindowTitle("Bridge/Roadway Data");
    undoStack_ = new QUndoStack(this);
    // Qt accepts a new undo limit only while the stack is empty, so it is set before any grid can
    // push a command.
    undoStack_->setUndoLimit(UndoSteps);
    BuildMenus();
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    sectionGrid_ = MakeGrid(GridSpecOf(GridKind::Section));
    deckGrid_ = MakeGrid(GridSpecOf(GridKind::Deck));
    sectionPage_ = BuildPage("TabSheet1", sectionGrid_,
                             RowButton("Button1", "Insert Row", &TBridgeForm::Button1Click),
                             RowButton("Button2", "Delete Row", &TBridgeForm::Button2Click), false);
    pages_->addTab(sectionPage_, "Stream Section");
    QWidget* deckPage = BuildPage(
        "TabSheet2", deckGrid_, RowButton("Button3", "Insert Row", &TBridgeForm::Button3Click),
        RowButton("Button4", "Delete Row", &TBridgeForm::Button4Click), true);
    pages_->addTab(deckPage, "Bridge Deck");
    pages_->addTab(BuildGraphicPage(), "Graphic");
    setCentralWidget(pages_);
    statusBar()->setObjectName("MyStatusBar1");
    // Wide enough for the deck's grid and a preview beside it.
    resize(860, 560);
    // Comes last because it needs the View menu's choice, both grids and the list of previews
    // filled by BuildPage.
    FormCreate();
}

void TBridgeForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    // Returns the action so that a shortcut can be chained onto the call; items without one ignore
    // the result.
    const auto addItem = [this](QMenu* menu, const char* name, const char* text,
                                void (TBridgeForm::*handler)()) {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    addItem(file, "New1", "&New", &TBridgeForm::New1Click)->setShortcut(QKeySequence::New);
    addItem(file, "Open1", "&Open", &TBridgeForm::Open1Click)->setShortcut(QKeySequence::Open);
    addItem(file, "Save1", "&Save", &TBridgeForm::Save1Click)->setShortcut(QKeySequence::Save);
    addItem(file, "Saveas1", "Save &as", &TBridgeForm::Saveas1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    addItem(file, "ImportHECRAS1", "&Import HECRAS", &TBridgeForm::ImportHECRAS1Click);
    file->addSeparator();
    addItem(file, "Exit1", "E&xit", &TBridgeForm::Exit1Click);

    AddEditMenu(menuBar(), *undoStack_, this);

    QMenu* view = menuBar()->addMenu("V&iew");
    view->setObjectName("View1");
    // The callback reads previews_ when it is called, so the pages built after this menu are
    // covered too. FormCreate applies the starting state.
    previewsAction_ = AddViewChoice(view, "TablePreviews1", "Table &Previews", place_.SettingsFile,
                                    "BridgeTablePreviews",
                                    [this](bool shown) { ShowPreviews(previews_, shown); });

    QMenu* generate = menuBar()->addMenu("&Generate");
    generate->setObjectName("Generate1");
    addItem(generate, "GraphicView1", "&Graphic View", &TBridgeForm::GraphicView1Click);
    addItem(generate, "ideRoutData1", "&Brenvale Input Data", &TBridgeForm::ideRoutData1Click);
}

// Both grids are joined to the same undo stack, so the Edit menu works on one history for the
// whole window. The grid has no parent yet; the page's layout gives it one in BuildPage.
TDataGrid* TBridgeForm::MakeGrid(const TGridSpec& spec) {
    auto* grid = new TDataGrid(spec);
    JoinGrid(grid, undoStack_, pages_, statusBar());
    connect(grid, &TDataGrid::Failed, this, &TBridgeForm::ShowError);
    return grid;
}

// The button is made without a parent and gets one when BuildPage adds it to the page's layout.
QPushButton* TBridgeForm::RowButton(const char* name, const char* text,
                                    void (TBridgeForm::*handler)()) {
    QPushButton* button = MakeButton(name, text);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

// A page: the grid with its Insert Row and Delete Row buttons beside it, and the crossing's
// preview, whose hover and clicks are about the page's grid.
QWidget* TBridgeForm::BuildPage(const char* name, TDataGrid* grid, QPushButton* insert,
                                QPushButton* remove, bool deck) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(grid, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(insert);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The preview draws from CellTexts, not GridTexts, so repainting never commits a cell the user
    // is still typing in. The deck flag tells the drawing which page it is for, though the texts
    // of both tables are passed.
    auto* preview = new TTablePreview(grid->objectName() + "Preview", [this, deck](int w, int h) {
        return DrawCrossingPreview(CellTexts(), deck, w, h);
    });
    ConnectPreview(grid, preview, statusBar());
    // The crossing is both tables.
    InvalidateOnChanges(deck ? sectionGrid_ : deckGrid_, preview);
    // The grid and the preview both have stretch 1 and share the spare width equally, while the
    // buttons between them have none.
    layout->addWidget(preview, 1);
    previews_.push_back({grid, preview, layout});
    return page;
}

// Puts the window in its starting state: previews as chosen in the View menu, no file name yet,
// headings written and the section page in front. MarkUnchanged follows the headings so that this
// state is the one taken as unchanged.
void TBridgeForm::FormCreate() {
    ShowPreviews(previews_, previewsAction_->isChecked());
    bridgeFileName_ = "NONAME";
    InitGridHeadings();
    ShowSectionPage();
    MarkUnchanged();
}

void TBridgeForm::InitGridHeadings() {
    sectionGrid_->WriteHeadings();
    deckGrid_->WriteHeadings();
}

void TBridgeForm::ShowSectionPage() {
    pages_->setCurrentWidget(sectionPage_);
}

// A window already open behind others is not brought forward by show alone, hence raise and
// activateWindow.
void TBridgeForm::ShowForm() {
    show();
    raise();
    activateWindow();
}

void TBridgeForm::Exit1Click() {
    // The window is only hidden: its data stay for the next showing.
    close();
}

// The focus goes back to the grid outside the guarded command, so the user can go on typing there
// even after the insertion failed with a message. The other three row buttons work the same way.
void TBridgeForm::Button1Click() {
    Guarded([this] { sectionGrid_->InsertRow(); });
    sectionGrid_->setFocus();
}

void TBridgeForm::Button2Click() {
    Guarded([this] { sectionGrid_->DeleteRow(); });
    sectionGrid_->setFocus();
}

void TBridgeForm::Button3Click() {
    Guarded([this] { deckGrid_->InsertRow(); });
    deckGrid_->setFocus();
}

void TBridgeForm::Button4Click() {
    Guarded([this] { deckGrid_->DeleteRow(); });
    deckGrid_->setFocus();
}

// Commits any open cell editor in both grids before reading, so a text still being typed is
// included. Use this where the data are taken for good, and CellTexts where the grids must not be
// disturbed.
BridgeRoadwayTexts TBridgeForm::GridTexts() {
    sectionGrid_->CommitEdit();
    deckGrid_->CommitEdit();
    return CellTexts();
}

// Copies the cells by column position: station and elevation for the section, station, high chord
// and low chord for the deck. Blank rows are copied as well, and the indexing is unchecked, so
// each row must hold at least two or three cells. SetGridTexts fills the columns in the same
// order; change both together.
BridgeRoadwayTexts TBridgeForm::CellTexts() const {
    BridgeRoadwayTexts texts;
    for (const std::vector<std::string>& row : sectionGrid_->Cells()) {
        texts.Section.push_back({row[0], row[1]});
    }
    for (const std::vector<std::string>& row : deckGrid_->Cells()) {
        texts.Deck.push_back({row[0], row[1], row[2]});
    }
    return texts;
}

// Every data row is emptied first, so no old row stays below shorter tables; a grid shortened
// by Delete Row gets back the rows the texts need.
void TBridgeForm::SetGridTexts(const BridgeRoadwayTexts& texts) {
    // With 20 rows in the grid and 5 in the texts, the table gets 20 rows, of which the last 15
    // are empty; with 3 rows in the grid and 5 in the texts, it gets 5.
    std::vector<std::vector<std::string>> section(
        std::max(sectionGrid_->Cells().size(), texts.Section.size()));
    for (size_t i = 0; i < texts.Section.size(); ++i) {
        section[i] = {texts.Section[i].Station, texts.Section[i].Elevation};
    }
    std::vector<std::vector<std::string>> deck(
        std::max(deckGrid_->Cells().size(), texts.Deck.size()));
    for (size_t i = 0; i < texts.Deck.size(); ++i) {
        deck[i] = {texts.Deck[i].Station, texts.Deck[i].HighChord, texts.Deck[i].LowChord};
    }
    sectionGrid_->SetCells(section);
    deckGrid_->SetCells(deck);
    // Data read or imported start a history of their own.
    undoStack_->clear();
}

// Runs a command so that its failure ends as a message over this window; the row buttons go
// through it.
void TBridgeForm::Guarded(const std::function<void()>& command) {
    RunGuarded(command, [this](const QString& message) { ShowError(message); });
}

void TBridgeForm::ShowError(const QString& message) {
    dialogs_.ShowMessage(this, TDialogs::MessageKind::Error, place_.ExecutableName, message);
}

bool TBridgeForm::Ask(const QString& question) {
    return dialogs_.AskYesNo(this, TDialogs::QuestionKind::Confirmation, place_.ExecutableName,
                             question);
}

}  // namespace brenvale
