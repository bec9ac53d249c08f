#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace brenvale {

// Hands the address of a help page to the system's web browser. The program uses the desktop's
// browser; the tests record the addresses instead.
class THelpOpener {
  public:
    virtual ~THelpOpener() = default;
    // False when no browser could be started.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

class TBrowserHelpOpener : public THelpOpener {
  public:
    bool OpenUrl(const QUrl& url) override;
};

// The file of a help keyword such as "HTML/TH2004.html" in the help folder (which ends with '/').
QString HelpPageFile(const QString& helpFolder, const QString& keyword);

// Opens the page of a keyword as a file URL. A missing page raises "The help page NAME was not
// found in the help folder FOLDER"; a browser that cannot be started raises "No web browser
// could be started to show the help page NAME".
void OpenHelpPage(THelpOpener& opener, const QString& helpFolder, const QString& keyword);

// The keyword F1 opens while the control, or a control inside it, has the focus.
void SetHelpKeyword(QWidget* control, const QString& keyword);
// The keyword of the control or of the nearest of its parents that has one; empty when none has.
QString HelpKeywordOf(const QWidget* control);

// F1 anywhere in the window calls show with the keyword of the focused control; nothing happens
// when the focused control has none.
void InstallHelpKey(QWidget* window, std::function<void(const QString& keyword)> show);

}  // namespace brenvale
