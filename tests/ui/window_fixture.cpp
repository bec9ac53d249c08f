/*
 * Builds a main window in a temporary folder with scripted dialogs and gives tests the means to
 * drive it as a user would. Window() creates the window on first use, and the lookups, typing
 * helpers and report readers go through it, so a test needs no set-up call. Actions that start a
 * run go through TriggerAndFinish(), which waits in an event loop until the run controller reports
 * the end. TypeProject() enters a whole project by clicks, keystrokes and cell edits.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include "project/project_file.h"
#include "ui/data_grid.h"
#include "ui/main_fields.h"
#include "ui/pier_page.h"
#include "ui/run_controller.h"

namespace brenvale {

WindowTest::WindowTest() {
    place_.ApplicationFolder = dir_.path() + "/";
    place_.ExecutableName = "brenvale";
    place_.SettingsFile = dir_.path() + "/brenvale.INI";
    place_.HelpFolder = QString(BRENVALE_SOURCE_DIR) + "/help/";
}

TBrenvaleMain& WindowTest::Window() {
    if (!window_) {
        Restart();
    }
    return *window_;
}

TBrenvaleMain& WindowTest::Restart(bool* started) {
    // The old window goes first: the assignment alone would build the new one while the old still
    // existed, and both work with the same settings file.
    window_.reset();
    window_ = std::make_unique<TBrenvaleMain>(dialogs_, help_, place_, printers_);
    const bool created = window_->FormCreate();
    if (started != nullptr) {
        *started = created;
    }
    return *window_;
}

QLineEdit* WindowTest::Field(const char* name) {
    auto* edit = Window().findChild<QLineEdit*>(name);
    // EXPECT reports a missing name but still lets the function return null, as in the lookups
    // below; ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

TDataGrid* WindowTest::Grid(const char* name) {
    auto* grid = Window().findChild<TDataGrid*>(name);
    EXPECT_NE(grid, nullptr) << name;
    return grid;
}

QAbstractButton* WindowTest::Button(const char* name) {
    auto* button = Window().findChild<QAbstractButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

QAction* WindowTest::Action(const char* name) {
    auto* action = Window().findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
}

QTabWidget* WindowTest::Pages() {
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
    EXPECT_NE(pages, nullptr);
    return pages;
}

void WindowTest::FinishJobs() {
    TRunController& jobs = Window().Jobs();
    // Once a job has ended, its Ended signal is past, and a loop started then would have nothing
    // to quit it. While the loop runs, timers set by a test still fire, so a test can act in the
    // middle of a run.
    if (jobs.Busy()) {
        QEventLoop loop;
        QObject::connect(&jobs, &TRunController::Ended, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void WindowTest::TriggerAndFinish(const char* name) {
    Action(name)->trigger();
    FinishJobs();
}

void WindowTest::ShowActive() {
    Window().show();
    QApplication::setActiveWindow(&Window());
}

TReportView* WindowTest::Output() {
    auto* output = Window().findChild<TReportView*>("Memo1");
    EXPECT_NE(output, nullptr);
    return output;
}

void WindowTest::TypeInto(const char* name, const QString& text) {
    QLineEdit* edit = Field(name);
    edit->selectAll();
    // An empty text types nothing, so it is this key that clears the field.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void WindowTest::TypeProject(const Project& project) {
    const ProjectInputs& inputs = project.Inputs;
    Button(inputs.Units == UnitSystem::English ? "RadioButton1" : "RadioButton2")->click();
    Button(inputs.FlowOption == StreamFlowOption::ConstantDischarge ? "RadioButton3"
                                                                    : "RadioButton4")
        ->click();
    Button("chkBridgeVc")->setChecked(inputs.OverrideVc);
    for (const TFieldSpec& field : MainFields) {
        TypeInto(field.Name, QString::fromStdString(inputs.*field.Text));
    }
    const struct {
        const char* grid;
        const std::vector<GridRow>* rows;
        const TableData* table;
    } tables[] = {
        {"StringGrid3", &inputs.StreamHydrograph, &project.Data.StreamHydrograph},
        {"StringGrid1", &inputs.BasinTable, &project.Data.BasinTable},
        {"StringGrid2", &inputs.BridgeAreaTable, &project.Data.BridgeAreaTable},
        {"StringGrid4", &inputs.RoadwayProfile, &project.Data.RoadwayProfile},
    };
    for (const auto& table : tables) {
        TGridModel& model = Grid(table.grid)->Model();
        // Count says how many rows are written, and rows below them stay as they are: three rows
        // typed over five leave the old fourth and fifth. A test that types a second, shorter
        // project needs Restart() first.
        for (int i = 0; i < table.table->Count; ++i) {
            model.setData(model.index(i, 1), QString::fromStdString((*table.rows)[i].Col1),
                          Qt::EditRole);
            model.setData(model.index(i, 2), QString::fromStdString((*table.rows)[i].Col2),
                          Qt::EditRole);
        }
    }
    auto* piers = Window().findChild<TPierPage*>("PierSheet");
    piers->SetPiers(inputs.Piers);
    piers->BothDirections()->setChecked(inputs.ScourBothDirections);
}

QString WindowTest::Path(const QString& name) const {
    return dir_.filePath(name);
}

void WindowTest::WriteText(const QString& name, const std::string& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string WindowTest::ReadText(const QString& name) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened reads the same as an empty one.
        return {};
    }
    return file.readAll().toStdString();
}

QStringList WindowTest::OutputLines() {
    return Output()->Text().split('\n');
}

void WindowTest::TypeIntoCell(TDataGrid* grid, int row, int column, const QString& text) {
    grid->setCurrentIndex(grid->Model().index(row, column));
    grid->edit(grid->currentIndex());
    QLineEdit* editor = nullptr;  // the open one: closed editors linger until deleted
    for (QLineEdit* line : grid->viewport()->findChildren<QLineEdit*>()) {
        // isHidden() is the editor's own state, so the search works even if the window was never
        // shown.
        if (!line->isHidden()) {
            editor = line;
        }
    }
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // Return commits the edit; until then the text is only in the editor.
    QTest::keyClick(editor, Qt::Key_Return);
}

QString VisibleText(const QString& text) {
    QString visible;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The mark is dropped and the character after it kept: "Save && &quit" becomes "Save &
        // quit". A lone & at the very end has nothing after it and stays.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;  // "&&" is a shown "&"
        }
        visible += text[i];
    }
    return visible;
}

QStringList MenuTexts(const QWidget* menu) {
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        texts.append(item->isSeparator() ? "-" : VisibleText(item->text()));
    }
    return texts;
}

}  // namespace brenvale
