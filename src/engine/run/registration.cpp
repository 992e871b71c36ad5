// Registration and the start of the run: "Въведи" checks the boxes, locks
// them, prepares the run and shows the first question.

#include <algorithm>

#include "engine/run/quiz_run.h"

namespace umnikon {

namespace {

// Empty text and text of only spaces and tabs both count as blank; a newline does not.
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

// The loops run in order, so the last failing group decides. A blank class or number box gives 1
// even when a name or answer box is also empty; otherwise a problem there gives 2.
std::uint8_t QuizRun::RegistrationCheck() const {
    // A text of blanks counts as empty: a name or class of spaces registers nobody.
    std::uint8_t code = 0;
    for (const auto& box : model_.Text_otg) {
        if (box.text.empty()) code = 2;
    }
    for (const auto& box : model_.Text_Dru) {
        if (Blank(box.text)) code = 2;
    }
    for (const auto& combo : model_.klas) {
        if (Blank(combo.text)) code = 1;
    }
    return code;
}

void QuizRun::StartProcedure() {
    auto& m = model_;
    Control& name = m.Text_Dru[0];
    if (state_.Get(Setting::RegistrationRequired) < 1) {
        // Without required registration, a blank name is replaced, so the report always names
        // someone.
        if (Blank(name.text)) name.text = "Анонимен";
    } else if (RegistrationCheck() != 0) {
        // A failed check shows message 4 and leaves the boxes open for another try.
        Greska_Otgowor1(4);
        return;
    }
    const std::string saved = name.text;
    // The name box shows this progress text while the order is drawn. It gets the saved name back
    // before the start line is written.
    name.text = "Генерирам последователността на въпросите";
    for (int i = 1; i <= state_.optionCount; ++i) m.Otgowor[i].enabled = true;
    name.pointer = Pointer::NoDrop;
    if (state_.Get(Setting::HelpAids) < 1) {
        m.cmdTest[0].enabled = false;
        m.cmdTest[0].visible = false;
    } else {
        m.cmdTest[0].text = "Помощ";
        m.cmdTest[0].tooltip = "Ще покаже допълнително обяснение (ако е въведено такова)";
    }
    m.Text_Dru[4].visible = false;
    m.Text_Dru[4].enabled = false;
    for (auto& combo : m.klas) {
        if (combo.rows.empty()) combo.rows.emplace_back();
        // Row 0 takes what was typed, so the reload below makes each combo show and report that
        // text as its chosen row.
        combo.rows[0] = combo.text;
    }
    name.enabled = false;
    for (int i : {1, 0}) {
        m.klas[i].selectedRow = 0;
        m.klas[i].text = m.klas[i].rows[0];
        m.klas[i].enabled = false;
    }
    Poema_Nastrojki();
    m.Label1[0].visible = true;
    m.Label1[3].visible = true;
    m.Label1[1].visible = false;
    m.cmdTest[1].enabled = state_.Get(Setting::Evaluation) >= 1;
    m.cmdTest[2].enabled =
        state_.Get(Setting::TrainingMode) > 0 || state_.Get(Setting::MarkRightAnswer) > 0;
    m.cmdTest[3].enabled = state_.Get(Setting::GoingBack) >= 1;
    m.cmdTest[4].enabled = true;
    m.Timer1.enabled = true;
    m.Label1[0].visible = state_.Get(Setting::ShowTime) >= 1;
    m.cmdTest[5].visible = state_.Get(Setting::RemoveWrongAnswerAid) >= 1;
    name.text = saved;
    WriteStartLine();
    // Writing the start line may have ended the program; then no question is shown.
    if (ended_) return;
    Advance();
}

void QuizRun::Poema_Nastrojki() {
    state_.settings.grades.ResetDefaultGrade();
    // The count is at least five, but never more than the test has: a setting of 3 with 20
    // questions gives 5, and a setting of 8 with 4 questions gives 4.
    state_.mandatoryCount = std::min<int>(std::max<int>(state_.Get(Setting::MandatoryQuestions), 5),
                                          state_.questionCount);
    model_.caption = content_.Row(ContentList::List_awtori, 0, 1);
    GenerateOrders();
    // Index 0 and questionCount are both reset, so answers must hold questionCount + 1 records;
    // entry 0 is then set to 7 below.
    for (int e = 0; e <= state_.questionCount; ++e) {
        auto& a = state_.answers[e];
        a.answer = -1;
        a.rightPlace = -1;
        a.hintUsed = 0;
        a.aidFlags = "00000";
    }
    model_.Text_Dru[2].text.clear();
    model_.Text_Dru[3].text.clear();
    state_.answers[0].answer = 7;
}

}  // namespace umnikon
