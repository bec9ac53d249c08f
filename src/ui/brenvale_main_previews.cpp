// The live plots beside the main window's tables and the View menu that shows or hides them.

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "ui/brenvale_main.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"
#include "ui/summary_strip.h"
#include "ui/table_preview.h"

namespace brenvale {

void TBrenvaleMain::AddPreview(TDataGrid* grid, PreviewTable table, QBoxLayout* row) {
    auto* preview = new TTablePreview(grid->objectName() + "Preview", [grid, table](int w, int h) {
        return DrawTablePreview(table, grid->Rows(), w, h);
    });
    ConnectPreview(grid, preview, statusBar());
    row->addWidget(preview, 1);
    previews_.push_back({grid, preview, row});
}

void TBrenvaleMain::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu("V&iew");
    view->setObjectName("View1");
    previewsAction_ =
        AddViewChoice(view, "TablePreviews1", "Table &Previews", place_.SettingsFile,
                      "TablePreviews", [this](bool shown) { ShowPreviews(previews_, shown); });
    summaryAction_ =
        AddViewChoice(view, "ResultsSummary1", "Results &Summary", place_.SettingsFile,
                      "SummaryStrip", [this](bool shown) { summaryStrip_->SetWanted(shown); });
}

void TBrenvaleMain::LoadViewSettings() {
    ShowPreviews(previews_, previewsAction_->isChecked());
    summaryStrip_->SetWanted(summaryAction_->isChecked());
}

}  // namespace brenvale
