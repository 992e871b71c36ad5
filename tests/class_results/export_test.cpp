// The exports: the CSV file, the command line of umnikon-results run as a
// process, and the workbook read back by an independent reader (openpyxl).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>
#include <sstream>

#include "class_results/core/export_files.h"
#include "support/class_fixture.h"

namespace umnikon::results {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// Result of one child process: its exit code, or -1 when it did not exit normally, and everything
// it wrote to standard output and standard error.
struct Finished {
    int status = -1;
    std::string out, err;
};

// Wraps text in single quotes for the shell that std::system uses; each embedded quote closes the
// quoting, adds an escaped quote and reopens it, so it's becomes 'it'\''s' and reaches the program
// unchanged.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Runs a program with its output and errors caught in files.
Finished RunProcess(const std::vector<std::string>& command) {
    // The two capture files are made inside this folder and read back before the function returns.
    TempFolder folder;
    std::string line;
    // Each argument is quoted on its own, so a path with blanks or quotes still reaches the
    // program as a single argument.
    for (const auto& part : command) line += Quoted(part) + " ";
    const auto out = folder.path() / "out";
    const auto err = folder.path() / "err";
    // Both redirections go after the command, so the program's own output and its errors end up in
    // separate files that the tests compare exactly.
    line += "> " + Quoted(out.string()) + " 2> " + Quoted(err.string());
    // The shell's wait status comes back raw, so the macros below have to decode it.
    const int raw = std::system(line.c_str());
    Finished f;
    // Only a normal exit yields a real code; a run ended by a signal gives -1, which matches no
    // expected status.
    f.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    f.out = ReadFile(out);
    f.err = ReadFile(err);
    return f;
}

// Takes the arguments by value so that putting the program path in front leaves the caller's
// vector untouched.
Finished RunResults(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), UMNIKON_RESULTS_PROGRAM);
    return RunProcess(arguments);
}

// Every test gets a fresh temporary root with the class fixture written into it, and results holds
// that whole root loaded in-process, ready to compare against what the command line writes.
class ExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::WriteClassFixture(root.path());
        results = LoadClassResults({root.path()});
    }
    // Absolute path under the fixture root, used both as a program argument and in the expected
    // text, because the exports and messages print full paths.
    std::string Path(const char* relative) const { return (root.path() / relative).string(); }
    TempFolder root;
    ClassResults results;
};

// getline splits only at '\n', so the '\r' of each CRLF stays at the end of the row; checking it
// on every row shows that every line ends in CRLF. The header row starts with the three bytes of
// the UTF-8 byte-order mark.
TEST_F(ExportTest, TheCsvFileIsUtf8WithAByteOrderMark) {
    const std::string csv = RunsCsv(results, Select(results));
    std::vector<std::string> rows;
    std::istringstream in(csv);
    for (std::string row; std::getline(in, row);) {
        ASSERT_EQ(row.back(), '\r');
        rows.push_back(row.substr(0, row.size() - 1));
    }
    // One header row plus one row for each of the 13 runs.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0],
              "\xEF\xBB\xBFТест,Клас,Номер,Име,Дата и час,Успеваемост (%),Оценка,Показани въпроси,"
              "Отговорени,Верни,Време (сек.),Използвани помощи,Бележка,Файлове");
    // A run found in several files lists every file:line where it appears, joined by "; ", and its
    // note gives how many copies were found.
    const std::string a = Path("a/QZ_LAND00.CSV");
    const std::string early = Path("a-early/QZ_LAND00.CSV");
    EXPECT_EQ(rows[1],
              "QZ_LAND,10а,1,Ана Петрова,2024-05-14 08:01:00,83,Отличен (6.00),6,6,5,27,1,"
              "намерен 2 пъти," +
                  a + ":1; " + a + ":2; " + early + ":1; " + early + ":2");
    // A run with no start line has an empty date field but keeps its result fields.
    EXPECT_EQ(rows[10], "QZ_LAND,10б,10,Калина Янева,,16,Слаб (2.00),6,6,1,81,0,без начален ред," +
                            Path("d/QZ_LAND00.CSV") + ":1");
    // A run that has only a start line keeps its date, but every result field is empty and the
    // note says so.
    EXPECT_EQ(rows[13], "QZ_LAND,10б,13,Никола Попов,2024-05-14 08:13:00,,,,,,,,без отчет," +
                            Path("b/QZ_LAND00.CSV") + ":22");
}

// Forces two notes onto one run and puts double quotes in the name, so both quoting rules of the
// CSV writer get exercised.
TEST_F(ExportTest, FieldsWithCommasOrQuotesAreQuoted) {
    // Run 9 is the one with no start line, which is why its date field stays empty.
    umnikon::results::Run run = results.runs[9];  // no start line
    run.startCopies = 0;
    run.reportCopies = 2;
    run.who.name = "Калина \"Кали\" Янева";
    ClassResults one = results;
    one.runs = {run};
    const std::string csv = RunsCsv(one, Select(one));
    // Cuts the header off by skipping past the first CRLF.
    const std::string row = csv.substr(csv.find("\r\n") + 2);
    // The empty date field leaves ",," right after the name, so the text before it is the first
    // four fields; inner quotes are doubled and the whole field is wrapped in quotes.
    EXPECT_EQ(row.substr(0, row.find(",,")), "QZ_LAND,10б,10,\"Калина \"\"Кали\"\" Янева\"");
    // The two notes join with ", ", and that comma forces the whole note field into quotes.
    EXPECT_NE(row.find(",\"без начален ред, намерен 2 пъти\","), std::string::npos) << row;
}

// Feeds the five fixture folders to the real program and checks its summary on stdout, the one
// cut-line problem on stderr, and both files it writes.
TEST_F(ExportTest, TheCommandLineWritesBothExportsAndListsTheProblems) {
    const std::string xlsx = Path("out/klas.xlsx");
    const std::string csv = Path("out/klas.csv");
    // The folder is made ahead of time because the program does not create missing folders for its
    // outputs.
    std::filesystem::create_directories(root.path() / "out");
    const Finished f = RunResults({"--xlsx", xlsx, "--csv", csv, Path("a"), Path("a-early"),
                                   Path("b"), Path("c"), Path("d")});
    EXPECT_EQ(f.status, 0) << f.err;
    EXPECT_EQ(f.out, "Прочетени файлове: 5, решения: 13, проблеми: 1\nЗаписан е файлът " + xlsx +
                         "\nЗаписан е файлът " + csv + "\n");
    EXPECT_EQ(f.err, Path("b/QZ_LAND00.CSV") + ":22: редът е отрязан: QZ_LAND,10\n");
    // The CSV written by the command line must match the in-process export byte for byte.
    EXPECT_EQ(ReadFile(csv), RunsCsv(results, Select(results)));
    // An .xlsx workbook is a zip package, and a zip starts with "PK".
    EXPECT_EQ(ReadFile(xlsx).substr(0, 2), "PK");
    // Nothing is left beside the exports.
    std::vector<std::string> names;
    // Only the two exports may be in the folder afterwards, with no temporary or partial files
    // left over.
    for (const auto& entry : std::filesystem::directory_iterator(root.path() / "out")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"klas.csv", "klas.xlsx"}));
}

// Bad usage ends with status 2 and reading that produces no run ends with 1. Every case names the
// CSV file, and that file must still be missing afterwards, so a refused run writes nothing.
TEST_F(ExportTest, TheCommandLineRefusesWhatItCannotDo) {
    const std::string csv = Path("klas.csv");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"--xlsx"}, 2, "грешка: след --xlsx трябва да има име на файл\n"},
        {{"--csv", csv}, 2, "грешка: не са дадени файлове или папки с резултати\n"},
        {{"--frobnicate", Path("a")},
         2,
         "грешка: непозната възможност --frobnicate (вижте --help)\n"},
        {{"--csv", csv, Path("nowhere")},
         1,
         Path("nowhere") +
             ": няма такъв файл или папка\nгрешка: не е прочетено нито едно решение\n"},
    };
    for (const auto& c : cases) {
        const Finished f = RunResults(c.arguments);
        // Each message carries the first argument so a failure shows which case it came from.
        EXPECT_EQ(f.status, c.status) << c.arguments[0];
        EXPECT_EQ(f.err, c.err) << c.arguments[0];
        EXPECT_FALSE(std::filesystem::exists(csv)) << c.arguments[0];
    }

    // --help succeeds, and the first line of its output is the usage line.
    const Finished help = RunResults({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.substr(0, help.out.find('\n')),
              "Употреба: umnikon-results [--xlsx ФАЙЛ.xlsx] [--csv ФАЙЛ.csv] ФАЙЛ_ИЛИ_ПАПКА...");

    // A workbook into a folder that does not exist: said, and the CSV file
    // still written.
    const std::string lost = Path("no-such-folder/klas.xlsx");
    // The workbook cannot be written but the CSV can: the error goes to stderr, the status is 1,
    // and the CSV is still written.
    const Finished f = RunResults({"--xlsx", lost, "--csv", csv, Path("c")});
    EXPECT_EQ(f.status, 1);
    EXPECT_EQ(f.err,
              "грешка: файлът " + lost + " не може да бъде записан: няма такъв файл или папка\n");
    EXPECT_TRUE(std::filesystem::exists(csv));
    // The missing folder is not created just to hold the workbook.
    EXPECT_FALSE(std::filesystem::exists(root.path() / "no-such-folder"));
}

// The workbook as openpyxl reads it: sheet -> cell -> "text:…", "number:…" or
// "date:…", and the charts found in the package.
struct Workbook {
    // Sheet names in the workbook's order.
    std::vector<std::string> sheets;
    // Keyed by "sheet!cell", with the value given as kind:text exactly as the reader script prints
    // it.
    std::map<std::string, std::string> cells;
    std::vector<std::string> charts;  // "categories values"
    // Sheet name mapped to a comma-separated list of the chart parts in its drawing.
    std::map<std::string, std::string> drawings;
};

// Runs the reader script named by UMNIKON_READ_WORKBOOK under the Python named by UMNIKON_PYTHON,
// then parses its output. Each line is tab-separated and its first field is a tag that says which
// member it fills. When no Python was configured, the test fails and gets an empty book.
Workbook ReadBack(const std::string& path) {
    Workbook book;
    const std::string python = UMNIKON_PYTHON;
    if (python.empty()) {
        ADD_FAILURE() << "No Python 3 with openpyxl (Debian: python3-openpyxl) was found when "
                         "the build was configured.";
        return book;
    }
    const Finished f = RunProcess({python, UMNIKON_READ_WORKBOOK, path});
    EXPECT_EQ(f.status, 0) << f.err;
    std::istringstream in(f.out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> parts;
        std::istringstream fields(line);
        for (std::string part; std::getline(fields, part, '\t');) parts.push_back(part);
        if (parts[0] == "sheets") {
            std::istringstream names(parts[1]);
            for (std::string name; std::getline(names, name, ',');) book.sheets.push_back(name);
        } else if (parts[0] == "cell") {
            // A later line for the same cell overwrites an earlier one.
            book.cells[parts[1]] = parts[2];
        } else if (parts[0] == "chart") {
            // Fields 2 and 3 hold the category and value references; field 1 is not kept.
            book.charts.push_back(parts[2] + " " + parts[3]);
        } else if (parts[0] == "drawing") {
            book.drawings[parts[1]] = parts[2];
        }
    }
    return book;
}

// The whole root goes in as one argument, so the folders are found by walking it.
TEST_F(ExportTest, TheWorkbookReadsBackInAnotherReader) {
    const std::string xlsx = Path("klas.xlsx");
    ASSERT_EQ(RunResults({"--xlsx", xlsx, root.path().string()}).status, 0);
    const Workbook book = ReadBack(xlsx);

    EXPECT_EQ(book.sheets,
              (std::vector<std::string>{"Резултати", "Въпроси", "Проблеми", "Графики"}));
    // A cell the reader does not report compares as "(empty)", so blank cells can sit in the same
    // tables as the filled ones.
    auto cell = [&](const std::string& at) {
        const auto it = book.cells.find(at);
        return it == book.cells.end() ? std::string("(empty)") : it->second;
    };
    // The runs: one row per run, in the order of the class table.
    const std::pair<const char*, const char*> runs[] = {
        {"Резултати!A1", "text:Тест"},
        {"Резултати!F1", "text:Успеваемост (%)"},
        {"Резултати!N1", "text:Файлове"},
        {"Резултати!A2", "text:QZ_LAND"},
        {"Резултати!B2", "text:10а"},
        {"Резултати!C2", "number:1.0"},
        {"Резултати!D2", "text:Ана Петрова"},
        {"Резултати!E2", "date:2024-05-14T08:01:00"},
        {"Резултати!F2", "number:83.0"},
        {"Резултати!G2", "text:Отличен (6.00)"},
        {"Резултати!H2", "number:6.0"},
        {"Резултати!I2", "number:6.0"},
        {"Резултати!J2", "number:5.0"},
        {"Резултати!K2", "number:27.0"},
        {"Резултати!L2", "number:1.0"},
        {"Резултати!M2", "text:намерен 2 пъти"},
        {"Резултати!D10", "text:Иван Маринов"},
        {"Резултати!H10", "number:3.0"},
        {"Резултати!M10", "text:непълен отчет"},
        {"Резултати!E11", "(empty)"},
        {"Резултати!F11", "number:16.0"},
        {"Резултати!F13", "number:0.0"},
        {"Резултати!D14", "text:Никола Попов"},
        {"Резултати!F14", "(empty)"},
        {"Резултати!M14", "text:без отчет"},
        {"Резултати!A15", "(empty)"},
    };
    // Streaming the address means a failing check names the cell.
    for (const auto& [at, value] : runs) EXPECT_EQ(cell(at), value) << at;

    // The questions: figures as numbers; question 4 strong-missed, 5 hard.
    const std::pair<const char*, const char*> questions[] = {
        {"Въпроси!B2", "number:1.0"},
        {"Въпроси!C2", "number:12.0"},
        {"Въпроси!D2", "number:8.0"},
        {"Въпроси!F2", "number:7.5"},
        {"Въпроси!G2", "number:1.0"},
        {"Въпроси!H2", "number:1.0"},
        {"Въпроси!I2", "number:2.0"},
        {"Въпроси!J2", "number:3.0"},
        {"Въпроси!K2", "(empty)"},
        {"Въпроси!M4", "number:1.0"},
        {"Въпроси!N4", "number:1.0"},
        {"Въпроси!K5", "text:силните грешат повече от слабите"},
        {"Въпроси!E6", "number:10.0"},
        {"Въпроси!H6", "number:1.0"},
        {"Въпроси!K6", "text:почти никой не го решава"},
        {"Въпроси!L6", "number:1.0"},
        {"Въпроси!O6", "number:1.0"},
        {"Въпроси!P6", "number:0.0"},
        {"Въпроси!A8", "(empty)"},
    };
    for (const auto& [at, value] : questions) EXPECT_EQ(cell(at), value) << at;
    // substr(7) drops the "number:" prefix. Question 1 has 8 right out of 12 shown, so its share
    // is 800/12 = 66.67, which is compared within a tolerance because it is not exact in decimal.
    const double share2 = std::stod(cell("Въпроси!E2").substr(7));
    EXPECT_NEAR(share2, 800.0 / 12, 1e-9);
    // Row 5 holds question 4, because row 2 holds question 1; its value is 0.25 - 2/3, about
    // -0.4167.
    EXPECT_NEAR(std::stod(cell("Въпроси!G5").substr(7)), 0.25 - 2.0 / 3, 1e-9);

    // The single problem becomes a row with its file, line, kind and the text of the cut line.
    EXPECT_EQ(cell("Проблеми!A2"), "text:" + Path("b/QZ_LAND00.CSV"));
    EXPECT_EQ(cell("Проблеми!B2"), "number:22.0");
    EXPECT_EQ(cell("Проблеми!C2"), "text:редът е отрязан");
    EXPECT_EQ(cell("Проблеми!D2"), "text:QZ_LAND,10");
    EXPECT_EQ(cell("Проблеми!A3"), "(empty)");

    // The grade counts add up to 3+3+2+3+1 = 12, one fewer than the 13 runs, because the run
    // without a report has no grade.
    const std::pair<const char*, const char*> grades[] = {
        {"Графики!A2", "text:Слаб (2.00)"},
        {"Графики!B2", "number:3.0"},
        {"Графики!A3", "text:Среден (3.00)"},
        {"Графики!B3", "number:3.0"},
        {"Графики!A4", "text:Добър (4.00)"},
        {"Графики!B4", "number:2.0"},
        {"Графики!A5", "text:Много добър (5.00)"},
        {"Графики!B5", "number:3.0"},
        {"Графики!A6", "text:Отличен (6.00)"},
        {"Графики!B6", "number:1.0"},
        {"Графики!A7", "(empty)"},
    };
    for (const auto& [at, value] : grades) EXPECT_EQ(cell(at), value) << at;
    // The grade chart covers the five grade rows, and the question chart covers rows 2 to 7 (the
    // six questions), using column B for labels and column E for the shares.
    EXPECT_EQ(book.charts, (std::vector<std::string>{"'Графики'!$A$2:$A$6 'Графики'!$B$2:$B$6",
                                                     "'Въпроси'!$B$2:$B$7 'Въпроси'!$E$2:$E$7"}));
    // Both charts sit in the drawing of the "Графики" sheet.
    EXPECT_EQ(book.drawings,
              (std::map<std::string, std::string>{{"Графики", "chart1.xml,chart2.xml"}}));
}

}  // namespace
}  // namespace umnikon::results
