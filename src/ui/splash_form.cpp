/*
 * Paints a start-up picture with plain QPainter calls and shows it in a frameless window that
 * removes itself after a delay. The picture is drawn once, in the constructor, and paintEvent only
 * copies it to the screen. CloseAfterFirstShow sets the end going: it starts the timer at once or
 * waits, as an event filter, for the watched window's first show. The timeout then closes the
 * splash, and closing deletes it. Until that call is made nothing here starts the timer.
 */
#include "ui/splash_form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

#include "engine/report_header.h"

namespace brenvale {

namespace {

constexpr int PictureWidth = 480;
constexpr int PictureHeight = 300;
constexpr int WaterLevel = 206;

void PaintSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, WaterLevel);
    sky.setColorAt(0, QColor(196, 222, 242));
    sky.setColorAt(1, QColor(240, 246, 250));
    p.fillRect(0, 0, PictureWidth, WaterLevel, sky);
}

void PaintFarShore(QPainter& p) {
    QPainterPath hills;
    hills.moveTo(0, WaterLevel);
    hills.lineTo(0, 170);
    hills.cubicTo(90, 150, 150, 178, 230, 166);
    hills.cubicTo(310, 154, 380, 150, PictureWidth, 172);
    hills.lineTo(PictureWidth, WaterLevel);
    hills.closeSubpath();
    // The flat base of the hills lies on the water line, so the water painted next meets it
    // without a gap.
    p.fillPath(hills, QColor(126, 152, 120));
    // The basin behind the road, seen through the bridge opening.
    p.fillRect(0, 178, PictureWidth, WaterLevel - 178, QColor(92, 146, 186));
}

// Needs a painter without a brush, so it has to run before PaintCrossing, which leaves one set: a
// swell is an open path, and a brush would fill the space between the curve and its chord.
void PaintWater(QPainter& p) {
    QLinearGradient water(0, WaterLevel, 0, PictureHeight);
    water.setColorAt(0, QColor(70, 128, 172));
    water.setColorAt(1, QColor(28, 66, 104));
    p.fillRect(0, WaterLevel, PictureWidth, PictureHeight - WaterLevel, water);
    // A few swells, lighter near the surface.
    for (int line = 0; line < 5; ++line) {
        // Baselines run from 220 (206 + 14) to 288 in steps of 17; with an amplitude of 2.5 the
        // lowest swell still clears the bottom edge at 300.
        const double y0 = WaterLevel + 14 + line * 17;
        QPainterPath swell;
        swell.moveTo(0, y0);
        for (int x = 0; x <= PictureWidth; x += 6) {
            // The line * 1.3 term shifts the phase of each swell, so the crests do not stack above
            // one another.
            swell.lineTo(x, y0 + 2.5 * std::sin(x / 22.0 + line * 1.3));
        }
        p.setPen(QPen(QColor(255, 255, 255, 70 - line * 10), 1.2));
        p.drawPath(swell);
    }
}

// The road embankment with a bridge opening in the middle, seen from the bay.
void PaintCrossing(QPainter& p) {
    const QColor fill(150, 130, 100);
    const QColor road(80, 80, 84);
    const int roadTop = 186;
    const int bridgeLeft = 190;
    const int bridgeRight = 290;
    QPolygonF left;
    left << QPointF(0, roadTop) << QPointF(bridgeLeft, roadTop)
         << QPointF(bridgeLeft + 12, WaterLevel + 4) << QPointF(0, WaterLevel + 4);
    QPolygonF right;
    right << QPointF(bridgeRight, roadTop) << QPointF(PictureWidth, roadTop)
          << QPointF(PictureWidth, WaterLevel + 4) << QPointF(bridgeRight - 12, WaterLevel + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(left);
    p.drawPolygon(right);
    // Deck, railing and piers.
    p.setBrush(road);
    p.drawRect(QRectF(0, roadTop - 4, PictureWidth, 5));
    p.setBrush(QColor(205, 205, 200));
    p.drawRect(QRectF(bridgeLeft, roadTop - 5, bridgeRight - bridgeLeft, 10));
    // Gives three piers, at x = 212, 238 and 264. Each spans 191 to 210, from the underside of the
    // bridge deck to the foot of the embankment.
    for (int x = bridgeLeft + 22; x < bridgeRight - 14; x += 26) {
        p.drawRect(QRectF(x, roadTop + 5, 4, WaterLevel - roadTop - 1));
    }
    p.setPen(QPen(QColor(230, 230, 226), 1));
    p.drawLine(QPointF(0, roadTop - 7), QPointF(PictureWidth, roadTop - 7));
}

// A tide curve across the water, the subject of the program.
void PaintTide(QPainter& p) {
    QPainterPath tide;
    for (int x = 20; x <= PictureWidth - 20; x += 4) {
        // From x = 20 to 460 the argument runs from 0 to 440 / 70 = 6.29, just about one full
        // wave, with y between 244 and 280.
        const double y = 262 - 18 * std::sin((x - 20) / 70.0);
        if (x == 20) {
            tide.moveTo(x, y);
        } else {
            tide.lineTo(x, y);
        }
    }
    p.setPen(QPen(QColor(250, 214, 120), 2.2));
    // PaintCrossing leaves its light brush set; without this reset the tide curve would be filled
    // as a shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tide);
}

QLabel* MakeText(const char* name, const QString& text, double pointScale, bool bold) {
    // Created without a parent: the layout the label is added to hands it to the window, which
    // then owns it.
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * pointScale);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(20, 44, 78));
    label->setPalette(palette);
    return label;
}

}  // namespace

QPixmap SplashPicture() {
    QPixmap picture(PictureWidth, PictureHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Painted from back to front, as each step covers part of the one before. Sky and water
    // together cover the whole pixmap, whose pixels start out undefined.
    PaintSky(p);
    PaintFarShore(p);
    PaintWater(p);
    PaintCrossing(p);
    PaintTide(p);
    return picture;
}

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(SplashPicture()) {
    setObjectName("SplashForm");
    setWindowTitle("BRENVALE2");
    // The splash is never the program's last window: closing the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Qt deletes the widget when it closes, so a splash has to be created with new, and pointers
    // to it are stale afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(PictureWidth, PictureHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->addWidget(MakeText("Label1", "BRENVALE2", 3.0, true));
    layout->addWidget(MakeText("VersionLabel", QString::fromStdString(VersionText), 1.1, false));
    layout->addStretch(1);

    if (QScreen* screen = this->screen()) {
        // Needs the fixed size set above. On a free area of 1920 x 1040 at the origin, the centre
        // (959, 519) less (239, 149) puts the corner at (720, 370).
        move(screen->availableGeometry().center() - rect().center());
    }

    timer_.setObjectName("Timer1");
    timer_.setSingleShot(true);
    timer_.setInterval(ShowMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
}

void TSplashForm::CloseAfterFirstShow(QWidget* window) {
    // A visible window has already had its show event, so waiting for one could keep the splash up
    // for good.
    if (window->isVisible()) {
        timer_.start();
        return;
    }
    watched_ = window;
    window->installEventFilter(this);
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Show) {
        // Dropping the filter makes only the first show count; hiding and showing the window later
        // does not restart the timer.
        watched_->removeEventFilter(this);
        watched_ = nullptr;
        timer_.start();
    }
    // The event is passed on, not consumed, so the watched window still handles its own show.
    return QWidget::eventFilter(watched, event);
}

void TSplashForm::Timer1Timer() {
    timer_.stop();
    close();
}

void TSplashForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture_);
}

}  // namespace brenvale
