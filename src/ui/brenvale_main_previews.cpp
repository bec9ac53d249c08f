// The main window's View menu: the live plots beside the tables and the summary strip.

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "ui/brenvale_main.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"
#include "ui/output_page.h"
#include "ui/summary_strip.h"
#include "ui/table_preview.h"

namespace brenvale {

// Builds the View menu from two choices, each kept under its own key in the settings file. One
// hands the previews_ list to ShowPreviews, the other tells the output page's summary strip
// whether it is wanted. Both handlers read the window's members when called, so outputPage_ must
// exist by then.
void TBrenvaleMain::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu("V&iew");
    view->setObjectName("View1");
    previewsAction_ =
        AddViewChoice(view, "TablePreviews1", "Table &Previews", place_.SettingsFile,
                      "TablePreviews", [this](bool shown) { ShowPreviews(previews_, shown); });
    summaryAction_ = AddViewChoice(view, "ResultsSummary1", "Results &Summary", place_.SettingsFile,
                                   "SummaryStrip",
                                   [this](bool shown) { outputPage_->Strip()->SetWanted(shown); });
}

}  // namespace brenvale
