#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>

#ifdef __linux__
#include <sys/resource.h>
#endif

#include "results/result_file.h"
#include "results/run_driver.h"
#include "support/harness.h"
#include "text/cp1251.h"

namespace umnikon {
namespace {

using testing::ReadBytes;
using testing::Register;

// Answers every box through a function, so a test can remove an obstacle
// while the question is on screen.
class FunctionPrompter : public Prompter {
  public:
    std::function<Answer(const Message&)> answer = [](const Message&) { return Answer::No; };
    std::vector<Message> shown;
    Answer Show(const Message& message) override {
        shown.push_back(message);
        return answer(message);
    }
};

struct BlockedRun {
    explicit BlockedRun(std::map<int, double> records) {
        testing::WriteSettings(folder.path() / "QZ_LAND.CFG", records);
        for (int i = 0; i < 25; ++i) fonts.families.push_back("Font " + std::to_string(i));
        EnginePorts ports;
        ports.prompter = &prompter;
        ports.clock = &clock;
        ports.random = &random;
        ports.fonts = &fonts;
        engine = std::make_unique<Test_Nach>(testing::MakeContent(), folder.path(), ports);
        engine->Form_Load();
    }
    std::filesystem::path File() const { return folder.path() / "QZ_LAND00.CSV"; }
    void BlockWithAFolder() const {
        std::filesystem::create_directory(File());
        std::ofstream(File() / "inside.txt") << "x";
    }

    testing::TempFolder folder;
    FunctionPrompter prompter;
    SettableClock clock;
    ScriptedRandom random;
    FixedFonts fonts;
    std::unique_ptr<Test_Nach> engine;
};

TEST(ResultWriteFailure, RetryAfterTheObstacleIsGoneWritesTheStartLine) {
    BlockedRun run({{37, 1}, {12, 1}});
    run.BlockWithAFolder();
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

TEST(ResultWriteFailure, GivingUpLetsTheRunGoOnAndEndWithoutAReport) {
    BlockedRun run({{37, 1}, {9, 1}, {12, 1}, {32, 5}});
    run.BlockWithAFolder();
    auto& e = *run.engine;
    Register(e);
    ASSERT_EQ(run.prompter.shown.size(), 1u);
    EXPECT_FALSE(e.ended());
    EXPECT_EQ(e.state().currentQuestion, 1);
    for (int p = 1; p <= 5; ++p) {
        testing::Choose(e, true);
        e.cmdTest_Click(4);
    }
    EXPECT_TRUE(e.ended());
    ASSERT_EQ(run.prompter.shown.size(), 2u);
    EXPECT_EQ(run.prompter.shown[1].lines[0], "Резултатът не може да бъде записан във файла:");
    EXPECT_EQ(ReadBytes(run.File() / "inside.txt"), "x");
}

TEST(ResultWriteFailure, AMissingResultsFolderIsNamed) {
    testing::TempFolder folder;
    const auto path = folder.path() / "missing" / "R.CSV";
    const std::string reason = AppendWhole(path, "line\r\n");
    EXPECT_NE(reason.find("папката за резултати не съществува"), std::string::npos) << reason;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ResultWriteFailure, AFullDiskIsNamed) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const std::string reason = AppendWhole("/dev/full", std::string(10000, 'x'));
    EXPECT_NE(reason.find("на диска няма свободно място"), std::string::npos) << reason;
}

#ifdef __linux__
TEST(ResultWriteFailure, AWriteCutShortIsTakenBackWholly) {
    testing::TempFolder folder;
    const auto path = folder.path() / "R.CSV";
    std::ofstream(path, std::ios::binary) << "earlier line\r\n";

    // Let the file grow by a few bytes only: the write stops half-way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string reason = AppendWhole(path, std::string(200, 'r') + "\r\n");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(ReadBytes(path), "earlier line\r\n");
    EXPECT_EQ(AppendWhole(path, "next\r\n"), "");
    EXPECT_EQ(ReadBytes(path), "earlier line\r\nnext\r\n");
}
#endif

}  // namespace
}  // namespace umnikon
