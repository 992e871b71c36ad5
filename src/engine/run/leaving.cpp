// Leaving the test through "Изход": after the student confirms, the test ends
// as every orderly end does, and once its report is safely written the
// restart guard is removed so the test can be started again at once. The
// window frame's close button asks the same question, so an orderly close
// never leaves an empty guard.

#include "engine/run/quiz_run.h"

namespace umnikon {

void QuizRun::mnuKrajtest_Click() {
    LeaveTest();
}

void QuizRun::LeaveTest() {
    if (ended_ || endingTest_) return;
    // "No" as well when a time-out ended the test while the box was open:
    // that end keeps its closed guard.
    if (Greska_Otgowor1(2) != "Yes") return;
    EndOfTest(/*leaving=*/true);
}

void QuizRun::Form_Close() {
    // A close request that arrives while a box waits for an answer opens no
    // second box; the window stays.
    if (promptOpen()) return;
    LeaveTest();
}

}  // namespace umnikon
