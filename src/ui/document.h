#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "common/file_stamp.h"
#include "project/project.h"
#include "run/run_command.h"
#include "ui/run_rows.h"

class QObject;
class QUndoStack;

namespace brenvale {

// The last run whose report the "Output" page shows: its collected project and rows (with their
// report lines; the page shares them), for the result CSV, the summary and the pier scour plot.
struct TLastRun {
    ProjectData Data;
    std::shared_ptr<const TRunRows> Rows;  // none before a run
    bool Complete = false;
};

// What the main window and its dialogs are views of: the project, the file it was read from or
// written to ("NONAME" when none) with that file's stamp, the tables' undo history and the
// last run.
class TDocument {
  public:
    // The history belongs to historyOwner (a window) as its child.
    explicit TDocument(QObject* historyOwner);

    Project& Current() { return project_; }
    const Project& Current() const { return project_; }
    QString FileName() const { return QString::fromStdString(project_.FileName); }
    bool Unnamed() const { return project_.FileName == "NONAME"; }
    const FileStamp& Stamp() const { return stamp_; }
    QUndoStack& History() { return *history_; }
    TLastRun& LastRun() { return lastRun_; }

    // A new project: the inputs cleared (unit and flow choices kept), "NONAME", a history of
    // its own, no last run.
    void New();
    // Reads the file into a new project, which replaces this one only when the whole file was
    // read; on an error the project, its file name, stamp and history stay as they were and
    // the message names the file (and the line where the read stopped).
    void Open(const std::string& fileName);
    // The project was written to the file: it is named after it and its stamp taken.
    void Written(const std::string& fileName);

  private:
    Project project_;
    FileStamp stamp_;
    QUndoStack* history_;
    TLastRun lastRun_;
};

}  // namespace brenvale
