/*
 * Runs the questions, file choices and print settings of the user interface as modal Qt dialogs.
 * Nothing is kept between calls: the dialog's outcome is turned into a plain result, and control
 * comes back once the user has closed it. Where a caller hands in a value to edit, such as a text
 * or a page range, it serves as the starting content and is replaced only on acceptance, so a
 * cancelled dialog leaves it as it was.
 */
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/dialogs.h"

namespace brenvale {

namespace {

// Error leaves the switch and shares the final return, so a value outside the enumeration also
// gets the gravest icon.
QMessageBox::Icon IconFor(TDialogs::MessageKind kind) {
    switch (kind) {
        case TDialogs::MessageKind::Information:
            return QMessageBox::Information;
        case TDialogs::MessageKind::Warning:
            return QMessageBox::Warning;
        case TDialogs::MessageKind::Error:
            break;
    }
    return QMessageBox::Critical;
}

}  // namespace

void TQtDialogs::ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                             const QString& text) {
    QMessageBox box(IconFor(kind), title, text, QMessageBox::Ok, parent);
    box.exec();
}

// True for the Yes button alone; any other way out of the box counts as no.
bool TQtDialogs::AskYesNo(QWidget* parent, QuestionKind kind, const QString& title,
                          const QString& text) {
    const QMessageBox::Icon icon =
        kind == QuestionKind::Warning ? QMessageBox::Warning : QMessageBox::Question;
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

TDialogs::SaveChoice TQtDialogs::AskSaveChanges(QWidget* parent, const QString& title,
                                                const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Escape answers Cancel, so a stray key press never discards changes.
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // The box's close button gives no button at all: that too keeps the work.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
    }
}

// The result is a null string when the user cancels, so callers test for an empty name before
// opening.
QString TQtDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString TQtDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
}

// An empty text confirmed with OK is a valid answer: the return value, not the text, tells it from
// a cancel.
bool TQtDialogs::InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                            QString& value) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok) {
        value = text;
    }
    return ok;
}

int TQtDialogs::RunModal(QDialog& dialog) {
    return dialog.exec();
}

// On entry range holds the pages to propose and the highest page number. With From 3, To 3 and Max
// 10 the dialog opens on pages 3 to 3; choosing all pages gives back 1 to 10.
bool TQtDialogs::PrintDialog(QWidget* parent, QPrinter& printer, TPrintRange& range) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCurrentPage |
                      QAbstractPrintDialog::PrintSelection);
    dialog.setMinMax(1, range.Max);
    dialog.setFromTo(range.From, range.To);
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    // The page proposed on entry stands for the current page in the switch below.
    const int current = range.From;
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    switch (dialog.printRange()) {
        case QAbstractPrintDialog::PageRange:
            range.From = dialog.fromPage();
            range.To = dialog.toPage();
            break;
        case QAbstractPrintDialog::CurrentPage:
        // A selection has no page numbers of its own, so it prints the same single page as the
        // current page choice.
        case QAbstractPrintDialog::Selection:
            range.From = range.To = current;
            break;
        default:
            range.From = 1;
            range.To = range.Max;
            break;
    }
    return true;
}

bool TQtDialogs::PrinterSetupDialog(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace brenvale
