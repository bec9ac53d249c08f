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
    EXPECT_EQ(MenuTexts(draw), QStringList({"Tidal Basin Rating Curve",
                                            "Bridge Opening Rating Curve", "Plot Results"}));
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
    EXPECT_EQ(pages->tabText(6), "Graphic");
    const char* buttons[][2] = {{"SpeedButton1", "Zoom In"}, {"SpeedButton2", "Zoom Out"},
                                {"BitBtn1", "Zoom Window"},  {"SpeedButton3", "Pan"},
                                {"SpeedButton4", "Fit All"}, {"SpeedButton5", "Plot"}};
    for (const auto& b : buttons) {
        ASSERT_NE(Button(b[0]), nullptr) << b[0];
        EXPECT_EQ(Button(b[0])->text(), b[1]);
    }
    EXPECT_TRUE(Button("SpeedButton5")->isEnabled());
    EXPECT_FALSE(Action("ExportPlot1")->isEnabled());
}

TEST_F(WindowPlotTest, RatingCurveReadsOutTrueElevations) {
    TypeProject(test::ExampleProject("oyster-creek"));
    dialogs_.ModalScripts.push_back(EnterScales("100000", "1"));
    Action("idalBasinRatingCurve1")->trigger();
    ASSERT_TRUE(dialogs_.ErrorTexts().empty()) << dialogs_.ErrorTexts()[0].toStdString();
    EXPECT_EQ(CurrentTab(), "Graphic");
    EXPECT_GT(Count(okLine), 5);
    EXPECT_DOUBLE_EQ(Panel().View().VerticalFactor, 100000);
    const TViewState& view = Panel().View();
    Panel().MouseMoveTo(WorldToScreenX(view, 0), WorldToScreenY(view, 200000));
    const QString status = Window().statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith("Basin Surface Area: ")) << status.toStdString();
    // True elevations: 2 within a pixel.
    const double elevation = status.section("  Elevation: ", 1).toDouble();
    EXPECT_NEAR(elevation, 2, view.Scale / view.VerticalFactor + 0.005) << status.toStdString();
    EXPECT_TRUE(Action("ExportPlot1")->isEnabled());
}

TEST_F(WindowPlotTest, ResultPlotsNeedAReportAndExportEveryFormat) {
    TypeProject(test::ExampleProject("oyster-creek"));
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
    EXPECT_EQ(Count(okPolyline), 2);
    EXPECT_EQ(dialogs_.ErrorTexts().size(), 2u);

    for (const char* name : {"plot.png", "plot.svg", "plot.pdf", "plot.dxf"}) {
        dialogs_.SaveNames.push_back(Path(name));
        Action("ExportPlot1")->trigger();
        EXPECT_GT(ReadText(name).size(), 1000u) << name;
        // The status bar says what was written where.
        EXPECT_EQ(Window().statusBar()->currentMessage(), "Plot written to " + Path(name));
    }
    EXPECT_EQ(ReadText("plot.png").substr(1, 3), "PNG");
    EXPECT_EQ(ReadText("plot.pdf").substr(0, 5), "%PDF-");
    dialogs_.SaveNames.push_back(Path("plot.txt"));
    Action("ExportPlot1")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts().back(),
              "Unknown plot file type: " + Path("plot.txt") + " (use .png, .svg, .pdf or .dxf)");

    // A cancelled dialog keeps the plot; New clears it.
    dialogs_.ModalScripts.push_back(
        [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn2")->click(); });
    Action("Hydrograph1")->trigger();
    EXPECT_EQ(Count(okPolyline), 2);
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};  // the changed project is not saved
    Action("New1")->trigger();
    EXPECT_TRUE(Panel().Drawing().Count() <= 2);
    EXPECT_FALSE(Action("ExportPlot1")->isEnabled());
}

}  // namespace
}  // namespace brenvale
