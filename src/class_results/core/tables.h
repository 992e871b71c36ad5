#pragma once
// The three tables the teacher gets, the same in the window, the workbook and
// the CSV file: the runs, the questions and the problems, column by column.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "class_results/core/statistics.h"

namespace umnikon::results {

// A cell: empty, a whole number, a number, a text or a date and time.
using Cell = std::variant<std::monostate, long long, double, std::string, DateTime>;

enum class RunColumn {
    Test,
    Class,
    Number,
    Name,
    When,
    Percent,
    Grade,
    Shown,
    Answered,
    Right,
    Seconds,
    AidsUsed,
    Marks,
    Files,
    Count
};
const char* Heading(RunColumn column);
Cell RunCell(const ClassResults& results, const Run& run, RunColumn column);
// The marks of a run, joined by ", "; empty for a whole run found once.
std::string MarksOf(const Run& run);
// Where the run was found: "file:line" for each line, joined by "; ".
std::string PlacesOf(const ClassResults& results, const Run& run);

enum class QuestionColumn {
    Test,
    Question,
    Seen,
    Right,
    ShareRight,
    MeanSeconds,
    Discrimination,
    Key,
    CommonWrong,
    CommonWrongCount,
    Flags,
    RemoveWrong,
    QuestionHelp,
    AnswerHelp,
    Material,
    Explanation,
    Count
};
const char* Heading(QuestionColumn column);
Cell QuestionCell(const QuestionStats& stats, QuestionColumn column);
std::string FlagsOf(const QuestionStats& stats);

enum class ProblemColumn { File, Line, What, Content, Count };
const char* Heading(ProblemColumn column);
Cell ProblemCell(const Problem& problem, ProblemColumn column);
const char* ProblemText(ProblemKind kind);

// "2007-03-15 10:42:07"
std::string IsoText(const DateTime& when);
// "15.03.2007 10:42:07", as a Bulgarian reader writes it.
std::string LocalText(const DateTime& when);
// A cell as plain text: numbers with a decimal point and two decimals, dates
// as IsoText.
std::string CellText(const Cell& cell);

}  // namespace umnikon::results
