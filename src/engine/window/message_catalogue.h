#pragma once
// The message catalogue: every modal message the program shows, by number.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/ports.h"
#include "formats/packed_program.h"

namespace umnikon {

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

// "Yes" for Yes on a question box; "No" for every other way a box was closed.
std::string AnswerText(const Message& message, Answer answer);

// Shows a catalogue message and returns "Yes" or "No"; every way of closing a
// box other than Yes gives "No".
std::string Greska_Otgowor1(Prompter& prompter, MessageCode code, const MessageValues& values);

}  // namespace umnikon
