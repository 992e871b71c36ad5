// Moving through the run: the six buttons, the advance, going back and the
// end of the test.

#include <algorithm>

#include "engine/run/quiz_run.h"

namespace umnikon {

void QuizRun::cmdTest_Click(int index) {
    if (endingTest_) return;  // the end has begun: nothing more to do
    switch (index) {
        case 0:
            if (state_.currentQuestion == 0) {
                StartProcedure();
            } else {
                ++model_.helpPopupRequests;
            }
            break;
        case 1:
            Evaluate();
            break;
        case 2:
            Explain();
            break;
        case 3:
            GoBack();
            break;
        case 4:
            Advance();
            break;
        case 5:
            RemoveWrongAnswer();
            break;
        default:
            break;
    }
}

void QuizRun::Advance() {
    auto& s = state_;
    if (model_.Text_otg[7].text == " " && s.Get(Setting::TrainingMode) > 0) {
        if (Greska_Otgowor1(26) != "Yes") return;
    }
    if (s.position == s.mandatoryCount && s.Get(Setting::FinishAtMandatory) > 0 &&
        s.Get(Setting::GoingBack) < 1) {
        EndOfTest();
        return;
    }
    if (s.position == s.questionCount) {
        Greska_Otgowor1(23);
        return;
    }
    const bool answered = s.answers[s.currentQuestion].answer >= 1;
    if (!answered && s.Get(Setting::GoingBack) < 1) {
        if (Greska_Otgowor1(18) != "Yes") return;
    }
    if (ended_) return;
    if (s.position < s.questionCount && (answered || s.Get(Setting::MaySkip) > 0)) ++s.position;
    s.maxPosition = std::max(s.maxPosition, s.position);
    ShowQuestion();
    LockRule();
    if (s.Get(Setting::QuestionTimeLimit) > 0) s.limitClock = 0;
    if (s.Get(Setting::ProgressStripe) < 1 || s.maxPosition <= 1 || s.bars.stripeAdvanced() != 0) {
        s.bars.stripeAdvanced() = 0;
    } else {
        StripeStep();
    }
    if (s.maxPosition > 1) TimeBarRestart();
    auto& record = s.answers[s.currentQuestion];
    if (record.answer == -1) record.answer = 0;
    model_.cmdTest[5].enabled = true;
}

void QuizRun::GoBack() {
    auto& s = state_;
    if (s.maxPosition < 2) return;
    if (s.Get(Setting::GoingBack) > 0) {
        if (s.position > 1) --s.position;
        ShowQuestion();
    }
    LockRule();
    if (s.Get(Setting::QuestionTimeLimit) > 0) s.limitClock = 0;
}

void QuizRun::EndOfTest(bool leaving) {
    // Time-out, "Изход", the close button and the early finish can meet (a
    // tick arrives while a box of another end is open): the first end is the
    // only one, so a run never gets two reports.
    if (ended_ || endingTest_) return;
    endingTest_ = true;
    // Nothing counts any more while the report is being written.
    model_.Timer1.enabled = false;
    model_.Timer2.enabled = false;
    const ReportOutcome report =
        state_.Get(Setting::ResultFormat) > 0 ? WriteReport() : ReportOutcome::None;
    if (report == ReportOutcome::Fallback || report == ReportOutcome::Lost) {
        // The results folder lacks this report: the next start is refused
        // until the teacher has seen to it.
        LeaveGuardEmpty();
    } else if (leaving) {
        // Only now, with the report safe on the disk: a kill before this
        // point leaves the guard that refuses a second start.
        DeleteRestartGuard();
    }
    EndProgram();
}

}  // namespace umnikon
