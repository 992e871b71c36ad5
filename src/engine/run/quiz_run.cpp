/*
 * Holds the shared plumbing of the run engine: building it from the content and ports, showing
 * message boxes while counting how many are open, ending the program, and copying typed text into
 * window controls. ShowBox and promptsOpen_ work with ended_, so a box that stays open until after
 * the run has ended answers No.
 */
#include "engine/run/quiz_run.h"

#include <utility>

#include "base/files.h"
namespace umnikon {

QuizRun::QuizRun(QuizContent content, std::filesystem::path resultsFolder, EnginePorts ports)
    : content_(std::move(content)),
      resultsFolder_(std::move(resultsFolder)),
      ports_(ports),
      model_(DesignWindowModel()) {
    // The appearance list comes from index 1 of the font list, and the two class combos start with
    // rows from klas lists 0 and 1.
    appearance_ = content_.List(ContentList::List_font, 1);
    model_.klas[0].rows = content_.List(ContentList::klas, 0);
    model_.klas[1].rows = content_.List(ContentList::klas, 1);
}

QuizRun::~QuizRun() {
    // Ending here stops both timers even when the run is dropped without an explicit end.
    EndProgram();
}

std::string QuizRun::Greska_Otgowor1(MessageCode code) {
    MessageValues values;
    values.settingsPath = PathToUtf8(state_.settingsPath);
    values.testShortName = state_.testShortName;
    values.mandatoryCount = state_.mandatoryCount;
    const auto message = CatalogueMessage(code, values);
    // A code with no catalogue entry shows nothing and reads as a refusal.
    if (!message) return "No";
    return AnswerText(*message, ShowBox(*message));
}

Answer QuizRun::ShowBox(const Message& message) {
    // A count rather than a flag keeps promptOpen() true until the outermost of nested boxes
    // returns.
    ++promptsOpen_;
    const Answer answer = ports_.prompter->Show(message);
    --promptsOpen_;
    // A time-out while the box was open ended the test: whoever asked must
    // not act on the answer.
    return ended_ ? Answer::No : answer;
}

void QuizRun::CloseOpenBoxes() {
    if (!promptOpen()) return;
    ports_.prompter->CloseOpen();
    if (ports_.appearanceDialog != nullptr) ports_.appearanceDialog->CloseOpen();
}

void QuizRun::FatalMessage(MessageCode code) {
    Greska_Otgowor1(code);
    EndProgram();
}

void QuizRun::EndProgram() {
    CloseRestartGuard();  // no-op when the guard was already closed or left empty
    model_.Timer1.enabled = false;
    model_.Timer2.enabled = false;
    ended_ = true;
}

void QuizRun::Text_Dru_Change(int index, const std::string& text) {
    if (index >= 0 && index < static_cast<int>(model_.Text_Dru.size())) {
        TakeTypedText(model_.Text_Dru[static_cast<std::size_t>(index)], text);
    }
}

void QuizRun::klas_Change(int index, const std::string& text) {
    if (index >= 0 && index < static_cast<int>(model_.klas.size())) {
        TakeTypedText(model_.klas[static_cast<std::size_t>(index)], text);
    }
}

std::vector<std::string> QuizRun::TakeAnnouncements() {
    // Swapping in an empty list hands each announcement out once.
    return std::exchange(model_.announcements, {});
}

void QuizRun::Test_GraO_Unload() {
    model_.fullSize.visible = false;
}

void QuizRun::TakeTypedText(Control& control, const std::string& text) {
    if (control.maxLength > 0) {
        // The limit counts characters, not the bytes of their UTF-8 form.
        std::size_t chars = 0, i = 0;
        for (; i < text.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a character, so only lead bytes are counted.
            // With maxLength 2 and three two-byte letters, the loop breaks at byte 4, the third
            // lead byte, and keeps the first two letters whole.
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                if (chars == static_cast<std::size_t>(control.maxLength)) break;
                ++chars;
            }
        }
        control.text = text.substr(0, i);
    } else {
        control.text = text;
    }
}

}  // namespace umnikon
