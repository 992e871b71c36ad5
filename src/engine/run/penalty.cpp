// The penalty hold: at every fifth position reached, a student who is ahead of
// the minimum average time per question is held until the test clock catches
// up. The first second of a hold floods the window with coloured spots.

#include <cstdint>
#include <string>

#include "base/numbers.h"
#include "engine/run/quiz_run.h"

namespace umnikon {

namespace {

constexpr int kSpotCount = 30000;
constexpr int kSpotPenWidth = 15;

}  // namespace

void QuizRun::PenaltyHoldCheck() {
    auto& s = state_;
    auto& m = model_;
    // Wide enough for any position times any setting, so the target never wraps.
    const std::int64_t target =
        std::int64_t{s.maxPosition} * s.Get(Setting::PenaltySecondsPerQuestion);
    const bool holds =
        s.maxPosition % 5 == 0 && s.Get(Setting::PenaltyHold) > 0 && s.totalClock < target;
    if (!holds) {
        m.Text_Dru[4].visible = false;
        m.cmdTest[4].enabled = true;
        s.holdStart = 0;
        return;
    }
    if (s.holdStart == 0) s.holdStart = s.totalClock;

    if (s.holdStart == s.totalClock) {
        // The view paints the spots under the controls and clears them again
        // a moment later; each new generation is one flood.
        auto& flood = m.penaltySpots;
        flood.penWidth = kSpotPenWidth;
        flood.spots.clear();
        flood.spots.reserve(kSpotCount);
        for (int i = 0; i < kSpotCount; ++i) {
            const double x = ports_.random->Next();
            const double y = ports_.random->Next();
            const double colour = RoundHalfEven(ports_.random->Next() * 15);
            flood.spots.push_back({x, y, colour});
        }
        ++flood.generation;
    }

    m.Text_Dru[4].visible = true;
    m.cmdTest[4].enabled = false;
    const std::int64_t total = s.totalClock;
    if (s.Get(Setting::TimeTextStyle) != 0) {
        m.Text_Dru[4].text = "Наказателно задържане от: " + std::to_string(target - total) + " [s]";
    } else {
        m.Text_Dru[4].text = "Наказателно задържане от: " + std::to_string(total - s.holdStart) +
                             "/" + std::to_string(target - s.holdStart) + " [s]";
    }
    s.limitClock = 0;
    s.answers[s.currentQuestion].seconds = 0;
    TimeBarRestart();
}

}  // namespace umnikon
