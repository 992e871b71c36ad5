#pragma once
// The message catalogue: every modal message the program shows, by number.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/packed_program.h"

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

// Values that some messages carry after their fixed text.
struct MessageValues {
    std::string settingsPath;   // message 1
    std::string testShortName;  // messages 54 and 58
    int mandatoryCount = 0;     // message 25
};

// The message of a code, or nothing for a code that is not in the catalogue.
std::optional<Message> CatalogueMessage(MessageCode code, const MessageValues& values);
// Every code of the catalogue, in ascending order.
const std::vector<MessageCode>& CatalogueCodes();

// The stop box of a program whose own test cannot be read (`status` is not Ok): what is wrong
// and what the teacher can do, naming the program's file. Not a catalogue message (code 0).
Message PackedContentMessage(PackedStatus status, const std::string& programPath);

// The port through which the engine shows modal boxes.
class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual Answer Show(const Message& message) = 0;
    // Closes the box that is open now, as if No had been pressed. The clock
    // keeps ticking while a box is open, and a time-out must not wait for it.
    virtual void CloseOpen() {}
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

// "Yes" for Yes on a question box; "No" for every other way a box was closed.
std::string AnswerText(const Message& message, Answer answer);

// Shows a catalogue message and returns "Yes" or "No"; every way of closing a
// box other than Yes gives "No".
std::string Greska_Otgowor1(Prompter& prompter, MessageCode code, const MessageValues& values);

}  // namespace umnikon
