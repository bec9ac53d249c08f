/*
 * Checks which help page F1 on a focused control or a help menu item sends to the browser, and how
 * a failure is reported. PressF1In brings up the control's window, gives the control the focus and
 * sends the key. The opener held in help_ records the URLs, which OpenedPages reduces to file
 * names, while dialogs_ records the messages. The URL record grows until a test clears it, so a
 * test either clears it before each case or compares the whole sequence at the end.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest/QTest>

#include "ui/bridge_form.h"
#include "ui/data_grid.h"
#include "ui/tr20_form.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

class HelpTest : public WindowTest {
  protected:
    // The page file names the opener was given, in order.
    QStringList OpenedPages() const {
        // The folder is dropped from each name. A URL that is not a local file fails the test but
        // is still listed, so the lengths stay comparable.
        QStringList pages;
        for (const QUrl& url : help_.Urls) {
            EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
            pages.append(QFileInfo(url.toLocalFile()).fileName());
        }
        return pages;
    }
    // F1 pressed while the control has the focus in its active window.
    void PressF1In(QWidget* control) {
        // This may be a dialog and not the main window, and it is the one that has to be active.
        QWidget* window = control->window();
        window->show();
        window->activateWindow();
        // Activation comes from the window system some time after the request, and a key sent
        // earlier could miss the focused control. A failed ASSERT leaves this helper only; the
        // calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F1);
    }
};

TEST_F(HelpTest, F1OpensThePageOfTheFocusedField) {
    PressF1In(Field("TStepEd"));
    ASSERT_EQ(help_.Urls.size(), 1u);
    // The full URL is compared once here, to cover the folder as well; the cases below compare
    // names alone.
    EXPECT_EQ(help_.Urls[0],
              QUrl::fromLocalFile(QString(BRENVALE_SOURCE_DIR) + "/help/HTML/TH2004.html"));
    EXPECT_TRUE(dialogs_.Messages.empty());

    const struct {
        const char* control;
        const char* page;
    } controls[] = {
        {"ProjectEd", "TH2001.html"},
        {"HWELEd", "TH2005.html"},
        {"QEd", "TH2010.html"},
        {"CdEd", "TH2029.html"},
        {"CwEd", "TH2017.html"},
        {"D50Size", "D50.html"},
        {"AvgBridgeW", "ChannelWidth.html"},
        {"txtYSM", "MaxRateOfScour.html"},
        {"chkBridgeVc", "OverrideCV.html"},
        {"StringGrid3", "TH2011.html"},
        {"StringGrid1", "TH2013.html"},
        {"StringGrid2", "TH2015.html"},
        {"StringGrid4", "TH2018.html"},
    };
    for (const auto& c : controls) {
        // Clearing lets each comparison demand exactly one page, the one for this control.
        help_.Urls.clear();
        // The constant discharge and the hydrograph grid take the focus with their option only.
        Button(QString(c.control) == "StringGrid3" ? "RadioButton4" : "RadioButton3")->click();
        auto* control = Window().findChild<QWidget*>(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        // A control on another tab gets the focus only when its tab shows.
        auto* pages = Window().findChild<QTabWidget*>("PageControl1");
        // isAncestorOf finds the tab at whatever depth the control is nested. A control outside
        // the tabs matches none of them, and the shown tab stays.
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(control)) {
                pages->setCurrentIndex(i);
            }
        }
        PressF1In(control);
        EXPECT_EQ(OpenedPages(), QStringList(c.page)) << c.control;
    }
}

TEST_F(HelpTest, F1InTheHydrographDialogOpensItsFieldsPages) {
    Button("RadioButton4")->click();  // the generator fills the given hydrograph
    Button("Button5")->click();
    auto* form = Window().findChild<TTR20Form*>();
    const char* names[] = {"DAEd", "RainEd", "RCNEd", "TcEd", "dtEd", "BaseQEd"};
    for (int i = 0; i < 6; ++i) {
        PressF1In(form->findChild<QLineEdit*>(names[i]));
    }
    // The region box's typing field belongs to the box.
    PressF1In(form->findChild<QComboBox*>("ComboBox1")->lineEdit());
    // Seven presses give seven pages in the same order: the six fields, then the region box, whose
    // focus lies in the line edit inside it.
    EXPECT_EQ(OpenedPages(),
              QStringList({"TH2020.html", "TH2021.html", "TH2022.html", "TH2023.html",
                           "TH2024.html", "TH2025.html", "TH2026.html"}));
    // The peak field has no page.
    help_.Urls.clear();
    PressF1In(form->findChild<QLineEdit*>("QpEd"));
    EXPECT_TRUE(help_.Urls.empty());
}

TEST_F(HelpTest, F1InTheSensitivityDialogOpensItsPage) {
    Action("Sensitivity1")->trigger();
    auto* form = Window().findChild<QDialog*>("SensitivityForm");
    ASSERT_NE(form, nullptr);
    PressF1In(form->findChild<QLineEdit*>("StepEd"));
    EXPECT_EQ(OpenedPages(), QStringList("sensitivity.html"));
}

TEST_F(HelpTest, F1InTheBridgeRoadwayWindowOpensItsTablesPages) {
    Window().findChild<QAction*>("ImportBridgeDatafromHECRAS1")->trigger();
    auto* form = Window().findChild<TBridgeForm*>();
    ASSERT_NE(form, nullptr);
    auto* pages = form->findChild<QTabWidget*>("PageControl1");
    PressF1In(form->findChild<TDataGrid*>("StringGrid1"));
    // The second table is on the other tab and can take the focus only once that tab shows.
    pages->setCurrentIndex(1);
    PressF1In(form->findChild<TDataGrid*>("StringGrid2"));
    EXPECT_EQ(OpenedPages(), QStringList({"TH2027.html", "TH2028.html"}));
}

TEST_F(HelpTest, HelpMenuItemsOpenTheirPages) {
    const struct {
        const char* item;
        const char* page;
    } items[] = {
        {"Howtousehelp1", "onhelp.html"},   {"Glossary1", "glossary.html"},
        {"mnuBrenvaleIntro", "intro.html"}, {"mnuBrenvaleScourIntro", "intro_scour.html"},
        {"Summary1", "description.html"},   {"RevisionHistory1", "revisions.html"},
    };
    for (const auto& item : items) {
        help_.Urls.clear();
        Action(item.item)->trigger();
        EXPECT_EQ(OpenedPages(), QStringList(item.page)) << item.item;
    }
    EXPECT_EQ(VisibleText(Action("Howtousehelp1")->text()), "How to use help");
    EXPECT_EQ(VisibleText(Action("mnuBrenvaleScourIntro")->text()), "Brenvale2 Scour");
    EXPECT_EQ(VisibleText(Action("About1")->text()), "About...");
    // A page that could not be found would have left a message here, as the next test shows.
    EXPECT_TRUE(dialogs_.Messages.empty());
}

TEST_F(HelpTest, AMissingPageOrBrowserIsReportedByName) {
    // Nothing in this test creates this folder, so no page can be found in it. The folder is set
    // before Restart so that the new window starts with it.
    place_.HelpFolder = dir_.path() + "/help/";
    Restart();
    Action("Glossary1")->trigger();
    // The page is looked for first, so the opener is not called for a missing one.
    EXPECT_TRUE(help_.Urls.empty());
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_EQ(
        dialogs_.ErrorTexts()[0],
        "The help page glossary.html was not found in the help folder " + dir_.path() + "/help/");

    place_.HelpFolder = QString(BRENVALE_SOURCE_DIR) + "/help/";
    Restart();
    // The page exists this time, so the opener is called and records the URL, then reports that no
    // browser started. The messages outlive Restart, which makes this the second error.
    help_.BrowserStarts = false;
    Action("Glossary1")->trigger();
    EXPECT_EQ(help_.Urls.size(), 1u);
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 2u);
    EXPECT_EQ(dialogs_.ErrorTexts()[1],
              "No web browser could be started to show the help page glossary.html");
}

}  // namespace
}  // namespace brenvale
