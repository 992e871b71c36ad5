// Reading the lines and files the engine writes, and the damage found in
// real collections: cut lines, glued lines, files saved again by other
// programs, files that are not result files.

#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "class_results/core/result_reading.h"
#include "support/class_fixture.h"

namespace umnikon::results {
namespace {

using testing::Computer;
using testing::ReadFile;

// One finished run (student 5 of the class: a help text used on question 3)
// and the lines of its file, without their line ends.
struct OneRun {
    // Runs student 5 (index 4) on the fixture computer in the given format, reads the file it
    // wrote, and splits it at each CRLF. Each line is stored without its line end, so joining the
    // lines back with CRLF gives bytes again.
    explicit OneRun(int format = 1) : computer(format) {
        computer.Run(testing::ClassStudents()[4]);
        bytes = ReadFile(computer.ResultFile());
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            lines.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
    }
    Computer computer;
    std::string bytes;
    std::vector<std::string> lines;
};

// Format 1 separates fields with commas and format 3 with tabs, and both must give the same
// fields. The 8 lines are a start line, a summary line and six question lines.
TEST(ResultLines, TheThreeKindsAreReadInBothFormats) {
    for (int format : {1, 3}) {
        OneRun run(format);
        ASSERT_EQ(run.lines.size(), 8u);
        // The class and name are compared after converting from CP1251, the encoding the parser
        // returns them in.
        const ParsedLine start = ParseLine(run.lines[0]);
        ASSERT_EQ(start.kind, LineKind::Start) << format;
        EXPECT_EQ(start.separator, format == 1 ? ',' : '\t');
        EXPECT_EQ(start.test, "QZ_LAND");
        EXPECT_EQ(Cp1251ToUtf8(start.klass), "10а");
        // The student number keeps its leading blank exactly as written.
        EXPECT_EQ(start.number, " 5");
        EXPECT_EQ(Cp1251ToUtf8(start.name), "Деница Русева");
        EXPECT_EQ(start.when, (DateTime{2024, 5, 14, 8, 5, 0}));
        EXPECT_EQ(start.optionOrder, "1234");

        const ParsedLine summary = ParseLine(run.lines[1]);
        ASSERT_EQ(summary.kind, LineKind::Summary);
        EXPECT_EQ(summary.percent, 50);
        EXPECT_EQ(Cp1251ToUtf8(summary.grade), "Добър (4.00)");

        // Question 3: option 1 chosen, the right one is 3; 5 + 3 seconds; the
        // help for the question used.
        const ParsedLine q3 = ParseLine(run.lines[4]);
        ASSERT_EQ(q3.kind, LineKind::Question);
        EXPECT_EQ(Cp1251ToUtf8(q3.name), "Деница Русева");
        EXPECT_EQ(q3.question, (QuestionLine{3, 1, -1, 3, 1, 8, 1, {'1', '2', '0', '0', '0'}}));
    }
}

// Tries every prefix of every line. A prefix whose last non-blank position is the same as the full
// line's differs only by trailing blanks, and is skipped. For example, with "ab  ", the prefix "ab
// " is skipped, but "a" must be unreadable.
TEST(ResultLines, EveryCutLineIsUnreadable) {
    // A line cut anywhere is not taken for data, except where only its
    // trailing blank is gone.
    OneRun run;
    for (const std::string& line : run.lines) {
        for (std::size_t length = 0; length < line.size(); ++length) {
            const std::string cut = line.substr(0, length);
            if (cut.find_last_not_of(' ') == line.find_last_not_of(' ')) continue;
            EXPECT_EQ(ParseLine(cut).kind, LineKind::Unreadable) << Cp1251ToUtf8(cut);
        }
    }
}

// One change per line against a readable base, so each unreadable case shows which single field
// check rejects it.
TEST(ResultLines, FieldsAreCheckedOneByOne) {
    struct Case {
        const char* line;
        LineKind kind;
    } cases[] = {
        {"QZ_LAND,10а, 5,Ана, 7, 3,-1_ 1, 1.5, 23, 1,_01020", LineKind::Question},
        // Blanks dropped by a spreadsheet that saved the file.
        {"QZ_LAND,10а,5,Ана,7,3,-1_1,1,23,1,_00000", LineKind::Question},
        {"QZ_LAND,10а,5,Ана,Дата,03-15-2007,Час,10:42:07,Вид пермутация,3142,Допълнителни",
         LineKind::Start},
        {"% успеваемост:,-5%,Словесна оценка,Слаб (2.00),Въпрос,Отговор,Валидност,Тежест,Секунди,"
         "Опити,указания",
         LineKind::Summary},
        {"QZ_LAND,10а, 5,Ана, 0, 3,-1_ 1, 1, 23, 1,_00000", LineKind::Unreadable},   // question 0
        {"QZ_LAND,10а, 5,Ана, 7, 3,-2_ 1, 1, 23, 1,_00000", LineKind::Unreadable},   // validity
        {"QZ_LAND,10а, 5,Ана, 7, 3,-1 1, 1, 23, 1,_00000", LineKind::Unreadable},    // no "_"
        {"QZ_LAND,10а, 5,Ана, 7, 3,-1_ 1, 1, -2, 1,_00000", LineKind::Unreadable},   // seconds
        {"QZ_LAND,10а, 5,Ана, 7, 3,-1_ 1, 1, 23, 1,_00300", LineKind::Unreadable},   // aid mark
        {"QZ_LAND,10а, 5,Ана, 7, 3,-1_ 1, 1, 23, 1,_00000,", LineKind::Unreadable},  // 12 fields
        {",10а, 5,Ана, 7, 3,-1_ 1, 1, 23, 1,_00000", LineKind::Unreadable},          // no test
        {"QZ_LAND,10а, 5,Ана, Дата ,13-15-2007, Час ,10:42:07, Вид пермутация ,3142, "
         "Допълнителни ",
         LineKind::Unreadable},  // month 13
        {"QZ_LAND,10а, 5,Ана, Дата ,03-15-2007, Час ,10:42, Вид пермутация ,3142, Допълнителни ",
         LineKind::Unreadable},
        {"% успеваемост: , 75,Словесна оценка ,Добър, Въпрос , Отговор , Валидност ,Тежест , "
         "Секунди ,Опити, указания",
         LineKind::Unreadable},  // no "%"
        {"", LineKind::Unreadable},
    };
    for (const auto& c : cases) {
        // The table is written in UTF-8, but the parser takes CP1251 bytes as the files hold them,
        // so each line is converted before parsing.
        EXPECT_EQ(ParseLine(Utf8ToCp1251(c.line)).kind, c.kind) << c.line;
    }
    // Blanks around the numbers are dropped, the weight keeps its fraction 1.5, and the five
    // characters after "_" become the aid marks.
    const ParsedLine q = ParseLine(Utf8ToCp1251(cases[0].line));
    EXPECT_EQ(q.question, (QuestionLine{7, 3, -1, 1, 1.5, 23, 1, {'0', '1', '0', '2', '0'}}));
    // A negative percentage like "-5%" is read as -5 and not rejected.
    EXPECT_EQ(ParseLine(Utf8ToCp1251(cases[3].line)).percent, -5);
}

// The same run saved as UTF-8, UTF-8 with a byte-order mark, LF-only, or padded with blank lines
// must give the same person and question lines as the original, with no problems.
TEST(ResultFiles, FilesSavedAgainByOtherProgramsReadTheSame) {
    OneRun run;
    const FileReading original = ReadResultText(run.bytes, "a.csv", 0);
    ASSERT_EQ(original.reports.size(), 1u);
    ASSERT_EQ(original.starts.size(), 1u);
    const std::string utf8 = Cp1251ToUtf8(run.bytes);
    std::string lf = run.bytes;
    // Erasing one character at each CRLF removes the '\r' and leaves a bare '\n'.
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    const std::pair<const char*, std::string> variants[] = {
        {"UTF-8", utf8},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
        {"LF line ends", lf},
        {"blank lines", "\r\n" + run.bytes + "\r\n\r\n"},
    };
    for (const auto& [what, bytes] : variants) {
        const FileReading reading = ReadResultText(bytes, "a.csv", 0);
        ASSERT_EQ(reading.reports.size(), 1u) << what;
        EXPECT_EQ(reading.reports[0].who, original.reports[0].who) << what;
        EXPECT_EQ(reading.reports[0].lines, original.reports[0].lines) << what;
        EXPECT_FALSE(reading.reports[0].cut) << what;
        // The one report is matched with start index 0.
        EXPECT_EQ(reading.startOfReport, std::vector<int>{0}) << what;
        EXPECT_TRUE(reading.problems.empty()) << what;
    }
}

// Cuts the file at different points. Losing only the final line end keeps all six question lines
// with no problem, but the report is still marked cut. A cut inside a line drops that line and
// records a CutLine problem.
TEST(ResultFiles, CutReportsAreMarked) {
    OneRun run;
    // The offset just past the second CRLF, which is where the start and summary lines end.
    const std::size_t summaryEnd = run.bytes.find("\r\n", run.bytes.find("\r\n") + 2) + 2;
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t lines;
        std::size_t problems;
    } cases[] = {
        {"the last line without its line end", run.bytes.substr(0, run.bytes.size() - 2), 6, 0},
        {"cut inside the last line", run.bytes.substr(0, run.bytes.size() - 5), 5, 1},
        {"only the summary line", run.bytes.substr(0, summaryEnd), 0, 0},
        {"cut inside the summary line", run.bytes.substr(0, summaryEnd - 20), 0, 1},
    };
    for (const auto& c : cases) {
        const FileReading reading = ReadResultText(c.bytes, "a.csv", 0);
        EXPECT_EQ(reading.starts.size(), 1u) << c.what;
        EXPECT_EQ(reading.problems.size(), c.problems) << c.what;
        // The fourth case is picked out by its address in the array.
        if (&c == &cases[3]) {
            // The summary is lost: the start line stays without a report.
            EXPECT_TRUE(reading.reports.empty());
            EXPECT_EQ(reading.problems[0].kind, ProblemKind::CutLine);
            continue;
        }
        ASSERT_EQ(reading.reports.size(), 1u) << c.what;
        EXPECT_EQ(reading.reports[0].lines.size(), c.lines) << c.what;
        EXPECT_TRUE(reading.reports[0].cut) << c.what;
        EXPECT_EQ(reading.startOfReport, std::vector<int>{0}) << c.what;
    }
}

// The second computer first writes student 5, like the first, and then student 6, so whatever its
// file has beyond that length is exactly student 6's start line and report. Those bytes are glued
// onto a copy of the first file that has been cut somewhere in its last line.
TEST(ResultFiles, ALineGluedToACutLineIsTakenApart) {
    OneRun first;
    OneRun second;
    second.computer.Run(testing::ClassStudents()[5]);
    const std::string next = ReadFile(second.computer.ResultFile()).substr(second.bytes.size());
    const std::string nextStart = next.substr(0, next.find("\r\n") + 2);
    const std::string nextReport = next.substr(nextStart.size());
    // The offset where the first file's last line starts: the search for CRLF begins before the
    // final CRLF, so it finds the one in front of it.
    const std::size_t lastLine = first.bytes.rfind("\r\n", first.bytes.size() - 3) + 2;
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t reports;
        std::size_t firstLines;  // question lines of the first report
    } cases[] = {
        // Cut one byte into the last line: the test name itself is cut.
        {"start line after one byte", first.bytes.substr(0, lastLine + 1) + next, 2, 5},
        {"start line mid-line", first.bytes.substr(0, lastLine + 20) + next, 2, 5},
        // The whole last line but its line end.
        {"start line after a whole line", first.bytes.substr(0, first.bytes.size() - 2) + next, 2,
         6},
        // A report without a start line (setting 12 = 0 on the next run).
        {"summary line mid-line", first.bytes.substr(0, lastLine + 20) + nextReport, 2, 5},
    };
    for (const auto& c : cases) {
        const FileReading reading = ReadResultText(c.bytes, "a.csv", 0);
        ASSERT_EQ(reading.reports.size(), c.reports) << c.what;
        // A cut inside the last line leaves five question lines, while losing only the line end
        // leaves six.
        EXPECT_EQ(reading.reports[0].lines.size(), c.firstLines) << c.what;
        EXPECT_TRUE(reading.reports[0].cut) << c.what;
        EXPECT_EQ(reading.reports[1].lines.size(), 6u) << c.what;
        EXPECT_FALSE(reading.reports[1].cut) << c.what;
        EXPECT_EQ(reading.reports[1].who.name, "Емил Тодоров") << c.what;
        // There is only a cut-line problem when part of the last line's text was lost.
        const std::size_t cutLines = c.firstLines == 6 ? 0 : 1;
        ASSERT_EQ(reading.problems.size(), cutLines) << c.what;
        if (cutLines == 1) {
            EXPECT_EQ(reading.problems[0].kind, ProblemKind::CutLine) << c.what;
            // Problem line numbers count from 1, so 8 is the last line of the first report.
            EXPECT_EQ(reading.problems[0].line, 8u) << c.what;
        }
    }
}

TEST(ResultFiles, OtherFilesAndStrayLinesAreListedNotRead) {
    OneRun run;
    const FileReading notes = ReadResultText("Бележки за класа\r\n10а\r\n", "notes.txt", 0);
    ASSERT_EQ(notes.problems.size(), 1u);
    EXPECT_EQ(notes.problems[0].kind, ProblemKind::NotResultFile);
    EXPECT_EQ(notes.problems[0].line, 0u);

    // A file that holds only a line end counts as empty, not as a foreign file.
    const FileReading empty = ReadResultText("\r\n", "empty.csv", 0);
    ASSERT_EQ(empty.problems.size(), 1u);
    EXPECT_EQ(empty.problems[0].kind, ProblemKind::EmptyFile);

    // A question line before any report, and a foreign line inside one.
    const std::string stray = run.lines[4] + "\r\n" + run.bytes;
    std::string mixed = run.bytes;
    mixed.insert(mixed.find(run.lines[5]), Utf8ToCp1251("ред, добавен на ръка\r\n"));
    const FileReading strayReading = ReadResultText(stray, "a.csv", 0);
    ASSERT_EQ(strayReading.problems.size(), 1u);
    EXPECT_EQ(strayReading.problems[0].kind, ProblemKind::QuestionOutsideReport);
    EXPECT_EQ(strayReading.problems[0].line, 1u);
    EXPECT_EQ(strayReading.reports[0].lines.size(), 6u);
    EXPECT_FALSE(strayReading.reports[0].cut);

    const FileReading mixedReading = ReadResultText(mixed, "a.csv", 0);
    ASSERT_EQ(mixedReading.problems.size(), 1u);
    EXPECT_EQ(mixedReading.problems[0].kind, ProblemKind::Unreadable);
    EXPECT_EQ(mixedReading.problems[0].line, 6u);
    // The problem detail gives back the foreign line in UTF-8.
    EXPECT_EQ(mixedReading.problems[0].detail, "ред, добавен на ръка");
    EXPECT_EQ(mixedReading.reports[0].lines.size(), 6u);
    // The report keeps its six question lines but is marked cut because a foreign line broke it.
    EXPECT_TRUE(mixedReading.reports[0].cut);
}

TEST(ResultFiles, AFileThatCannotBeOpenedIsAProblem) {
    testing::TempFolder folder;
    const FileReading missing = ReadResultFile(folder.path() / "QZ_LAND00.CSV", 0);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0].kind, ProblemKind::CannotRead);
    // The system's reason is given in the same wording the command line prints for a missing
    // input.
    EXPECT_EQ(missing.problems[0].detail, "няма такъв файл или папка");
}

}  // namespace
}  // namespace umnikon::results
