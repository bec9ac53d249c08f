/*
 * Gives the windows their common widgets and behaviour: fields and buttons of one style, window
 * placement, status-bar hints, error reporting and stored view choices. The widgets it makes have
 * no parent yet; the layout they are added to takes them over. JoinGrid ties a grid to its
 * window's undo stack, tabs and status bar, and relies on ShowTabOf to bring the grid into view
 * after an undo or redo.
 */
#include "ui/form_tools.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QStatusBar>
#include <QString>
#include <QTabWidget>
#include <algorithm>
#include <exception>

#include "ui/data_grid.h"
#include "ui/settings.h"

namespace brenvale {

// Exceptions derived from std::exception end here as a message, which keeps them out of Qt's event
// loop; others pass through. What the command changed before it threw is not undone. The message
// is read as UTF-8.
void RunGuarded(const std::function<void()>& command,
                const std::function<void(const QString&)>& showError) {
    try {
        command();
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

namespace {

class TFocusHint : public QObject {
  public:
    // As a child of the field, the filter is deleted with it.
    TFocusHint(QWidget* field, QStatusBar* bar) : QObject(field), bar_(bar) {}

    // The bar may go first as the window closes.

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (bar_ == nullptr) {
            return false;
        }
        if (event->type() == QEvent::FocusIn) {
            bar_->showMessage(static_cast<QWidget*>(watched)->statusTip());
        } else if (event->type() == QEvent::FocusOut) {
            bar_->clearMessage();
        }
        // False lets the event go on to the field, which still needs it to show its cursor or
        // selection.
        return false;
    }

  private:
    QPointer<QStatusBar> bar_;
};

}  // namespace

void ShowHintWhileFocused(QWidget* field, QStatusBar* bar) {
    field->installEventFilter(new TFocusHint(field, bar));
}

QPushButton* MakeButton(const char* name, const char* text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default otherwise, and Enter could press one the window
    // did not choose.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeResultField(const char* name) {
    QLineEdit* field = MakeNumberField(name);
    field->setReadOnly(true);
    // Tab skips the field, while a click still lets the user mark and copy the result.
    field->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field->palette();
    // Background and text colour come from the same palette pair, so they stay readable together
    // under a dark theme too.
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    field->setPalette(palette);
    QFont font = field->font();
    font.setBold(true);
    field->setFont(font);
    return field;
}

QLineEdit* MakeNumberField(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(NumberFieldWidth);
    return field;
}

QLabel* MakeLabel(const char* text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

void PlaceWindow(QWidget* window, const QSize& size, const QPoint& centre, const QRect& screen) {
    // The size is cut to 16 by 48 pixels less than the screen, which leaves room for the frame.
    window->resize(size.boundedTo(screen.size() - QSize(16, 48)));
    QRect place = window->frameGeometry();
    place.moveCenter(centre);
    // On a screen 1920 wide starting at 0, a window 800 wide centred at 1800 would begin near
    // 1400; it is moved back to 1919 - 800 = 1119. std::clamp needs its lower bound not above the
    // upper, so the frame must be smaller than the screen.
    place.moveLeft(std::clamp(place.left(), screen.left(), screen.right() - place.width()));
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() - place.height()));
    window->move(place.topLeft());
}

void ShowTabOf(QTabWidget* tabs, QWidget* widget) {
    for (QWidget* page = widget; page != nullptr; page = page->parentWidget()) {
        // indexOf gives -1 for a widget that is not itself a page, so the search climbs until it
        // meets one. A widget outside the tabs leaves the current tab as it is.
        if (tabs->indexOf(page) >= 0) {
            tabs->setCurrentWidget(page);
            return;
        }
    }
}

void JoinGrid(TDataGrid* grid, QUndoStack* history, QTabWidget* tabs, QStatusBar* bar) {
    grid->SetUndoStack(history);
    QObject::connect(grid, &TDataGrid::Restored, tabs, [tabs, grid] { ShowTabOf(tabs, grid); });
    // The bar is held by a guarded pointer: a grid losing the focus as the window closes
    // must not reach a bar already gone.
    QObject::connect(grid, &TDataGrid::HintChanged, bar,
                     [guarded = QPointer(bar)](const QString& hint) {
                         if (guarded != nullptr) {
                             guarded->showMessage(hint);
                         }
                     });
}

void ShowModeless(QWidget* dialog) {
    dialog->show();
    // For a dialog already open behind other windows, show does nothing; raising and activating
    // bring it forward.
    dialog->raise();
    dialog->activateWindow();
}

QAction* AddViewChoice(QMenu* menu, const char* name, const char* text, const QString& settingsFile,
                       const QString& key, const std::function<void(bool)>& show) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    item->setCheckable(true);
    // Setting the check mark does not emit triggered, so the stored choice is neither applied nor
    // saved again here; the window must apply it itself.
    item->setChecked(ViewSetting(settingsFile, key));
    QObject::connect(item, &QAction::triggered, menu, [settingsFile, key, show](bool shown) {
        show(shown);
        // Saved after show returns, so a choice whose show throws is not stored.
        SaveViewSetting(settingsFile, key, shown);
    });
    return item;
}

bool MayReplaceFile(TDialogs& dialogs, QWidget* parent, const QString& title,
                    const std::string& fileName, const FileStamp& stamp) {
    const FileStamp now = StampOf(fileName);
    // The question appears only when the file exists and its stamp differs from the one given. A
    // file that has since been deleted can be written without asking.
    return !now.Exists || now == stamp ||
           dialogs.AskYesNo(parent, TDialogs::QuestionKind::Warning, title,
                            QString::fromStdString(fileName) +
                                " has changed on disk since it was opened or saved here. "
                                "Replace it?");
}

}  // namespace brenvale
