// The desktop program: brenvale [PROJECT.brv]

#include <QApplication>
#include <QStringList>

#include "ui/brenvale_main.h"
#include "ui/dialogs.h"
#include "ui/program_place.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    brenvale::TQtDialogs dialogs;
    brenvale::TBrenvaleMain window(dialogs, brenvale::ThisProgramPlace());
    if (!window.FormCreate()) {
        return 0;
    }
    window.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        window.OpenProjectCommand(args[1]);
    }
    return QApplication::exec();
}
