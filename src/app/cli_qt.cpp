#include "app/cli_qt.h"

#include <unistd.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "common/qt_reserve.h"
#include "common/temporary_files.h"
#include "graphics/qt/drawing_export.h"
#include "printing/qt/report_preview.h"

namespace brenvale {

namespace {

// Qt ends the program on a fatal error (no platform plugin could be loaded, which is what a
// process short of memory meets first): the command ends with its message instead of an abort,
// and no temporary file stays. Other messages are Qt's own business.
void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        return;
    }
    RemoveTemporaryFiles();
    // Nothing is allocated when memory is short.
    if (!QtReserveLeft()) {
        static const char OutOfMemory[] = "error: out of memory\n";
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, OutOfMemory, sizeof OutOfMemory - 1);
        ::_exit(1);
    }
    std::string text = "error: The graphics library cannot start: ";
    for (const char c : message.toStdString()) {
        text += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    text += '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    ::_exit(1);
}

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
    RequireQtReserve();
    qInstallMessageHandler(HandleQtMessage);
    // Destroyed at exit, so that the font library's caches go with it.
    static std::unique_ptr<QGuiApplication> application(new QGuiApplication(argc, argv));
}

}  // namespace

}  // namespace brenvale

const brenvale::CliQtExports* BrenvaleCliQtExports() {
    static const brenvale::CliQtExports exports{brenvale::EnsureGuiApplication,
                                                brenvale::WriteReportPdf, brenvale::ExportDrawing};
    return &exports;
}
