/*
 * Checks leaving a timed run through the menu item and through closing the window, with a prompter
 * that answers only what is scripted. Without a scripted Yes, the run goes on untouched. With Yes,
 * the run ends, the timer stops and the restart guard file is removed. BoxDuringTicks and the
 * whileOpen hook let clock ticks pass while a box is open, so a time-out can close the box itself
 * and leave the guard holding " \r\n" instead.
 */
#include <gtest/gtest.h>

#include "engine/time/timed_run.h"

namespace umnikon {
namespace {

using testing::TimedRun;
using Codes = std::vector<MessageCode>;

// No answer is scripted, so the question is refused both times on the one run and two boxes with
// code 2 are shown.
TEST(LeaveTest, NoLeavesEverythingAsItWas) {
    TimedRun run({{35, 20}});
    run.Tick(10);
    for (auto leave : {&QuizRun::mnuKrajtest_Click, &QuizRun::Form_Close}) {
        (run.e.*leave)();
        EXPECT_FALSE(run.e.ended());
        EXPECT_EQ(run.Guard(), "");
        EXPECT_TRUE(run.e.model().Timer1.enabled);
    }
    EXPECT_EQ(run.h.prompter.ShownCodes(), (Codes{2, 2}));
    EXPECT_EQ(run.h.prompter.shown[0].lines,
              std::vector<std::string>{"Желаете ли изход от теста?"});
    // The refused question neither stopped nor reset the clock: 10 ticks plus 1 gives 11.
    run.Tick(1);
    EXPECT_EQ(run.e.state().totalClock, 11);
}

TEST(LeaveTest, YesRemovesTheGuardAndEndsTheTest) {
    for (auto leave : {&QuizRun::mnuKrajtest_Click, &QuizRun::Form_Close}) {
        TimedRun run({{35, 20}});
        run.Tick(10);
        run.h.prompter.Script({Answer::Yes});
        (run.e.*leave)();
        EXPECT_TRUE(run.e.ended());
        EXPECT_EQ(run.Guard(), "absent");
        EXPECT_FALSE(run.e.model().Timer1.enabled);
    }
}

// The run is started without cmdTest_Click(0), so the guard file is never written and a later
// Launch is not turned away.
TEST(LeaveTest, AlsoBeforeRegistration) {
    testing::Harness h;
    auto& e = h.Start({});
    h.prompter.Script({Answer::Yes});
    e.mnuKrajtest_Click();
    EXPECT_TRUE(e.ended());
    EXPECT_FALSE(std::filesystem::exists(h.File("QZ_LAND.0AS")));
    // A new start passes the guard.
    auto& again = h.Launch();
    EXPECT_FALSE(again.ended());
}

// The clock ticks on while a box is open; these stand the ticks inside the box.
class BoxDuringTicks : public ::testing::Test {
  protected:
    void TicksWhileOpen(int ticks) {
        run.h.prompter.whileOpen = [this, ticks](const Message&) { run.Tick(ticks); };
    }
    TimedRun run{{{35, 1}}};
};

// 59 ticks plus 2 inside the box pass the limit. The program closes the box, the scripted Yes is
// never used and the position stays at 1.
TEST_F(BoxDuringTicks, ATimeOutClosesTheBoxAndTheInterruptedStepDoesNothing) {
    run.Tick(59);
    TicksWhileOpen(2);
    run.h.prompter.Script({Answer::Yes});  // the student would have said Yes
    run.e.cmdTest_Click(4);                // next without an answer: message 18
    EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{18});
    EXPECT_EQ(run.h.prompter.closedByProgram, 1);
    EXPECT_TRUE(run.e.ended());
    EXPECT_EQ(run.e.state().position, 1);
    EXPECT_EQ(run.Guard(), " \r\n");
}

TEST_F(BoxDuringTicks, ATimeOutDuringTheLeaveQuestionKeepsTheClosedGuard) {
    run.Tick(59);
    TicksWhileOpen(2);
    run.h.prompter.Script({Answer::Yes});
    run.e.mnuKrajtest_Click();
    EXPECT_TRUE(run.e.ended());
    EXPECT_EQ(run.h.prompter.closedByProgram, 1);
    EXPECT_EQ(run.Guard(), " \r\n");
}

// 50 plus 5 ticks stay inside the limit, so the box is answered normally and the clock stands at
// 55.
TEST_F(BoxDuringTicks, ABoxThatIsAnsweredInTimeIsNotClosed) {
    run.Tick(50);
    TicksWhileOpen(5);
    run.e.mnuKrajtest_Click();
    EXPECT_FALSE(run.e.ended());
    EXPECT_EQ(run.h.prompter.closedByProgram, 0);
    EXPECT_EQ(run.e.state().totalClock, 55);
}

// The counter lets only the first box call Form_Close, and that nested close opens no second box.
TEST(LeaveTest, TheFrameCloseButtonAsksNothingWhileABoxIsOpen) {
    TimedRun run({{35, 20}});
    int closes = 0;
    run.h.prompter.whileOpen = [&run, &closes](const Message&) {
        if (closes++ == 0) run.e.Form_Close();
    };
    run.e.mnuKrajtest_Click();
    EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{2});
    EXPECT_FALSE(run.e.ended());
}

// Five ticks pass inside box 18, taking limitClock from 58 to 63. Box 8 shows only after 57 more
// ticks.
TEST(MoveOnPrompt, NotOpenedOverAnotherBox) {
    TimedRun run({{34, 1}, {7, 1}});
    run.Tick(58);
    run.h.prompter.whileOpen = [&run](const Message& m) {
        if (m.code == 18) run.Tick(5);  // the question limit passes inside message 18
    };
    run.e.cmdTest_Click(4);
    EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{18});
    EXPECT_EQ(run.e.state().limitClock, 63);
    run.Tick(57);
    EXPECT_EQ(run.h.prompter.ShownCodes(), (Codes{18, 8}));
}

}  // namespace
}  // namespace umnikon
