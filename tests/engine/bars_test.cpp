/*
 * Exercises the bars of the timed quiz engine through TimedRun and the Probe handle. Shape_Lenta 2
 * to 4 form the progress stripe, with red for wrong answers, green for right ones and white for
 * what remains. Shape_Lenta 0 and 1 form the time bar, and 5 and 6 the closing bar. Probe exposes
 * the run state and single-step calls, so each test sets a position or answers and checks the
 * geometry after every step.
 */
#include <gtest/gtest.h>

#include "engine/time/timed_run.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::TimedRun;

// Bar sizes are floating point, so they are compared with a small tolerance.
constexpr double kNear = 0.01;

const Rect& Shape(const TimedRun& run, int k) {
    return run.e.model().Shape_Lenta[k].geometry;
}

TEST(ProgressStripe, TwentyQuestionsFillTheStripeInSteps) {
    TimedRun run({{16, 1}});
    // 20 steps of 300 empty the white height of 6000.
    ASSERT_EQ(run.e.state().bars.stripeStep(), 300);
    auto& s = Probe(run.e).state();
    int rights = 0;
    for (int p = 1; p <= 20; ++p) {
        // Every third answer is wrong, so after 20 positions there are 14 right and 6 wrong.
        const bool right = p % 3 != 0;
        rights += right ? 1 : 0;
        s.position = static_cast<std::int16_t>(p);
        s.answers[p].rightPlace = 1;
        s.answers[p].answer = right ? 1 : 2;
        Probe(run.e).StripeStep();
        const int wrongs = p - rights;
        // White shrinks from below; green sits on it, red at the bottom.
        EXPECT_NEAR(Shape(run, 4).height, 6000 - 300 * p, kNear) << p;
        EXPECT_NEAR(Shape(run, 3).top, 400 + 6000 - 300 * p, kNear) << p;
        EXPECT_NEAR(Shape(run, 3).height, 20 + 300 * rights, kNear) << p;
        if (wrongs > 0) {
            EXPECT_NEAR(Shape(run, 2).height, 20 + 300 * wrongs, kNear) << p;
            // The red bar's bottom stays fixed at 6420, which is 400 + 6000 + 20, while its height
            // grows upward.
            EXPECT_NEAR(Shape(run, 2).top + Shape(run, 2).height, 6420, kNear) << p;
        }
        // Hidden until the mandatory count (5) is reached.
        EXPECT_EQ(run.e.model().Shape_Lenta[4].visible, p >= 5) << p;
        EXPECT_EQ(run.e.model().Label1[2].visible, p >= 5) << p;
    }
    EXPECT_NEAR(Shape(run, 4).height, 0, kNear);
    EXPECT_NEAR(Shape(run, 3).top, 400, kNear);
    EXPECT_EQ(s.bars.rightDrawn(), static_cast<float>(rights));
}

TEST(ProgressStripe, NeverMoreStepsThanPositionsReached) {
    TimedRun run({{16, 1}});
    auto& s = Probe(run.e).state();
    s.position = 2;
    // Three calls at position 2 move the stripe only two steps, because it never runs ahead of the
    // positions reached.
    for (int i = 0; i < 3; ++i) Probe(run.e).StripeStep();
    EXPECT_NEAR(run.e.state().bars.whiteHeight(), 6000 - 2 * 300, kNear);
    // The spent calls also hold back the next position.
    s.position = 3;
    // The surplus call still counts in stripeCalls, so the step for position 3 is used up and the
    // white height stays put.
    Probe(run.e).StripeStep();
    EXPECT_NEAR(run.e.state().bars.whiteHeight(), 6000 - 2 * 300, kNear);
    EXPECT_EQ(s.stripeCalls, 4);
}

TEST(ProgressStripe, TheAdvanceStepsItForTheQuestionLeft) {
    TimedRun run({{16, 1}, {3, 1}});
    // Each advance takes one stripe step: 6000 − 300 = 5700 white and 20 + 300 = 320 green.
    run.AnswerAndNext(true);
    EXPECT_NEAR(Shape(run, 4).height, 5700, kNear);
    EXPECT_NEAR(Shape(run, 3).height, 320, kNear);
    run.AnswerAndNext(false);
    EXPECT_NEAR(Shape(run, 4).height, 5400, kNear);
    EXPECT_NEAR(Shape(run, 2).height, 320, kNear);
    EXPECT_FALSE(run.e.model().Shape_Lenta[4].visible);  // position 3 < 5

    TimedRun off({{3, 1}});
    off.AnswerAndNext(true);
    // Without setting 16 the stripe is never stepped.
    EXPECT_EQ(off.e.state().stripeCalls, 0);
}

TEST(TimeBar, RunsDownOnceAndThenStandsStill) {
    // 10 minutes: 4100 / 600 gives a step of 6, so 500 remain at the end.
    TimedRun run({{35, 10}, {14, 1}});
    auto& b = run.e.state().bars;
    // 4100 / 600 truncates to 6, and 600 steps use 3600, so 500 remain.
    ASSERT_EQ(b.timeStep(), 6);
    run.Tick(1);
    EXPECT_TRUE(run.e.model().Shape_Lenta[0].visible);
    EXPECT_TRUE(run.e.model().Shape_Lenta[1].visible);
    EXPECT_NEAR(Shape(run, 0).height, 4094, kNear);
    run.Tick(599);
    EXPECT_NEAR(Shape(run, 0).height, 500, kNear);
    EXPECT_NEAR(Shape(run, 1).top, 4580 - 3600, kNear);
    EXPECT_NEAR(Shape(run, 1).height, 20 + 3600, kNear);
    // Once the 600 steps are spent, a further step changes nothing.
    Probe(run.e).TimeBarStep();
    EXPECT_NEAR(Shape(run, 0).height, 500, kNear);
    EXPECT_EQ(b.timeSteps(), 600);
}

TEST(TimeBar, HiddenWithoutATimeLimitAndNotSteppedWithoutSetting14) {
    TimedRun none({{14, 1}});
    none.Tick(5);
    EXPECT_FALSE(none.e.model().Shape_Lenta[0].visible);
    EXPECT_FALSE(none.e.model().Shape_Lenta[1].visible);

    TimedRun unstepped({{35, 10}});
    unstepped.Tick(5);
    EXPECT_EQ(unstepped.e.state().bars.timeSteps(), 0);
    EXPECT_FALSE(unstepped.e.model().Shape_Lenta[0].visible);
}

TEST(TimeBar, RestartsPerQuestionForTheCurrentWindowSize) {
    TimedRun run({{34, 1}, {14, 1}, {3, 1}});
    auto& b = run.e.state().bars;
    // A 60-second question gives 4100 / 60 = 68 after truncation.
    ASSERT_EQ(b.timeStep(), 68);  // 4100 / 60
    run.Tick(10);
    EXPECT_NEAR(Shape(run, 0).height, 4100 - 680, kNear);
    // Doubling the window height doubles the bar to 8200 at the next question, and the step
    // becomes 8200 / 60 = 136.
    run.e.Form_Resize(11880, 2 * 8310);
    run.AnswerAndNext();
    EXPECT_EQ(b.timeSteps(), 0);
    EXPECT_NEAR(b.remainingHeight(), 8200, kNear);
    EXPECT_EQ(b.timeStep(), 136);
    run.Tick(1);
    EXPECT_NEAR(Shape(run, 0).height, 8200 - 136, kNear);
    EXPECT_NEAR(Shape(run, 1).top, 2 * 4580 - 136, kNear);
}

TEST(TimeBar, TheTestLimitIsNeverRestarted) {
    TimedRun run({{35, 10}, {14, 1}, {3, 1}});
    run.Tick(10);
    run.AnswerAndNext();
    // A limit for the whole test is never reset: timeSteps stays at 10 and the height at 4100 −
    // 10·6.
    Probe(run.e).TimeBarRestart();
    EXPECT_EQ(run.e.state().bars.timeSteps(), 10);
    EXPECT_NEAR(Shape(run, 0).height, 4100 - 60, kNear);
}

TEST(ClosingBar, FillsStepByStep) {
    TimedRun run({{35, 10}});
    // Three steps of 11 move bar 5's left edge 33 to the right and widen bar 6 by the same 33.
    ASSERT_EQ(run.e.state().bars.closeStep(), 11);  // 6600 / 600
    EXPECT_FALSE(run.e.model().Shape_Lenta[5].visible);
    for (int i = 0; i < 3; ++i) Probe(run.e).ClosingBarStep();
    EXPECT_TRUE(run.e.model().Shape_Lenta[5].visible);
    EXPECT_TRUE(run.e.model().Shape_Lenta[6].visible);
    EXPECT_NEAR(Shape(run, 5).left, 3720 + 33, kNear);
    EXPECT_NEAR(Shape(run, 5).width, 6600 - 33, kNear);
    EXPECT_NEAR(Shape(run, 6).width, 20 + 33, kNear);
}

TEST(ClosingBar, WithoutATimeLimitOneStepWritesItAll) {
    TimedRun run({});
    // With no limit, the first step moves the whole width of 6600 to bar 6 (6620 including its
    // starting 20); later steps do nothing, and closeSteps stays 1.
    Probe(run.e).ClosingBarStep();
    EXPECT_NEAR(Shape(run, 5).width, 0, kNear);
    EXPECT_NEAR(Shape(run, 6).width, 6620, kNear);
    Probe(run.e).ClosingBarStep();
    EXPECT_NEAR(Shape(run, 6).width, 6620, kNear);
    EXPECT_EQ(run.e.state().bars.closeSteps(), 1);
}

}  // namespace
}  // namespace umnikon
