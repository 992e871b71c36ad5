/*
 * Keeps a single-shot precise QTimer in step with a model timer. Sync stops everything when the
 * timer is off, starts the schedule when it is switched on, and after a tick moves the schedule on
 * before re-arming for the wait left to the next deadline. Fire only marks the tick and runs the
 * handler; the schedule moves at the next Sync.
 */
#include "runner/deadline_timer.h"

#include <QElapsedTimer>

namespace umnikon {

namespace {

double MonotonicMilliseconds() {
    // Started on the first reading, so the default clock counts milliseconds from then.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(started.nsecsElapsed()) / 1e6;
}

}  // namespace

DeadlineTimer::DeadlineTimer(QObject* parent, const QString& name, Now now)
    : QObject(parent), now_(now ? std::move(now) : Now(MonotonicMilliseconds)) {
    // A child, so that tests and benchmarks find it by the timer's name.
    timer_.setParent(this);
    timer_.setObjectName(name);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &DeadlineTimer::Fire);
}

void DeadlineTimer::Fire() {
    ticked_ = true;
    if (tick) tick();
}

void DeadlineTimer::Sync(const Timer& model) {
    if (!model.enabled) {
        timer_.stop();
        running_ = false;
        ticked_ = false;
        return;
    }
    const double now = now_();
    if (!running_) {
        schedule_.Start(now, model.interval);
        running_ = true;
    } else if (ticked_) {
        schedule_.Ticked(model.interval);
    }
    ticked_ = false;
    timer_.start(schedule_.WaitFrom(now));
}

}  // namespace umnikon
