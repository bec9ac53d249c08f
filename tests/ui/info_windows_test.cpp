/*
 * Checks the About and disclaimer windows, which the main window keeps and shows again, and the
 * splash window, which deletes itself. The first two are opened through the main window of the
 * fixture, while the splash tests need no main window and build what they use. The splash runs in
 * a fixed order: it is told which window to watch, that window's first show starts a timer, and
 * the timer's handler ends the splash.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>

#include "ui/about_form.h"
#include "ui/disclaimer_form.h"
#include "ui/splash_form.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

using InfoWindowTest = WindowTest;

TEST_F(InfoWindowTest, AboutShowsTheSameWindowWithTheVersion) {
    Action("About1")->trigger();
    auto* about = Window().findChild<TAboutForm*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_EQ(about->findChild<QLabel*>("Label1")->text(), "Brenvale2Scour Program");
    EXPECT_EQ(about->findChild<QLabel*>("VersionLabel")->text(),
              "Version 2 Build 1.24.0, July, 2017");
    about->findChild<QAbstractButton*>("Button1")->click();
    EXPECT_FALSE(about->isVisible());
    Action("About1")->trigger();
    // A second child would mean a new window each time; with one, the pointer taken before still
    // names the visible window.
    EXPECT_EQ(Window().findChildren<TAboutForm*>().size(), 1);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->findChild<QLabel*>("VersionLabel")->text(),
              "Version 2 Build 1.24.0, July, 2017");
}

TEST_F(InfoWindowTest, DisclaimerButtonShowsTheKeptDialog) {
    Button("Button13")->click();
    auto* disclaimer = Window().findChild<TDisclaimerForm*>();
    ASSERT_NE(disclaimer, nullptr);
    EXPECT_EQ(Button("Button13")->text(), "DISCLAIMER");
    EXPECT_EQ(disclaimer->windowTitle(), "DISCLAIMER");
    EXPECT_TRUE(disclaimer->isVisible());
    EXPECT_TRUE(disclaimer->findChild<QLabel*>("Label1")->text().contains("no warranty"));
    disclaimer->findChild<QAbstractButton*>("Button1")->click();
    EXPECT_FALSE(disclaimer->isVisible());
    Button("Button13")->click();
    EXPECT_EQ(Window().findChildren<TDisclaimerForm*>().size(), 1);
    EXPECT_TRUE(disclaimer->isVisible());
}

TEST(SplashTest, ClosesItselfAfterTheWindowFirstShows) {
    QWidget window;
    // The splash owns its own end, so the test does not delete it. QPointer turns null on
    // deletion, which the last check relies on.
    QPointer<TSplashForm> splash = new TSplashForm;
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash->findChild<QLabel*>("Label1")->text(), "BRENVALE2");
    EXPECT_EQ(splash->findChild<QLabel*>("VersionLabel")->text(),
              "Version 2 Build 1.24.0, July, 2017");
    // This has to come before the window is shown, because that first show starts the timer.
    splash->CloseAfterFirstShow(&window);
    splash->show();
    EXPECT_FALSE(splash->Timer().isActive());  // the window is not shown yet

    window.show();
    EXPECT_TRUE(splash->Timer().isActive());
    EXPECT_TRUE(splash->Timer().isSingleShot());
    EXPECT_EQ(splash->Timer().interval(), 1500);
    // Shown again later, the window does not restart the timer.
    window.hide();
    // Calling the handler directly saves the wait of 1500 ms. It comes before the second show, so
    // an active timer afterwards could come only from that show.
    splash->Timer1Timer();
    window.show();
    EXPECT_FALSE(splash->Timer().isActive());
    // The deletion is deferred and no event loop runs here, so the pending delete has to be sent
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST(SplashTest, ThePictureIsDrawn) {
    const QImage picture = SplashPicture().toImage();
    EXPECT_EQ(picture.size(), QSize(480, 300));
    // Sky above, water below.
    const QColor sky = picture.pixelColor(10, 10);
    // y grows downwards, so 290 of 300 is near the bottom. Lightness runs from 0 to 255, and the
    // limits of 180 and 100 leave room for other shades.
    const QColor water = picture.pixelColor(10, 290);
    EXPECT_GT(sky.lightness(), 180);
    EXPECT_LT(water.lightness(), 100);
}

}  // namespace
}  // namespace brenvale
