/*
 * Builds the three result tables cell by cell. Each table has a column enum: Heading gives a
 * column's title from the texts, and RunCell, QuestionCell and ProblemCell give one row's value in
 * that column as a Cell. CellText renders any Cell as plain text. Missing values come back as an
 * empty cell rather than zero, so a run without a report shows blanks. The run figures are
 * recomputed with FiguresOf for every figure cell asked for.
 */
#include "class_results/core/tables.h"

#include <charconv>
#include <cstdio>

#include "base/files.h"
#include "base/placeholders.h"
#include "class_results/core/texts.h"

namespace umnikon::results {
namespace {

// Strips spaces only, not tabs, so "  5a " gives "5a". An empty or all-space text gives an empty
// string.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number in class is a number when it is one.
Cell NumberCell(const std::string& number) {
    const std::string trimmed = Trimmed(number);
    if (trimmed.empty()) return {};
    // Only texts of up to 9 plain digits become numbers, and stoll always holds them. " 07 " gives
    // 7, while "12a", "-3" or a 10-digit text stay text.
    if (trimmed.size() <= 9 && trimmed.find_first_not_of("0123456789") == std::string::npos) {
        return std::stoll(trimmed);
    }
    return trimmed;
}

Cell TextCell(const std::string& text) {
    std::string trimmed = Trimmed(text);
    // An all-space text becomes an empty cell, not an empty string.
    if (trimmed.empty()) return {};
    return trimmed;
}

}  // namespace

// Count holds the number of columns and is not a column itself, so it gets an empty title.
const char* Heading(RunColumn column) {
    switch (column) {
        case RunColumn::Test:
            return text::kTest;
        case RunColumn::Class:
            return text::kClass;
        case RunColumn::Number:
            return text::kNumber;
        case RunColumn::Name:
            return text::kName;
        case RunColumn::When:
            return text::kWhen;
        case RunColumn::Percent:
            return text::kPercent;
        case RunColumn::Grade:
            return text::kGrade;
        case RunColumn::Shown:
            return text::kShown;
        case RunColumn::Answered:
            return text::kAnswered;
        case RunColumn::Right:
            return text::kRight;
        case RunColumn::Seconds:
            return text::kSeconds;
        case RunColumn::AidsUsed:
            return text::kAidsUsed;
        case RunColumn::Marks:
            return text::kMarks;
        case RunColumn::Files:
            return text::kFiles;
        case RunColumn::Count:
            break;
    }
    return "";
}

// The marks come in a fixed order. A run found three times with a cut report gives the cut mark,
// then kCopies with 3 in place of {1}. A single copy adds no copies mark.
std::string MarksOf(const Run& run) {
    std::string marks;
    auto add = [&](const std::string& mark) {
        if (!marks.empty()) marks += ", ";
        marks += mark;
    };
    if (run.NoReport()) add(text::kNoReport);
    if (run.NoStart()) add(text::kNoStart);
    if (run.Cut()) add(text::kCutReport);
    if (run.Copies() > 1) add(FillPlaceholders(text::kCopies, {std::to_string(run.Copies())}));
    return marks;
}

// place.file indexes results.files, so each place must come from the same results. Lines count
// from 1.
std::string PlacesOf(const ClassResults& results, const Run& run) {
    std::string places;
    for (const auto& place : run.places) {
        if (!places.empty()) places += "; ";
        places += PathToUtf8(results.files[place.file]) + ":" + std::to_string(place.line);
    }
    return places;
}

Cell RunCell(const ClassResults& results, const Run& run, RunColumn column) {
    // A null report stands for a run without one, and every report column is empty then.
    const Report* report = run.report ? &*run.report : nullptr;
    switch (column) {
        case RunColumn::Test:
            return TextCell(run.who.test);
        case RunColumn::Class:
            return TextCell(run.who.klass);
        case RunColumn::Number:
            // The class number goes through NumberCell, so a plain number becomes a whole-number
            // cell.
            return NumberCell(run.who.number);
        case RunColumn::Name:
            return TextCell(run.who.name);
        case RunColumn::When:
            // The date comes from the start line. A run without a start line gets an empty cell.
            if (run.start) return run.start->when;
            return {};
        case RunColumn::Percent:
            if (report) return static_cast<long long>(report->percent);
            return {};
        case RunColumn::Grade:
            if (report) return TextCell(report->grade);
            return {};
        case RunColumn::Shown:
        case RunColumn::Answered:
        case RunColumn::Right:
        case RunColumn::Seconds:
        case RunColumn::AidsUsed: {
            if (!report) return {};
            // FiguresOf walks all of the report's lines again for each of these cells.
            const RunFigures f = FiguresOf(*report);
            if (column == RunColumn::Shown) return static_cast<long long>(f.shown);
            if (column == RunColumn::Answered) return static_cast<long long>(f.answered);
            if (column == RunColumn::Right) return static_cast<long long>(f.right);
            if (column == RunColumn::Seconds) return f.seconds;
            return static_cast<long long>(f.aidsUsed);
        }
        case RunColumn::Marks:
            return TextCell(MarksOf(run));
        case RunColumn::Files:
            return PlacesOf(results, run);
        case RunColumn::Count:
            break;
    }
    return {};
}

const char* Heading(QuestionColumn column) {
    switch (column) {
        case QuestionColumn::Test:
            return text::kTest;
        case QuestionColumn::Question:
            return text::kQuestion;
        case QuestionColumn::Seen:
            return text::kSeen;
        case QuestionColumn::Right:
            return text::kRight;
        case QuestionColumn::ShareRight:
            return text::kShareRight;
        case QuestionColumn::MeanSeconds:
            return text::kMeanSeconds;
        case QuestionColumn::Discrimination:
            return text::kDiscrimination;
        case QuestionColumn::RemoveWrong:
            return text::kAidRemoveWrong;
        case QuestionColumn::QuestionHelp:
            return text::kAidQuestionHelp;
        case QuestionColumn::AnswerHelp:
            return text::kAidAnswerHelp;
        case QuestionColumn::Material:
            return text::kAidMaterial;
        case QuestionColumn::Explanation:
            return text::kAidExplanation;
        case QuestionColumn::Key:
            return text::kKey;
        case QuestionColumn::CommonWrong:
            return text::kCommonWrong;
        case QuestionColumn::CommonWrongCount:
            return text::kCommonWrongCount;
        case QuestionColumn::Flags:
            return text::kFlags;
        case QuestionColumn::Count:
            break;
    }
    return "";
}

// Joins the two flags with ", ". A question with neither flag gives an empty text, which TextCell
// turns into an empty cell.
std::string FlagsOf(const QuestionStats& stats) {
    std::string flags;
    if (stats.hard) flags = text::kHard;
    if (stats.reversed) {
        if (!flags.empty()) flags += ", ";
        flags += text::kReversed;
    }
    return flags;
}

Cell QuestionCell(const QuestionStats& s, QuestionColumn column) {
    auto whole = [](int value) -> Cell { return static_cast<long long>(value); };
    switch (column) {
        case QuestionColumn::Test:
            return TextCell(s.test);
        case QuestionColumn::Question:
            return whole(s.question);
        case QuestionColumn::Seen:
            return whole(s.seen);
        case QuestionColumn::Right:
            return whole(s.right);
        case QuestionColumn::ShareRight:
            // The 0..1 share becomes a percentage: 0.375 gives 37.5.
            return 100.0 * s.shareRight;
        case QuestionColumn::MeanSeconds:
            return s.meanSeconds;
        case QuestionColumn::Discrimination:
            if (s.discrimination) return *s.discrimination;
            return {};
        case QuestionColumn::RemoveWrong:
            // aidUses is read by position, in the order of the marks on a question line.
            return whole(s.aidUses[0]);
        case QuestionColumn::QuestionHelp:
            return whole(s.aidUses[1]);
        case QuestionColumn::AnswerHelp:
            return whole(s.aidUses[2]);
        case QuestionColumn::Material:
            return whole(s.aidUses[3]);
        case QuestionColumn::Explanation:
            return whole(s.aidUses[4]);
        case QuestionColumn::Key:
            return whole(s.key);
        case QuestionColumn::CommonWrong:
            // A commonWrong of 0 means no wrong option was chosen, and then both wrong-choice
            // cells stay empty instead of showing 0.
            if (s.commonWrong != 0) return whole(s.commonWrong);
            return {};
        case QuestionColumn::CommonWrongCount:
            if (s.commonWrong != 0) return whole(s.commonWrongCount);
            return {};
        case QuestionColumn::Flags:
            return TextCell(FlagsOf(s));
        case QuestionColumn::Count:
            break;
    }
    return {};
}

const char* Heading(ProblemColumn column) {
    switch (column) {
        case ProblemColumn::File:
            return text::kFile;
        case ProblemColumn::Line:
            return text::kLine;
        case ProblemColumn::What:
            return text::kProblem;
        case ProblemColumn::Content:
            return text::kContent;
        case ProblemColumn::Count:
            break;
    }
    return "";
}

// Each ProblemKind has its own text. A value outside the enum gets an empty one.
const char* ProblemText(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::Unreadable:
            return text::kUnreadable;
        case ProblemKind::CutLine:
            return text::kCutLine;
        case ProblemKind::QuestionOutsideReport:
            return text::kQuestionOutsideReport;
        case ProblemKind::NotResultFile:
            return text::kNotResultFile;
        case ProblemKind::EmptyFile:
            return text::kEmptyFile;
        case ProblemKind::CannotRead:
            return text::kCannotRead;
        case ProblemKind::NotFound:
            return text::kNotFound;
        case ProblemKind::TooLarge:
            return text::kTooLarge;
    }
    return "";
}

Cell ProblemCell(const Problem& problem, ProblemColumn column) {
    switch (column) {
        case ProblemColumn::File:
            return PathToUtf8(problem.file);
        case ProblemColumn::Line:
            // A line of 0 stands for the whole file and shows as an empty cell.
            if (problem.line > 0) return static_cast<long long>(problem.line);
            return {};
        case ProblemColumn::What:
            return std::string(ProblemText(problem.kind));
        case ProblemColumn::Content:
            // An empty detail becomes an empty cell rather than an empty text.
            if (problem.detail.empty()) return {};
            return problem.detail;
        case ProblemColumn::Count:
            break;
    }
    return {};
}

// The zero-padded fields make the text sort in time order as long as the year has four digits.
std::string IsoText(const DateTime& w) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", w.year, w.month, w.day,
                  w.hour, w.minute, w.second);
    return buffer;
}

// Uses the same fields as IsoText, day first, so as text it does not sort by time.
std::string LocalText(const DateTime& w) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:%02d", w.day, w.month, w.year,
                  w.hour, w.minute, w.second);
    return buffer;
}

std::string CellText(const Cell& cell) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(long long v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            // Not printf: the window's locale may want a decimal comma.
            char buffer[64];
            // Fixed notation with two decimals: 37.5 becomes "37.50".
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
            return std::string(buffer, end.ptr);
        }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const DateTime& v) const { return IsoText(v); }
    };
    return std::visit(Visitor{}, cell);
}

}  // namespace umnikon::results
