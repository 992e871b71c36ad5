/*
 * Plays back scripted random values and prompter answers, counting draws, and lets a callback
 * close an open box while Show runs.
 */
#include "support/fakes.h"

namespace umnikon {

double ScriptedRandom::Next() {
    ++draws;
    if (values.empty()) return fallback;
    double v = values.front();
    values.pop_front();
    return v;
}

Answer ScriptedPrompter::Show(const Message& message) {
    // A scripted answer is consumed even when the box is then closed by the program.
    shown.push_back(message);
    Answer a = Answer::No;
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
    // whileOpen runs with the box counted as open, so a CloseOpen call from inside it takes
    // effect.
    ++open_;
    closeRequested_ = false;
    if (whileOpen) whileOpen(message);
    --open_;
    if (closeRequested_) {
        closeRequested_ = false;
        ++closedByProgram;
        return Answer::No;
    }
    return a;
}

void ScriptedPrompter::CloseOpen() {
    // Outside Show no box is open, and the call is ignored.
    if (open_ > 0) closeRequested_ = true;
}

void ScriptedPrompter::Script(std::initializer_list<Answer> list) {
    answers.insert(answers.end(), list.begin(), list.end());
}

std::vector<MessageCode> ScriptedPrompter::ShownCodes() const {
    std::vector<MessageCode> codes;
    for (const auto& m : shown) codes.push_back(m.code);
    return codes;
}

}  // namespace umnikon
