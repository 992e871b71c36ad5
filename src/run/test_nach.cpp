#include "run/test_nach.h"

#include <utility>

#include "platform/files.h"
namespace umnikon {

Test_Nach::Test_Nach(TestContent content, std::filesystem::path resultsFolder, EnginePorts ports)
    : content_(std::move(content)),
      resultsFolder_(std::move(resultsFolder)),
      ports_(ports),
      model_(DesignWindowModel()) {
    appearance_ = content_.List(ContentList::List_font, 1);
    model_.klas[0].rows = content_.List(ContentList::klas, 0);
    model_.klas[1].rows = content_.List(ContentList::klas, 1);
}

Test_Nach::~Test_Nach() {
    EndProgram();
}

std::string Test_Nach::Greska_Otgowor1(MessageCode code) {
    MessageValues values;
    values.settingsPath = PathToUtf8(state_.settingsPath);
    values.testShortName = state_.testShortName;
    values.mandatoryCount = state_.mandatoryCount;
    const auto message = CatalogueMessage(code, values);
    if (!message) return "No";
    return AnswerText(*message, ShowBox(*message));
}

Answer Test_Nach::ShowBox(const Message& message) {
    ++promptsOpen_;
    const Answer answer = ports_.prompter->Show(message);
    --promptsOpen_;
    // A time-out while the box was open ended the test: whoever asked must
    // not act on the answer.
    return ended_ ? Answer::No : answer;
}

void Test_Nach::CloseOpenBoxes() {
    if (!promptOpen()) return;
    ports_.prompter->CloseOpen();
    if (ports_.appearanceDialog != nullptr) ports_.appearanceDialog->CloseOpen();
}

void Test_Nach::FatalMessage(MessageCode code) {
    Greska_Otgowor1(code);
    EndProgram();
}

void Test_Nach::EndProgram() {
    CloseRestartGuard();  // no-op when the guard was already closed or left empty
    model_.Timer1.enabled = false;
    model_.Timer2.enabled = false;
    ended_ = true;
}

void Test_Nach::SetTypedText(Control& control, const std::string& text) {
    if (control.maxLength > 0) {
        // The limit counts characters, not the bytes of their UTF-8 form.
        std::size_t chars = 0, i = 0;
        for (; i < text.size(); ++i) {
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
