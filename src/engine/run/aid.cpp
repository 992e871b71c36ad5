// The remove-a-wrong-answer aid: strikes out one wrong option of the question
// on display; a right answer to it is then worth less (see the scoring).

#include "engine/run/quiz_run.h"

namespace umnikon {

void QuizRun::RemoveWrongAnswer() {
    const int q = state_.currentQuestion;
    const int k = state_.optionCount;
    // Before the first question there is nothing to strike out.
    if (q < 1 || k < 1) return;
    if (Greska_Otgowor1(22) != "Yes") return;
    model_.cmdTest[5].enabled = false;

    auto& record = state_.answers[q];
    // The struck-out place depends only on the question number and the right
    // place, so a question always loses the same place.
    int d = q % k;
    if (d == 0) d = k;
    if (d == record.rightPlace) ++d;
    if (d > k) d = 1;
    model_.Text_otg[d].font.underline = true;
    model_.Otgowor[d].enabled = false;
    record.hintUsed = 1;
    record.aidFlags[0] = '2';
}

}  // namespace umnikon
