#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace brenvale {

// The start-up splash: a borderless window on top of the others, centred on the screen, with a
// picture of a tidal crossing, the program's name and its version. It closes itself 1.5 s after
// the main window is first shown.
class TSplashForm : public QWidget {
    Q_OBJECT

  public:
    static constexpr int ShowMilliseconds = 1500;

    explicit TSplashForm(QWidget* parent = nullptr);

    // Starts the timer when the window is first shown (at once when it is already visible).
    void CloseAfterFirstShow(QWidget* window);

    // The timer's handler: stops the timer and destroys the splash.
    void Timer1Timer();

    const QTimer& Timer() const { return timer_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPixmap picture_;
    QTimer timer_;
    QWidget* watched_ = nullptr;
};

// The splash picture at its design size: sky, far shore, the road embankment with its bridge
// and the tidal water, drawn here so that the program carries no image file.
QPixmap SplashPicture();

}  // namespace brenvale
