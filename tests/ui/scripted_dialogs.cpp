/*
 * Answers the program's dialogs from queues that a test fills beforehand, so that code which asks
 * the user runs without showing a box. A call notes what it was given, where a record is kept for
 * its kind, and then takes the front entry of its own queue through Next. Answers are used in the
 * order they were pushed, separately for each queue.
 */
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace brenvale {

namespace {

// Takes the front entry off a queue. An empty queue adds a non-fatal failure naming the prompt and
// gives the fallback, so the test runs on to its end.
template <typename T>
T Next(std::deque<T>& script, const T& fallback, const QString& what) {
    if (script.empty()) {
        ADD_FAILURE() << "no scripted answer for: " << what.toStdString();
        return fallback;
    }
    T answer = script.front();
    script.pop_front();
    return answer;
}

}  // namespace

void TScriptedDialogs::ShowMessage(QWidget*, MessageKind kind, const QString& title,
                                   const QString& text) {
    Messages.push_back({kind, title, text});
}

bool TScriptedDialogs::AskYesNo(QWidget*, QuestionKind kind, const QString& title,
                                const QString& text) {
    Questions.push_back({kind, title, text});
    return Next(Answers, false, text);
}

TDialogs::SaveChoice TScriptedDialogs::AskSaveChanges(QWidget*, const QString& title,
                                                      const QString& text) {
    Questions.push_back({QuestionKind::Confirmation, title, text});
    return Next(SaveChoices, SaveChoice::Cancel, text);
}

QString TScriptedDialogs::OpenFileName(QWidget*, const QString& title, const QString& folder,
                                       const QString& filter) {
    LastTitle = title;
    LastFolder = folder;
    LastFilter = filter;
    return Next(OpenNames, QString(), "open dialog");
}

QString TScriptedDialogs::SaveFileName(QWidget*, const QString& title, const QString& folder,
                                       const QString& filter) {
    LastTitle = title;
    LastFolder = folder;
    LastFilter = filter;
    return Next(SaveNames, QString(), "save dialog");
}

bool TScriptedDialogs::InputQuery(QWidget*, const QString& caption, const QString& prompt,
                                  QString& value) {
    // Here value still holds the text the box would start with; it is recorded before an answer
    // overwrites it.
    Inputs.push_back({caption, prompt, value});
    // A scripted std::nullopt cancels quietly, while an empty queue also cancels but fails the
    // test.
    const std::optional<QString> answer = Next(InputTexts, std::optional<QString>(), prompt);
    if (!answer) {
        return false;
    }
    value = *answer;
    return true;
}

int TScriptedDialogs::RunModal(QDialog& dialog) {
    // Set first, so that a script which neither accepts nor rejects leaves Rejected and not a
    // result from an earlier run of the same dialog.
    dialog.setResult(QDialog::Rejected);
    const auto script = Next(ModalScripts, std::function<void(QDialog&)>(), dialog.windowTitle());
    if (script) {
        script(dialog);
    }
    return dialog.result();
}

bool TScriptedDialogs::PrintDialog(QWidget*, QPrinter& printer, TPrintRange& range) {
    // Copied before the script runs, since the script may change the range.
    PrintRangesOffered.push_back(range);
    const auto script =
        Next(PrintScripts, std::function<bool(QPrinter&, TPrintRange&)>(), "print dialog");
    // Calling an empty std::function would throw, so an absent script is tested first and counts
    // as Cancel.
    return script && script(printer, range);
}

bool TScriptedDialogs::PrinterSetupDialog(QWidget*, QPrinter& printer) {
    const auto script = Next(SetupScripts, std::function<bool(QPrinter&)>(), "printer set-up");
    return script && script(printer);
}

std::vector<QString> TScriptedDialogs::ErrorTexts() const {
    std::vector<QString> texts;
    for (const Message& message : Messages) {
        if (message.Kind == MessageKind::Error) {
            texts.push_back(message.Text);
        }
    }
    return texts;
}

}  // namespace brenvale
