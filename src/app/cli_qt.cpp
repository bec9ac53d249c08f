#include "app/cli_qt.h"

#include <QGuiApplication>
#include <memory>

namespace brenvale {

void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "brenvale-cli";
    static char* argv[] = {name, nullptr};
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Destroyed at exit, so that the font library's caches go with it.
    static std::unique_ptr<QGuiApplication> application(new QGuiApplication(argc, argv));
}

}  // namespace brenvale
