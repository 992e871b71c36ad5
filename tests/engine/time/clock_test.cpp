/*
 * Tests what each Timer1_Timer tick does through TimedRun, which starts a run and ticks it a given
 * number of times. With setting 7 on, message 8 appears each time limitClock reaches limitSeconds:
 * No keeps the position, and Yes moves on and restarts limitClock. A tick that takes limitClock
 * past the limit ends the test, disables Timer1 and closes the guard. Label1[0] shows either
 * remaining time or elapsed/limit, depending on the style setting. The per-question seconds stop
 * at 32767, and ticks are ignored while Timer1 is disabled or before cmdTest_Click(0) starts it.
 */
#include <gtest/gtest.h>

#include "engine/time/timed_run.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::TimedRun;
using Codes = std::vector<MessageCode>;

TEST(MoveOnPrompt, ComesEveryQuestionLimitWhileNoIsChosen) {
    TimedRun run({{34, 1}, {7, 1}, {3, 1}});
    // A 1-minute question limit is 60 s, so the prompt comes on tick 60 and not on tick 59.
    run.Tick(59);
    EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{});
    run.Tick(1);
    EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{8});
    run.Tick(60);
    run.Tick(60);
    // With no answer scripted, each prompt leaves the run at position 1 and the question's seconds
    // keep counting, 3 * 60 = 180.
    EXPECT_EQ(run.h.prompter.ShownCodes(), (Codes{8, 8, 8}));
    EXPECT_EQ(run.e.state().position, 1);
    EXPECT_EQ(run.Record().seconds, 180);
}

TEST(MoveOnPrompt, YesMovesOnAndTheCountStartsAgain) {
    TimedRun run({{34, 1}, {7, 1}, {3, 1}});
    run.Tick(59);
    const int first = run.e.state().currentQuestion;
    run.h.prompter.Script({Answer::Yes});
    run.Tick(1);
    EXPECT_EQ(run.e.state().position, 2);
    // Yes restarts limitClock at 0, while the question that was left keeps its 60 seconds.
    EXPECT_EQ(run.e.state().limitClock, 0);
    EXPECT_EQ(run.e.state().answers[first].seconds, 60);
    run.Tick(59);
    EXPECT_EQ(run.Record().seconds, 59);
    EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{8});
    run.Tick(1);
    EXPECT_EQ(run.h.prompter.ShownCodes(), (Codes{8, 8}));
}

TEST(MoveOnPrompt, NeverAtTheLastPositionNorWithoutItsSettings) {
    struct Case {
        const char* name;
        std::map<int, double> settings;
        int nexts;  // questions answered before the clock runs
    };
    // Five questions: four AnswerAndNext calls reach the last position, where the prompt never
    // comes.
    const Case cases[] = {
        {"last position", {{34, 1}, {7, 1}, {3, 1}}, 4},
        {"setting 7 off", {{34, 1}, {3, 1}}, 0},
        {"no question limit", {{7, 1}, {3, 1}}, 0},
        {"test limit only", {{35, 20}, {7, 1}, {3, 1}}, 0},
    };
    for (const auto& c : cases) {
        TimedRun run(c.settings, 5);
        for (int i = 0; i < c.nexts; ++i) run.AnswerAndNext();
        run.Tick(180);
        EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{}) << c.name;
        EXPECT_FALSE(run.e.ended()) << c.name;
    }
}

TEST(TimeOut, EndsTheTestOnTheTickThatPassesTheTestLimit) {
    TimedRun run({{35, 20}});
    run.Tick(1200);
    EXPECT_FALSE(run.e.ended());
    // While the run goes on, the guard is held open and reads as empty.
    EXPECT_EQ(run.Guard(), "");  // held open: reads as empty
    run.Tick(1);
    // The limit is 20 * 60 = 1200, so only tick 1201 goes past it.
    EXPECT_EQ(run.e.state().limitClock, 1201);
    EXPECT_TRUE(run.e.ended());
    EXPECT_FALSE(run.e.model().Timer1.enabled);
    EXPECT_EQ(run.Guard(), " \r\n");
    // Nothing counts after the end.
    run.Tick(5);
    // The five extra ticks add nothing.
    EXPECT_EQ(run.e.state().totalClock, 1201);
}

TEST(TimeOut, WithBothLimitsOneQuestionMustPassTheTestLimit) {
    // Both limits: limitSeconds is the test limit, and it restarts per question.
    TimedRun run({{34, 1}, {35, 2}, {7, 1}, {3, 1}});
    run.Tick(100);
    run.AnswerAndNext();
    // Going to the next question restarted limitClock after 100 ticks, so the prompt waits for 120
    // more ticks and the end comes one tick later: 100 + 120 + 1 = 221.
    run.Tick(119);
    EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{});
    run.Tick(1);
    EXPECT_EQ(run.h.prompter.ShownCodes(), Codes{8});
    EXPECT_FALSE(run.e.ended());
    run.Tick(1);
    EXPECT_TRUE(run.e.ended());
    EXPECT_EQ(run.e.state().totalClock, 221);
}

TEST(TimeText, CaptionFollowsTheStyleAndTheLimits) {
    struct Case {
        std::map<int, double> settings;
        std::string caption;
        bool border;
    };
    const Case cases[] = {
        {{{10, 1}, {15, 1}, {35, 20}}, " T: 1135 s ", true},
        {{{10, 1}, {15, 0}, {35, 20}}, " t: 65/1200 s ", false},
        {{{10, 1}, {15, 0}, {34, 2}}, " t: 65/120 s ", false},
        {{{10, 1}, {15, 0}}, " t: 65/0 s ", false},
        // Past the question limit the remaining time goes negative.
        {{{10, 1}, {15, 1}, {34, 1}}, " T: -5 s ", true},
    };
    for (const auto& c : cases) {
        TimedRun run(c.settings);
        run.Tick(65);
        const Control& label = run.e.model().Label1[0];
        EXPECT_EQ(label.text, c.caption);
        EXPECT_EQ(label.border, c.border) << c.caption;
        EXPECT_EQ(label.autoSize, c.border) << c.caption;
        EXPECT_TRUE(label.visible) << c.caption;
    }
}

TEST(TimeText, HiddenTimeIsStillCounted) {
    TimedRun run({{10, 0}, {35, 20}});
    const std::string before = run.e.model().Label1[0].text;
    run.Tick(65);
    // Setting 10 at 0 hides the label and leaves its text unchanged, while both counters still
    // advance.
    EXPECT_FALSE(run.e.model().Label1[0].visible);
    EXPECT_EQ(run.e.model().Label1[0].text, before);
    EXPECT_EQ(run.Record().seconds, 65);
    EXPECT_EQ(run.e.state().limitClock, 65);
}

TEST(TimeText, TheSecondsOfOneQuestionStopAtTheirLargestValue) {
    TimedRun run({{10, 1}, {34, 600}});
    // Starting from 32765, four ticks would reach 32769, so the value is cut to 32767. The
    // caption's limit is 600 * 60 = 36000, and totalClock is not cut.
    Probe(run.e).state().answers[run.e.state().currentQuestion].seconds = 32765;
    run.Tick(4);
    EXPECT_EQ(run.Record().seconds, 32767);
    EXPECT_EQ(run.e.model().Label1[0].text, " t: 32767/36000 s ");
    EXPECT_EQ(run.e.state().totalClock, 4);
}

TEST(Clock, CountsNothingWhileSwitchedOff) {
    // A picture reveal switches the clock off; a tick that still arrives is ignored.
    TimedRun run({{10, 1}, {35, 20}, {14, 1}});
    run.Tick(3);
    RunState before = run.e.state();
    const std::string caption = run.e.model().Label1[0].text;
    Probe(run.e).model().Timer1.enabled = false;
    run.Tick(30);
    EXPECT_EQ(run.e.state().totalClock, before.totalClock);
    EXPECT_EQ(run.e.state().limitClock, before.limitClock);
    EXPECT_EQ(run.Record().seconds, 3);
    EXPECT_EQ(run.e.state().bars.timeSteps(), before.bars.timeSteps());
    EXPECT_EQ(run.e.model().Label1[0].text, caption);
    Probe(run.e).model().Timer1.enabled = true;
    run.Tick(1);
    // Counting resumes from 3 once Timer1 is enabled again.
    EXPECT_EQ(run.e.state().totalClock, 4);
}

TEST(Clock, DoesNotRunBeforeTheTestStarts) {
    testing::Harness h;
    auto& e = h.Start({{35, 20}});
    EXPECT_FALSE(e.model().Timer1.enabled);
    // A tick before the start counts nothing.
    e.Timer1_Timer();
    EXPECT_EQ(e.state().totalClock, 0);
    e.cmdTest_Click(0);
    EXPECT_TRUE(e.model().Timer1.enabled);
    // cmdTest_Click(0) starts the clock at one tick per 1000 ms.
    EXPECT_EQ(e.model().Timer1.interval, 1000);
}

}  // namespace
}  // namespace umnikon
