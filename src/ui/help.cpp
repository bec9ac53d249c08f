/*
 * Finds the help keyword for the focused control and opens its page in a browser. Keywords are
 * stored as a property on widgets; F1 searches from the focused widget up to its window and passes
 * the result to a callback. OpenHelpPage turns a keyword into a local file URL and raises a
 * message on failure.
 */
#include "ui/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include "common/error.h"

namespace brenvale {

namespace {

const char* const HelpKeywordProperty = "brenvaleHelpKeyword";

}  // namespace

bool TBrowserHelpOpener::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

QString HelpPageFile(const QString& helpFolder, const QString& keyword) {
    return helpFolder + keyword;
}

void OpenHelpPage(THelpOpener& opener, const QString& helpFolder, const QString& keyword) {
    const QString file = HelpPageFile(helpFolder, keyword);
    const QString page = QFileInfo(keyword).fileName();
    // Checked first, so that a missing page gets its own message. A folder does not count as a
    // file.
    if (!QFileInfo(file).isFile()) {
        RaiseMessage("The help page " + page.toStdString() + " was not found in the help folder " +
                     helpFolder.toStdString());
    }
    // The absolute path keeps the URL valid when the help folder is relative.
    if (!opener.OpenUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()))) {
        RaiseMessage("No web browser could be started to show the help page " + page.toStdString());
    }
}

void SetHelpKeyword(QWidget* control, const QString& keyword) {
    control->setProperty(HelpKeywordProperty, keyword);
}

QString HelpKeywordOf(const QWidget* control) {
    for (const QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
        const QString keyword = widget->property(HelpKeywordProperty).toString();
        if (!keyword.isEmpty()) {
            return keyword;
        }
        // The window's own keyword has been tried by now; going on would reach the parent window
        // of a dialog.
        if (widget->isWindow()) {
            break;
        }
    }
    return {};
}

void InstallHelpKey(QWidget* window, std::function<void(const QString& keyword)> show) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window, show = std::move(show)] {
        // Without a focused widget this passes null, which yields an empty keyword.
        const QString keyword = HelpKeywordOf(window->focusWidget());
        if (!keyword.isEmpty()) {
            show(keyword);
        }
    });
}

}  // namespace brenvale
