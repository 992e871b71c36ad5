// Moving through the run: the six buttons, the advance, going back and the
// end of the test.

#include <algorithm>

#include "run/test_nach.h"

namespace umnikon {

// Index 0 starts the run only while no question is current (currentQuestion 0); after that it just
// counts a help-popup request. Unknown indices do nothing.
void Test_Nach::cmdTest_Click(int index) {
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

// Checks run in order, and each prompt stops the advance unless it returns "Yes": message 26 for a
// blank Text_otg[7] with setting 6 on, then ending at mandatoryCount, then message 23 at the last
// position, then message 18 for an unanswered question.
void Test_Nach::Advance() {
    auto& s = state_;
    if (model_.Text_otg[7].text == " " && s.Setting(6) > 0) {
        if (Greska_Otgowor1(26) != "Yes") return;
    }
    if (s.position == s.mandatoryCount && s.Setting(9) > 0 && s.Setting(3) < 1) {
        EndOfTest();
        return;
    }
    if (s.position == s.questionCount) {
        Greska_Otgowor1(23);
        return;
    }
    const bool answered = s.answers[s.currentQuestion].answer >= 1;
    if (!answered && s.Setting(3) < 1) {
        if (Greska_Otgowor1(18) != "Yes") return;
    }
    if (ended_) return;
    // With setting 7 off, an unanswered question keeps its position, so ShowQuestion redraws the
    // same one.
    if (s.position < s.questionCount && (answered || s.Setting(7) > 0)) ++s.position;
    s.maxPosition = std::max(s.maxPosition, s.position);
    ShowQuestion();
    LockRule();
    if (s.Setting(34) > 0) s.limitClock = 0;
    // A set stripeAdvanced flag skips one stripe step and is cleared here.
    if (s.Setting(16) < 1 || s.maxPosition <= 1 || s.bars.stripeAdvanced() != 0) {
        s.bars.stripeAdvanced() = 0;
    } else {
        StripeStep();
    }
    if (s.maxPosition > 1) TimeBarRestart();
    auto& record = s.answers[s.currentQuestion];
    // An answer of -1 means never shown, and the report skips it. 0 makes the question appear with
    // validity 0.
    if (record.answer == -1) record.answer = 0;
    model_.cmdTest[5].enabled = true;
}

void Test_Nach::GoBack() {
    auto& s = state_;
    // Only setting 3 moves back, never below position 1.
    if (s.maxPosition < 2) return;
    if (s.Setting(3) > 0) {
        if (s.position > 1) --s.position;
        ShowQuestion();
    }
    LockRule();
    if (s.Setting(34) > 0) s.limitClock = 0;
}

void Test_Nach::EndOfTest() {
    if (ended_) return;
    if (state_.Setting(37) > 0) WriteReport();
    EndProgram();
}

}  // namespace umnikon
