/*
 * Keeps one absolute due time. Start sets it, each Ticked moves it on by an interval, and WaitFrom
 * turns it into a non-negative int delay.
 */
#include "engine/window/tick_schedule.h"

#include <cmath>
#include <limits>

namespace umnikon {

void TickSchedule::Start(double now, int interval) {
    due_ = now + interval;
}

void TickSchedule::Ticked(int interval) {
    due_ += interval;
}

int TickSchedule::WaitFrom(double now) const {
    const double wait = std::ceil(due_ - now);
    // This test also sends a NaN to 0.
    if (!(wait > 0)) return 0;
    if (wait > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(wait);
}

}  // namespace umnikon
