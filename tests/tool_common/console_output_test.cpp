// What a tool's console may be given at a flush: the UTF-8 bytes up to the last whole character.
// A character that a flush would cut in two is shown as two broken ones on a console.

#include "tool_common/console_output.h"

#include <gtest/gtest.h>

#include <string>

namespace umnikon::tools {
namespace {

TEST(ConsoleOutput, AFlushStopsBeforeACharacterThatIsNotWhole) {
    const struct {
        std::string bytes;
        std::size_t complete;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"грешка", 12},            // two bytes a letter, all there
        {"гр\xD0", 4},             // the first byte of "е"
        {"a\xE2\x80", 1},          // two of the three bytes of "–"
        {"a\xE2\x80\x93", 4},      // "–" whole
        {"a\xF0\x9F\x98", 1},      // three of the four bytes of an emoji
        {"a\xF0\x9F\x98\x80", 5},  // the emoji whole
        {"\x80\x80\x80\x80", 4},   // no start byte at all: broken, sent as it is
        {"a\xD0\xB3\x80", 4},      // a stray continuation byte: broken, sent as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompleteUtf8Length(c.bytes), c.complete) << c.bytes;
    }
}

}  // namespace
}  // namespace umnikon::tools
