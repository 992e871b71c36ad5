#pragma once
// The small interfaces through which the engine reaches the world outside it:
// the clock, the random source, the display's fonts and the appearance dialog.
// The program passes real implementations, tests pass scripted ones.

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "dialogs/appearance_list.h"

namespace umnikon {

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
    virtual LocalDateTime Local() const = 0;
};

class SystemClock : public Clock {
  public:
    std::chrono::system_clock::time_point Now() const override;
    LocalDateTime Local() const override;
};

class SettableClock : public Clock {
  public:
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    LocalDateTime local;
    std::chrono::system_clock::time_point Now() const override { return now; }
    LocalDateTime Local() const override { return local; }
};

// Uniform values in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void Randomize() = 0;  // seed from the clock
    virtual double Next() = 0;
};

class SystemRandom : public RandomSource {
  public:
    SystemRandom();
    void Randomize() override;
    double Next() override;

  private:
    std::uint64_t state_;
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

class FontSource {
  public:
    virtual ~FontSource() = default;
    virtual std::vector<std::string> Families() const = 0;
};

class FixedFonts : public FontSource {
  public:
    std::vector<std::string> families;
    std::vector<std::string> Families() const override { return families; }
};

// Opens the appearance dialog modally; true when the user saved.
class AppearanceDialogPort {
  public:
    virtual ~AppearanceDialogPort() = default;
    virtual bool Run(AppearanceList& list) = 0;
    // Closes the dialog if it is open now, as if cancelled: a time-out must
    // not wait for it.
    virtual void CloseOpen() {}
};

}  // namespace umnikon
