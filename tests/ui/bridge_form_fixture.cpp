/*
 * Drives the bridge/roadway window through its own actions and finds its widgets by object name.
 * Form opens the window on first use and keeps the pointer, and the other lookups go through it,
 * so a test may begin with whichever helper it needs. Answers to dialogs are queued in dialogs_
 * before the action that asks for them is triggered.
 */
#include "bridge_form_fixture.h"

#include <QAction>
#include <QFile>

#include "ui/bridge_form.h"
#include "ui/data_grid.h"

namespace brenvale {

TBridgeForm& BridgeFormTest::Form() {
    if (form_ == nullptr) {
        Action("ImportBridgeDatafromHECRAS1")->trigger();
        form_ = Window().findChild<TBridgeForm*>("BridgeForm");
        EXPECT_NE(form_, nullptr);
    }
    return *form_;
}

TDataGrid* BridgeFormTest::FormGrid(const char* name) {
    auto* grid = Form().findChild<TDataGrid*>(name);
    EXPECT_NE(grid, nullptr) << name;
    return grid;
}

QAction* BridgeFormTest::FormAction(const char* name) {
    auto* action = Form().findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
}

void BridgeFormTest::OpenBrf(const QString& fileName) {
    dialogs_.OpenNames.push_back(fileName);
    FormAction("Open1")->trigger();
}

QString BridgeFormTest::CopyExampleBrf(const QString& name) {
    QFile::copy(QString(BRENVALE_SOURCE_DIR) + "/examples/tidal-creek-bridge.brf", Path(name));
    // QFile::copy carries over the permissions of the source, so a read-only example would give a
    // copy that cannot be saved over.
    QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner);
    return Path(name);
}

std::vector<std::vector<std::string>> BridgeFormTest::FilledRows(const TDataGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (const std::vector<std::string>& row : grid.Cells()) {
        bool empty = true;
        for (const std::string& cell : row) {
            empty = empty && cell.empty();
        }
        if (empty) {
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

void BridgeFormTest::TypeRows(TDataGrid& grid, const std::vector<std::vector<std::string>>& rows) {
    TGridModel& model = grid.Model();
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = 0; j < rows[i].size(); ++j) {
            // Cells start at model column 1, so index j of a row goes to column j + 1.
            model.setData(model.index(static_cast<int>(i), static_cast<int>(j) + 1),
                          QString::fromStdString(rows[i][j]), Qt::EditRole);
        }
    }
}

}  // namespace brenvale
