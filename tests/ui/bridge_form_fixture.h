#pragma once

#include <QString>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace brenvale {

class TBridgeForm;
class TDataGrid;

// The main window with its bridge/roadway window, in a per-test folder.
class BridgeFormTest : public WindowTest {
  protected:
    // The bridge/roadway window, shown from the Tools menu on first use.
    TBridgeForm& Form();
    TDataGrid* FormGrid(const char* name);
    QAction* FormAction(const char* name);

    // Opens a .brf file through File > Open.
    void OpenBrf(const QString& fileName);
    // A copy of the example bridge/roadway file in the test folder; its full name.
    QString CopyExampleBrf(const QString& name);

    // The rows of a grid down to its first empty row, cells as texts.
    static std::vector<std::vector<std::string>> FilledRows(const TDataGrid& grid);
    // Types rows into a grid from its first row.
    static void TypeRows(TDataGrid& grid, const std::vector<std::vector<std::string>>& rows);

    TBridgeForm* form_ = nullptr;
};

}  // namespace brenvale
