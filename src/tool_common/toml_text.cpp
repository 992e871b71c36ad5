#include "tool_common/toml_text.h"

namespace umnikon::tools {

namespace {

enum class State { Normal, Comment, Basic, Literal, MultiBasic, MultiLiteral };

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
        case '\\':
            return true;
        default:
            return false;
    }
}

bool StartsAKey(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '"' || c == '\'';
}

bool High(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

bool Starts(std::string_view text, std::size_t at, std::string_view what) {
    return text.substr(at, what.size()) == what;
}

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
int ColumnOf(std::string_view text, std::size_t lineStart, std::size_t at) {
    int column = 1;
    for (std::size_t i = lineStart; i < at; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::vector<OutsideQuotes> Run();

  private:
    void NewLine(std::size_t at);
    void Report(OutsideQuotes::Kind kind, std::size_t at);
    void Normal(char c);
    void Header();
    // In a """ string at a backslash: the character that follows it (after the blanks and line
    // breaks of a line-ending backslash) must not be a letter outside ASCII.
    void Backslash();
    bool QuoteOpensString() const;

    std::string_view text_;
    std::vector<OutsideQuotes> found_;
    std::size_t i_ = 0;
    State state_ = State::Normal;
    int line_ = 1;
    std::size_t lineStart_ = 0;
    int reportedLine_ = 0;
    // Arrays ('[') and inline tables ('{') open in a value.
    std::string open_;
    // The last character on the line outside strings and blanks; '\n' at a line's start.
    char previous_ = '\n';
    bool keyContext_ = true;  // a key may stand here (before "=", in a header)
};

std::vector<OutsideQuotes> Scanner::Run() {
    if (Starts(text_, 0, "\xEF\xBB\xBF")) i_ = 3;  // a byte order mark
    while (i_ < text_.size()) {
        const char c = text_[i_];
        if (c == '\n') {
            NewLine(i_);
            ++i_;
            continue;
        }
        switch (state_) {
            case State::Normal:
                Normal(c);
                break;
            case State::Comment:
                break;
            case State::Basic:
                if (c == '\\' && i_ + 1 < text_.size() && text_[i_ + 1] != '\n') {
                    ++i_;  // the escaped character, a quote included
                } else if (c == '"') {
                    state_ = State::Normal;
                    previous_ = c;
                }
                break;
            case State::Literal:
                if (c == '\'') {
                    state_ = State::Normal;
                    previous_ = c;
                }
                break;
            case State::MultiBasic:
            case State::MultiLiteral: {
                const char quote = state_ == State::MultiBasic ? '"' : '\'';
                if (quote == '"' && c == '\\') {
                    Backslash();
                    continue;
                }
                if (c == quote && Starts(text_, i_, std::string(3, quote))) {
                    // Up to two more quotes right after belong to the string.
                    i_ += 2;
                    for (int extra = 0;
                         extra < 2 && i_ + 1 < text_.size() && text_[i_ + 1] == quote; ++extra) {
                        ++i_;
                    }
                    state_ = State::Normal;
                    previous_ = quote;
                }
                break;
            }
        }
        ++i_;
    }
    return std::move(found_);
}

void Scanner::NewLine(std::size_t at) {
    ++line_;
    lineStart_ = at + 1;
    previous_ = '\n';
    keyContext_ = open_.empty();
    // A one-line string or a comment ends with its line (an open string is the parser's to
    // report).
    if (state_ != State::MultiBasic && state_ != State::MultiLiteral) state_ = State::Normal;
}

void Scanner::Report(OutsideQuotes::Kind kind, std::size_t at) {
    if (reportedLine_ == line_) return;
    reportedLine_ = line_;
    std::size_t begin = at;
    while (begin > lineStart_ && !Ends(text_[begin - 1])) --begin;
    std::size_t end = at;
    while (end < text_.size() && !Ends(text_[end])) ++end;
    if (end == begin && at < text_.size() && text_[at] != '\n') end = at + 1;
    found_.push_back({kind, line_, ColumnOf(text_, lineStart_, begin),
                      std::string(text_.substr(begin, end - begin))});
}

bool Scanner::QuoteOpensString() const {
    switch (previous_) {
        case '\n':
        case '=':
        case ',':
        case '[':
        case '{':
            return true;
        case '.':
            return keyContext_;  // a dotted key: a."b"; not a number: 1."b"
        default:
            return false;
    }
}

void Scanner::Normal(char c) {
    if (Blank(c) || c == '\r') return;
    const bool lineStart = previous_ == '\n';
    if (c == '#') {
        state_ = State::Comment;
        return;
    }
    if ((c == '"' || c == '\'') && QuoteOpensString()) {
        const std::string three(3, c);
        if (Starts(text_, i_, three)) {
            state_ = c == '"' ? State::MultiBasic : State::MultiLiteral;
            i_ += 2;
        } else {
            state_ = c == '"' ? State::Basic : State::Literal;
        }
        return;
    }
    if (High(c)) {
        Report(OutsideQuotes::Kind::NonAscii, i_);
    } else if (c == '[' && lineStart && open_.empty()) {
        Header();
        return;
    } else if (c == '[' || c == '{') {
        open_ += c;
        keyContext_ = c == '{';
    } else if ((c == ']' || c == '}') && !open_.empty()) {
        open_.pop_back();
        keyContext_ = false;
    } else if (c == ',') {
        keyContext_ = !open_.empty() && open_.back() == '{';
    } else if (c == '=') {
        keyContext_ = false;
    }
    previous_ = c;
}

// "[" or "[[", blanks, then the name must start like a key; the name is read as keys are.
void Scanner::Header() {
    std::size_t at = i_ + 1;
    if (at < text_.size() && text_[at] == '[') ++at;
    const std::size_t afterBrackets = at;
    while (at < text_.size() && Blank(text_[at])) ++at;
    const char next = at < text_.size() ? text_[at] : '\n';
    // "[]" and "[ [" the parser refuses itself; a letter outside ASCII is reported where it is.
    const bool parserRefuses =
        next == ']' || (next == '[' && at > afterBrackets && afterBrackets == i_ + 1);
    if (!StartsAKey(next) && !parserRefuses && !High(next)) {
        Report(OutsideQuotes::Kind::TableName, at);
    }
    i_ = afterBrackets - 1;  // the caller steps past the last bracket
    previous_ = '[';
    keyContext_ = true;
}

void Scanner::Backslash() {
    std::size_t at = i_ + 1;
    if (at < text_.size() && !Blank(text_[at]) && text_[at] != '\r' && text_[at] != '\n') {
        // An ordinary escape (\n, \", \\, \u…): the escaped character is taken as it is.
        if (High(text_[at])) Report(OutsideQuotes::Kind::Escape, at);
        i_ = at + 1;
        return;
    }
    // Blanks and, for a line-ending backslash, line breaks: the parser skips them with its
    // blank test, which it also puts to the first character after them.
    while (at < text_.size() && (Blank(text_[at]) || text_[at] == '\r' || text_[at] == '\n')) {
        if (text_[at] == '\n') NewLine(at);
        ++at;
    }
    if (at < text_.size() && High(text_[at])) Report(OutsideQuotes::Kind::Escape, at);
    i_ = at;
}

}  // namespace

std::vector<OutsideQuotes> NonAsciiOutsideStrings(std::string_view text) {
    return Scanner(text).Run();
}

}  // namespace umnikon::tools
