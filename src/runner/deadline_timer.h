#pragma once
// The view's side of a model timer whose ticks keep to their deadlines (TickSchedule): a
// single-shot precise QTimer, armed after every tick for the time left to the next deadline
// rather than restarted for a whole interval after the tick's own work.

#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/window/tick_schedule.h"
#include "engine/window/window_model.h"

namespace umnikon {

class DeadlineTimer : public QObject {
  public:
    // Milliseconds on a steady clock; the default is the monotonic clock.
    using Now = std::function<double()>;
    DeadlineTimer(QObject* parent, const QString& name, Now now = {});

    // Brings the timer in line with the model's: started when it is switched on, stopped when
    // off, and after a tick armed for the next deadline with the interval the tick left.
    void Sync(const Timer& model);
    // Runs at every tick (the engine's handler, followed by a sync).
    std::function<void()> tick;
    // A tick now, as when the timer is due.
    void Fire();
    const QTimer& timer() const { return timer_; }

  private:
    QTimer timer_;
    TickSchedule schedule_;
    Now now_;
    bool running_ = false;
    bool ticked_ = false;
};

}  // namespace umnikon
