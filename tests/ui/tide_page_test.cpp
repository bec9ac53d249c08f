#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "project/project_file.h"
#include "ui/station_form.h"
#include "ui/table_preview.h"
#include "ui/tide_page.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

class TidePageTest : public WindowTest {
  protected:
    TTidePage& Page() { return *Window().findChild<TTidePage*>("TideSheet"); }
    template <typename T>
    T* Child(const char* name) {
        return Page().findChild<T*>(name);
    }
};

// The station picker finds by name and by distance; the page takes the chosen id, and the
// project saved from the window keeps the tide inputs after its tables.
TEST_F(TidePageTest, StationPickerAndSaveKeepTheTideInputs) {
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/mill-inlet-metric.brv");
    dialogs_.ModalScripts.push_back([](QDialog& dialog) {
        auto& form = dynamic_cast<TStationForm&>(dialog);
        form.findChild<QLineEdit*>("StationLatEd")->setText("48.55");
        form.findChild<QLineEdit*>("StationLonEd")->setText("-123.0");
        form.Nearest();
        EXPECT_EQ(form.SelectedId(), "9449880");
        form.findChild<QLineEdit*>("StationSearchEd")->setText("monterey, monterey harbor");
        form.Search();
        EXPECT_EQ(form.findChild<QListWidget*>("StationList")->count(), 1);
        dialog.accept();
    });
    Page().FindStationClick();
    EXPECT_TRUE(Child<QCheckBox>("TideStationCb")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("TideStationEd")->text(), "9413450");
    Child<QLineEdit>("TideTime0Ed")->setText("2016-07-13T00:00-07:00");
    Child<QComboBox>("SeaLevelCb")->setCurrentIndex(1);
    Child<QLineEdit>("SeaLevelEd")->setText("0.3");
    // The preview draws the level the run would use, over the run.
    std::string note;
    const auto levels = Page().PreviewLevels(note);
    EXPECT_EQ(note, "");
    ASSERT_EQ(levels.size(), 401u);
    EXPECT_DOUBLE_EQ(levels.back().first, 30);

    dialogs_.SaveNames.push_back(Path("tide.brv"));
    Action("Saveas1")->trigger();
    Project saved;
    NewProject(saved);
    ReadProjectFile(Path("tide.brv").toStdString(), saved);
    EXPECT_EQ(saved.Inputs.Tide.Station, "9413450");
    EXPECT_EQ(saved.Inputs.Tide.StationStart, "2016-07-13T00:00-07:00");
    EXPECT_EQ(saved.Inputs.Tide.SeaLevel, "typed");
    EXPECT_EQ(saved.Inputs.Tide.SeaLevelValue, "0.3");
    // Opened again, the page shows them.
    Window().OpenProjectCommand(Path("tide.brv"));
    EXPECT_EQ(Page().Inputs().Station, "9413450");
    EXPECT_EQ(Page().Inputs().SeaLevelValue, "0.3");
}

// A CO-OPS file imported into the table; the preview notes a table that does not cover the run.
TEST_F(TidePageTest, ImportFillsTheTableAndThePreviewNotesItsGaps) {
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/mill-inlet-metric.brv");
    dialogs_.OpenNames.push_back(QString(BRENVALE_SOURCE_DIR) +
                                 "/tests/data/tide/coops-water-level-gmt.csv");
    dialogs_.ModalScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QComboBox*>("TideUnitsCb")->setCurrentIndex(2);  // m
        dialog.accept();
    });
    Page().ImportClick();
    ASSERT_FALSE(dialogs_.Messages.empty());
    EXPECT_EQ(dialogs_.Messages.back().Text,
              "4 rows read (CO-OPS data service); time 0 is 2023-08-29T00:00:00Z; 1 row without "
              "a level was skipped");
    EXPECT_TRUE(Child<QRadioButton>("TideTableRb")->isChecked());
    EXPECT_EQ(Child<QTableWidget>("TideGrid")->item(3, 1)->text(), "1.33");
    std::string note;
    EXPECT_TRUE(Page().PreviewLevels(note).empty());
    EXPECT_EQ(note,
              "Input Error: Tide table row 4: the table ends at 0.4 hr, before the run's ending "
              "time 30 hr");
}

// The page with a station's tide under the example's surge, and the levels plot of its run, as
// images in BRENVALE_SHOTS (run under Xvfb to look at them).
TEST_F(TidePageTest, DISABLED_SaveThePageAndThePlot) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().show();
    Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/mill-inlet-metric.brv");
    Child<QCheckBox>("TideStationCb")->setChecked(true);
    Child<QLineEdit>("TideStationEd")->setText("9449880");
    Child<QLineEdit>("TideTime0Ed")->setText("2026-07-15T00:00Z");
    Child<QLineEdit>("TideDatumOffsetEd")->setText("-1.5");
    Child<QComboBox>("SeaLevelCb")->setCurrentIndex(2);
    Child<QLineEdit>("SeaRateEd")->setText("0.0011");
    Child<QLineEdit>("SeaFromEd")->setText("2026");
    Child<QLineEdit>("SeaToEd")->setText("2100");
    Pages()->setCurrentWidget(&Page());
    Page().Preview().Redraw();
    QApplication::processEvents();
    Window().grab().save(folder + "/tide-page.png");
    Window().Run1ClickClick();
    dialogs_.ModalScripts.push_back(
        [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn1")->click(); });
    Action("ailwaterHeadwater1")->trigger();
    QApplication::processEvents();
    Window().grab().save(folder + "/tide-levels.png");
}

}  // namespace
}  // namespace brenvale
