// Not a check: run with --gtest_also_run_disabled_tests and BRENVALE_SHOTS=folder to look at
// every tab of the main window with the example project, and at every dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "ui/about_form.h"
#include "ui/area_form.h"
#include "ui/disclaimer_form.h"
#include "ui/orifice_form.h"
#include "ui/splash_form.h"
#include "ui/tr20_form.h"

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

TEST_F(ScreenshotTest, DISABLED_SaveEveryDialog) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().show();
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/oyster-creek.brv");
    const auto fill = [](QWidget* form, const char* name, const char* text) {
        form->findChild<QLineEdit*>(name)->setText(text);
    };
    const auto click = [](QWidget* form, const char* name) {
        form->findChild<QAbstractButton*>(name)->click();
    };

    Button("Button5")->click();
    auto* tr20 = Window().findChild<TTR20Form*>();
    const char* names[] = {"DAEd", "RainEd", "RCNEd", "TcEd", "dtEd", "BaseQEd"};
    const char* texts[] = {"1", "5", "75", "1.5", "0.1", "10"};
    for (int i = 0; i < 6; ++i) {
        fill(tr20, names[i], texts[i]);
    }
    click(tr20, "Button1");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tr20->findChild<QLineEdit*>("dtEd"), &enter);
    tr20->grab().save(folder + "/tr20.png");
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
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
    for (const QString& message : dialogs_.ErrorTexts()) {
        ADD_FAILURE() << message.toStdString();
    }
}

}  // namespace
}  // namespace brenvale
