#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include "project/collect_inputs.h"
#include "support/sample_inputs.h"
#include "ui/area_form.h"
#include "ui/data_grid.h"
#include "ui/orifice_form.h"
#include "ui/pier_scour_form.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

// The calculators over the sample project typed into the main window: bridge table (-4, 0),
// (0, 120), (4, 300), (6, 380); basin table (-4, 0), (0, 200000), (4, 600000), (10, 1500000).
class CalculatorFormTest : public WindowTest {
  protected:
    void SetUp() override {
        Project project;
        project.Inputs = test::SampleInputs();
        CollectInputs(project.Inputs, project.Data);
        TypeProject(project);
        TypeInto("CdEd", "");
        TypeInto("CwEd", "");
    }

    template <typename Form>
    QLineEdit* FormField(const char* name) {
        auto* edit = Window().findChild<Form*>()->template findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    template <typename Form>
    void Click(const char* button) {
        Window().findChild<Form*>()->template findChild<QAbstractButton*>(button)->click();
    }
    QLineEdit* AreaField(const char* name) { return FormField<TAreaForm>(name); }
    QLineEdit* OrificeField(const char* name) { return FormField<TOrificeForm>(name); }

    // Opens the area calculator, types the two fields and computes; the field texts after it.
    std::pair<QString, QString> Area(const char* menuItem, const QString& elevation,
                                     const QString& area) {
        Action(menuItem)->trigger();
        AreaField("ELEd")->setText(elevation);
        AreaField("AreaEd")->setText(area);
        Click<TAreaForm>("Button1");
        return {AreaField("ELEd")->text(), AreaField("AreaEd")->text()};
    }
    std::pair<QString, QString> Orifice(const QString& tailwater, const QString& headwater) {
        Action("BridgeOrificeFlow1")->trigger();
        OrificeField("TWEd")->setText(tailwater);
        OrificeField("HWEd")->setText(headwater);
        Click<TOrificeForm>("Button1");
        auto* label = Window().findChild<TOrificeForm*>()->findChild<QLabel*>("FlowTypeLabel");
        return {OrificeField("QOEd")->text(), label->text()};
    }
    QString LastError() {
        const std::vector<QString> errors = dialogs_.ErrorTexts();
        return errors.empty() ? QString() : errors.back();
    }
};

TEST_F(CalculatorFormTest, AreaCalculatorModesAndOutcomes) {
    using Fields = std::pair<QString, QString>;
    // The bridge opening table: below the invert, interpolated, above the top.
    EXPECT_EQ(Area("BridgeOpeningArea1", "-5", ""), Fields("-5", "0.00"));
    EXPECT_EQ(Area("BridgeOpeningArea1", "2", ""), Fields("2", "210.00"));
    EXPECT_EQ(Area("BridgeOpeningArea1", "7", ""), Fields("7", "380.00"));
    auto* form = Window().findChild<TAreaForm*>();
    EXPECT_EQ(form->Mode(), AreaCalculatorMode::BridgeOpening);
    EXPECT_EQ(form->findChild<QLabel*>("AreaLabel")->text(), "Bridge Opening Area (sf/sm): ");
    // The basin table, both ways.
    EXPECT_EQ(Area("BasinSurfaceArea1", "", "1000000"), Fields("6.667", "1000000"));
    EXPECT_EQ(Area("BasinSurfaceArea1", "2", ""), Fields("2", "400000.00"));
    EXPECT_EQ(form->Mode(), AreaCalculatorMode::BasinSurface);
    EXPECT_EQ(form->findChild<QLabel*>("AreaLabel")->text(), "Basin Surface Area (sf/sm): ");
    EXPECT_EQ(form->windowTitle(), "Bridge Opening Area");
    EXPECT_EQ(Window().findChildren<TAreaForm*>().size(), 1);
    EXPECT_TRUE(dialogs_.Messages.empty());
    // Opening it blanks both fields; Clear does too.
    Action("BridgeOpeningArea1")->trigger();
    EXPECT_EQ(AreaField("ELEd")->text(), "");
    EXPECT_EQ(AreaField("AreaEd")->text(), "");
    AreaField("ELEd")->setText("1");
    AreaField("AreaEd")->setText("2");
    Click<TAreaForm>("Button3");
    EXPECT_EQ(AreaField("ELEd")->text(), "");
    EXPECT_EQ(AreaField("AreaEd")->text(), "");
}

TEST_F(CalculatorFormTest, AreaCalculatorMessagesLeaveTheFields) {
    const struct {
        const char* elevation;
        const char* area;
        const char* message;
    } cases[] = {
        {"2", "100", "Both data have value, clear the one that requires interpolation"},
        {"", "", "Input Error"},
        {"two", "", "Input Error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Area("BridgeOpeningArea1", c.elevation, c.area),
                  std::make_pair(QString(c.elevation), QString(c.area)));
        EXPECT_EQ(LastError(), c.message);
    }
    EXPECT_EQ(dialogs_.Messages.size(), 3u);
}

// Above the table's last row the last area is used, and the dialog says so; typing a new input
// after a result clears that result, so Compute needs no Clear first.
TEST_F(CalculatorFormTest, AreaCalculatorSaysWhenTheTableEndsAndTypingReplacesTheResult) {
    Action("BridgeOpeningArea1")->trigger();
    auto* note = Window().findChild<TAreaForm*>()->findChild<QLabel*>("NoteLabel");
    EXPECT_EQ(Area("BridgeOpeningArea1", "7", "").second.trimmed(), "380.00");
    EXPECT_TRUE(note->text().contains("the table's last area is used"))
        << note->text().toStdString();
    EXPECT_EQ(Area("BridgeOpeningArea1", "5", "").second.trimmed(), "340.00");
    EXPECT_EQ(note->text(), "");

    // The area just computed goes when an elevation is typed; Compute then gives its area.
    AreaField("ELEd")->selectAll();
    QTest::keyClicks(AreaField("ELEd"), "2");
    EXPECT_EQ(AreaField("AreaEd")->text(), "");
    dialogs_.Messages.clear();
    Click<TAreaForm>("Button1");
    EXPECT_TRUE(dialogs_.ErrorTexts().empty());
    EXPECT_FALSE(AreaField("AreaEd")->text().isEmpty());
}

TEST_F(CalculatorFormTest, EveryCalculatorCollectsTheWindowFirst) {
    // The defaults collection gives blank Cd and Cw fields appear in the window.
    Area("BridgeOpeningArea1", "2", "");
    EXPECT_EQ(Field("CdEd")->text(), "0.8");
    EXPECT_EQ(Field("CwEd")->text(), "2.6");
    // What the window holds now is what the calculators use.
    Grid("StringGrid2")->Model().SetCellText(1, 2, "200");
    EXPECT_EQ(Area("BridgeOpeningArea1", "0", "").second, "200.00");
    // A field of the project that does not convert stops every calculator.
    TypeInto("STimeEd", "");
    Area("BridgeOpeningArea1", "2", "");
    EXPECT_EQ(LastError(), "Input Error: Starting time");
    EXPECT_EQ(AreaField("AreaEd")->text(), "");
    Area("BasinSurfaceArea1", "", "100");
    EXPECT_EQ(LastError(), "Input Error: Starting time");
    Orifice("4.9", "5");
    EXPECT_EQ(LastError(), "Input Error: Starting time");
    EXPECT_EQ(OrificeField("QOEd")->text(), "");
    EXPECT_EQ(dialogs_.ErrorTexts().size(), 3u);
}

TEST_F(CalculatorFormTest, OrificeFlowIsSignedAndNamesItsFlowType) {
    auto* label = [this] {
        Action("BridgeOrificeFlow1")->trigger();
        return Window().findChild<TOrificeForm*>()->findChild<QLabel*>("FlowTypeLabel");
    }();
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(Window().findChild<TOrificeForm*>()->windowTitle(), "Bridge Orifice Flow");
    EXPECT_TRUE(OrificeField("QOEd")->isReadOnly());

    const auto orifice = Orifice("4.9", "5");
    EXPECT_EQ(orifice.second, "Outlet control - Orifice flow");
    // The project's table and the default Cd, headwater and tailwater in their places.
    ProjectInputs inputs = test::SampleInputs();
    ProjectData data;
    EXPECT_EQ(orifice.first.toStdString(),
              ComputeOrificeCalculator("4.9", "5", inputs, data).DischargeText);
    const double q = orifice.first.toDouble();
    EXPECT_GT(q, 0);
    const auto reverse = Orifice("5", "4.9");
    EXPECT_EQ(reverse.first.toDouble(), -q);  // bay to basin: negative
    EXPECT_EQ(Orifice("1", "5").second, "Inlet control - Critical flow");
    EXPECT_TRUE(dialogs_.Messages.empty());
    // The fields keep their texts when the dialog is opened again.
    Window().findChild<TOrificeForm*>()->findChild<QAbstractButton*>("Button2")->click();
    Action("BridgeOrificeFlow1")->trigger();
    EXPECT_EQ(OrificeField("TWEd")->text(), "1");
    EXPECT_EQ(Window().findChildren<TOrificeForm*>().size(), 1);

    Orifice("low", "5");
    EXPECT_EQ(LastError(), "Error in input data");
}

// The pier calculator gives what brenvale-cli pier-scour gives (a square pier 4 ft by 40 ft at
// 15 degrees over large dunes, y1 12 ft, V1 6 ft/s: ys 20.9119, worked in the relation's tests),
// and one kept window.
TEST_F(CalculatorFormTest, PierScourCalculator) {
    Action("PierScour1")->trigger();
    auto* form = Window().findChild<TPierScourForm*>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    const auto field = [&](const char* name) { return FormField<TPierScourForm>(name); };
    field("PierWidthEd")->setText("4");
    field("PierLengthEd")->setText("40");
    field("PierAngleEd")->setText("15");
    field("PierDepthEd")->setText("12");
    field("PierVelocityEd")->setText("6");
    form->findChild<QComboBox*>("PierShapeBox")->setCurrentText("square");
    form->findChild<QComboBox*>("PierBedBox")->setCurrentText("large-dunes");
    Click<TPierScourForm>("Button1");
    EXPECT_EQ(field("PierScourEd")->text(), "20.912");
    EXPECT_EQ(field("PierFactorsEd")->text(), "K1 1.000  K2 2.280  K3 1.30  Kw 1.000  Fr1 0.305");
    field("PierWidthEd")->setText("wide");
    Click<TPierScourForm>("Button1");
    EXPECT_EQ(LastError(), "Input Error: pier width");
    EXPECT_EQ(field("PierScourEd")->text(), "20.912");
    Action("PierScour1")->trigger();
    EXPECT_EQ(Window().findChildren<TPierScourForm*>().size(), 1);
}

}  // namespace
}  // namespace brenvale
