#pragma once
// The run's procedures and its mutable state, for the few tests that check one
// procedure alone (the bars, the order, the grade) or set up a state that no
// short sequence of events reaches (a question's seconds, a picture area's
// size). Everything else goes through the event handlers, as the window does.

#include "engine/run/quiz_run.h"

namespace umnikon::testing {

class QuizRunProbe {
  public:
    explicit QuizRunProbe(QuizRun& run) : run_(run) {}

    WindowModel& model() { return run_.model_; }
    RunState& state() { return run_.state_; }

    void GenerateOrders() { run_.GenerateOrders(); }
    int QuestionAt(int position) const { return run_.QuestionAt(position); }
    void ShowQuestion() { run_.ShowQuestion(); }
    void Score(int quiet) { run_.Score(quiet); }
    void GradeText() { run_.GradeText(); }
    void EndOfTest(bool leaving = false) { run_.EndOfTest(leaving); }
    void LoadAndSize() { run_.LoadAndSize(); }
    void StartReveal() { run_.StartReveal(); }
    void StripeStep() { run_.StripeStep(); }
    void TimeBarStep() { run_.TimeBarStep(); }
    void TimeBarRestart() { run_.TimeBarRestart(); }
    void ClosingBarStep() { run_.ClosingBarStep(); }
    std::filesystem::path ResultPath() const { return run_.ResultPath(); }
    char Separator() const { return run_.Separator(); }

  private:
    QuizRun& run_;
};

}  // namespace umnikon::testing

namespace umnikon {

inline testing::QuizRunProbe Probe(QuizRun& run) {
    return testing::QuizRunProbe(run);
}

}  // namespace umnikon
