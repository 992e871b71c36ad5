#pragma once
// Checks on the text of a TOML file before the TOML parser sees it. Debian's toml++ 3.3.0
// assumes, without checking, what may start a key, and reaches undefined behaviour where the
// assumption fails. Two kinds of text get there, and the tools report every such place
// themselves and never hand that text to the parser:
// - letters outside ASCII outside strings and comments: a key written in Bulgarian
//   (`заглавие = "…"`) or a text without its quotes, both likely slips of an author;
// - a table header whose name does not start with a letter, digit, "_", "-" or a quote
//   (`[{test]`, a lone `[` at the end of a line, `[[[question]]`).

#include <string>
#include <string_view>
#include <vector>

namespace umnikon::tools {

struct OutsideQuotes {
    enum class Kind { NonAscii, TableName };
    Kind kind = Kind::NonAscii;
    int line = 0;      // 1-based
    int column = 0;    // 1-based, in characters
    std::string word;  // the word the first such character stands in, as written

    bool operator==(const OutsideQuotes&) const = default;
};

// At most one entry per line: a character above ASCII outside strings and comments, or else a
// table header whose name starts with another character.
std::vector<OutsideQuotes> NonAsciiOutsideStrings(std::string_view text);

}  // namespace umnikon::tools
