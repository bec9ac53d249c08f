#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "common/file_stamp.h"
#include "geometry/bridge_data.h"
#include "ui/dialogs.h"
#include "ui/file_dialogs.h"
#include "ui/program_place.h"
#include "ui/table_preview.h"

class QAction;
class QPushButton;
class QTabWidget;
class QUndoStack;

namespace brenvale {

class TDataGrid;
class TDrawingPage;
class TGPanel;
class THECRasGeometry;
class THecRasStaForm;
struct TGridSpec;

// The bridge/roadway window: a stream cross-section and a bridge deck, typed in, read from
// and written to .brf files or imported from a river model, from which "Brenvale Input Data"
// writes the main window's roadway and bridge opening grids. It is modeless, created on first
// use and kept: its grids and file name stay between showings.
class TBridgeForm : public QMainWindow {
    Q_OBJECT

  public:
    // roadwayGrid and openingGrid are the main window's grids that "Brenvale Input Data" fills.
    TBridgeForm(TDialogs& dialogs, const TProgramPlace& place, TDataGrid& roadwayGrid,
                TDataGrid& openingGrid, QWidget* parent);

    // The current file's full name, "NONAME" for data not yet saved to a file.
    QString BridgeFileName() const { return bridgeFileName_; }

    // Shows the window (again) and brings it to the front.
    void ShowForm();

    // The texts of both grids, a cell being edited included.
    BridgeRoadwayTexts GridTexts();

    // The check before the program ends: when the data changed since the last New, Open or
    // Save, asks whether to save them. False when they must stay (the save was cancelled or
    // failed).
    bool ConfirmLeavingData();

    // File menu.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void ImportHECRAS1Click();
    void Exit1Click();

    // Generate menu.
    void GraphicView1Click();
    void ideRoutData1Click();

    // "Save To DXF" of the Graphic page's tool bar, after the view's commands.
    void SpeedButton6Click();

    // The view of the Graphic page.
    TGPanel& GPanel();

    // Insert Row and Delete Row of the stream section (1, 2) and the bridge deck (3, 4).
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

  private:
    void BuildMenus();
    QPushButton* RowButton(const char* name, const char* text, void (TBridgeForm::*handler)());
    QWidget* BuildPage(const char* name, TDataGrid* grid, QPushButton* insert, QPushButton* remove,
                       bool deck);
    // The grids' texts as they stand, a cell being edited left alone.
    BridgeRoadwayTexts CellTexts() const;
    QWidget* BuildGraphicPage();
    TDataGrid* MakeGrid(const TGridSpec& spec);
    void FormCreate();
    void InitGridHeadings();
    void ShowSectionPage();

    // Grid texts.
    void SetGridTexts(const BridgeRoadwayTexts& texts);

    // Files and the check for unsaved data.
    bool SaveData();
    bool SaveDataAs();
    void MarkUnchanged();
    bool DataChanged();
    bool ConfirmReplacingData();
    // The file dialogs start in the current file's folder, else in the last folder used.
    QString AskFile(FileDialogKind kind, const QString& title, const QString& filter);
    int ChooseBridge(const THECRasGeometry& geometry);

    // Errors and questions.
    // The command, its error shown in the window's error box.
    void Guarded(const std::function<void()>& command);
    void ShowError(const QString& message);
    bool Ask(const QString& question);

    TDialogs& dialogs_;
    TProgramPlace place_;
    TDataGrid& roadwayGrid_;
    TDataGrid& openingGrid_;
    QString bridgeFileName_;
    FileStamp fileStamp_;  // the file as last read or written here

    QTabWidget* pages_ = nullptr;
    QUndoStack* undoStack_ = nullptr;  // the tables' history
    QWidget* sectionPage_ = nullptr;
    TDataGrid* sectionGrid_ = nullptr;
    TDataGrid* deckGrid_ = nullptr;
    TDrawingPage* graphicPage_ = nullptr;
    THecRasStaForm* stationForm_ = nullptr;  // created on first use and kept
    std::vector<TPreviewedGrid> previews_;
    QAction* previewsAction_ = nullptr;

    // The rows of each table as last opened, saved or cleared (down to its first blank
    // station), against which the grids are compared.
    std::vector<std::vector<std::string>> savedSection_;
    std::vector<std::vector<std::string>> savedDeck_;
};

}  // namespace brenvale
