#pragma once

#include <QString>
#include <deque>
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

    void ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                     const QString& text) override;
    bool AskYesNo(QWidget* parent, QuestionKind kind, const QString& title,
                  const QString& text) override;
    QString OpenFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& folder, const QString& filter) override;

    // The texts of the error boxes shown so far.
    std::vector<QString> ErrorTexts() const;

    std::deque<bool> Answers;
    std::deque<QString> OpenNames;  // an empty name cancels
    std::deque<QString> SaveNames;
    std::vector<Message> Messages;
    std::vector<Question> Questions;
    QString LastFolder;
    QString LastFilter;
};

}  // namespace brenvale
