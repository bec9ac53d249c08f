#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "common/file_stamp.h"
#include "graphics/plots.h"
#include "graphics/table_preview.h"
#include "project/project.h"
#include "run/run_command.h"
#include "ui/dialogs.h"
#include "ui/file_dialogs.h"
#include "ui/help.h"
#include "ui/program_place.h"
#include "ui/table_preview.h"

class QAction;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QUndoStack;

namespace brenvale {

class ReportWriter;
class TAboutForm;
class TAreaForm;
class TBridgeForm;
class TDataGrid;
class TDisclaimerForm;
class TGPanel;
class TMruMenu;
class TOrificeForm;
class TSensitivityForm;
class TTidePage;
class TPreviewForm;
class TPrinterAccess;
class TRunJob;
class TSummaryStrip;
class TTR20Form;
struct TGridSpec;

// The program's main window: the project's inputs on five data tabs, the report on the
// "Output" tab, the File, Run, Tools and Help commands, the recent files and the check for
// unsaved changes when it closes. The project's texts live in the controls; a command copies
// them into the project, calls the layers below and shows what they return. The dialogs it
// opens are created on first use and kept.
class TBrenvaleMain : public QMainWindow {
    Q_OBJECT

  public:
    TBrenvaleMain(TDialogs& dialogs, THelpOpener& help, const TProgramPlace& place,
                  TPrinterAccess& printers, QWidget* parent = nullptr);
    ~TBrenvaleMain() override;

    // The create handler: reads the settings, asks the disclaimer question when they ask for
    // it and initialises the window. False when the user declined: the program ends.
    bool FormCreate();

    const Project& CurrentProject() const { return project_; }
    const TMruMenu& RecentFiles() const { return *recentFiles_; }
    QString ProjectFileName() const { return QString::fromStdString(project_.FileName); }

    // File menu.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Exit1Click();
    void AddFileMenuSelectFile(const QString& fileName);
    // Opens a project as File > Open does after its dialog (the command line uses it).
    void OpenProjectCommand(const QString& fileName);

    // Run menu.
    void Run1ClickClick();
    void Run2ClickClick();

    // Draw menu: the rating curves and the result plots on the "Graphic" tab.
    void idalBasinRatingCurve1Click();
    void BridgeOpeningRatingCurve1Click();
    void Hydrograph1Click();
    void ailwaterHeadwater1Click();
    // File > "Export Results as CSV...": the last run's result table, unrounded.
    void ExportResultsCsv1Click();
    // File > "Export Plot...": the drawing of the "Graphic" tab as PNG, SVG, PDF or DXF.
    void ExportPlot1Click();
    // File > "&Print Preview": the "Output" tab's report on printer pages in the preview,
    // portrait after a routing run, landscape after a scour run.
    void Print1Click();
    // File > "Export Report as PDF...": the same pages on Letter paper as a PDF file.
    void ExportReportPdf1Click();
    // The preview window, created on first use and kept.
    TPreviewForm& PreviewForm();

    // The "Graphic" tab's tool bar: Zoom In, Zoom Out, Zoom Window, Pan, Fit All.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // "Plot": the drawing at a true scale into the preview.
    void SpeedButton5Click();
    // The read-out of the plot's coordinates under the mouse on the status bar.
    void GPanel1MouseMove();
    TGPanel& GPanel() { return *gpanel_; }

    // Tools menu.
    void BridgeOpeningArea1Click();
    void BasinSurfaceArea1Click();
    void BridgeOrificeFlow1Click();
    void Sensitivity1Click();

    // Help menu.
    void Howtousehelp1Click();
    void Glossary1Click();
    void mnuBrenvaleIntroClick();
    void mnuBrenvaleScourIntroClick();
    void Summary1Click();
    void About1Click();
    void RevisionHistory1Click();
    void ImportBridgeDatafromHECRAS1Click();

    // Buttons.
    void Button5Click();   // Generate Hydrograph...
    void Button13Click();  // DISCLAIMER
    void Button14Click();  // Cd default
    void Button8Click();   // Cw default
    void Button9Click();   // Bridge/Road Tool of the "Bridge Opening Data" tab
    void Button10Click();  // Bridge/Road Tool of the "Roadway Data" tab
    void chkBridgeVcChange(bool checked);

    // What the dialogs use of the window.
    bool EnglishUnitsSelected() const;
    TDataGrid& HydrographGrid() { return *hydrographGrid_; }
    // A calculator's Compute: ComputeOnWindowProject, its error shown over the dialog. False
    // when compute failed.
    bool ComputeForDialog(QWidget* dialog, const std::function<void(Project&)>& compute);
    // The open or save dialog over the window or one of its dialogs, starting in the project's
    // folder, else in the last folder used.
    QString AskFileName(QWidget* over, FileDialogKind kind, const QString& filter);
    // The error box and the information box of the program, over the given window.
    void ShowErrorOver(QWidget* window, const QString& message);
    void ShowInformationOver(QWidget* window, const QString& title, const QString& text);
    // Opens the help page of a keyword such as "HTML/TH2004.html"; a missing page or browser
    // is reported in the error box over the given window.
    void ShowHelpPage(const QString& keyword, QWidget* over = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class SaveOutcome { Saved, Cancelled, Failed };

    // Layout, one function per tab and menu.
    void BuildMenus();
    void BuildToolsMenu();
    void BuildHelpMenu();
    void BuildTabs();
    QWidget* BuildProjectTab();
    QWidget* BuildStreamFlowTab();
    QWidget* BuildBasinTab();
    QWidget* BuildBridgeTab();
    QWidget* BuildRoadwayTab();
    QWidget* BuildOutputTab();
    QWidget* BuildGraphicTab();
    void BuildDrawMenu();
    void BuildPrintItems();
    // The status bar's count of run messages, and a run's progress with Cancel.
    void BuildRunStatus();
    QLineEdit* AddField(QGridLayout* layout, int row, int column, InputField field);
    TDataGrid* MakeGrid(const TGridSpec& spec);
    QBoxLayout* RowButtons(TDataGrid* grid, const char* insertName, const char* insertText,
                           const char* deleteName, const char* deleteText);
    // The grid, its buttons and its live preview in a row.
    QWidget* GridWithButtons(TDataGrid* grid, QBoxLayout* buttons, PreviewTable table);
    void AddPreview(TDataGrid* grid, PreviewTable table, QBoxLayout* row);
    void BuildViewMenu();
    // The View menu's choices as the settings file holds them.
    void LoadViewSettings();

    // Initialisation after the disclaimer.
    void Initialise();
    void WriteHeadings();
    void SetCaption(const QString& caption);

    // The edit control of an input (std::out_of_range for a table column).
    QLineEdit* FieldEdit(InputField field) const;

    // Copies the window's texts into the project and hands it to compute, which collects it.
    // The defaults that collection gives blank Cd and Cw fields are shown in the window however
    // compute ends; its error goes on to the caller. Every command that collects goes through it.
    void ComputeOnWindowProject(const std::function<void(Project&)>& compute);

    // Window texts <-> project inputs.
    void WindowToInputs();
    void InputsToWindow();
    void ShowCoefficientDefaults();
    void CollectFromWindow();

    // Project commands.
    void ClearWindowProject();
    void OpenProject(const QString& fileName);
    SaveOutcome SaveProject();
    SaveOutcome SaveProjectAs();
    bool WriteProject(const std::string& fileName);
    void MarkUnchanged();
    bool AnyWatchedFieldModified() const;
    bool ConfirmLeavingProject();
    void RunCommandClick(bool scour);
    // Runs the job while the window stays responsive; false when the window closes meanwhile.
    bool RunOnWorker(TRunJob& job);
    void TakeReportLines(TRunJob& job);
    void ShowRunProgress(bool shown);
    void SetRunning(bool running);
    void CancelRun();
    void RunFailed(const QString& message, bool wroteLines);
    // A new report replaces the last run's rows, messages and summary.
    void ClearRunResults();
    void ShowRunMessages(const std::vector<RunWarning>& warnings, const QString& cancelled);
    void ShowReportRow(long long row);
    void ShowBridgeForm();

    // Plots: the scales asked for a box of data (false when cancelled), and the drawing made
    // by draw shown fitted on the "Graphic" tab with its read-out labels.
    bool AskPlotScales(const PlotBox& box, DrawingScales& scales);
    void ShowPlot(const DrawingScales& scales, const std::function<PlotReadout(TDrawing&)>& draw);
    void PlotRatingCurveOf(const TableData ProjectData::*table, const char* tooShortMessage,
                           const char* title, const char* readoutLabel);
    std::vector<std::string> ReportLines() const;
    void ShowGraphicTab();

    // Errors and questions.
    // The command, its error shown in the window's error box, and the input the error is
    // about brought to the front.
    void Guarded(const std::function<void()>& command);
    // A failed command's message in the error box, then the input it names to the front.
    void ShowCommandError(const QString& message);
    // The field or table cell a message names, shown on its tab with the cell selected.
    void ShowOffendingInput(const QString& message);
    struct TGridCell {
        TDataGrid* Grid;
        int Column;
    };
    TGridCell TableCellOf(InputField field) const;
    TDataGrid* GridOfTable(const QString& table) const;
    int FirstBadRow(const TDataGrid& grid, int column) const;
    void SelectCell(TDataGrid* grid, int row, int column);
    // The report of the "Output" tab is marked as not the last run's result until a run
    // succeeds; partial tells whether the failed run wrote it.
    void MarkReportCurrent(bool current, bool partial = false);
    // The inputs the chosen flow option does not use are disabled.
    void UpdateFlowInputs();
    void ShowError(const QString& message);
    bool Ask(const QString& question);
    // The file dialogs start in the project's folder, else in the last folder used.
    TFileDialogPlace FileDialogPlace() const;

    TDialogs& dialogs_;
    THelpOpener& help_;
    QUndoStack* undoStack_ = nullptr;  // the tables' history
    TProgramPlace place_;
    TPrinterAccess& printers_;
    Project project_;
    FileStamp fileStamp_;  // the project file as last read or written here
    bool initialised_ = false;

    QMenu* fileMenu_ = nullptr;
    QMenu* runMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    TMruMenu* recentFiles_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* projectTab_ = nullptr;
    QWidget* outputTab_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
    QLabel* staleReportBar_ = nullptr;
    TSummaryStrip* summaryStrip_ = nullptr;
    QWidget* runMessagesBox_ = nullptr;
    QListWidget* runMessages_ = nullptr;
    QLabel* runMessageCount_ = nullptr;
    QProgressBar* runProgress_ = nullptr;
    QPushButton* runCancel_ = nullptr;
    QAction* exportCsvAction_ = nullptr;
    QMenu* drawMenu_ = nullptr;
    // The run going on, the report lines it has shown, the actions it paused, and a close
    // asked for meanwhile.
    TRunJob* runJob_ = nullptr;
    long long runLinesShown_ = 0;
    std::vector<QAction*> pausedActions_;
    bool closeAfterRun_ = false;
    // The last run whose report the page shows: its collected project and rows (with their
    // report lines), for the result CSV and the summary.
    struct TLastRun {
        ProjectData Data;
        std::vector<RoutingStepResult> RoutingRows;
        std::vector<ScourStepResult> ScourRows;
        std::vector<long long> RowLines;
        bool Complete = false;
    };
    TLastRun lastRun_;
    QWidget* graphicTab_ = nullptr;
    TGPanel* gpanel_ = nullptr;
    QAction* exportPlotAction_ = nullptr;
    // The read-out prefixes of the last plot.
    std::string xLabel_ = "X: ";
    std::string yLabel_ = "Y: ";

    std::vector<QLineEdit*> fields_;  // in the order of the field table
    QRadioButton* englishUnits_ = nullptr;
    QRadioButton* metricUnits_ = nullptr;
    QRadioButton* constantFlow_ = nullptr;
    QRadioButton* givenHydrograph_ = nullptr;
    QCheckBox* overrideVc_ = nullptr;
    TDataGrid* hydrographGrid_ = nullptr;
    TDataGrid* basinGrid_ = nullptr;
    TDataGrid* bridgeGrid_ = nullptr;
    TDataGrid* roadwayGrid_ = nullptr;
    std::vector<TPreviewedGrid> previews_;
    TTidePage* tidePage_ = nullptr;  // the tide inputs' page
    QAction* previewsAction_ = nullptr;
    QAction* summaryAction_ = nullptr;

    // The "Project Data" tab's button row and the button columns beside the hydrograph, bridge
    // and roadway grids.
    QBoxLayout* projectButtons_ = nullptr;
    QBoxLayout* hydrographButtons_ = nullptr;
    QBoxLayout* bridgeButtons_ = nullptr;
    QBoxLayout* roadwayButtons_ = nullptr;

    // The dialogs, created on first use and kept; the window owns them as its children.
    TTR20Form* tr20Form_ = nullptr;
    TAreaForm* areaForm_ = nullptr;
    TOrificeForm* orificeForm_ = nullptr;
    TSensitivityForm* sensitivityForm_ = nullptr;
    TAboutForm* aboutForm_ = nullptr;
    TDisclaimerForm* disclaimerForm_ = nullptr;
    // The bridge/roadway window, created on first use and kept.
    TBridgeForm* bridgeForm_ = nullptr;
    TPreviewForm* previewForm_ = nullptr;
};

}  // namespace brenvale
