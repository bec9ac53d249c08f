#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "project/project.h"
#include "recording_help.h"
#include "scripted_dialogs.h"
#include "support/example_project.h"
#include "test_printers.h"
#include "ui/brenvale_main.h"
#include "ui/program_place.h"
#include "ui/report_view.h"

#include <ostream>

// Test failures print a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class QAbstractButton;
class QAction;
class QLineEdit;

namespace brenvale {

class TDataGrid;

// A main window in its own temporary folder (which holds its settings file too), answered by
// scripted dialogs; its help pages are those of the source tree, opened by a recording opener.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest();

    // The window, created and initialised on first use.
    TBrenvaleMain& Window();
    // Ends the current window (without its close check) and starts a new one on the same
    // settings file; FormCreate's result in started.
    TBrenvaleMain& Restart(bool* started = nullptr);

    QLineEdit* Field(const char* name);
    TDataGrid* Grid(const char* name);
    QAbstractButton* Button(const char* name);
    QAction* Action(const char* name);
    TReportView* Output();
    // Waits until the run or sweep going on has ended.
    void FinishJobs();
    // Triggers the action and waits for the run or sweep it started.
    void TriggerAndFinish(const char* name);
    // The window's tabs.
    QTabWidget* Pages();
    // The window shown and active, as the keyboard and the focus need it.
    void ShowActive();

    // Replaces a field's text by keystrokes, as the user would (sets its modified mark).
    void TypeInto(const char* name, const QString& text);
    // Types a project read from a file into the window: fields, choices and table rows.
    void TypeProject(const Project& project);

    QString Path(const QString& name) const;
    void WriteText(const QString& name, const std::string& bytes) const;
    std::string ReadText(const QString& name) const;
    QStringList OutputLines();
    // Types a text into a cell through the grid's own cell editor, then Enter.
    void TypeIntoCell(TDataGrid* grid, int row, int column, const QString& text);

    QTemporaryDir dir_;
    TScriptedDialogs dialogs_;
    TRecordingHelpOpener help_;
    TProgramPlace place_;
    TTestPrinters printers_;
    std::unique_ptr<TBrenvaleMain> window_;
};

// A menu or label text as the user reads it: without its Alt-key marks ("Save &as" reads
// "Save as").
QString VisibleText(const QString& text);

// The visible texts of a menu's or a menu bar's items, "-" for a separator.
QStringList MenuTexts(const QWidget* menu);

}  // namespace brenvale
