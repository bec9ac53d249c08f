// Not a check: run with --gtest_also_run_disabled_tests and BRENVALE_SHOTS=folder to look at
// every tab of the main window with the example project, at every dialog and at the
// bridge/roadway window.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "bridge_form_fixture.h"
#include "graphics/qt/gpanel.h"
#include "printing/lmf_canvas.h"
#include "printing/qt/preview_form.h"
#include "ui/about_form.h"
#include "ui/area_form.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/disclaimer_form.h"
#include "ui/orifice_form.h"
#include "ui/output_page.h"
#include "ui/splash_form.h"
#include "ui/tr20_form.h"

#include "window_fixture.h"

namespace brenvale {
namespace {

using ScreenshotTest = WindowTest;

// The run comes before the shots so that the output pages have something to show. The pictures are
// numbered by page index, from tab0.png.
TEST_F(ScreenshotTest, DISABLED_SaveEveryTab) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().resize(1000, 720);
    Window().show();
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/oyster-creek.brv");
    TriggerAndFinish("Run2Click");
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        Window().grab().save(folder + QString("/tab%1.png").arg(i));
    }
    // The report around its first page break.
    auto* output = Window().findChild<TReportView*>("Memo1");
    pages->setCurrentWidget(Window().findChild<QWidget*>("TabSheet6"));
    long long pageBreak = 0;
    // Looks for the first line that starts with a form feed. The bound looks one line ahead, so
    // the index stays valid: with 3 lines and no form feed it goes 0, 1, 2 and stops, as 2 + 1 is
    // not below 3.
    while (pageBreak + 1 < output->LineCount() && !output->LineText(pageBreak).startsWith('\f')) {
        ++pageBreak;
    }
    output->SelectLine(pageBreak);
    Window().grab().save(folder + "/page-break.png");
    // The find bar with a row found.
    Window().findChild<TOutputPage*>()->ShowFindBar();
    auto* find = Window().findChild<QLineEdit*>("ReportFindText");
    QTest::keyClicks(find, "12.00 ");
    // Return in the field starts the search. The same field is then given a text that the report
    // lacks, so the bar is shot in both states.
    QTest::keyClick(find, Qt::Key_Return);
    Window().grab().save(folder + "/find.png");
    find->setText("no such text");
    QTest::keyClick(find, Qt::Key_Return);
    Window().grab().save(folder + "/find-not-found.png");
}

// Uses grab(), which renders the widget itself, so a dialog is shot whole even where another
// window covers it.
TEST_F(ScreenshotTest, DISABLED_SaveEveryDialog) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().show();
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/oyster-creek.brv");
    // Both helpers look the widget up by object name inside the given form, so renaming a widget
    // in a form means changing the name here too.
    const auto fill = [](QWidget* form, const char* name, const char* text) {
        form->findChild<QLineEdit*>(name)->setText(text);
    };
    const auto click = [](QWidget* form, const char* name) {
        form->findChild<QAbstractButton*>(name)->click();
    };

    Button("RadioButton4")->click();  // the generator fills the given hydrograph
    Button("Button5")->click();
    auto* tr20 = Window().findChild<TTR20Form*>();
    const char* names[] = {"DAEd", "RainEd", "RCNEd", "TcEd", "dtEd", "BaseQEd"};
    const char* texts[] = {"1", "5", "75", "1.5", "0.1", "10"};
    // The two arrays are paired by index: "DAEd" gets 1, "RainEd" gets 5 and so on to "BaseQEd"
    // with 10. A new field needs an entry in both and a higher bound.
    for (int i = 0; i < 6; ++i) {
        fill(tr20, names[i], texts[i]);
    }
    click(tr20, "Button1");
    // Stands for the mouse entering the field, so the picture has what the form shows then.
    // sendEvent() delivers it before it returns, thus before the grab, and leaves the event on the
    // stack to this function.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tr20->findChild<QLineEdit*>("dtEd"), &enter);
    tr20->grab().save(folder + "/tr20.png");
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
    // Shot only after the generator's button was clicked, so that the page shows the hydrograph it
    // filled in.
    pages->setCurrentIndex(1);
    Window().grab().save(folder + "/stream-flow.png");

    Action("BasinSurfaceArea1")->trigger();
    auto* area = Window().findChild<TAreaForm*>();
    fill(area, "AreaEd", "1000000");
    click(area, "Button1");
    area->grab().save(folder + "/area.png");

    Action("BridgeOrificeFlow1")->trigger();
    auto* orifice = Window().findChild<TOrificeForm*>();
    fill(orifice, "TWEd", "1");
    fill(orifice, "HWEd", "3");
    click(orifice, "Button1");
    orifice->grab().save(folder + "/orifice.png");

    Action("About1")->trigger();
    Window().findChild<TAboutForm*>()->grab().save(folder + "/about.png");
    Button("Button13")->click();
    Window().findChild<TDisclaimerForm*>()->grab().save(folder + "/disclaimer.png");
    pages->setCurrentIndex(0);
    Window().grab().save(folder + "/project-data.png");

    TSplashForm splash;
    splash.show();
    splash.grab().save(folder + "/splash.png");
    // Error boxes are recorded by dialogs_ and not seen, so each text is turned into a failure
    // here. That comes last, when the pictures are already saved.
    for (const QString& message : dialogs_.ErrorTexts()) {
        ADD_FAILURE() << message.toStdString();
    }
}

// The four plots of the English and the Metric example at the proposed scales, in a window of
// 1024 x 700 and of 1920 x 1080, the mouse a third across the view.
TEST_F(ScreenshotTest, DISABLED_SaveThePlotsInBothUnitsAtTwoSizes) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().show();
    // Two examples, two sizes and four plots give 16 pictures. The name is made of example, plot
    // and window width, such as oyster-creek-Hydrograph1-1024.png, so two sizes of equal width
    // would overwrite each other. The run is made once for each example, as a resize needs no new
    // results.
    for (const char* example : {"oyster-creek", "mill-inlet-metric"}) {
        Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/" + example + ".brv");
        TriggerAndFinish("Run1Click");
        for (const QSize size : {QSize(1024, 700), QSize(1920, 1080)}) {
            Window().resize(size);
            for (const char* plot : {"idalBasinRatingCurve1", "BridgeOpeningRatingCurve1",
                                     "Hydrograph1", "ailwaterHeadwater1"}) {
                // Queued before the action is triggered, because the scale dialog is modal and is
                // answered while trigger() is still running. Pressing the button without typing
                // keeps the proposed scales.
                dialogs_.ModalScripts.push_back(
                    [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn1")->click(); });
                Action(plot)->trigger();
                QApplication::processEvents();
                // The mouse position is worked out from the panel's present size, so the events of
                // the resize and of the new plot are handled first. They are handled again after
                // the move, so that the grab shows its effect.
                TGPanel& panel = Window().GPanel();
                panel.MouseMoveTo(panel.width() / 3, panel.height() / 2);
                QApplication::processEvents();
                Window().grab().save(
                    folder + QString("/%1-%2-%3.png").arg(example).arg(plot).arg(size.width()));
            }
        }
    }
    for (const QString& message : dialogs_.ErrorTexts()) {
        ADD_FAILURE() << message.toStdString();
    }
}

// The preview of the scour report (whole page, then 100 % on page 2), the "Plot info" dialog
// and the plot of the hydrograph in the preview.
TEST_F(ScreenshotTest, DISABLED_SaveThePreview) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().resize(1000, 720);
    Window().show();
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/oyster-creek.brv");
    TriggerAndFinish("Run2Click");
    Action("Print1")->trigger();
    // One preview form serves the whole test: it shows the report first and the plot after
    // "SpeedButton5" is clicked. The report's pictures must therefore be taken before that.
    TPreviewForm& preview = Window().PreviewForm();
    QApplication::processEvents();
    preview.grab().save(folder + "/preview-whole-page.png");
    preview.tbtNextPageClick();
    // The argument selects an entry of the scale menu and is not a percentage: 2 is the 100 % of
    // the picture's name.
    preview.mniScaleClick(2);
    QApplication::processEvents();
    preview.grab().save(folder + "/preview-100.png");

    // Answers the scale dialog of the hydrograph with typed values. The script for the next dialog
    // is queued only after this one has been used up by the action.
    dialogs_.ModalScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("HScaleEd")->setText("10");
        dialog.findChild<QLineEdit*>("VScaleEd")->setText("1000");
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    });
    Action("Hydrograph1")->trigger();
    // Shoots the dialog before accepting it. The folder is captured by value because the script is
    // stored and called later.
    dialogs_.ModalScripts.push_back([folder](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(folder + "/plot-info.png");
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    });
    Button("SpeedButton5")->click();
    preview.mniScaleClick(8);
    QApplication::processEvents();
    preview.grab().save(folder + "/preview-plot.png");
    // The name is for the print click that follows, so a PDF of the plot lands beside the
    // pictures.
    dialogs_.SaveNames.push_back(folder + "/plot.pdf");
    preview.tbtPrintClick();
    // The angle is typed in the dialog that "SpeedButton5" opens, so the button is clicked a
    // second time to get the rotated plot into the preview.
    dialogs_.ModalScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("AngleEd")->setText("30");
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    });
    Button("SpeedButton5")->click();
    QApplication::processEvents();
    preview.grab().save(folder + "/preview-plot-rotated.png");
    for (const QString& message : dialogs_.ErrorTexts()) {
        ADD_FAILURE() << message.toStdString();
    }
}

using BridgeScreenshotTest = BridgeFormTest;

// The bridge/roadway window with the example crossing, the station dialog of a model with
// several bridges, and the main window's tables generated from the crossing.
TEST_F(BridgeScreenshotTest, DISABLED_SaveTheBridgeRoadwayWindow) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().resize(1000, 720);
    Window().show();
    OpenBrf(QString(BRENVALE_SOURCE_DIR) + "/examples/tidal-creek-bridge.brf");
    auto* pages = Form().findChild<QTabWidget*>("PageControl1");
    for (int i = 0; i < 2; ++i) {
        pages->setCurrentIndex(i);
        // Page 0 goes with "StringGrid1" and model column 1, page 1 with "StringGrid2" and column
        // 2, both in model row 1. The grid gets the focus and a current cell so that the shot
        // shows it as in use.
        TDataGrid* grid = FormGrid(i == 0 ? "StringGrid1" : "StringGrid2");
        grid->setFocus();
        grid->setCurrentIndex(grid->Model().index(1, i + 1));
        QApplication::processEvents();
        Form().grab().save(folder + QString("/bridge%1.png").arg(i));
    }
    // Answers the text prompt of the action below, which generates the main window's tables, and
    // so has to be queued first.
    dialogs_.InputTexts.push_back("1.0");
    FormAction("ideRoutData1")->trigger();
    // The tab widgets of both windows are named "PageControl1"; this search starts from the main
    // window, the one above from the bridge form.
    auto* mainPages = Window().findChild<QTabWidget*>("PageControl1");
    mainPages->setCurrentIndex(3);
    Window().grab().save(folder + "/generated-opening.png");
    mainPages->setCurrentIndex(4);
    Window().grab().save(folder + "/generated-roadway.png");

    dialogs_.OpenNames.push_back(QString(BRENVALE_SOURCE_DIR) +
                                 "/tests/data/hecras/several/TWO.prj");
    // The station dialog is only wanted for its picture: it is shot and then cancelled, so no
    // bridge is chosen.
    dialogs_.ModalScripts.push_back([folder](QDialog& dialog) {
        dialog.show();
        dialog.grab().save(folder + "/station-dialog.png");
        dialog.reject();
    });
    // The import finds its answers in three separate lists: the file to open, the script for the
    // dialog and the choice about saving. Their order among each other does not matter, but all
    // must be there before the action is triggered.
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    FormAction("ImportHECRAS1")->trigger();
}

// The crossing on the Graphic page, the scale dialog that asks its scales, and a zoom window.
TEST_F(BridgeScreenshotTest, DISABLED_SaveTheCrossingDrawing) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Form().resize(900, 600);
    OpenBrf(QString(BRENVALE_SOURCE_DIR) + "/examples/tidal-creek-bridge.brf");
    dialogs_.ModalScripts.push_back([folder](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(folder + "/scale-dialog.png");
        // Typed after the grab, so the picture shows the scales as proposed while the crossing is
        // drawn with a vertical scale of 2.
        dialog.findChild<QLineEdit*>("VScaleEd")->setText("2");
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    });
    FormAction("GraphicView1")->trigger();
    QApplication::processEvents();
    Form().grab().save(folder + "/crossing.png");
    Form().findChild<QAbstractButton*>("SpeedButton3")->click();
    TGPanel& panel = Form().GPanel();
    // The zoom window takes two clicks: the first sets a corner, the move stretches the window,
    // and the second click at the new place closes it. On a panel of 800 x 400 that is from (200,
    // 100) to (400, 200). The first shot is taken between the clicks, while the window is still
    // open.
    panel.LeftButtonDown(panel.width() / 4, panel.height() / 4);
    panel.MouseMoveTo(panel.width() / 2, panel.height() / 2);
    QApplication::processEvents();
    Form().grab().save(folder + "/crossing-zoom-window.png");
    panel.LeftButtonDown(panel.width() / 2, panel.height() / 2);
    QApplication::processEvents();
    Form().grab().save(folder + "/crossing-zoomed.png");
}

// The four plots of the Graphic tab after a run of the first example.
TEST_F(ScreenshotTest, DISABLED_SaveThePlots) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().resize(1100, 760);
    Window().show();
    TypeProject(test::ExampleProject("oyster-creek"));
    TriggerAndFinish("Run1Click");
    // Pairs each plot action with its picture. The action names are used for the lookup and must
    // stay spelled as they are.
    const struct {
        const char* action;
        const char* file;
    } plots[] = {{"idalBasinRatingCurve1", "/plot-basin.png"},
                 {"BridgeOpeningRatingCurve1", "/plot-bridge.png"},
                 {"Hydrograph1", "/plot-hydrograph.png"},
                 {"ailwaterHeadwater1", "/plot-levels.png"}};
    for (const auto& plot : plots) {
        // The proposed scales, as a user who only presses OK.
        dialogs_.ModalScripts.push_back(
            [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn1")->click(); });
        Action(plot.action)->trigger();
        QApplication::processEvents();
        Window().grab().save(folder + plot.file);
    }
}

// The windows as the program opens them, on the whole screen: every tab with its preview after
// a run, the bridge/roadway window's pages, then a failed run with its offending cell.
TEST_F(BridgeScreenshotTest, DISABLED_SaveTheScreenAsOpened) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    // Window 0 stands for the whole screen, so the picture has whatever lies on top, frames
    // included. Pending events are handled first, or the screen could still show the state before
    // the last change.
    const auto shoot = [&](const QString& name) {
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + ".png");
    };
    Window().show();
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/oyster-creek.brv");
    TriggerAndFinish("Run1Click");
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
    // Stops one page short of the last.
    for (int i = 0; i < pages->count() - 1; ++i) {
        pages->setCurrentIndex(i);
        shoot(QString("screen-tab%1").arg(i));
    }
    OpenBrf(QString(BRENVALE_SOURCE_DIR) + "/examples/tidal-creek-bridge.brf");
    FormGrid("StringGrid2")->Model().SetCellText(2, 1, "30");
    auto* bridgePages = Form().findChild<QTabWidget*>("PageControl1");
    for (int i = 0; i < 2; ++i) {
        bridgePages->setCurrentIndex(i);
        shoot(QString("screen-bridge%1").arg(i));
    }
    // Hidden so that it does not cover the main window in the whole-screen shots that follow.
    Form().hide();
    TriggerAndFinish("Run2Click");
    pages->setCurrentIndex(5);
    shoot("screen-scour-output");
    Action("Sensitivity1")->trigger();
    QWidget* sensitivity = Window().findChild<QWidget*>("SensitivityForm");
    auto* inputs = sensitivity->findChild<QComboBox*>("InputBox");
    // The entry is found by the data stored with it, not by the text shown to the user.
    inputs->setCurrentIndex(inputs->findData("cd"));
    sensitivity->findChild<QLineEdit*>("FromEd")->setText("0.5");
    sensitivity->findChild<QLineEdit*>("ToEd")->setText("0.9");
    sensitivity->findChild<QLineEdit*>("StepEd")->setText("0.05");
    sensitivity->findChild<QAbstractButton*>("RunButton")->click();
    // The sweep has to be finished before the shot, or the window would be taken without its
    // results.
    FinishJobs();
    shoot("screen-sensitivity");
    sensitivity->hide();
    // The value -9 makes the next run fail on purpose. The output page is shot after that too,
    // when what it holds no longer belongs to the project as typed. As an error is wanted here,
    // the recorded texts are not turned into failures.
    Grid("StringGrid1")->Model().SetCellText(4, 1, "-9");
    TriggerAndFinish("Run1Click");
    shoot("screen-failed-run");
    pages->setCurrentIndex(5);
    shoot("screen-not-current");
}

// The sensitivity window after a sweep of an English and of a Metric project, the error box of
// an Open refused, and the notice of printing without a printer, on the whole screen.
TEST_F(ScreenshotTest, DISABLED_SaveTheSweepsAndTheNotices) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    const auto shoot = [&](const QString& name) {
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + ".png");
    };
    Window().showMaximized();
    // The first sweep runs without scour, the second with it. With both ends counted, 0.5 to 0.9
    // by 0.05 makes 9 values and 0.6 to 1.6 by 0.1 makes 11.
    const struct {
        const char* example;
        const char* input;
        const char* from;
        const char* to;
        const char* step;
        bool scour;
    } sweeps[] = {{"oyster-creek", "cd", "0.5", "0.9", "0.05", false},
                  {"mill-inlet-metric", "amplitude", "0.6", "1.6", "0.1", true}};
    for (const auto& sweep : sweeps) {
        Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/" + sweep.example +
                                    ".brv");
        Action("Sensitivity1")->trigger();
        QWidget* form = Window().findChild<QWidget*>("SensitivityForm");
        auto* inputs = form->findChild<QComboBox*>("InputBox");
        inputs->setCurrentIndex(inputs->findData(sweep.input));
        form->findChild<QLineEdit*>("FromEd")->setText(sweep.from);
        form->findChild<QLineEdit*>("ToEd")->setText(sweep.to);
        form->findChild<QLineEdit*>("StepEd")->setText(sweep.step);
        form->findChild<QAbstractButton*>("ScourBox")->setChecked(sweep.scour);
        form->findChild<QAbstractButton*>("RunButton")->click();
        FinishJobs();
        shoot(QString("desk-sensitivity-") + sweep.example);
        // Clears the screen for the next project, and after the last sweep for the message boxes.
        form->hide();
    }
    // The boxes a person sees: each one shot, then closed.
    TQtDialogs boxes;
    int shot = 0;
    // A modal box holds up its caller until it is closed, so it cannot be shot from the next
    // statement. The timer ticks inside the box's own event loop, shoots the active modal widget
    // as desk-box1, desk-box2 and so on, and closes it. A tick without a modal widget does
    // nothing. The timer is declared after the variables its handler uses, so it is destroyed
    // before them.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shoot(QString("desk-box%1").arg(++shot));
            modal->close();
        }
    });
    closer.start(500);
    // A project name with the start of a PNG picture as its content. The length of 8 is given
    // because the second part begins with zero bytes: without it the string would end at the first
    // one and be empty.
    WriteText("picture.brv", "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR", 8));
    Window().OpenProjectCommand(Path("picture.brv"));
    // The main window reports to the recording dialogs_, which show nothing, so its last error
    // text is put into a real box here. This relies on the open above having been refused, as
    // back() needs at least one text.
    boxes.ShowMessage(&Window(), TDialogs::MessageKind::Error, "brenvale",
                      dialogs_.ErrorTexts().back());
    TTestPrinters none;
    // Built by hand with the real message boxes, so that the notice appears on the screen. Both
    // objects passed in are declared earlier and so outlive the form.
    TPreviewForm preview(boxes, none, "brenvale", &Window());
    preview.SetPageSetup(LetterPage(false));
    // The preview takes ownership of the page image. The page list, the count of 1 and the current
    // page 1 have to agree, as no report sets them here.
    preview.Pages().push_back(std::make_unique<TlmfImage>(4800, 6300));
    preview.SetPageCount(1);
    preview.SetCurrentPage(1);
    preview.ShowPreview();
    // Brings up the notice; the timer shoots and closes it, which lets the test end.
    preview.tbtPrintClick();
}

}  // namespace
}  // namespace brenvale
