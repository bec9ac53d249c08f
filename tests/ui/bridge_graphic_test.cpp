/*
 * Tests the plot of the stream crossing: the scale dialog, the drawing that comes from it, the
 * view commands of the panel and the DXF export. The dialog is modal, so a script is queued in
 * ModalScripts before the action is triggered; it fills in the fields and presses a button while
 * trigger() is still running. The horizontal scale divided by the vertical one becomes the view's
 * vertical factor, and the drawing holds elevations already multiplied by it. The tests then read
 * the panel's view and drawing directly.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include "bridge_form_fixture.h"
#include "common/number_format.h"
#include "common/safe_file.h"
#include "graphics/qt/gpanel.h"
#include "graphics/view_state.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"

namespace brenvale {
namespace {

// Answers the scale dialog with two scales (after noting what it proposed).
std::function<void(QDialog&)> EnterScales(const QString& horizontal, const QString& vertical,
                                          QStringList* proposed = nullptr) {
    // Captures by copy, because the script runs later, when the strings passed in may be gone.
    // Only the pointer is copied for proposed, so the list it points to must live until the dialog
    // has run.
    return [=](QDialog& dialog) {
        auto* h = dialog.findChild<QLineEdit*>("HScaleEd");
        auto* v = dialog.findChild<QLineEdit*>("VScaleEd");
        // Has to come before the fields are overwritten, or the proposed scales would be lost.
        if (proposed) {
            *proposed = {dialog.windowTitle(), h->text(), v->text()};
        }
        h->setText(horizontal);
        v->setText(vertical);
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    };
}

// Starts its tests with the example crossing loaded into a form of fixed size. The example is
// opened in place in the source tree and not as a copy, so a test that saved the bridge data here
// would write to the example itself.
class BridgeGraphicTest : public BridgeFormTest {
  protected:
    void SetUp() override {
        Form().resize(900, 650);
        OpenBrf(QString(BRENVALE_SOURCE_DIR) + "/examples/tidal-creek-bridge.brf");
    }
    TGPanel& Panel() { return Form().GPanel(); }
    int LineCount() {
        int lines = 0;
        for (const auto& object : Panel().Drawing().Objects()) {
            lines += object->Kind == okLine;
        }
        return lines;
    }
    QString CurrentPage() {
        auto* pages = Form().findChild<QTabWidget*>("PageControl1");
        return pages->tabText(pages->currentIndex());
    }
};

TEST_F(BridgeGraphicTest, GraphicViewDrawsTheCrossingExaggerated) {
    QStringList proposed;
    dialogs_.ModalScripts.push_back(EnterScales("10", "2", &proposed));
    FormAction("GraphicView1")->trigger();
    ASSERT_TRUE(dialogs_.ErrorTexts().empty()) << dialogs_.ErrorTexts()[0].toStdString();
    ASSERT_EQ(proposed.size(), 3);
    EXPECT_EQ(proposed[0], "Plotting Scale");
    // 200 units over the view's width, 13.5 over its height, in inches of 13/15 of the dpi.
    const double inch = Form().logicalDpiX() * 13.0 / 15.0;
    // With 96 dpi an inch is 96 * 13 / 15 = 83.2 pixels, so a panel 832 pixels wide spans 10
    // inches and the proposal would be 200 / 10 = 20 units per inch.
    EXPECT_EQ(proposed[1].toStdString(),
              FormatNumberTrimmed(10, 4, 200 / (Panel().width() / inch)));
    // 13.5 is the height of the stream section, from 9.5 down to -4.
    EXPECT_EQ(proposed[2].toStdString(),
              FormatNumberTrimmed(10, 4, 13.5 / (Panel().height() / inch)));

    EXPECT_EQ(CurrentPage(), "Graphic");
    // Nine section points give 8 segments; four deck rows give 3 for the high chord and 3 for the
    // low chord.
    EXPECT_EQ(LineCount(), 8 + 3 + 3);
    // The entered scales 10 and 2 give 10 / 2 = 5.
    EXPECT_DOUBLE_EQ(Panel().View().VerticalFactor, 5);
    EXPECT_DOUBLE_EQ(Panel().Drawing().MinY, -20);  // the invert, -4, five times
    EXPECT_EQ(Panel().View().LastCommand, vcFitAll);

    // The status bar shows true elevations under the mouse.
    const TViewState& view = Panel().View();
    // The mouse goes to height -20 in the drawing, and the status bar has to divide by the factor
    // 5 to show -4.
    Panel().MouseMoveTo(WorldToScreenX(view, 100), WorldToScreenY(view, -20));
    const QString status = Form().statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith("Station: 100.")) << status.toStdString();
    EXPECT_TRUE(status.contains("  Elevation: -4.0")) << status.toStdString();
}

// The scale dialog belongs to the window that asked for it: it opens over it, and that window
// stays in front after it.
TEST_F(BridgeGraphicTest, TheScaleDialogBelongsToTheBridgeWindow) {
    TypeProject(test::ExampleProject("oyster-creek"));
    QWidget* parent = nullptr;
    dialogs_.ModalScripts.push_back([&](QDialog& dialog) {
        parent = dialog.parentWidget();
        // EnterScales returns a function, which is called at once on the dialog at hand.
        EnterScales("10", "2")(dialog);
    });
    FormAction("GraphicView1")->trigger();
    EXPECT_EQ(parent, &Form());
    dialogs_.ModalScripts.push_back([&](QDialog& dialog) {
        parent = dialog.parentWidget();
        dialog.findChild<QPushButton*>("BitBtn2")->click();
    });
    // This action belongs to the main window's menu, so the same kind of dialog must now have the
    // main window as its parent.
    Action("idalBasinRatingCurve1")->trigger();
    EXPECT_EQ(parent, &Window());
}

TEST_F(BridgeGraphicTest, ScaleDialogRefusesBadScalesAndCancelKeepsTheDrawing) {
    dialogs_.ModalScripts.push_back(EnterScales("10", "2"));
    FormAction("GraphicView1")->trigger();
    // The address serves as identity: a plot that put a new drawing in place would no longer match
    // it.
    const TDrawing* before = &Panel().Drawing();
    bool stayedOpen = false;
    dialogs_.ModalScripts.push_back([&](QDialog& dialog) {
        // "abc" is not a number, and "0" is one but cannot serve as a scale. Both must bring a
        // message and leave the dialog open.
        for (const char* bad : {"abc", "0"}) {
            dialog.findChild<QLineEdit*>("VScaleEd")->setText(bad);
            dialog.findChild<QPushButton*>("BitBtn1")->click();
        }
        // A QDialog's result stays Rejected until it is accepted, so this shows that neither press
        // of the button went through. The "0" shows that the refused text was left in its field.
        stayedOpen = dialog.result() == QDialog::Rejected &&
                     dialog.findChild<QLineEdit*>("VScaleEd")->text() == "0";
        dialog.findChild<QPushButton*>("BitBtn2")->click();
    });
    FormAction("GraphicView1")->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs_.ErrorTexts(), std::vector<QString>({"Input error", "Input error"}));
    EXPECT_EQ(&Panel().Drawing(), before);
    EXPECT_DOUBLE_EQ(Panel().View().VerticalFactor, 5);
}

TEST_F(BridgeGraphicTest, ShortTablesAreRefusedBeforeTheDialog) {
    // The blank second row leaves the deck with a single row, one too few for a line.
    TypeRows(*FormGrid("StringGrid2"), {{"40", "10.5", "7.5"}, {"", "", ""}});
    FormAction("GraphicView1")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>({"The stream section and the bridge deck need at least "
                                    "2 rows each"}));
    EXPECT_TRUE(dialogs_.ModalScripts.empty());
    EXPECT_EQ(LineCount(), 0);
}

TEST_F(BridgeGraphicTest, ToolBarAndViewKeysChangeTheView) {
    dialogs_.ModalScripts.push_back(EnterScales("10", "2"));
    FormAction("GraphicView1")->trigger();
    const double fitted = Panel().View().Scale;
    const auto click = [this](const char* name) {
        Form().findChild<QAbstractButton*>(name)->click();
    };
    click("SpeedButton1");
    EXPECT_DOUBLE_EQ(Panel().View().Scale, fitted / 2);
    click("SpeedButton2");
    click("SpeedButton2");
    // Half the fitted scale, doubled twice, is twice the fitted scale.
    EXPECT_DOUBLE_EQ(Panel().View().Scale, fitted * 2);
    // A right click repeats the last command.
    Panel().RightButtonDown();
    // The last command was a doubling, so the right click takes the scale from two to four times
    // the fitted one.
    EXPECT_DOUBLE_EQ(Panel().View().Scale, fitted * 4);
    click("SpeedButton5");
    EXPECT_DOUBLE_EQ(Panel().View().Scale, fitted);

    click("SpeedButton4");
    const double x = ScreenToWorldX(Panel().View(), 100);
    Panel().LeftButtonDown(100, 100);
    Panel().LeftButtonDown(150, 100);
    // The two clicks drag the picture by 50 pixels: the station that was under pixel 100 is now
    // under pixel 150.
    EXPECT_DOUBLE_EQ(ScreenToWorldX(Panel().View(), 150), x);

    click("SpeedButton3");
    Panel().LeftButtonDown(10, 10);
    Panel().RightButtonDown();  // cancels the zoom window
    EXPECT_FALSE(Panel().View().ZoomWindowMode);

    QTest::keyClick(&Panel(), Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(Panel().View().Scale, fitted / 2);
    QTest::keyClick(&Panel(), Qt::Key_Home);
    EXPECT_DOUBLE_EQ(Panel().View().Scale, fitted);
    const QPoint at(40, 60);
    const double wx = ScreenToWorldX(Panel().View(), at.x());
    QWheelEvent wheel(at, Panel().mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so the view can be checked right after it.
    // The angle of 120 is one notch of an ordinary wheel.
    QApplication::sendEvent(&Panel(), &wheel);
    EXPECT_LT(Panel().View().Scale, fitted);
    // Zooming by wheel keeps the station under the pointer in place; the small tolerance allows
    // for rounding.
    EXPECT_NEAR(ScreenToWorldX(Panel().View(), at.x()), wx, 1e-9);
}

TEST_F(BridgeGraphicTest, SaveToDxfWritesWhatTheCommandLineWrites) {
    // These scales give a vertical factor of 50 / 5 = 10. They must agree with the ones the
    // reference file was drawn with, as the whole text is compared.
    dialogs_.ModalScripts.push_back(EnterScales("50", "5"));
    FormAction("GraphicView1")->trigger();
    dialogs_.SaveNames.push_back(Path("crossing"));
    Form().findChild<QAbstractButton*>("SpeedButton6")->click();
    EXPECT_EQ(dialogs_.LastFilter, "dxf files(*.dxf)");
    EXPECT_EQ(ReadText("crossing.dxf"), ReadWholeFile(std::string(BRENVALE_SOURCE_DIR) +
                                                      "/tests/data/dxf/tidal-creek-crossing.dxf"));
    EXPECT_EQ(Form().statusBar()->currentMessage(),
              "Drawing written as DXF to " + Path("crossing.dxf"));

    dialogs_.SaveNames.push_back(Path("missing-folder/crossing.dxf"));
    Form().findChild<QAbstractButton*>("SpeedButton6")->click();
    // A count of one also shows that the first export reported no error.
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_TRUE(dialogs_.ErrorTexts()[0].contains("missing-folder/crossing.dxf"));
}

}  // namespace
}  // namespace brenvale
