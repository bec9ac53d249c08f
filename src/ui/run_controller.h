#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <thread>

namespace brenvale {

// A long job of the windows (a run, a sweep): Work goes on a worker thread while the windows go
// on with their events, Tick is called on the windows' thread every tick meanwhile, and Done
// once Work has ended (after a last Tick). Work must not throw; Cancel asks it to stop soon.
struct TLongJob {
    std::string Name;  // "run", "sweep": the messages name it
    std::function<void()> Work;
    std::function<void()> Cancel;
    std::function<void()> Tick;
    std::function<void()> Done;
};

// The one long job at a time that the main window and its dialogs share: a job asked for while
// another goes on is refused with a message. Its destruction cancels the job going on and waits
// for its thread (Done is not called then).
class TRunController : public QObject {
    Q_OBJECT

  public:
    explicit TRunController(QObject* parent = nullptr, int tickMilliseconds = 100);
    ~TRunController() override;

    bool Busy() const { return busy_; }
    // Starts the job. Raises a message, and starts nothing, when a job goes on or its thread
    // cannot start.
    void Start(TLongJob job);
    void Cancel();

  signals:
    void Started();
    // A job ended: finished, cancelled or failed; its Done has run.
    void Ended();

  private:
    void Finish();

    TLongJob job_;
    std::thread worker_;
    QTimer ticks_;
    bool busy_ = false;
};

// The refusal of a job asked for while another goes on.
std::string BusyMessage(const std::string& name);

}  // namespace brenvale
