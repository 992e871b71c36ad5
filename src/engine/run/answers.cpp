// Recording the chosen option, locking the options, and "Обясни".

#include "engine/run/quiz_run.h"
#include "engine/window/spoken_names.h"

namespace umnikon {

void QuizRun::Otgowor_Click(int index) {
    // Options are numbered 1 to optionCount; clicks are ignored while the test is ending.
    if (index < 1 || index > state_.optionCount || endingTest_) return;
    // A click on the option already chosen changes nothing: no attempt.
    if (model_.Otgowor[index].selected) return;
    // Exactly one option stays selected.
    for (int p = 1; p <= state_.optionCount; ++p) model_.Otgowor[p].selected = p == index;
    auto& record = state_.answers[state_.currentQuestion];
    record.answer = static_cast<std::int16_t>(index);
    // The count stops at 255.
    if (record.attempts < 255) ++record.attempts;
    // The place is mapped through OptionAtPlace before the option's Distrak row is read for the
    // announcement.
    model_.announcements.push_back(ChoiceAnnouncement(
        index, content_.Row(ContentList::Distrak, state_.currentQuestion, OptionAtPlace(index))));
}

void QuizRun::LockOptions() {
    for (int p = 1; p <= state_.optionCount; ++p) model_.Otgowor[p].enabled = false;
    // Also disables cmdTest[5], the remove-a-wrong-answer aid.
    model_.cmdTest[5].enabled = false;
}

void QuizRun::UnlockOptions() {
    for (int p = 1; p <= state_.optionCount; ++p) model_.Otgowor[p].enabled = true;
}

void QuizRun::LockRule() {
    const bool judging = state_.Get(Setting::Evaluation) > 0 ||
                         state_.Get(Setting::MarkRightAnswer) > 0 ||
                         state_.Get(Setting::TrainingMode) > 0;
    // Locks only when a judging setting is on, the question already has an answer and position is
    // below maxPosition; otherwise every option is enabled.
    if (judging && state_.position < state_.maxPosition &&
        state_.answers[state_.currentQuestion].answer >= 1) {
        LockOptions();
    } else {
        UnlockOptions();
    }
}

void QuizRun::MarkRightAndWrong() {
    const auto& record = state_.answers[state_.currentQuestion];
    // A key that matches no option has no right place to make bold; the
    // chosen place is still marked as wrong.
    if (record.rightPlace >= 1 && record.rightPlace <= 6) {
        model_.Text_otg[record.rightPlace].font.bold = true;
    }
    // A right choice, or no choice (answer below 1), underlines nothing.
    if (record.answer != record.rightPlace && record.answer >= 1 && record.answer <= 6) {
        model_.Text_otg[record.answer].font.underline = true;
    }
}

void QuizRun::Explain() {
    const int q = state_.currentQuestion;
    auto& record = state_.answers[q];
    // Without an answer only message 24 is shown; nothing is locked or revealed.
    if (record.answer < 1) {
        Greska_Otgowor1(24);
        return;
    }
    if (state_.Get(Setting::Evaluation) > 0 || state_.Get(Setting::MarkRightAnswer) > 0 ||
        state_.Get(Setting::TrainingMode) > 0)
        LockOptions();
    if (state_.Get(Setting::TrainingMode) > 0) {
        // aidFlags[4] records that the explanation was shown.
        record.aidFlags[4] = '2';
        std::string text;
        const int rows = content_.RowCount(ContentList::Text_Opis, q);
        for (int r = 1; r <= rows; ++r) {
            // Each row is preceded by a line break, so two rows A and B give "\r\nA\r\nB".
            text += "\r\n";
            text += content_.Row(ContentList::Text_Opis, q, r);
        }
        model_.Text_otg[7].text = text;
        ShowExplanationPicture();
    }
    if (state_.Get(Setting::MarkRightAnswer) > 0) MarkRightAndWrong();
}

}  // namespace umnikon
