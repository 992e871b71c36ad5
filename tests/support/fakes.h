#pragma once
// Scripted stand-ins for the engine's ports: a clock the test sets, random
// values the test plays back, a fixed list of fonts and a prompter that answers
// from a script. Only tests link them; the shipped programs never see them.

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/run/ports.h"

namespace umnikon {

class SettableClock : public Clock {
  public:
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    LocalDateTime local;
    std::chrono::system_clock::time_point Now() const override { return now; }
    LocalDateTime Local() const override { return local; }
};

// Plays back scripted values; once they are used up it returns `fallback`.
class ScriptedRandom : public RandomSource {
  public:
    std::deque<double> values;
    double fallback = 0.0;
    int randomizeCalls = 0;
    int draws = 0;
    void Randomize() override { ++randomizeCalls; }
    double Next() override;
};

class FixedFonts : public FontSource {
  public:
    std::vector<std::string> families;
    std::vector<std::string> Families() const override { return families; }
};

// A prompter for tests: answers from a script (No when the script is empty)
// and keeps every message it was shown. `whileOpen` runs while a box is
// "open", standing in for the clock ticks a real box lets through; a box
// closed by `CloseOpen` answers No whatever the script says.
class ScriptedPrompter : public Prompter {
  public:
    Answer Show(const Message& message) override;
    void CloseOpen() override;
    void Script(std::initializer_list<Answer> answers);
    std::vector<Message> shown;
    std::deque<Answer> answers;
    std::function<void(const Message&)> whileOpen;
    int closedByProgram = 0;  // boxes closed through CloseOpen
    std::vector<MessageCode> ShownCodes() const;

  private:
    int open_ = 0;
    bool closeRequested_ = false;
};

}  // namespace umnikon
