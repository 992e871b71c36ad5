#pragma once
// The small interfaces through which the engine reaches the world outside it:
// modal boxes, the clock, the random source, the display's fonts and the
// appearance dialog, and the set of them a run is given. The program passes
// the real ones (src/runner/qt_ports.h and the system clock and random source
// here); tests pass scripted ones (tests/support/fakes.h).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/window/appearance_list.h"

namespace umnikon {

using MessageCode = std::uint8_t;

enum class MessageStyle : std::uint8_t {
    Stop,      // critical icon, OK
    Notice,    // no icon, OK
    Question,  // no icon, Yes and No, No is the default
};

enum class Answer : std::uint8_t { Yes, No };

struct Message {
    MessageCode code = 0;
    std::string title;               // always "Умникон"
    std::vector<std::string> lines;  // joined with CR LF
    MessageStyle style = MessageStyle::Notice;
    bool defaultYes = false;  // a question box whose Enter answers Yes

    std::string Text() const;  // the lines joined with CR LF
};

// The port through which the engine shows modal boxes.
class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual Answer Show(const Message& message) = 0;
    // Closes the box that is open now, as if No had been pressed. The clock
    // keeps ticking while a box is open, and a time-out must not wait for it.
    virtual void CloseOpen() {}
};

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

class FontSource {
  public:
    virtual ~FontSource() = default;
    virtual std::vector<std::string> Families() const = 0;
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

struct EnginePorts {
    Prompter* prompter = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    FontSource* fonts = nullptr;
    AppearanceDialogPort* appearanceDialog = nullptr;  // may be null: the menu does nothing
    double twipsPerPixel = 15;                         // for the pixel sizes of content pictures
    // Where a report goes when the results folder cannot take it and the
    // student gives up retrying (the user's documents); empty: nowhere else.
    std::filesystem::path fallbackFolder;
};

}  // namespace umnikon
