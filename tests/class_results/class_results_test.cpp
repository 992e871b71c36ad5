// Rebuilding the runs of a class from result files written by the engine.

#include "class_results/core/class_results.h"

#include <gtest/gtest.h>

#include "class_results/core/tables.h"
#include "support/class_fixture.h"

namespace umnikon::results {
namespace {

using testing::ClassStudents;
using testing::Computer;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// One expected run per student, in the order LoadClassResults returns them. A minute or percent of
// -1 means there is no start line or no report. The fields beside it are then not checked.
struct ExpectedRun {
    const char* name;
    const char* number;
    const char* klass;
    int minute;   // of the start time, 08:mm on 14 May 2024; -1: no start line
    int percent;  // -1: no report
    const char* grade;
    int shown, answered, right, seconds, aids;
    // Compared with MarksOf(run). The copies test shows two marks joined by a comma. An empty
    // string means the run carries no mark.
    const char* marks;
    std::vector<std::pair<const char*, int>> places;
};

// The fixture's "a-early" folder holds copies of a's lines only as far as student 4, so students 1
// to 4 are found twice and students 5 and 6 once.
TEST(ClassResults, RebuildsTheClassFromTheFilesOfFourComputers) {
    TempFolder root;
    testing::WriteClassFixture(root.path());
    const ClassResults results = LoadClassResults({root.path()});

    const auto& p = root.path();
    // Five files from five folders, in the order a, a-early, b, c, d. The .TXT file in c is taken
    // as a result file too.
    ASSERT_EQ(results.files,
              (std::vector<std::filesystem::path>{
                  p / "a/QZ_LAND00.CSV", p / "a-early/QZ_LAND00.CSV", p / "b/QZ_LAND00.CSV",
                  p / "c/QZ_LAND00.TXT", p / "d/QZ_LAND00.CSV"}));
    const char* a = "a";
    const char* early = "a-early";
    const ExpectedRun expected[] = {
        {"Ана Петрова",
         " 1",
         "10а",
         1,
         83,
         "Отличен (6.00)",
         6,
         6,
         5,
         27,
         1,
         "намерен 2 пъти",
         {{a, 1}, {a, 2}, {early, 1}, {early, 2}}},
        {"Борис Иванов",
         " 2",
         "10а",
         2,
         66,
         "Много добър (5.00)",
         6,
         6,
         4,
         33,
         0,
         "намерен 2 пъти",
         {{a, 9}, {a, 10}, {early, 9}, {early, 10}}},
        {"Вера Колева",
         " 3",
         "10а",
         3,
         66,
         "Много добър (5.00)",
         6,
         6,
         4,
         39,
         0,
         "намерен 2 пъти",
         {{a, 17}, {a, 18}, {early, 17}, {early, 18}}},
        {"Георги Стоев",
         " 4",
         "10а",
         4,
         66,
         "Много добър (5.00)",
         6,
         6,
         4,
         45,
         0,
         "намерен 2 пъти",
         {{a, 25}, {a, 26}, {early, 25}, {early, 26}}},
        {"Деница Русева",
         " 5",
         "10а",
         5,
         50,
         "Добър (4.00)",
         6,
         6,
         3,
         51,
         1,
         "",
         {{a, 33}, {a, 34}}},
        {"Емил Тодоров",
         " 6",
         "10а",
         6,
         50,
         "Добър (4.00)",
         6,
         5,
         3,
         57,
         0,
         "",
         {{a, 41}, {a, 42}}},
        {"Жана Димова",
         " 7",
         "10б",
         7,
         33,
         "Среден (3.00)",
         6,
         6,
         2,
         63,
         2,
         "",
         {{"b", 1}, {"b", 2}}},
        {"Здравко Нинов",
         " 8",
         "10б",
         8,
         33,
         "Среден (3.00)",
         6,
         6,
         2,
         69,
         0,
         "",
         {{"b", 9}, {"b", 10}}},
        {"Иван Маринов",
         " 9",
         "10б",
         9,
         33,
         "Среден (3.00)",
         3,
         3,
         1,
         33,
         0,
         "непълен отчет",
         {{"b", 17}, {"b", 18}}},
        {"Калина Янева",
         "10",
         "10б",
         -1,
         16,
         "Слаб (2.00)",
         6,
         6,
         1,
         81,
         0,
         "без начален ред",
         {{"d", 1}}},
        {"Любомир Ганев",
         "11",
         "10б",
         11,
         16,
         "Слаб (2.00)",
         6,
         6,
         1,
         87,
         0,
         "",
         {{"c", 1}, {"c", 2}}},
        {"Мария Илиева",
         "12",
         "10б",
         12,
         0,
         "Слаб (2.00)",
         4,
         2,
         0,
         58,
         0,
         "",
         {{"c", 9}, {"c", 10}}},
        {"Никола Попов", "13", "10б", 13, -1, "", 0, 0, 0, 0, 0, "без отчет", {{"b", 22}}},
    };
    // The count is asserted first, so the indexed loop below cannot read past results.runs.
    ASSERT_EQ(results.runs.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ExpectedRun& x = expected[i];
        const umnikon::results::Run& run = results.runs[i];
        // SCOPED_TRACE labels every failure in this iteration with the student's name.
        SCOPED_TRACE(x.name);
        // The quiz name in Who is "QZ_LAND", the result file's name without "00" and the
        // extension.
        EXPECT_EQ(run.who, (Who{"QZ_LAND", x.klass, x.number, x.name}));
        ASSERT_EQ(run.start.has_value(), x.minute >= 0);
        if (run.start) {
            EXPECT_EQ(run.start->when, (DateTime{2024, 5, 14, 8, x.minute, 0}));
            EXPECT_EQ(run.start->optionOrder, "1234");
        }
        // Only a present report is checked further, so the zero figures of student 13's row are
        // never compared.
        ASSERT_EQ(run.report.has_value(), x.percent >= 0);
        if (run.report) {
            EXPECT_EQ(run.report->percent, x.percent);
            EXPECT_EQ(run.report->grade, x.grade);
            const RunFigures f = FiguresOf(*run.report);
            EXPECT_EQ(f.shown, x.shown);
            EXPECT_EQ(f.answered, x.answered);
            EXPECT_EQ(f.right, x.right);
            EXPECT_EQ(f.seconds, x.seconds);
            EXPECT_EQ(f.aidsUsed, x.aids);
        }
        EXPECT_EQ(MarksOf(run), x.marks);
        std::vector<std::pair<std::string, std::uint32_t>> places;
        for (const auto& place : run.places) {
            // Each place keeps an index into results.files. The index is turned into the parent
            // folder's name, so the expectation does not depend on the temporary root.
            const auto folder = results.files[place.file].parent_path().filename().string();
            places.emplace_back(folder, place.line);
        }
        std::vector<std::pair<std::string, std::uint32_t>> expectedPlaces;
        for (const auto& [folder, line] : x.places) {
            expectedPlaces.emplace_back(folder, static_cast<std::uint32_t>(line));
        }
        EXPECT_EQ(places, expectedPlaces);
    }

    // Student 9's fourth line, cut ten bytes in, with student 13's start line
    // glued to it: the one line the reader could not take.
    ASSERT_EQ(results.problems.size(), 1u);
    EXPECT_EQ(results.problems[0].file, p / "b/QZ_LAND00.CSV");
    EXPECT_EQ(results.problems[0].line, 22u);
    EXPECT_EQ(results.problems[0].kind, ProblemKind::CutLine);
    // The detail is the ten bytes that survived of the cut line.
    EXPECT_EQ(results.problems[0].detail, "QZ_LAND,10");
}

TEST(ClassResults, TheQuestionLinesOfAReportAreReadAsWritten) {
    TempFolder root;
    testing::WriteClassFixture(root.path());
    // Only folder c is read, so the two runs are students 11 and 12 in file order, and runs[1] is
    // student 12.
    const ClassResults results = LoadClassResults({root.path() / "c"});
    ASSERT_EQ(results.runs.size(), 2u);
    // Student 12 (tab format): 2 then 3 chosen, question 3 left without an
    // answer, question 4 on screen when she left. The aid that removes a wrong
    // answer was offered on each ("1"); no help texts exist in this test.
    const Report& report = *results.runs[1].report;
    ASSERT_EQ(report.lines.size(), 4u);
    // Written in QuestionLine's field order. Questions 1 and 2 carry the chosen option (2, then 3)
    // and -1. Questions 3 and 4 carry 0 and 0 because neither was answered.
    const QuestionLine expected[] = {
        {1, 2, -1, 1, 1, 13, 1, {'1', '0', '0', '0', '0'}},
        {2, 3, -1, 2, 1, 14, 1, {'1', '0', '0', '0', '0'}},
        {3, 0, 0, 3, 1, 15, 0, {'1', '0', '0', '0', '0'}},
        {4, 0, 0, 4, 1, 16, 0, {'1', '0', '0', '0', '0'}},
    };
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(report.lines[i], expected[i]) << i;
}

// A run whose report went to another file than its start line: the quiz's
// fallback file "Umnikon/QZ_LAND00.CSV" in the student's documents, collected
// beside the results folder's file.
TEST(ClassResults, AReportInTheFallbackFileJoinsItsStartLine) {
    TempFolder root;
    Computer x;
    const auto students = ClassStudents();
    x.Run(students[0]);
    const std::string bytes = ReadFile(x.ResultFile());
    // Adding 2 keeps the CRLF with the start line, so both halves stay whole lines.
    const std::size_t firstLineEnd = bytes.find("\r\n") + 2;
    std::filesystem::create_directories(root.path() / "kompjutar1");
    std::filesystem::create_directories(root.path() / "Umnikon");
    // The start line goes to the results folder and the rest of the run to the fallback folder.
    // Loading the root reads both, and the two halves must come back as one run with two places
    // and no marks.
    WriteFile(root.path() / "kompjutar1/QZ_LAND00.CSV", bytes.substr(0, firstLineEnd));
    WriteFile(root.path() / "Umnikon/QZ_LAND00.CSV", bytes.substr(firstLineEnd));

    const ClassResults results = LoadClassResults({root.path()});
    ASSERT_EQ(results.runs.size(), 1u);
    const umnikon::results::Run& run = results.runs[0];
    ASSERT_TRUE(run.start && run.report);
    EXPECT_EQ(run.report->percent, 83);
    EXPECT_EQ(MarksOf(run), "");
    EXPECT_EQ(run.places.size(), 2u);
    EXPECT_TRUE(results.problems.empty());
}

TEST(ClassResults, AReportElsewhereStaysApartWhenItsStartLineIsNotCertain) {
    // The same student started twice on one computer and left both times; a
    // report of hers lies in another file. Which start it ends is not known.
    TempFolder root;
    // Leaving at the first question twice, at minute 8 and minute 20, writes two start lines on x
    // and no report.
    Computer x;
    auto student = ClassStudents()[0];
    testing::Student left = student;
    left.leaveAt = 1;
    x.Run(left);
    left.when.minute = 20;
    x.Run(left);
    std::filesystem::create_directories(root.path() / "kompjutar1");
    std::filesystem::copy_file(x.ResultFile(), root.path() / "kompjutar1/QZ_LAND00.CSV");

    // The (1, 0) computer writes the report alone, as setting 12 = 0 does below, so y's file holds
    // a report with no start line.
    Computer y(1, 0);
    y.Run(student);
    std::filesystem::create_directories(root.path() / "Umnikon");
    std::filesystem::copy_file(y.ResultFile(), root.path() / "Umnikon/QZ_LAND00.CSV");

    const ClassResults results = LoadClassResults({root.path()});
    ASSERT_EQ(results.runs.size(), 3u);
    int withoutReport = 0, withoutStart = 0;
    for (const umnikon::results::Run& run : results.runs) {
        withoutReport += run.NoReport() ? 1 : 0;
        withoutStart += run.NoStart() ? 1 : 0;
    }
    // Neither of the two starts can be chosen, so all three runs stay apart: two without a report
    // and one without a start.
    EXPECT_EQ(withoutReport, 2);
    EXPECT_EQ(withoutStart, 1);
}

TEST(ClassResults, CopiesOfAReportWithoutStartLineCountOnceAndTheFullestIsKept) {
    // Setting 12 = 0: each file holds one report alone. The same file from one
    // computer is collected twice, and a third copy lost its last lines.
    TempFolder root;
    Computer x(1, 0);
    x.Run(ClassStudents()[1]);
    const std::string bytes = ReadFile(x.ResultFile());
    for (const char* folder : {"den1", "den2", "stik"}) {
        std::filesystem::create_directories(root.path() / folder);
    }
    WriteFile(root.path() / "den1/QZ_LAND00.CSV", bytes);
    WriteFile(root.path() / "den2/QZ_LAND00.CSV", bytes);
    // Cut after the third question line: a report that lost three lines whole.
    std::size_t end = 0;
    // Each pass moves end just past the next CRLF. After four passes it sits after the report's
    // header and three question lines.
    for (int lines = 0; lines < 4; ++lines) end = bytes.find("\r\n", end) + 2;
    WriteFile(root.path() / "stik/QZ_LAND00.CSV", bytes.substr(0, end));

    const ClassResults results = LoadClassResults({root.path()});
    ASSERT_EQ(results.runs.size(), 1u);
    const umnikon::results::Run& run = results.runs[0];
    // The fullest copy is kept: six question lines, not the three of the cut copy.
    EXPECT_EQ(run.report->lines.size(), 6u);
    EXPECT_FALSE(run.Cut());
    // Copies counts every file the report was found in, the cut one included.
    EXPECT_EQ(run.Copies(), 3);
    EXPECT_EQ(MarksOf(run), "без начален ред, намерен 3 пъти");
}

TEST(ClassResults, ReportsOfStudentsWhoRanAtOnceOnASharedFilePairByName) {
    // Two computers appending to one file on a shared folder: both start
    // lines come first, then the reports in the order the runs ended.
    Computer x;
    const auto students = ClassStudents();
    x.Run(students[0]);
    x.Run(students[1]);
    const std::string bytes = ReadFile(x.ResultFile());
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at) + 2;
        lines.push_back(bytes.substr(at, end - at));
        at = end;
    }
    // 16 lines are two runs of 8: a start line and a seven-line report each.
    ASSERT_EQ(lines.size(), 16u);
    std::string shared = lines[0] + lines[8];
    for (std::size_t i = 9; i < 16; ++i) shared += lines[i];
    for (std::size_t i = 1; i < 8; ++i) shared += lines[i];

    // The text is read directly, without a file on disk, under a file name and file index 0.
    const FileReading reading = ReadResultText(shared, "QZ_LAND00.CSV", 0);
    ASSERT_EQ(reading.reports.size(), 2u);
    EXPECT_EQ(reading.reports[0].who.name, "Борис Иванов");
    // Report 0, Борис's, pairs with start 1, and report 1 with start 0. The pairing goes by name,
    // not by order in the file.
    EXPECT_EQ(reading.startOfReport, (std::vector<int>{1, 0}));
    EXPECT_TRUE(reading.problems.empty());
}

TEST(ClassResults, InputsThatAreMissingOrNamedTwiceAreHandled) {
    TempFolder root;
    testing::WriteClassFixture(root.path());
    std::vector<Problem> problems;
    // Given a folder, a file inside it, the same folder through "..", and a missing path, the list
    // must come out with one file and no duplicates.
    const auto files = ResultFilesIn({root.path() / "c", root.path() / "c/QZ_LAND00.TXT",
                                      root.path() / "c/../c", root.path() / "nowhere"},
                                     problems);
    EXPECT_EQ(files, (std::vector<std::filesystem::path>{root.path() / "c/QZ_LAND00.TXT"}));
    // Only the missing path is reported, as NotFound, and the duplicates raise no problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, ProblemKind::NotFound);
    EXPECT_EQ(problems[0].file, root.path() / "nowhere");
}

}  // namespace
}  // namespace umnikon::results
