#pragma once
// The lines of a result file, written by the quiz program and read back by the class results
// program: the start line of a run, the summary line of a report and the question lines that
// follow it. Both sides use the structs and functions here, so the format is defined once.
//
// A line's bytes are in code page 1251, its fields separated by a comma (CSV) or a tab (TXT).
// Writing takes UTF-8 texts and gives the line's bytes with its CR LF; reading takes the bytes
// of one line without its line end, and takes a line only when every field reads as the quiz
// program writes it, so a cut or mangled line is never mistaken for data.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace umnikon {

// The result file of a test: "<short name><file number>.CSV" for formats 1 and 2, ".TXT" with
// tabs otherwise.
std::string ResultFileName(std::string_view testShortName, int fileNumber, int format);
char ResultSeparator(int format);

// The result file number as it appears in the file name: the sign-position form with every
// blank but the last character made "0" (5 -> "05", -3 -> "-3").
std::string ResultFileNumberText(long long fileNumber);

// A registration text made safe for one field of a result line: the field separators and line
// ends become blanks, and a text a spreadsheet would take for a formula gets a leading
// apostrophe.
std::string CleanResultField(std::string text);

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool Valid() const { return year > 0; }
    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Who ran which test: the first four fields of start and question lines, as registered
// (already cleaned with CleanResultField), in UTF-8.
struct RunWho {
    std::string test, klass, number, name;
};

// "QZ_LAND,7а,12,Иван, Дата ,12-13-2026, Час ,09:05:00, Вид пермутация ,2143, Допълнителни "
struct StartLine {
    RunWho who;
    DateTime when;
    std::string optionOrder;  // the run's option order, digits 1..9
};

// "% успеваемост: , 85%,Словесна оценка ,Отличен 6, Въпрос , Отговор , …"
struct SummaryLine {
    int percent = 0;
    std::string grade;  // the verbal grade as shown
};

// One question of a report, after the who fields:
// " 3, 2, 1_ 2, 1, 14, 1,_01000"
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

// The bytes of a line as the quiz program writes it, CR LF included.
std::string FormatStartLine(const StartLine& line, char separator);
std::string FormatSummaryLine(const SummaryLine& line, char separator);
std::string FormatQuestionLine(const RunWho& who, const QuestionLine& line, char separator);

enum class LineKind { Start, Summary, Question, Unreadable };

// One line as read. The texts are views into the line's bytes, still in code page 1251.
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

// The bytes every summary line starts with, in the file's code page: a reader that meets them
// inside another line has found the start of a report.
const std::string& SummaryLineMark();

// The separator of a line: a tab when it holds one, else a comma.
char SeparatorOf(std::string_view line);

ParsedLine ParseLine(std::string_view line);

}  // namespace umnikon
