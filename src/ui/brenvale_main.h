#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/plots.h"
#include "project/project.h"
#include "ui/dialogs.h"
#include "ui/document.h"
#include "ui/file_dialogs.h"
#include "ui/help.h"
#include "ui/main_fields.h"
#include "ui/program_place.h"
#include "ui/table_preview.h"

class QAction;
class QBoxLayout;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace brenvale {

class TDataGrid;
class TDrawingPage;
struct TReadoutCurve;
class TGPanel;
class TMruMenu;
class TOutputPage;
class TPreviewForm;
class TPrinterAccess;
class TRunController;
class TRunJob;
class TRunRows;
struct TGridSpec;

// The program's main window, a view of its document: the inputs on five data tabs, the report,
// the plots, the menus and the check for unsaved changes when it closes. A command copies the
// controls' texts into the project, calls the layers below and shows what they return. Runs and
// sweeps go through its run controller, one at a time; its dialogs are kept as its children.
class TBrenvaleMain : public QMainWindow {
    Q_OBJECT

  public:
    TBrenvaleMain(TDialogs& dialogs, THelpOpener& help, const TProgramPlace& place,
                  TPrinterAccess& printers, QWidget* parent = nullptr);
    ~TBrenvaleMain() override;

    // Reads the settings, asks the disclaimer question when they ask for it and initialises
    // the window. False when the user declined: the program ends.
    bool FormCreate();

    const Project& CurrentProject() const { return document_.Current(); }
    QString ProjectFileName() const { return document_.FileName(); }
    const TMruMenu& RecentFiles() const { return *recentFiles_; }
    TRunController& Jobs() { return *jobs_; }
    TGPanel& GPanel();
    TPreviewForm& PreviewForm();
    // Opens a project as File > Open does after its dialog (the command line uses it).
    void OpenProjectCommand(const QString& fileName);
    // Run > "Brenvale" and "Brenvale Scour": the run starts on a worker thread and the window
    // shows its report as it comes.
    void Run1ClickClick();
    void Run2ClickClick();

    // What the dialogs use of the window.
    bool EnglishUnitsSelected() const;
    TDataGrid& HydrographGrid() { return *inputs_.Hydrograph; }
    // ComputeOnWindowProject for a dialog, its error shown over it. False when compute failed.
    bool ComputeForDialog(QWidget* dialog, const std::function<void(Project&)>& compute);
    // The open or save dialog over the window or a dialog, starting in the project's folder,
    // else in the last folder used.
    QString AskFileName(QWidget* over, FileDialogKind kind, const QString& filter);
    void ShowErrorOver(QWidget* window, const QString& message);
    void ShowInformationOver(QWidget* window, const QString& title, const QString& text);
    // The help page of a keyword such as "HTML/TH2004.html"; a missing page or browser is
    // reported over the given window.
    void ShowHelpPage(const QString& keyword, QWidget* over = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class SaveOutcome { Saved, Cancelled, Failed };

    // Layout (brenvale_main_layout.cpp and the files of each part).
    void BuildMenus();
    void BuildDrawMenu();
    void BuildToolsAndHelpMenus();
    void BuildViewMenu();
    void BuildTabs();
    QWidget* BuildProjectTab();
    QWidget* BuildStreamFlowTab();
    QWidget* BuildBasinTab();
    QWidget* BuildBridgeTab();
    QWidget* BuildRoadwayTab();
    QWidget* BuildGraphicTab();
    TDataGrid* MakeGrid(const TGridSpec& spec);
    QBoxLayout* RowButtons(TDataGrid* grid, const char* insertName, const char* insertText,
                           const char* deleteName, const char* deleteText);
    QWidget* GridWithButtons(TDataGrid* grid, QBoxLayout* buttons, PreviewTable table);
    QLineEdit* FieldEdit(InputField field) const;
    void UpdateFlowInputs();

    // Window texts <-> project inputs. Every command that collects goes through
    // ComputeOnWindowProject: the texts copied into the project, handed to compute to collect.
    void WindowToInputs();
    void InputsToWindow();
    void ComputeOnWindowProject(const std::function<void(Project&)>& compute);

    // Files (brenvale_main_project.cpp).
    void New1Click();
    void Open1Click();
    void OpenProject(const QString& fileName);
    // The window shows the document's project as new: its texts, no report, no plot.
    void ShowReplacedProject();
    SaveOutcome SaveProject();
    SaveOutcome SaveProjectAs();
    bool WriteProject(const std::string& fileName);
    void MarkUnchanged();
    // The title bar marks unsaved changes ("[*]" in the caption): an edit of the user's sets
    // the mark, writing or replacing the project clears it.
    void WatchChanges();
    bool ConfirmLeavingProject();

    // Runs (brenvale_main_run.cpp); a run pauses the commands that would change the project.
    void RunCommandClick(bool scour);
    void RunEnded(TRunJob& job, const std::shared_ptr<const TRunRows>& rows, bool scour,
                  bool wroteLines);
    void PauseCommands(bool paused);
    void ClearRunResults();
    void ExportResultsCsv();

    // Plots: the scales asked for (false: cancelled), the drawing shown fitted on its tab.
    bool AskPlotScales(const PlotBox& box, DrawingScales& scales);
    void ShowPlot(const DrawingScales& scales, const std::function<PlotReadout(TDrawing&)>& draw,
                  const std::vector<TReadoutCurve>& curves);
    void PlotRatingCurveOf(const TableData ProjectData::*table, const char* tooShortMessage,
                           const char* title, const char* readoutLabel);
    void PlotReport(bool levels);
    // Draw > "Scour at the Piers": the last scour run's rows (brenvale_main_pier_plot.cpp).
    void PlotPierScour();
    void BuildPrintItems();
    void PrintPlot();

    // The command, its error in the error box and the input it names brought to the front.
    void Guarded(const std::function<void()>& command);
    void ShowCommandError(const QString& message);
    void ShowError(const QString& message);
    bool Ask(const QString& question);
    void ShowBridgeForm();

    TDialogs& dialogs_;
    THelpOpener& help_;
    TProgramPlace place_;
    TPrinterAccess& printers_;
    TDocument document_;
    TRunController* jobs_ = nullptr;
    bool initialised_ = false;
    bool closeAfterJob_ = false;

    QMenu* fileMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    std::vector<QMenu*> pausedMenus_;  // the menus whose commands wait while a run goes
    std::vector<QAction*> pausedActions_;
    QAction* exportCsvAction_ = nullptr;
    QAction* exportPlotAction_ = nullptr;
    TMruMenu* recentFiles_ = nullptr;
    QTabWidget* pages_ = nullptr;
    TOutputPage* outputPage_ = nullptr;
    TDrawingPage* graphicPage_ = nullptr;

    TMainInputs inputs_;
    std::vector<TPreviewedGrid> previews_;
    QAction* previewsAction_ = nullptr;
    QAction* summaryAction_ = nullptr;
};

}  // namespace brenvale
