// The desktop program: brenvale [PROJECT.brv]

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include "common/temporary_files.h"
#include "printing/qt/printer_access.h"
#include "ui/brenvale_main.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/program_place.h"
#include "ui/splash_form.h"

int main(int argc, char** argv) {
    brenvale::RemoveTemporaryFilesOnSignals();
    QApplication app(argc, argv);
    brenvale::TQtDialogs dialogs;
    brenvale::TBrowserHelpOpener help;
    brenvale::TSystemPrinters printers;
    brenvale::TBrenvaleMain window(dialogs, help, brenvale::ThisProgramPlace(), printers);
    if (!window.FormCreate()) {
        return 0;
    }

    // The splash is painted at once and stays on top until 1.5 s after the main window first
    // shows; it destroys itself then.
    QPointer<brenvale::TSplashForm> splash = new brenvale::TSplashForm;
    splash->CloseAfterFirstShow(&window);
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    window.show();
    // Without a window manager to keep it on top, the splash would now be under the window.
    if (splash) {
        splash->raise();
    }
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        window.OpenProjectCommand(args[1]);
    }
    const int result = QApplication::exec();
    delete splash.data();
    return result;
}
