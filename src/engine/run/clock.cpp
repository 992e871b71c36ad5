// Time keeping: the one-second clock counts the seconds of the question, the
// seconds against the active limit and the seconds of the whole test; it shows
// the time text, steps the time bar, applies the penalty hold, offers to move
// on at the question limit and ends the test at the test limit.
//
// Message boxes and the appearance dialog are modal but do not stop the
// clock: their event loop keeps delivering ticks, so this handler can run
// while another handler (or an earlier tick) waits for a box. Hence no
// move-on prompt opens over another box, and a time-out closes whatever is
// open before it ends the test.

#include <cstdint>
#include <string>

#include "engine/run/quiz_run.h"
#include "engine/window/spoken_names.h"

namespace umnikon {

namespace {
constexpr std::int16_t kMaxQuestionSeconds = 32767;
}

void QuizRun::Timer1_Timer() {
    // A paused clock (picture reveal) counts nothing, even if a tick that was
    // already queued arrives.
    if (ended_ || endingTest_ || !model_.Timer1.enabled) return;
    auto& s = state_;
    ++s.limitClock;
    ++s.totalClock;
    TimeTextStep();
    if (s.Get(Setting::TimeBars) > 0) TimeBarStep();
    PenaltyHoldCheck();

    const bool limitReached = s.limitClock > 0 && s.limitClock % s.limitSeconds == 0;
    if (limitReached && s.Get(Setting::QuestionTimeLimit) > 0 && s.Get(Setting::MaySkip) > 0 &&
        s.maxPosition < s.questionCount && !promptOpen()) {
        if (Greska_Otgowor1(8) == "Yes") {
            s.limitClock = 0;
            Advance();
        }
        if (ended_) return;
    }

    if (s.limitClock > s.limitSeconds && s.Get(Setting::TestTimeLimit) > 0) {
        model_.announcements.emplace_back(kTimeOutAnnouncement);
        CloseOpenBoxes();
        EndOfTest();
    }
}

void QuizRun::TimeTextStep() {
    auto& s = state_;
    auto& record = s.answers[s.currentQuestion];
    // Nine hours on one question: the count stands still instead of wrapping.
    if (record.seconds < kMaxQuestionSeconds) ++record.seconds;
    if (s.Get(Setting::ShowTime) == 0) return;

    int shown = s.limitClock;
    int limit = s.Get(Setting::TestTimeLimit) * 60;
    if (s.Get(Setting::QuestionTimeLimit) > 0) {
        shown = record.seconds;
        limit = s.Get(Setting::QuestionTimeLimit) * 60;
    }
    Control& label = model_.Label1[0];
    if (s.Get(Setting::TimeTextStyle) == 0) {
        label.border = false;
        label.text = " t: " + std::to_string(shown) + "/" + std::to_string(limit) + " s ";
    } else {
        label.border = true;
        label.autoSize = true;
        label.text = " T: " + std::to_string(limit - s.limitClock) + " s ";
    }
}

}  // namespace umnikon
