#pragma once

#include <QString>

#include "printing/qt/print_dialogs.h"

class QDialog;
class QWidget;

namespace brenvale {

// The message boxes, questions, file dialogs, input box, modal dialogs and printing dialogs a
// window may show. The windows receive one of these, so that a test can answer them from a
// script instead of a person.
class TDialogs : public TPrintDialogs {
  public:
    enum class MessageKind { Information, Warning, Error };
    enum class QuestionKind { Confirmation, Warning };
    // The answers to "... has changed, save?".
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~TDialogs() = default;

    // A box with one OK button.
    virtual void ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                             const QString& text) = 0;
    // A box with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(QWidget* parent, QuestionKind kind, const QString& title,
                          const QString& text) = 0;
    // A box with Save, Discard and Cancel buttons; Escape and the box's close button cancel.
    virtual SaveChoice AskSaveChanges(QWidget* parent, const QString& title,
                                      const QString& text) = 0;
    // The chosen file's full name, or empty when the user cancelled. The title may be empty
    // (the platform's own); the filter is in the "Description (*.ext)" form. SaveFileName, from
    // the printing dialogs, asks before it overwrites a file.
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    // A one-line input box; value holds the default text on entry and the text typed on
    // return. False when the user cancelled (value then stays the default).
    virtual bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                            QString& value) = 0;
    // Runs one of the program's modal dialogs and gives its result (QDialog::Accepted or
    // QDialog::Rejected).
    virtual int RunModal(QDialog& dialog) = 0;
    // The error and information boxes of printing are the program's.
    void ShowErrorBox(QWidget* parent, const QString& title, const QString& text) final {
        ShowMessage(parent, MessageKind::Error, title, text);
    }
    void ShowInformationBox(QWidget* parent, const QString& title, const QString& text) final {
        ShowMessage(parent, MessageKind::Information, title, text);
    }
};

// The dialogs a person answers.
class TQtDialogs : public TDialogs {
  public:
    void ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                     const QString& text) override;
    bool AskYesNo(QWidget* parent, QuestionKind kind, const QString& title,
                  const QString& text) override;
    SaveChoice AskSaveChanges(QWidget* parent, const QString& title, const QString& text) override;
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                    QString& value) override;
    int RunModal(QDialog& dialog) override;
    bool PrintDialog(QWidget* parent, QPrinter& printer, TPrintRange& range) override;
    bool PrinterSetupDialog(QWidget* parent, QPrinter& printer) override;
};

}  // namespace brenvale
