/*
 * Replaces the project in hand and resets what depended on the former one: its undo steps and its
 * last run.
 */
#include "ui/document.h"

#include <QUndoStack>

#include "project/project_file.h"
#include "ui/form_tools.h"

namespace brenvale {

TDocument::TDocument(QObject* historyOwner) : history_(new QUndoStack(historyOwner)) {
    history_->setUndoLimit(UndoSteps);
}

void TDocument::New() {
    NewProject(project_);
    history_->clear();
    lastRun_ = {};
}

void TDocument::Open(const std::string& fileName) {
    // The copy carries over the choices that NewProject keeps. An exception while reading leaves
    // before project_, stamp_ or the history is touched.
    Project read = project_;
    NewProject(read);
    read.FileName = fileName;
    ReadProjectFileNamingLine(fileName, read);
    project_ = std::move(read);
    stamp_ = StampOf(fileName);
    // An opened project starts a history of its own.
    history_->clear();
    lastRun_ = {};
}

void TDocument::Written(const std::string& fileName) {
    project_.FileName = fileName;
    stamp_ = StampOf(fileName);
}

}  // namespace brenvale
