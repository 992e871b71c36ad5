// The restart guard as other starts of the program see it: whole program runs
// in child processes, killed, left or timed out, then started again.

#include <gtest/gtest.h>

#include <algorithm>

#include "process/program_process.h"
#include "support/harness.h"

namespace umnikon {
namespace {

using testing::ChildScript;
using testing::ProgramProcess;

bool Noted(const ProgramProcess& p, const std::string& line) {
    return std::find(p.lines().begin(), p.lines().end(), line) != p.lines().end();
}

class RestartGuardProcess : public ::testing::Test {
  protected:
    void WriteSettings(const std::map<int, double>& records) {
        testing::WriteSettings(folder.path() / "QZ_LAND.CFG", records, "QZ_LAND");
    }
    std::string Guard() const {
        const auto path = folder.path() / "QZ_LAND.0AS";
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return "absent";
        return std::to_string(std::filesystem::file_size(path, ec)) + " bytes";
    }
    // A start that must be refused: message 10, no window, the guard untouched.
    void ExpectRefused() {
        const std::string before = Guard();
        ProgramProcess refused(folder.path(), {});
        EXPECT_EQ(refused.WaitExit(), 0);
        EXPECT_TRUE(Noted(refused, "box message_10"));
        EXPECT_FALSE(Noted(refused, "ready"));
        EXPECT_EQ(Guard(), before);
    }
    // A start that must be allowed; it is then left through "Изход".
    void ExpectAllowedAndLeave() {
        ChildScript script;
        script.yes[2] = true;
        ProgramProcess allowed(folder.path(), script);
        ASSERT_TRUE(allowed.WaitFor("ready"));
        EXPECT_EQ(Guard(), "0 bytes");
        allowed.Leave();
        EXPECT_EQ(allowed.WaitExit(), 0);
        EXPECT_TRUE(Noted(allowed, "box message_2"));
        EXPECT_TRUE(Noted(allowed, "ended"));
        EXPECT_FALSE(Noted(allowed, "box message_10"));
        EXPECT_EQ(Guard(), "absent");
    }

    testing::TempFolder folder;
};

TEST_F(RestartGuardProcess, AKilledRunLeavesAnEmptyGuardAndTheNextStartIsRefused) {
    WriteSettings({});
    {
        ChildScript script;
        script.start = true;
        ProgramProcess run(folder.path(), script);
        ASSERT_TRUE(run.WaitFor("ready"));
        run.Kill();
    }
    EXPECT_EQ(Guard(), "0 bytes");
    ExpectRefused();
    ExpectRefused();  // until someone removes the file
}

TEST_F(RestartGuardProcess, ASecondCopyIsRefusedWhileOneRuns) {
    WriteSettings({});
    ChildScript script;
    script.yes[2] = true;
    ProgramProcess first(folder.path(), script);
    ASSERT_TRUE(first.WaitFor("ready"));
    ExpectRefused();
    EXPECT_TRUE(first.Running());
    first.Leave();
    EXPECT_EQ(first.WaitExit(), 0);
    EXPECT_EQ(Guard(), "absent");
}

TEST_F(RestartGuardProcess, AfterLeavingTheNextStartIsAllowed) {
    WriteSettings({});
    ExpectAllowedAndLeave();
    ExpectAllowedAndLeave();
}

TEST_F(RestartGuardProcess, ATimeOutClosesTheOpenBoxAndTheNextStartIsAllowed) {
    // A one-minute test on a fast clock; "Изход" is chosen and its box left
    // open, so the time-out comes while the box is shown.
    WriteSettings({{35, 1}});
    {
        ChildScript script;
        script.tickMs = 5;
        script.start = true;
        script.leaveAfterStart = true;
        script.leaveOpen = {2};
        ProgramProcess run(folder.path(), script);
        EXPECT_EQ(run.WaitExit(), 0);
        EXPECT_TRUE(Noted(run, "box message_2"));
        EXPECT_TRUE(Noted(run, "ended"));
    }
    EXPECT_EQ(Guard(), "3 bytes");
    ExpectAllowedAndLeave();
}

}  // namespace
}  // namespace umnikon
