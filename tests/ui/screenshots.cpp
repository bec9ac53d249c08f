// Not a check: run with --gtest_also_run_disabled_tests and BRENVALE_SHOTS=folder to look at
// every tab of the main window with the example project, and at the bridge/roadway window.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "bridge_form_fixture.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

using ScreenshotTest = WindowTest;

TEST_F(ScreenshotTest, DISABLED_SaveEveryTab) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().resize(1000, 720);
    Window().show();
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/oyster-creek.brv");
    Window().Run2ClickClick();
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        Window().grab().save(folder + QString("/tab%1.png").arg(i));
    }
    // The report around its first page break.
    QPlainTextEdit* output = Window().findChild<QPlainTextEdit*>("Memo1");
    output->moveCursor(QTextCursor::Start);
    output->find(QString(QChar('\f')));
    output->centerCursor();
    Window().grab().save(folder + "/page-break.png");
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
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        TDataGrid* grid = FormGrid(i == 0 ? "StringGrid1" : "StringGrid2");
        grid->setFocus();
        grid->setCurrentIndex(grid->Model().index(1, i + 1));
        QApplication::processEvents();
        Form().grab().save(folder + QString("/bridge%1.png").arg(i));
    }
    dialogs_.InputTexts.push_back("1.0");
    FormAction("ideRoutData1")->trigger();
    auto* mainPages = Window().findChild<QTabWidget*>("PageControl1");
    mainPages->setCurrentIndex(3);
    Window().grab().save(folder + "/generated-opening.png");
    mainPages->setCurrentIndex(4);
    Window().grab().save(folder + "/generated-roadway.png");

    dialogs_.OpenNames.push_back(QString(BRENVALE_SOURCE_DIR) +
                                 "/tests/data/hecras/several/TWO.prj");
    dialogs_.ModalScripts.push_back([folder](QDialog& dialog) {
        dialog.show();
        dialog.grab().save(folder + "/station-dialog.png");
        dialog.reject();
    });
    dialogs_.Answers = {false};
    FormAction("ImportHECRAS1")->trigger();
}

}  // namespace
}  // namespace brenvale
