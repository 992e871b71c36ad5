// The reveal's timer keeps each step to its deadline from the reveal's start: however long the
// steps take and however late the timer wakes, step 100 comes when the intervals add up to
// 5200 ms. Driven on a settable clock through the real engine's reveal.

#include <gtest/gtest.h>

#include <random>

#include "engine/pictures/picture_content.h"
#include "runner/deadline_timer.h"
#include "support/qt_app.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;
using testing::Register;
using testing::WithPictures;

struct Costs {
    const char* what;
    int work;      // most milliseconds a step's own work takes
    int lateness;  // most milliseconds the timer wakes after it was due
};

class RevealTimer : public ::testing::TestWithParam<Costs> {};

TEST_P(RevealTimer, StepsKeepToTheirDeadlines) {
    testing::App();
    const Costs costs = GetParam();
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 1, 100, 100},
                                           {PictureStore::Test_GraO, 1, 700, 500}}));
    QuizRun& e = h.Start({{6, 1}, {18, 1}, {3, 1}});
    Register(e);

    double now = 1000;
    std::mt19937 random(15);
    auto upTo = [&random](int most) {
        return std::uniform_real_distribution<double>(0, most)(random);
    };
    DeadlineTimer timer(nullptr, "Timer2", [&now] { return now; });
    int steps = 0;
    timer.tick = [&] {
        e.Timer2_Timer();
        ++steps;
        now += upTo(costs.work);
        timer.Sync(e.model().Timer2);
    };

    e.Otgowor_Click(1);
    e.cmdTest_Click(2);  // "Обясни": the reveal starts with its first tick
    ASSERT_TRUE(e.model().Timer2.enabled);
    const double start = now;
    timer.Sync(e.model().Timer2);
    double lastStep = start;
    while (e.model().Timer2.enabled && steps < 200) {
        ASSERT_TRUE(timer.timer().isActive()) << "after step " << steps;
        ASSERT_GE(timer.timer().interval(), 0);
        // The timer wakes when its wait is over, or later.
        now += timer.timer().interval() + upTo(costs.lateness);
        lastStep = now;
        timer.Fire();
    }
    EXPECT_EQ(steps, 100) << costs.what;
    EXPECT_FALSE(timer.timer().isActive());
    // Never early; exact on a punctual timer with steps that cost nothing; within 1 % however
    // much the steps cost. (A timer restarted after each step's work would run 100 works and
    // 100 wake-ups longer.)
    EXPECT_GE(lastStep - start, 5200) << costs.what;
    EXPECT_LE(lastStep - start, costs.work + costs.lateness == 0 ? 5200 : 5252) << costs.what;
}

INSTANTIATE_TEST_SUITE_P(Reveal, RevealTimer,
                         ::testing::Values(Costs{"free steps, punctual timer", 0, 0},
                                           Costs{"steps of up to 15 ms", 15, 0},
                                           Costs{"a timer up to 3 ms late", 0, 3},
                                           Costs{"both", 15, 3}));

// Another event between two steps (a click, a resize) syncs the timer without moving the
// deadline; switching the timer off and on starts a new schedule.
TEST(RevealTimerSync, OnlyTicksMoveTheDeadline) {
    testing::App();
    double now = 0;
    DeadlineTimer timer(nullptr, "Timer2", [&now] { return now; });
    Timer model{true, 10};
    timer.Sync(model);
    EXPECT_EQ(timer.timer().interval(), 10);
    now = 4;
    timer.Sync(model);  // no tick: the same deadline, 6 ms away
    EXPECT_EQ(timer.timer().interval(), 6);
    now = 10.4;
    model.interval = 12;
    timer.tick = [&] { timer.Sync(model); };
    timer.Fire();  // due at 10, the next at 22
    EXPECT_EQ(timer.timer().interval(), 12);
    now = 30;
    timer.Fire();  // due at 22 and late: the next, at 34, is 4 ms away
    EXPECT_EQ(timer.timer().interval(), 4);
    now = 60;
    timer.Fire();  // due at 34, the next at 46 has passed already
    EXPECT_EQ(timer.timer().interval(), 0);
    timer.Sync(Timer{false, 12});
    EXPECT_FALSE(timer.timer().isActive());
    now = 100;
    timer.Sync(model);
    EXPECT_EQ(timer.timer().interval(), 12);
}

}  // namespace
}  // namespace umnikon
