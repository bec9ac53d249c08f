/*
 * Drives the main window's plotting through its menu actions, dialogs and toolbar, then checks the
 * drawing, the status bar and the exported files. A test queues its answers in dialogs_ before it
 * triggers the action that asks for them, because the dialog has come and gone by the time the
 * trigger returns. Within one test the window keeps its project, report and drawing, so later
 * steps build on earlier ones: a routing run has to come before the result plots, and counts refer
 * to the latest plot.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <cmath>

#include "common/safe_file.h"
#include "graphics/plots.h"
#include "graphics/qt/gpanel.h"
#include "graphics/view_state.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

// The script runs later, inside the action that opens the dialog, so it captures both texts by
// value. The scales go in before the click on BitBtn1, which accepts them.
std::function<void(QDialog&)> EnterScales(const QString& horizontal, const QString& vertical) {
    return [=](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("HScaleEd")->setText(horizontal);
        dialog.findChild<QLineEdit*>("VScaleEd")->setText(vertical);
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    };
}

class WindowPlotTest : public WindowTest {
  protected:
    TGPanel& Panel() { return Window().GPanel(); }
    QString CurrentTab() {
        auto* pages = Window().findChild<QTabWidget*>("PageControl1");
        return pages->tabText(pages->currentIndex());
    }
    // Counts the objects of one kind in the panel's present drawing. The comparison adds 1 for a
    // match and 0 otherwise.
    int Count(int kind) {
        int count = 0;
        for (const auto& object : Panel().Drawing().Objects()) {
            count += object->Kind == kind;
        }
        return count;
    }
};

TEST_F(WindowPlotTest, DrawMenuGraphicTabAndToolBar) {
    auto* draw = Window().findChild<QMenu*>("Draw1");
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(VisibleText(draw->title()), "Draw");
    // The whole list is compared, so a moved, renamed or additional entry fails too.
    EXPECT_EQ(MenuTexts(draw),
              QStringList({"Tidal Basin Rating Curve", "Bridge Opening Rating Curve",
                           "Plot Results", "Scour at the Piers"}));
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
    EXPECT_EQ(pages->tabText(6), "Graphic");
    const char* buttons[][2] = {{"SpeedButton1", "Zoom In"}, {"SpeedButton2", "Zoom Out"},
                                {"BitBtn1", "Zoom Window"},  {"SpeedButton3", "Pan"},
                                {"SpeedButton4", "Fit All"}, {"SpeedButton5", "Plot"}};
    for (const auto& b : buttons) {
        // Stops the test before a missing button is dereferenced on the next line; the streamed
        // name tells which one it was.
        ASSERT_NE(Button(b[0]), nullptr) << b[0];
        EXPECT_EQ(Button(b[0])->text(), b[1]);
    }
    // With nothing drawn yet, the plot button is already enabled while the export action is not.
    // Drawing a curve enables the export, as the next test checks.
    EXPECT_TRUE(Button("SpeedButton5")->isEnabled());
    EXPECT_FALSE(Action("ExportPlot1")->isEnabled());
}

TEST_F(WindowPlotTest, RatingCurveReadsOutTrueElevations) {
    TypeProject(test::ExampleProject("oyster-creek"));
    dialogs_.ModalScripts.push_back(EnterScales("100000", "1"));
    Action("idalBasinRatingCurve1")->trigger();
    // The message is built only when the assertion fails, that is when the list has an entry, so
    // index 0 is valid there.
    ASSERT_TRUE(dialogs_.ErrorTexts().empty()) << dialogs_.ErrorTexts()[0].toStdString();
    EXPECT_EQ(CurrentTab(), "Graphic");
    EXPECT_GT(Count(okLine), 5);
    // Horizontal 100000 over vertical 1 gives the factor 100000 by which elevations are stretched
    // in the drawing.
    EXPECT_DOUBLE_EQ(Panel().View().VerticalFactor, 100000);
    const TViewState& view = Panel().View();
    // The drawing holds elevations times the vertical factor: 200000 / 100000 is elevation 2,
    // which the read-out has to recover.
    Panel().MouseMoveTo(WorldToScreenX(view, 0), WorldToScreenY(view, 200000));
    const QString status = Window().statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith("Basin Surface Area: ")) << status.toStdString();
    // True elevations: 2 within a pixel.
    const double elevation = status.section("  Elevation: ", 1).toDouble();
    // Scale over VerticalFactor is one pixel expressed in elevation; 0.005 adds the rounding to
    // two decimals. Without the label, section() would give an empty text and the elevation would
    // be 0.
    EXPECT_NEAR(elevation, 2, view.Scale / view.VerticalFactor + 0.005) << status.toStdString();
    EXPECT_TRUE(Action("ExportPlot1")->isEnabled());
}

TEST_F(WindowPlotTest, ResultPlotsNeedAReportAndExportEveryFormat) {
    TypeProject(test::ExampleProject("oyster-creek"));
    // No run has been made and no script is queued, so both actions have to report the missing
    // data instead of asking for scales.
    Action("Hydrograph1")->trigger();
    Action("ailwaterHeadwater1")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>({"Can not find the hydrograph data",
                                    "Can not find the Headwater/tailwater data"}));
    EXPECT_TRUE(Panel().Drawing().Empty());

    TriggerAndFinish("Run1Click");
    dialogs_.ModalScripts.push_back(EnterScales("10", "1000"));
    Action("Hydrograph1")->trigger();
    EXPECT_EQ(Count(okPolyline), 3);
    EXPECT_EQ(CurrentTab(), "Graphic");
    dialogs_.ModalScripts.push_back(EnterScales("10", "1"));
    Action("ailwaterHeadwater1")->trigger();
    // The second plot replaces the first: 2 polylines, not 3 + 2 = 5.
    EXPECT_EQ(Count(okPolyline), 2);
    // Still the two errors from before the run; neither the run nor the plots added one.
    EXPECT_EQ(dialogs_.ErrorTexts().size(), 2u);

    for (const char* name : {"plot.png", "plot.svg", "plot.pdf", "plot.dxf"}) {
        dialogs_.SaveNames.push_back(Path(name));
        Action("ExportPlot1")->trigger();
        // The size limit catches files that were created but hold little more than a header.
        EXPECT_GT(ReadText(name).size(), 1000u) << name;
        // The status bar says what was written where.
        EXPECT_EQ(Window().statusBar()->currentMessage(), "Plot written to " + Path(name));
    }
    // A PNG file starts with a byte that is not a letter, so the letters are at positions 1 to 3.
    EXPECT_EQ(ReadText("plot.png").substr(1, 3), "PNG");
    EXPECT_EQ(ReadText("plot.pdf").substr(0, 5), "%PDF-");
    // The file name's extension picks the format, so an unknown one ends in an error that lists
    // the accepted ones.
    dialogs_.SaveNames.push_back(Path("plot.txt"));
    Action("ExportPlot1")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts().back(),
              "Unknown plot file type: " + Path("plot.txt") + " (use .png, .svg, .pdf or .dxf)");

    // A cancelled dialog keeps the plot; New clears it.
    dialogs_.ModalScripts.push_back(
        [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn2")->click(); });
    Action("Hydrograph1")->trigger();
    // The 2 polylines are those of the headwater/tailwater plot; a hydrograph drawn in spite of
    // the cancel would give 3.
    EXPECT_EQ(Count(okPolyline), 2);
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};  // the changed project is not saved
    Action("New1")->trigger();
    EXPECT_TRUE(Panel().Drawing().Count() <= 2);
    EXPECT_FALSE(Action("ExportPlot1")->isEnabled());
}

// Over a row of a result plot's curve the read-out gives that row's time and value with the
// curve's name and marks the row; away from the curves it reads the plain coordinates. The
// rows are the report's, near low water, where the two curves lie apart. The window has the
// size of a small screen; undistorted, the plot fits the view's width, where the rows of the
// 48-hour run lie two pixels apart.
TEST_F(WindowPlotTest, ReadOutSnapsToTheRowUnderTheMouse) {
    Window().resize(1024, 700);
    ShowActive();
    TypeProject(test::ExampleProject("oyster-creek"));
    TriggerAndFinish("Run1Click");
    dialogs_.ModalScripts.push_back(EnterScales("10", "10"));
    Action("ailwaterHeadwater1")->trigger();
    ASSERT_TRUE(dialogs_.ErrorTexts().empty());
    std::vector<std::string> report;
    for (const QString& line : OutputLines()) {
        report.push_back(line.toStdString());
    }
    // The expected rows are parsed from the same output lines the window shows, so no values are
    // fixed in the test. The cases below refer to this series without copying it.
    const WaterLevelSeries series = ReadWaterLevelSeries(report);
    const TViewState& view = Panel().View();
    // Builds the expected read-out, with two decimals for both numbers. A row at 12.5 with level
    // 1.234 reads "Time: 12.50  Water EL: 1.23" after the curve's name.
    const auto rowText = [](const char* curve, const TVertix& row) {
        return QString("%1  Time: %2  Water EL: %3")
            .arg(curve)
            .arg(row.X, 0, 'f', 2)
            .arg(row.Y, 0, 'f', 2);
    };
    const struct {
        const char* curve;
        const TVertList& rows;
        int row;
    } cases[] = {{"TAILWATER EL", series.Tailwater, 60},
                 {"HEADWATER EL", series.Headwater, 62},
                 {"TAILWATER EL", series.Tailwater, 300},
                 {"HEADWATER EL", series.Headwater, 301}};
    for (const auto& c : cases) {
        const TVertix& row = c.rows.GetVertex(c.row);
        // Mouse and marker work in the drawing's stretched coordinates, while the expected text
        // carries the row's true level.
        const double y = row.Y * view.VerticalFactor;
        Panel().MouseMoveTo(WorldToScreenX(view, row.X), WorldToScreenY(view, y));
        EXPECT_EQ(Window().statusBar()->currentMessage(), rowText(c.curve, row)) << c.row;
        // Guards the two dereferences of the optional below.
        ASSERT_TRUE(Panel().Marker().has_value());
        EXPECT_DOUBLE_EQ(Panel().Marker()->X, row.X);
        EXPECT_DOUBLE_EQ(Panel().Marker()->Y, y);
    }
    // Far above both curves: the coordinates, no marker.
    Panel().MouseMoveTo(WorldToScreenX(view, 24), WorldToScreenY(view, 8.5));
    // A snapped read-out would start with the curve's name, so this prefix shows that the plain
    // coordinates are given. The marker left by the last case has to go as well.
    EXPECT_TRUE(Window().statusBar()->currentMessage().startsWith("Time: "));
    EXPECT_FALSE(Panel().Marker().has_value());
    // A rating curve has no rows to snap to.
    dialogs_.ModalScripts.push_back(EnterScales("100000", "1"));
    Action("idalBasinRatingCurve1")->trigger();
    // At the factor 100000 this is elevation -6.
    Panel().MouseMoveTo(WorldToScreenX(view, 0), WorldToScreenY(view, -600000));
    EXPECT_TRUE(Window().statusBar()->currentMessage().startsWith("Basin Surface Area: "));
    EXPECT_FALSE(Panel().Marker().has_value());
}

}  // namespace
}  // namespace brenvale
