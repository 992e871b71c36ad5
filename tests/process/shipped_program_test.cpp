// The shipped program as a student meets it: started, driven by the keyboard
// in a real X server, left, timed out, killed, and started again.

#include "process/shipped_program.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "base/cp1251.h"
#include "engine/results/run_driver.h"
#include "support/harness.h"

namespace umnikon {
namespace {

using namespace std::chrono_literals;
using testing::Launch;
using testing::ReadBytes;
using testing::ShippedProgram;

// A run that was in the file before this one: never to be touched.
const std::string kEarlier = Utf8ToCp1251(
    "QZ_LAND,10а, 3,Ана, Дата ,03-15-2007, Час ,10:42:07, Вид пермутация ,1234, Допълнителни \r\n"
    "% успеваемост: , 50%,Словесна оценка ,Среден (3.00), Въпрос , Отговор , Валидност ,Тежест , "
    "Секунди ,Опити, указания\r\n"
    "QZ_LAND,10а, 3,Ана, 1, 2, 1_ 2, 1, 12, 1,_01000\r\n");

// What this run added after the earlier bytes, line by line: "start",
// "summary" and "question"; "cut" for anything that is not a whole line.
std::vector<std::string> Added(const std::string& file) {
    std::vector<std::string> kinds;
    if (file.compare(0, kEarlier.size(), kEarlier) != 0) return {"earlier bytes changed"};
    const std::string rest = Cp1251ToUtf8(file.substr(kEarlier.size()));
    std::size_t at = 0;
    while (at < rest.size()) {
        const auto end = rest.find("\r\n", at);
        if (end == std::string::npos) {
            kinds.push_back("cut");
            break;
        }
        const std::string line = rest.substr(at, end - at);
        at = end + 2;
        static const std::regex start(
            R"(QZ_LAND,,,Анонимен, Дата ,\d\d-\d\d-\d{4}, Час ,\d\d:\d\d:\d\d, Вид пермутация ,1234, Допълнителни )");
        static const std::regex summary(
            R"(% успеваемост: , *-?\d+%,Словесна оценка ,.*, указания)");
        static const std::regex question(
            R"(QZ_LAND,,,Анонимен, \d+, \d,[ -]\d_ \d, \d, \d+, \d+,_[012]{5})");
        if (std::regex_match(line, start)) {
            kinds.push_back("start");
        } else if (std::regex_match(line, summary)) {
            kinds.push_back("summary");
        } else if (std::regex_match(line, question)) {
            kinds.push_back("question");
        } else {
            kinds.push_back("cut: " + line);
        }
    }
    return kinds;
}

const std::vector<std::string> kNothing = {};
const std::vector<std::string> kStartLine = {"start"};
// Two questions are shown before the student leaves.
const std::vector<std::string> kWholeRun = {"start", "summary", "question", "question"};

class ShippedProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
        std::ofstream(ResultFile(), std::ios::binary) << kEarlier;
    }
    void WriteSettings(std::map<int, double> records, const std::string& test = "QZ_LAND",
                       const std::string& version = "1.27") {
        records.emplace(37, 1);  // a CSV result file
        records.emplace(12, 1);  // that keeps earlier runs
        testing::WriteSettings(results.path() / "QZ_LAND.CFG", records, test, version);
    }
    std::filesystem::path ResultFile() const { return results.path() / "QZ_LAND00.CSV"; }
    std::string Guard() const {
        const auto path = results.path() / "QZ_LAND.0AS";
        std::error_code ec;
        return std::filesystem::exists(path, ec) ? ReadBytes(path) : "absent";
    }

    // Presses "Въведи" from the keyboard: Tab to the next control and Enter,
    // until the start line is written (Enter does nothing on the boxes).
    static bool Register(ShippedProgram& program, const std::string& window,
                         const std::filesystem::path& file) {
        const auto before = std::filesystem::file_size(file);
        for (int i = 0; i < 8; ++i) {
            program.Keys(window, {"Tab", "Return"});
            for (int wait = 0; wait < 20; ++wait) {
                std::this_thread::sleep_for(100ms);
                std::error_code ec;
                if (std::filesystem::file_size(file, ec) != before) return true;
                if (!program.Running()) return false;
            }
        }
        return false;
    }
    bool Register(ShippedProgram& program, const std::string& window) {
        return Register(program, window, ResultFile());
    }
    // Chooses option 1 of the first question and goes on to the second.
    static void AnswerAndNext(ShippedProgram& program, const std::string& window) {
        program.Keys(window, {"1", "Next"});
    }
    // "Изход" from the keyboard, then Yes in its box (No is the default).
    static bool Leave(ShippedProgram& program, const std::string& window) {
        program.Keys(window, {"ctrl+q"});
        const std::string box = program.WaitForWindow(testing::kBoxTitle, 20s);
        if (box.empty()) return false;
        program.Keys(box, {"shift+Tab", "space"});
        return true;
    }
    // A start that must be refused: a stop box, no main window, nothing changed.
    void ExpectRefused() {
        const std::string guard = Guard();
        const std::string file = ReadBytes(ResultFile());
        ShippedProgram refused(display, results.path());
        const int mainWindows = refused.CountWindows(testing::kMainWindowTitle);
        const std::string box = refused.WaitForWindow(testing::kBoxTitle);
        ASSERT_FALSE(box.empty()) << refused.Output();
        EXPECT_EQ(refused.CountWindows(testing::kMainWindowTitle), mainWindows);
        refused.Keys(box, {"Return"});
        EXPECT_EQ(refused.Wait(), 0);
        EXPECT_EQ(Guard(), guard);
        EXPECT_EQ(ReadBytes(ResultFile()), file);
    }
    // A start that must be allowed; the program is then left before registering.
    void ExpectAllowed() {
        ShippedProgram allowed(display, results.path());
        const std::string window = allowed.WaitForWindow(testing::kMainWindowTitle);
        ASSERT_FALSE(window.empty()) << allowed.Output();
        EXPECT_EQ(Guard(), "");
        ASSERT_TRUE(Leave(allowed, window));
        EXPECT_EQ(allowed.Wait(), 0);
        EXPECT_EQ(Guard(), "absent");
    }

    testing::VirtualDisplay display;
    testing::TempFolder results;
    testing::TempFolder home;  // for what a test keeps beside the results
};

TEST_F(ShippedProgramTest, LeavingWritesTheReportAndAllowsTheNextStart) {
    WriteSettings({});
    {
        ShippedProgram run(display, results.path());
        const std::string window = run.WaitForWindow(testing::kMainWindowTitle);
        ASSERT_FALSE(window.empty()) << run.Output();
        EXPECT_EQ(Guard(), "");
        ASSERT_TRUE(Register(run, window));
        AnswerAndNext(run, window);
        ASSERT_TRUE(Leave(run, window));
        EXPECT_EQ(run.Wait(), 0);
    }
    EXPECT_EQ(Added(ReadBytes(ResultFile())), kWholeRun);
    EXPECT_EQ(Guard(), "absent");
    ExpectAllowed();
}

TEST_F(ShippedProgramTest, AKilledRunIsRefusedUntilTheGuardIsRemoved) {
    WriteSettings({});
    {
        ShippedProgram run(display, results.path());
        const std::string window = run.WaitForWindow(testing::kMainWindowTitle);
        ASSERT_FALSE(window.empty()) << run.Output();
        ASSERT_TRUE(Register(run, window));
        run.Kill();
    }
    EXPECT_EQ(Guard(), "");
    ExpectRefused();
    ExpectRefused();
    std::filesystem::remove(results.path() / "QZ_LAND.0AS");
    ExpectAllowed();
}

TEST_F(ShippedProgramTest, ASecondCopyIsRefusedWhileOneRuns) {
    WriteSettings({});
    ShippedProgram first(display, results.path());
    const std::string window = first.WaitForWindow(testing::kMainWindowTitle);
    ASSERT_FALSE(window.empty()) << first.Output();
    ExpectRefused();
    EXPECT_TRUE(first.Running());
    ASSERT_TRUE(Leave(first, window));
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(Guard(), "absent");
}

TEST_F(ShippedProgramTest, SettingsOfAnotherTestOrVersionStopTheStartWithoutAGuard) {
    for (const auto& [test, version] : {std::pair{"QZ_OTHER", "1.27"}, {"QZ_LAND", "1.28"}}) {
        WriteSettings({}, test, version);
        ShippedProgram run(display, results.path());
        const std::string box = run.WaitForWindow(testing::kBoxTitle);
        ASSERT_FALSE(box.empty()) << run.Output();
        EXPECT_EQ(run.CountWindows(testing::kMainWindowTitle), 0);
        run.Keys(box, {"Return"});
        EXPECT_EQ(run.Wait(), 0) << test << " " << version;
        EXPECT_EQ(Guard(), "absent");
        EXPECT_EQ(ReadBytes(ResultFile()), kEarlier);
    }
}

// A one-minute test on a clock sped up twenty times (libfaketime).
Launch FastClock() {
    return {{"faketime", "-f", "+0 x20"},
            {{"ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0"}}};
}

TEST_F(ShippedProgramTest, ATestLimitTimeOutWritesTheReport) {
    WriteSettings({{35, 1}});
    {
        ShippedProgram run(display, results.path(), FastClock());
        const std::string window = run.WaitForWindow(testing::kMainWindowTitle);
        ASSERT_FALSE(window.empty()) << run.Output();
        ASSERT_TRUE(Register(run, window));
        AnswerAndNext(run, window);
        EXPECT_EQ(run.Wait(), 0);
    }
    EXPECT_EQ(Added(ReadBytes(ResultFile())), kWholeRun);
    EXPECT_EQ(Guard(), " \r\n");  // an orderly end: the next start renews it
    ExpectAllowed();
}

TEST_F(ShippedProgramTest, ATimeOutClosesTheLeaveBoxLeftOpenAndWritesTheReport) {
    WriteSettings({{35, 1}});
    {
        ShippedProgram run(display, results.path(), FastClock());
        const std::string window = run.WaitForWindow(testing::kMainWindowTitle);
        ASSERT_FALSE(window.empty()) << run.Output();
        ASSERT_TRUE(Register(run, window));
        AnswerAndNext(run, window);
        run.Keys(window, {"ctrl+q"});  // and nobody answers
        ASSERT_FALSE(run.WaitForWindow(testing::kBoxTitle, 20s).empty());
        EXPECT_EQ(run.Wait(), 0);
    }
    EXPECT_EQ(Added(ReadBytes(ResultFile())), kWholeRun);
    EXPECT_EQ(Guard(), " \r\n");
}

// The system calls by which the program changes its files, from the start
// line on, in the order of a whole run that is left through "Изход": the
// call's name and which call of that name it is, as strace counts the calls
// on the results folder and its files (the first openat created the guard).
struct KillPoint {
    const char* what;
    const char* call;
    int nth;
};

const KillPoint kKillPoints[] = {
    {"start line: companion opened", "openat", 2},
    {"start line: companion emptied", "ftruncate", 1},
    {"start line: result file opened", "openat", 3},
    {"start line: earlier lines copied", "write", 1},
    {"start line: written", "write", 2},
    {"start line: permissions copied", "fchmod", 1},
    {"start line: synced", "fsync", 1},
    {"start line: renamed over the file", "rename", 1},
    {"start line: folder opened", "openat", 4},
    {"start line: folder synced", "fsync", 2},
    {"report: companion opened", "openat", 5},
    {"report: companion emptied", "ftruncate", 2},
    {"report: result file opened", "openat", 6},
    {"report: earlier lines copied", "write", 3},
    {"report: written", "write", 4},
    {"report: permissions copied", "fchmod", 2},
    {"report: synced", "fsync", 3},
    {"report: renamed over the file", "rename", 2},
    {"report: folder opened", "openat", 7},
    {"report: folder synced", "fsync", 4},
    {"guard: closed with its content", "write", 5},
    {"guard: deleted", "unlink", 1},
};

const char* const kChanges = "openat,ftruncate,write,fchmod,fsync,rename,unlink";

Launch Traced(const std::string& more) {
    return {{"strace", "-f", "-qq", std::string("-e") + "trace=" + kChanges, "-P", "{TEST}", "-P",
             "{TEST}/QZ_LAND00.CSV", "-P", "{TEST}/QZ_LAND00.CSV.tmp", "-P", "{TEST}/QZ_LAND.0AS",
             more},
            {{"ASAN_OPTIONS", "detect_leaks=0"}}};
}

class KillDuringTheWrites : public ShippedProgramTest {
  protected:
    // Registers, answers one question and leaves; false when the program
    // died on the way (the kill).
    bool WholeRun(ShippedProgram& run) {
        const std::string window = run.WaitForWindow(testing::kMainWindowTitle);
        if (window.empty() || !Register(run, window)) return false;
        AnswerAndNext(run, window);
        return Leave(run, window);
    }
};

TEST_F(KillDuringTheWrites, TheKillPointsAreEveryChangeOfTheFilesInAWholeRun) {
    WriteSettings({});
    const auto trace = home.path() / "trace.txt";
    {
        ShippedProgram run(display, results.path(), Traced("-o" + trace.string()));
        EXPECT_TRUE(WholeRun(run)) << run.Output();
        EXPECT_EQ(run.Wait(), 0);
    }
    EXPECT_EQ(Added(ReadBytes(ResultFile())), kWholeRun);
    std::ifstream in(trace);
    std::map<std::string, int> seen;
    std::vector<std::string> listed;
    static const std::regex call(R"(^\d+ +(\w+)\()");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, call)) continue;
        const std::string name = m[1];
        const int nth = ++seen[name];
        if (!listed.empty() || line.find(".tmp") != std::string::npos)
            listed.push_back(name + " " + std::to_string(nth));
    }
    std::vector<std::string> expected;
    for (const auto& point : kKillPoints)
        expected.push_back(std::string(point.call) + " " + std::to_string(point.nth));
    EXPECT_EQ(listed, expected) << ReadBytes(trace);
}

class KillAt : public KillDuringTheWrites, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(KillAt, LeavesWholeLinesOnlyAndARunWithoutItsReportIsRefused) {
    const KillPoint& point = GetParam();
    WriteSettings({});
    {
        ShippedProgram run(display, results.path(),
                           Traced("-einject=" + std::string(point.call) +
                                  ":signal=KILL:when=" + std::to_string(point.nth)));
        WholeRun(run);
        EXPECT_EQ(run.Wait(), 128 + SIGKILL) << point.what << ": not killed\n" << run.Output();
    }
    const auto added = Added(ReadBytes(ResultFile()));
    EXPECT_TRUE(added == kNothing || added == kStartLine || added == kWholeRun)
        << point.what << ": " << ::testing::PrintToString(added);
    if (Guard() == "") {
        ExpectRefused();
    } else {
        // The guard went only after the report was safe.
        EXPECT_EQ(added, kWholeRun) << point.what << ": the report is lost and a start allowed";
        ExpectAllowed();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileChange, KillAt, ::testing::ValuesIn(kKillPoints),
                         [](const ::testing::TestParamInfo<KillPoint>& info) {
                             return std::to_string(info.index) + "_" + info.param.call +
                                    std::to_string(info.param.nth);
                         });

}  // namespace
}  // namespace umnikon
