/*
 * Checks what happens when a result file cannot be written. A question box names the file and the
 * reason and offers a retry; giving up either lets the run go on or, at the end, moves the report
 * to a fallback folder. FunctionPrompter records each box and answers through a replaceable
 * function, so a test can clear the obstacle mid-question. BlockedRun builds a QuizRun by hand
 * around that prompter, and RefusedReport blocks the file only after the start line. AppendWhole
 * is also tested alone: it returns a reason, empty on success, and leaves the file unchanged on
 * failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "base/cp1251.h"
#include "engine/results/run_driver.h"
#include "engine/run/result_file.h"
#include "support/harness.h"

namespace umnikon {
namespace {

using testing::ReadBytes;
using testing::Register;

// Answers every box through a function, so a test can remove an obstacle
// while the question is on screen.
class FunctionPrompter : public Prompter {
  public:
    // Answers No unless a test replaces the function, so the first box gives up.
    std::function<Answer(const Message&)> answer = [](const Message&) { return Answer::No; };
    std::vector<Message> shown;
    Answer Show(const Message& message) override {
        shown.push_back(message);
        return answer(message);
    }
};

struct BlockedRun {
    // Writes the settings file and lists 25 font families before the engine is built, then runs
    // Form_Load by hand.
    explicit BlockedRun(std::map<int, double> records) {
        testing::WriteSettings(folder.path() / "QZ_LAND.CFG", records);
        for (int i = 0; i < 25; ++i) fonts.families.push_back("Font " + std::to_string(i));
        EnginePorts ports;
        ports.prompter = &prompter;
        ports.clock = &clock;
        ports.random = &random;
        ports.fonts = &fonts;
        engine = std::make_unique<QuizRun>(testing::MakeContent(), folder.path(), ports);
        engine->Form_Load();
    }
    std::filesystem::path File() const { return folder.path() / "QZ_LAND00.CSV"; }
    // A non-empty folder in the file's place makes the append fail while the folder stays.
    void BlockWithAFolder() const {
        std::filesystem::create_directory(File());
        std::ofstream(File() / "inside.txt") << "x";
    }

    testing::TempFolder folder;
    FunctionPrompter prompter;
    SettableClock clock;
    ScriptedRandom random;
    FixedFonts fonts;
    std::unique_ptr<QuizRun> engine;
};

TEST(ResultWriteFailure, RetryAfterTheObstacleIsGoneWritesTheStartLine) {
    BlockedRun run({{37, 1}, {12, 1}});
    run.BlockWithAFolder();
    // The first box removes the folder and answers Yes, so the retry writes the start line and
    // that box is the only one shown.
    run.prompter.answer = [&run](const Message&) {
        std::filesystem::remove_all(run.File());
        return Answer::Yes;
    };
    Register(*run.engine, "Ана");

    ASSERT_EQ(run.prompter.shown.size(), 1u);
    const Message& m = run.prompter.shown[0];
    EXPECT_EQ(m.title, "Умникон");
    EXPECT_EQ(m.style, MessageStyle::Question);
    ASSERT_EQ(m.lines.size(), 4u);
    EXPECT_EQ(m.lines[0], "Резултатът не може да бъде записан във файла:");
    EXPECT_EQ(m.lines[1], run.File().string());
    EXPECT_NE(m.lines[2].find("на мястото на файла има папка"), std::string::npos) << m.lines[2];
    EXPECT_EQ(m.lines[3], "Да опитам ли отново?");
    EXPECT_EQ(ReadBytes(run.File()).rfind(Utf8ToCp1251("QZ_LAND,10а, 5,Ана, Дата ,"), 0), 0u);
    EXPECT_EQ(run.engine->state().currentQuestion, 1);
}

// With the default No the start line is abandoned, yet the run stays open on question 1.
TEST(ResultWriteFailure, GivingUpOnTheStartLineLetsTheRunGoOn) {
    BlockedRun run({{37, 1}, {9, 1}, {12, 1}, {32, 5}});
    run.BlockWithAFolder();
    auto& e = *run.engine;
    Register(e);
    ASSERT_EQ(run.prompter.shown.size(), 1u);
    // Enter tries again: a slip of the finger gives nothing up.
    EXPECT_TRUE(run.prompter.shown[0].defaultYes);
    EXPECT_FALSE(e.ended());
    EXPECT_EQ(e.state().currentQuestion, 1);
}

// The report of a finished run that the results folder refuses, the student
// answering No to every retry.
struct RefusedReport {
    explicit RefusedReport(bool withFallback) {
        if (withFallback) h.fallbackFolder = spare.path() / "Umnikon";
        auto& e = h.Start({{37, 1}, {9, 1}, {12, 1}, {32, 5}});
        Register(e, "Ана");
        // The file is swapped for a folder after the start line is written, so only the end-of-run
        // report is refused.
        std::filesystem::remove(h.File("QZ_LAND00.CSV"));
        std::filesystem::create_directory(h.File("QZ_LAND00.CSV"));  // in the file's place
        for (int p = 1; p <= 5; ++p) {
            testing::Choose(e, true);
            e.cmdTest_Click(4);
        }
    }
    testing::Harness h;
    testing::TempFolder spare;
};

TEST(ResultWriteFailure, GivingUpAtTheEndSavesTheReportInTheFallbackFile) {
    RefusedReport run(/*withFallback=*/true);
    ASSERT_TRUE(run.h.engine().ended());
    const auto& shown = run.h.prompter.shown;
    // The first box is the retry question, whose last line promises the fallback file. The second
    // is a notice naming the fallback path, which holds the summary line and five question lines.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].lines[0], "Резултатът не може да бъде записан във файла:");
    EXPECT_TRUE(shown[0].defaultYes);
    EXPECT_EQ(shown[0].lines.back(), "(При „Не“ резултатът ще бъде записан в резервен файл.)");

    const auto fallback = run.spare.path() / "Umnikon" / "QZ_LAND00.CSV";
    const std::string report = ReadBytes(fallback);
    EXPECT_EQ(report.rfind(Utf8ToCp1251("% успеваемост: , 100%,"), 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 6);  // summary and 5 questions
    EXPECT_EQ(shown[1].style, MessageStyle::Notice);
    EXPECT_NE(std::find(shown[1].lines.begin(), shown[1].lines.end(), fallback.string()),
              shown[1].lines.end());

    // The guard stays empty, as after a killed run: the teacher is needed.
    EXPECT_EQ(ReadBytes(run.h.File("QZ_LAND.0AS")), "");
    run.h.prompter.shown.clear();
    // Launching again with the guard file empty ends at once with message 10.
    EXPECT_TRUE(run.h.Launch().ended());
    EXPECT_EQ(run.h.prompter.ShownCodes(), std::vector<MessageCode>{10});
}

TEST(ResultWriteFailure, WithNowhereToSaveTheStudentIsToldAndTheGuardStaysEmpty) {
    RefusedReport run(/*withFallback=*/false);
    ASSERT_TRUE(run.h.engine().ended());
    const auto& shown = run.h.prompter.shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].lines.size(), 4u);  // no promise of a fallback file
    // Without a fallback folder the second box is a stop box saying the result was saved nowhere.
    EXPECT_EQ(shown[1].style, MessageStyle::Stop);
    EXPECT_EQ(shown[1].lines[0], "Резултатът не можа да бъде записан никъде.");
    EXPECT_EQ(ReadBytes(run.h.File("QZ_LAND.0AS")), "");
}

TEST(ResultWriteFailure, AMissingResultsFolderIsNamed) {
    testing::TempFolder folder;
    const auto path = folder.path() / "missing" / "R.CSV";
    // A missing parent folder is named as the reason, and nothing is created at the path.
    const std::string reason = AppendWhole(path, "line\r\n");
    EXPECT_NE(reason.find("папката за резултати не съществува"), std::string::npos) << reason;
    EXPECT_FALSE(std::filesystem::exists(path));
}

#ifdef __linux__
TEST(ResultWriteFailure, SomethingElseThanAFileInItsPlaceIsNeverReplaced) {
    testing::TempFolder folder;
    const auto path = folder.path() / "R.CSV";
    // A named pipe at the path must stay in place and be reported as not a regular file.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const std::string reason = AppendWhole(path, "line\r\n");
    EXPECT_NE(reason.find("не е обикновен файл"), std::string::npos) << reason;
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}
#endif

#ifdef __linux__
TEST(ResultWriteFailure, AWriteCutShortIsTakenBackWholly) {
    testing::TempFolder folder;
    const auto path = folder.path() / "R.CSV";
    std::ofstream(path, std::ios::binary) << "earlier line\r\n";

    // Let the file grow by a few bytes only: the write stops half-way.
    rlimit saved{};
    // The file size limit drops to 40 bytes, and 14 are already used, so the 202-byte line only
    // partly fits. SIGXFSZ is ignored so the write fails instead of ending the process.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string reason = AppendWhole(path, std::string(200, 'r') + "\r\n");
    // The limit and the handler are restored before the checks, so the later append is not cut
    // short as well.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // The failure is reported, the file is back to its 14 earlier bytes, and the next append
    // succeeds with an empty reason.
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(ReadBytes(path), "earlier line\r\n");
    EXPECT_EQ(AppendWhole(path, "next\r\n"), "");
    EXPECT_EQ(ReadBytes(path), "earlier line\r\nnext\r\n");
}
#endif

}  // namespace
}  // namespace umnikon
