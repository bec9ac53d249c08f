#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/dialogs.h"

namespace brenvale {

// Dialogs answered from a script. Every box shown is recorded; a question or file dialog with
// no scripted answer fails the test and answers No / Cancel, so no test ever waits.
class TScriptedDialogs : public TDialogs {
  public:
    struct Message {
        MessageKind Kind;
        QString Title;
        QString Text;
    };
    struct Question {
        QuestionKind Kind;
        QString Title;
        QString Text;
    };
    struct Input {
        QString Caption;
        QString Prompt;
        QString Default;
    };

    void ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                     const QString& text) override;
    bool AskYesNo(QWidget* parent, QuestionKind kind, const QString& title,
                  const QString& text) override;
    // Recorded among the questions (kind Confirmation); without a scripted choice it cancels.
    SaveChoice AskSaveChanges(QWidget* parent, const QString& title, const QString& text) override;
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                    QString& value) override;
    // Runs the next modal script on the dialog (which closes it with accept() or reject(), as
    // its buttons do) and gives the dialog's result; without a script the dialog is rejected.
    int RunModal(QDialog& dialog) override;
    // The print dialog and the printer set-up dialog run the next script of theirs, which
    // answers OK (true) or Cancel; without one they fail the test and cancel.
    bool PrintDialog(QWidget* parent, QPrinter& printer, TPrintRange& range) override;
    bool PrinterSetupDialog(QWidget* parent, QPrinter& printer) override;

    // The texts of the error boxes shown so far.
    std::vector<QString> ErrorTexts() const;

    std::deque<bool> Answers;
    std::deque<SaveChoice> SaveChoices;
    std::deque<QString> OpenNames;  // an empty name cancels
    std::deque<QString> SaveNames;
    std::deque<std::optional<QString>> InputTexts;  // nothing cancels the input box
    std::deque<std::function<void(QDialog&)>> ModalScripts;
    std::deque<std::function<bool(QPrinter&, TPrintRange&)>> PrintScripts;
    std::deque<std::function<bool(QPrinter&)>> SetupScripts;
    std::vector<TPrintRange> PrintRangesOffered;
    std::vector<Message> Messages;
    std::vector<Question> Questions;
    std::vector<Input> Inputs;
    QString LastTitle;
    QString LastFolder;
    QString LastFilter;
};

}  // namespace brenvale
