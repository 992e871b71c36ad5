#pragma once
// Reading one result file: its lines become the start lines and the reports
// of the runs it holds, each report paired with its run's start line when the
// file has it. Whatever cannot be read is listed as a problem with its line
// number; nothing stops the rest of the file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/result_lines.h"

namespace umnikon::results {

// Who ran which test, in UTF-8, as the quiz program wrote it.
struct Who {
    std::string test, klass, number, name;
    friend bool operator==(const Who&, const Who&) = default;
    friend auto operator<=>(const Who&, const Who&) = default;
};

// A line of a file: the file's place in the list of files read, and the line
// number counted from 1.
struct LinePlace {
    std::uint32_t file = 0;
    std::uint32_t line = 0;
    friend bool operator==(const LinePlace&, const LinePlace&) = default;
    friend auto operator<=>(const LinePlace&, const LinePlace&) = default;
};

struct Start {
    Who who;
    DateTime when;
    std::string optionOrder;
    LinePlace place;
};

struct Report {
    Who who;  // from its question lines; an empty test when it has none
    int percent = 0;
    std::string grade;
    std::vector<QuestionLine> lines;
    // Lines of it are missing: it ends in a cut or unreadable line, it holds
    // one, or it has no question line at all.
    bool cut = false;
    LinePlace place;  // its summary line
};

enum class ProblemKind {
    Unreadable,             // a line that is none of the three kinds
    CutLine,                // a line cut short (the last one, or one with the next glued on)
    QuestionOutsideReport,  // a question line that belongs to no report before it
    NotResultFile,          // not one line of the file could be read
    EmptyFile,
    CannotRead,  // the file or folder could not be opened or listed
    NotFound,
    TooLarge,
};

struct Problem {
    std::filesystem::path file;
    std::uint32_t line = 0;  // 0: the whole file
    ProblemKind kind = ProblemKind::Unreadable;
    std::string detail;  // the line's text (UTF-8, shortened) or the system's reason
};

struct FileReading {
    std::vector<Start> starts;
    std::vector<Report> reports;
    std::vector<int> startOfReport;  // per report: its start line's index in `starts`, or -1
    std::vector<Problem> problems;
};

// Files larger than this are not result files of a class; they are listed,
// not read.
inline constexpr std::uintmax_t kLargestResultFile = 256u << 20;

// Reads the bytes of a result file (code page 1251; a file saved as UTF-8 is
// recognised and read as well).
FileReading ReadResultText(std::string_view bytes, const std::filesystem::path& file,
                           std::uint32_t fileIndex);
FileReading ReadResultFile(const std::filesystem::path& file, std::uint32_t fileIndex);

}  // namespace umnikon::results
