#pragma once
// The lines of a result file, read one at a time from their bytes (code page
// 1251, without the line end): the start line of a run, the summary line of a
// report and the question lines that follow it. A line is taken only when
// every field reads as the quiz program writes it; anything else is
// unreadable, so a cut or mangled line is never mistaken for data.

#include <array>
#include <cstdint>
#include <string_view>

namespace umnikon::results {

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool Valid() const { return year > 0; }
    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

struct QuestionLine {
    int question = 0;
    int chosen = 0;    // the content number of the chosen option; 0: none chosen
    int validity = 0;  // 1 right, -1 wrong, 0 no option chosen
    double key = 0;    // the number of the right option
    double weight = 0;
    int seconds = 0;
    int attempts = 0;
    std::array<char, 5> aids{};  // per aid: '0' not offered, '1' offered, '2' used
    friend bool operator==(const QuestionLine&, const QuestionLine&) = default;
};

enum class LineKind { Start, Summary, Question, Unreadable };

// One line as read. The texts are views into the line's bytes, still in code
// page 1251.
struct ParsedLine {
    LineKind kind = LineKind::Unreadable;
    char separator = ',';
    // Start and question lines: who ran which test.
    std::string_view test, klass, number, name;
    // Start line.
    DateTime when;
    std::string_view optionOrder;
    // Summary line.
    int percent = 0;
    std::string_view grade;
    // Question line.
    QuestionLine question;
};

// The separator of a line: a tab when it holds one, else a comma.
char SeparatorOf(std::string_view line);

ParsedLine ParseLine(std::string_view line);

}  // namespace umnikon::results
