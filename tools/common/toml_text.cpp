/*
 * Scans TOML text once, byte by byte, with a state machine that tracks plain text, comments and
 * the four string forms. It reports two kinds of place: a byte of 0x80 or more outside every
 * string and comment, and a table header whose name does not start like a key. Each finding
 * carries its line, its column counted in characters and the word around it. Only the first
 * finding of a line is kept. Newlines are handled before the state switch, so every state counts
 * lines.
 */
#include "toml_text.h"

namespace umnikon::tools {

namespace {

enum class State { Normal, Comment, Basic, Literal, MultiBasic, MultiLiteral };

// The separators that bound the word a finding quotes: blanks, line ends and TOML punctuation.
bool Ends(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case '=':
        case '.':
        case '[':
        case ']':
        case ',':
        case '{':
        case '}':
        case '"':
        case '\'':
        case '#':
            return true;
        default:
            return false;
    }
}

// Characters that may begin a bare or quoted key; a header name starting with any other ASCII
// character is reported.
bool StartsAKey(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '"' || c == '\'';
}

// Gives false near the end of the text, where substr returns fewer bytes than what.
bool Starts(std::string_view text, std::size_t at, std::string_view what) {
    return text.substr(at, what.size()) == what;
}

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
int ColumnOf(std::string_view text, std::size_t lineStart, std::size_t at) {
    int column = 1;
    for (std::size_t i = lineStart; i < at; ++i) {
        // For example, "тест" is eight bytes but adds four to the column.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

}  // namespace

std::vector<OutsideQuotes> NonAsciiOutsideStrings(std::string_view text) {
    std::vector<OutsideQuotes> found;
    State state = State::Normal;
    int line = 1;
    std::size_t lineStart = 0;
    // The line of the last finding. Each report is checked against it, so a line gives at most one
    // finding.
    int reportedLine = 0;
    // Arrays and inline tables open in a value; a "[" first on a line outside them is a header.
    int valueDepth = 0;
    // Whether the line has had a non-blank byte in Normal state yet; only a "[" with none before
    // it can open a header.
    bool lineHasContent = false;
    auto report = [&](OutsideQuotes::Kind kind, std::size_t at) {
        reportedLine = line;
        // The word is widened both ways to the nearest separators, but never left past the start
        // of the line.
        std::size_t begin = at;
        while (begin > lineStart && !Ends(text[begin - 1])) --begin;
        std::size_t end = at;
        while (end < text.size() && !Ends(text[end])) ++end;
        // An empty word, where the place is itself a separator (the "{" in "[{test]"), is widened
        // to that one byte. A place at the line end keeps the word empty.
        if (end == begin && at < text.size() && text[at] != '\n') end = at + 1;
        found.push_back({kind, line, ColumnOf(text, lineStart, begin),
                         std::string(text.substr(begin, end - begin))});
    };
    // A leading UTF-8 byte order mark is skipped so that it is not reported as non-ASCII.
    std::size_t i = Starts(text, 0, "\xEF\xBB\xBF") ? 3 : 0;  // a byte order mark
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
            lineHasContent = false;
            // A one-line string or a comment ends with its line (an open string is the
            // parser's to report).
            if (state != State::MultiBasic && state != State::MultiLiteral) state = State::Normal;
            ++i;
            continue;
        }
        switch (state) {
            case State::Normal: {
                // Read before this byte marks the line, so it tells whether c is the line's first
                // non-blank.
                const bool first = !lineHasContent;
                if (c != ' ' && c != '\t' && c != '\r') lineHasContent = true;
                if (c == '#') {
                    state = State::Comment;
                } else if (Starts(text, i, "\"\"\"")) {
                    state = State::MultiBasic;
                    // Skips two of the three quotes; the loop's closing ++i passes the third.
                    i += 2;
                } else if (Starts(text, i, "\'\'\'")) {
                    state = State::MultiLiteral;
                    i += 2;
                } else if (c == '"') {
                    state = State::Basic;
                } else if (c == '\'') {
                    state = State::Literal;
                } else if (static_cast<unsigned char>(c) >= 0x80) {
                    // The first non-ASCII byte of a line reports the whole word. The same check
                    // skips the rest of that letter and line.
                    if (reportedLine != line) report(OutsideQuotes::Kind::NonAscii, i);
                } else if (c == '[' && first && valueDepth == 0) {
                    // A header: "[" or "[[", blanks, then the name must start like a key.
                    std::size_t at = i + 1;
                    if (at < text.size() && text[at] == '[') ++at;
                    const std::size_t afterBrackets = at;
                    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
                    const char next = at < text.size() ? text[at] : '\n';
                    // A name that is empty ("[]"), or a "[" that follows blanks after a single "["
                    // as in "[ [question]]", is left to the parser. "[[[question]]]" is reported,
                    // with "[" at column 3.
                    const bool parserRefuses = next == ']' || (next == '[' && at > afterBrackets &&
                                                               afterBrackets == i + 1);
                    // A non-ASCII first letter is not reported here: the loop reaches that byte
                    // and reports it as NonAscii, as with "[въпрос]".
                    if (!StartsAKey(next) && !parserRefuses &&
                        static_cast<unsigned char>(next) < 0x80 && reportedLine != line) {
                        report(OutsideQuotes::Kind::TableName, at);
                    }
                    // Resumes right after the brackets, so "[[" never counts toward valueDepth and
                    // the name is scanned as ordinary text.
                    i = afterBrackets - 1;
                } else if (c == '[' || c == '{') {
                    // A "[" or "{" inside a value opens an array or an inline table. While
                    // valueDepth is above zero, a "[" first on a line, as in a multi-line array,
                    // is not a header.
                    ++valueDepth;
                } else if ((c == ']' || c == '}') && valueDepth > 0) {
                    --valueDepth;
                }
                break;
            }
            case State::Comment:
                break;
            case State::Basic:
                // A backslash skips the next byte, so an escaped quote does not end the string. A
                // backslash right before the line end is not skipped, so the newline still resets
                // the state.
                if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') {
                    ++i;  // the escaped character, a quote included
                } else if (c == '"') {
                    state = State::Normal;
                }
                break;
            case State::Literal:
                if (c == '\'') state = State::Normal;
                break;
            case State::MultiBasic:
            case State::MultiLiteral: {
                const char quote = state == State::MultiBasic ? '"' : '\'';
                // A backslash skips the next byte. Before a newline it skips only itself, so the
                // newline branch counts the line.
                if (quote == '"' && c == '\\') {
                    if (i + 1 < text.size() && text[i + 1] == '\n') {
                        ++i;
                        continue;  // a line-ending backslash: let the newline be counted
                    }
                    ++i;
                } else if (c == quote && i + 2 < text.size() && text[i + 1] == quote &&
                           text[i + 2] == quote) {
                    // Up to two more quotes right after belong to the string.
                    i += 2;
                    // A run of up to five quotes closes at its last three. In """Земя""""" the
                    // first two of the closing five belong to the string.
                    for (int extra = 0; extra < 2 && i + 1 < text.size() && text[i + 1] == quote;
                         ++extra) {
                        ++i;
                    }
                    state = State::Normal;
                }
                break;
            }
        }
        ++i;
    }
    return found;
}

}  // namespace umnikon::tools
