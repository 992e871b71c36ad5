#pragma once
// Checks on the text of a TOML file before the TOML parser sees it. TOML allows letters
// outside the Latin alphabet only inside strings and comments; elsewhere they are a key written
// in Bulgarian (`заглавие = "…"`) or a text without its quotes, both likely slips of an author.
// Debian's toml++ 3.3.0 reaches undefined behaviour on such a key, so the tools report every
// such place themselves and never hand that text to the parser.

#include <string>
#include <string_view>
#include <vector>

namespace umnikon::tools {

struct OutsideQuotes {
    int line = 0;      // 1-based
    int column = 0;    // 1-based, in characters
    std::string word;  // the word the first such character stands in, as written

    bool operator==(const OutsideQuotes&) const = default;
};

// One entry per line that holds a character above ASCII outside strings and comments.
std::vector<OutsideQuotes> NonAsciiOutsideStrings(std::string_view text);

}  // namespace umnikon::tools
