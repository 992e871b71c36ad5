#pragma once
// Checks on the text of a TOML file before the TOML parser sees it. Debian's toml++ 3.3.0
// reaches undefined behaviour on some texts that are easy to write by mistake: it asks whether a
// character is a blank with a table that has no answer for most letters outside ASCII (the
// Cyrillic ones among them), and it assumes, without checking, what may start a table's name.
// The tools report every such place themselves and never hand that text to the parser. A letter
// outside ASCII is safe in toml++ only inside a string or a comment, so the check follows the
// text as toml++ reads it:
// - NonAscii: such a letter outside strings and comments: a key written in Bulgarian
//   (`заглавие = "…"`), a text without its quotes, or one glued to a value (`right = 2"а"`: a
//   quote only opens a string after "=", ",", "[", "{", at a line's start or in a dotted key);
// - TableName: a table header whose name does not start with a letter, digit, "_", "-" or a
//   quote (`[{test]`, a lone `[` at the end of a line, `[[[question]]`);
// - Escape: in a """ string, a backslash followed by such a letter, at once or after the blanks
//   and line breaks a line-ending backslash skips.

#include <string>
#include <string_view>
#include <vector>

namespace umnikon::tools {

struct OutsideQuotes {
    enum class Kind { NonAscii, TableName, Escape };
    Kind kind = Kind::NonAscii;
    int line = 0;      // 1-based
    int column = 0;    // 1-based, in characters
    std::string word;  // the word the character stands in, as written

    bool operator==(const OutsideQuotes&) const = default;
};

// At most one entry per line, the first problem on it.
std::vector<OutsideQuotes> NonAsciiOutsideStrings(std::string_view text);

}  // namespace umnikon::tools
