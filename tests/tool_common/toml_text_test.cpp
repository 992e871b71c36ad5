// Letters outside ASCII that stand outside strings and comments, found before a TOML parser
// sees the text.

#include "tool_common/toml_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace umnikon::tools {
namespace {

// Short names for the three kinds of finding, used in the expected lists below.
constexpr auto kNonAscii = OutsideQuotes::Kind::NonAscii;
constexpr auto kTableName = OutsideQuotes::Kind::TableName;
constexpr auto kEscape = OutsideQuotes::Kind::Escape;

// One parameter set. name becomes the test's suffix, and text is the input. expected lists the
// findings in order, each given as kind, line, column and word.
struct Case {
    const char* name;
    std::string text;
    std::vector<OutsideQuotes> expected;
};

}  // namespace

// Prints a finding readably when a comparison fails. It sits outside the unnamed namespace so that
// gtest's lookup of PrintTo by argument type can find it.
void PrintTo(const OutsideQuotes& place, std::ostream* out) {
    *out << (place.kind == OutsideQuotes::Kind::TableName ? "table name "
             : place.kind == OutsideQuotes::Kind::Escape  ? "escape "
                                                          : "")
         << place.line << ":" << place.column << " " << place.word;
}

namespace {

// A failing case is named by its name alone instead of its whole text.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class NonAscii : public testing::TestWithParam<Case> {};

TEST_P(NonAscii, FindsWhatStandsOutsideStrings) {
    // The whole list must match, order included. An empty expected list means the text has nothing
    // to report.
    EXPECT_EQ(NonAsciiOutsideStrings(GetParam().text), GetParam().expected);
}

// Columns count characters from 1, not bytes. For example, in "  test.автор" the word автор starts
// after two blanks and "test.", at column 8. A line gives at most one finding, so "а = б" yields
// only "а". The word is the run between separators around the place. A header cut off at the
// line's end gives an empty word, and a separator found alone, such as "{", gives itself. The last
// argument turns each case's name into its test's name.
INSTANTIATE_TEST_SUITE_P(
    Texts, NonAscii,
    testing::Values(
        Case{"bare_key", "title = \"x\"\nзаглавие = \"Земя\"\n", {{kNonAscii, 2, 1, "заглавие"}}},
        Case{"indented_dotted_key", "[test]\n  test.автор = \"x\"\n", {{kNonAscii, 2, 8, "автор"}}},
        Case{"unquoted_value", "title = Земя и хора\n", {{kNonAscii, 1, 9, "Земя"}}},
        Case{"one_per_line", "а = б\n", {{kNonAscii, 1, 1, "а"}}},
        Case{"table_header", "[въпрос]\n", {{kNonAscii, 1, 2, "въпрос"}}},
        Case{"inside_strings", "a = \"Земя\"\nb = 'Земя'\nc = [\"а\", 'б']\n", {}},
        Case{"escaped_quote", "a = \"x \\\" Земя\"\n", {}},
        Case{"comments", "# Земя\na = 1 # Земя\n", {}},
        Case{"multi_line_strings",
             "a = \"\"\"\nЗемя\n\"Земя\"\n\"\"\"\nb = '''\nЗемя\n'''\nв = 1\n",
             {{kNonAscii, 8, 1, "в"}}},
        Case{"multi_line_ends_with_extra_quotes",
             "a = \"\"\"Земя\"\"\"\"\"\nб = 1\n",
             {{kNonAscii, 2, 1, "б"}}},
        // toml++ asks whether the first letter after a line-ending backslash is a blank.
        Case{"line_ending_backslash",
             "a = \"\"\"x \\\n  Земя\"\"\"\nб = 1\n",
             {{kEscape, 2, 3, "Земя"}, {kNonAscii, 3, 1, "б"}}},
        Case{"line_ending_backslash_then_latin", "a = \"\"\"x \\\n  y Земя\"\"\"\n", {}},
        Case{"escaped_letter", "a = \"\"\"x \\ж\"\"\"\n", {{kEscape, 1, 11, "ж"}}},
        Case{"escaped_backslash_then_letter", "a = \"\"\"x \\\\ж\"\"\"\n", {}},
        Case{"escaped_quote_does_not_end", "a = \"\"\"x \\\"\"\" Земя\"\"\"\n", {}},
        Case{"one_line_escape_is_safe", "a = \"x \\ж\"\n", {}},
        // A quote opens a string only where a value or a key may start.
        Case{"quote_glued_to_a_value", "d=9\"в\"\n", {{kNonAscii, 1, 5, "в"}}},
        Case{"quote_after_a_number_point", "d = 1.\"в\"\n", {{kNonAscii, 1, 8, "в"}}},
        Case{"quote_in_a_dotted_key", "a.\"ключ\" = 1\n", {}},
        Case{"quotes_in_arrays_and_tables",
             "a = [\"а\", 'б',\n  \"в\"]\nb = {c = \"г\", \"д\" = 1}\n",
             {}},
        Case{"quote_after_a_string", "a = \"x\"\"ж\"\n", {{kNonAscii, 1, 9, "ж"}}},
        Case{"open_string_ends_with_its_line", "a = \"Земя\nб = 1\n", {{kNonAscii, 2, 1, "б"}}},
        Case{"byte_order_mark", "\xEF\xBB\xBFtitle = \"x\"\n", {}},
        Case{"quoted_key", "\"заглавие\" = 1\n", {}},
        Case{"lone_byte", std::string("a = 1\x80\n"), {{kNonAscii, 1, 5, std::string("1\x80")}}},
        // Headers: the name must start like a key, or toml++ goes on unchecked.
        Case{"good_headers", "[test]\n  [[question]]\n[ \"a b\".c ]\n[[ x ]]\n", {}},
        Case{"header_brace", "[test]\n[{test]\n", {{kTableName, 2, 2, "{"}}},
        Case{"header_at_line_end", "a = 1\n[\n", {{kTableName, 2, 2, ""}}},
        Case{"header_three_brackets", "[[[question]]]\n", {{kTableName, 1, 3, "["}}},
        Case{"header_spaced_brackets_left_to_parser", "[ [question]]\n[]\n", {}},
        Case{"header_equals", "[=]\n", {{kTableName, 1, 2, "="}}},
        Case{"arrays_are_no_headers", "a = [\n  [1, 2],\n  [{x = 1}],\n]\n[b]\n", {}},
        Case{"header_in_a_string_is_none", "a = \"\"\"\n[{\n\"\"\"\n", {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace umnikon::tools
