// Not a check: run with --gtest_also_run_disabled_tests and BRENVALE_SHOTS=folder to look at
// every tab of the main window with the example project.
#include <QDir>
#include <QPlainTextEdit>
#include <QTabWidget>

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

}  // namespace
}  // namespace brenvale
