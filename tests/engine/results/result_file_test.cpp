/*
 * Checks how a run names, fills and clears its result file. Setting 37 picks the format (none,
 * comma-separated .CSV or tab-separated .TXT), setting 33 the file number, and setting 12 whether
 * earlier lines are kept. Registration writes a code page 1251 start line with class, number,
 * name, date, time and option order. Free-text fields pass through CleanResultField before they
 * reach the boxes and the file, and ReportFileStatus tells a regular file from a folder or a
 * missing path.
 */
#include "engine/run/result_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/cp1251.h"
#include "engine/results/run_driver.h"
#include "support/harness.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::ReadBytes;
using testing::Register;

// A fixed local time, so the start line's date and time are known: 03-15-2007 and 10:42:07.
constexpr LocalDateTime kMarch15{2007, 3, 15, 10, 42, 7};

// Random values that make the option order 3142: the first draw discards one
// value, then each draw picks (value * 100 + 1) mod 5.
void ScriptOptionOrder3142(Harness& h) {
    h.random.values = {0.0, 0.5, 0.025, 0.005, 0.035, 0.015};
}

TEST(ResultFile, NameCarriesTheFileNumberWithZerosForBlanks) {
    struct Case {
        double number;
        const char* name;
    } cases[] = {{0, "QZ_LAND00.CSV"},
                 {5, "QZ_LAND05.CSV"},
                 {10, "QZ_LAND010.CSV"},
                 {12, "QZ_LAND012.CSV"},
                 {-3, "QZ_LAND-3.CSV"}};
    // Non-negative numbers get one leading zero (0 gives 00, 5 gives 05, 10 gives 010, 123 gives
    // 0123), and negative ones get none. The path is known before registration creates the file.
    for (const auto& c : cases) {
        Harness h;
        auto& e = h.Start({{37, 1}, {33, c.number}});
        EXPECT_EQ(Probe(e).ResultPath(), h.File(c.name)) << c.number;
        Register(e);
        EXPECT_TRUE(std::filesystem::is_regular_file(h.File(c.name))) << c.number;
    }
    EXPECT_EQ(ResultFileNumberText(123), "0123");
    EXPECT_EQ(ResultFileNumberText(-45), "-45");
}

TEST(ResultFile, FormatDecidesExtensionAndSeparator) {
    struct Case {
        double format;
        const char* name;  // nullptr: no file
        char separator;
    } cases[] = {{0, nullptr, 0},           {-1, nullptr, 0},           {1, "QZ_LAND00.CSV", ','},
                 {2, "QZ_LAND00.CSV", ','}, {3, "QZ_LAND00.TXT", '\t'}, {4, "QZ_LAND00.TXT", '\t'},
                 {5, "QZ_LAND00.TXT", '\t'}};
    for (const auto& c : cases) {
        Harness h;
        auto& e = h.Start({{37, c.format}});
        Register(e);
        // Formats 0 and below write nothing, so only the settings file and the restart guard may
        // be in the folder.
        if (c.name == nullptr) {
            for (const auto& entry : std::filesystem::directory_iterator(h.folder.path())) {
                const auto ext = entry.path().extension();
                EXPECT_TRUE(ext == ".CFG" || ext == ".0AS") << entry.path();
            }
            continue;
        }
        const std::string bytes = ReadBytes(h.File(c.name));
        ASSERT_FALSE(bytes.empty()) << c.format;
        EXPECT_EQ(bytes.substr(0, 8), std::string("QZ_LAND") + c.separator) << c.format;
        // A start line has eleven fields, hence ten separators.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), c.separator), 10) << c.format;
        EXPECT_EQ(Probe(e).Separator(), c.separator);
    }
}

// Format 0 also skips the deletion that setting 12 at 0 would do, leaving the earlier file byte
// for byte.
TEST(ResultFile, FormatZeroNeitherWritesNorDeletes) {
    Harness h;
    std::ofstream(h.File("QZ_LAND00.CSV"), std::ios::binary) << "earlier\r\n";
    auto& e = h.Start({{37, 0}, {12, 0}});
    Register(e);
    Probe(e).EndOfTest();
    EXPECT_EQ(ReadBytes(h.File("QZ_LAND00.CSV")), "earlier\r\n");
}

TEST(ResultFile, StartLineOfTheExample) {
    Harness h;
    h.clock.local = kMarch15;
    ScriptOptionOrder3142(h);
    auto& e = h.Start({{37, 1}, {2, 1}, {12, 1}, {33, 5}});
    // The empty name is written as Анонимен, and the number keeps its leading space.
    Register(e, "", " 5", "10а");
    ASSERT_EQ(e.state().OptionOrder, "3142");
    const std::string expected = Utf8ToCp1251(
        "QZ_LAND,10а, 5,Анонимен, Дата ,03-15-2007, Час ,10:42:07, Вид пермутация ,3142, "
        "Допълнителни \r\n");
    const std::string bytes = ReadBytes(h.File("QZ_LAND05.CSV"));
    EXPECT_EQ(bytes, expected);
    // The name in code page 1251, one byte a letter.
    EXPECT_NE(bytes.find("\xC0\xED\xEE\xED\xE8\xEC\xE5\xED"), std::string::npos);
}

TEST(ResultFile, KeepingResultsAddsLineAfterLine) {
    Harness h;
    h.clock.local = kMarch15;
    std::ofstream(h.File("QZ_LAND00.CSV"), std::ios::binary) << "earlier\r\n";
    Register(h.Start({{37, 1}, {12, 1}}), "Ана");
    const std::string bytes = ReadBytes(h.File("QZ_LAND00.CSV"));
    EXPECT_EQ(bytes.rfind(Utf8ToCp1251("earlier\r\nQZ_LAND,10а, 5,Ана,"), 0), 0u) << bytes;
}

TEST(ResultFile, NotKeepingResultsDeletesTheOldFileEvenReadOnly) {
    Harness h;
    std::ofstream(h.File("QZ_LAND00.CSV"), std::ios::binary) << "earlier\r\n";
    std::filesystem::permissions(h.File("QZ_LAND00.CSV"), std::filesystem::perms::owner_read);
    // Setting 12 at 0 removes the old file at start-up even when it is only owner-readable. A file
    // that appears later is replaced, since the start line then begins the file.
    auto& e = h.Start({{37, 1}, {12, 0}, {39, 0}});
    // The repeat-interval check resolves the file at start-up.
    EXPECT_FALSE(std::filesystem::exists(h.File("QZ_LAND00.CSV")));
    std::ofstream(h.File("QZ_LAND00.CSV"), std::ios::binary) << "previous student\r\n";
    Register(e, "Ана");
    EXPECT_EQ(ReadBytes(h.File("QZ_LAND00.CSV")).rfind(Utf8ToCp1251("QZ_LAND,10а, 5,Ана,"), 0), 0u);
}

TEST(ResultFile, CleaningOfSingleFields) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"Иван, Петров", "Иван  Петров"},
                 {"a\tb\r\nc", "a b  c"},
                 {"Ана\x01\x07\x1b\x1f\x7fИва", "Ана     Ива"},  // no control character survives
                 {"=1+2", "'=1+2"},
                 {"+359", "'+359"},
                 {"-1", "'-1"},
                 {"@SUM(A1)", "'@SUM(A1)"},
                 {",=x", " =x"},
                 {"Иван = Петров", "Иван = Петров"},
                 {"", ""}};
    // Commas, tabs, line breaks and other control characters each become one space. A field
    // starting with =, +, - or @ gains a leading apostrophe. In ",=x" the comma becomes a space
    // first, so no apostrophe is added.
    for (const auto& c : cases) EXPECT_EQ(CleanResultField(c.in), c.out) << c.in;
}

TEST(ResultFile, CleaningShowsInTheBoxesAndInTheFile) {
    Harness h;
    h.clock.local = kMarch15;
    auto& e = h.Start({{37, 3}, {12, 1}});
    // The cleaned values also replace what was typed in the name, number and class boxes.
    Register(e, "Петров, Иван\tИ.", "=5", "10а,\nб");
    EXPECT_EQ(e.model().Text_Dru[0].text, "Петров  Иван И.");
    EXPECT_EQ(Probe(e).model().klas[0].rows[0], "'=5");
    EXPECT_EQ(Probe(e).model().klas[0].text, "'=5");
    EXPECT_EQ(e.model().klas[1].rows[0], "10а  б");
    EXPECT_EQ(e.model().klas[1].text, "10а  б");
    const std::string expected = Utf8ToCp1251(
        "QZ_LAND\t10а  б\t'=5\tПетров  Иван И.\t Дата \t03-15-2007\t Час \t10:42:07\t Вид "
        "пермутация \t1234\t Допълнителни \r\n");
    EXPECT_EQ(ReadBytes(h.File("QZ_LAND00.TXT")), expected);
}

TEST(ResultFile, ReportFileStatusSeesFilesNotFolders) {
    testing::TempFolder folder;
    // 1 for a missing path and for a folder, 0 for an existing regular file.
    EXPECT_EQ(ReportFileStatus(folder.path() / "none"), 1);
    EXPECT_EQ(ReportFileStatus(folder.path()), 1);
    std::ofstream(folder.path() / "a.CSV") << "";
    EXPECT_EQ(ReportFileStatus(folder.path() / "a.CSV"), 0);
}

}  // namespace
}  // namespace umnikon
