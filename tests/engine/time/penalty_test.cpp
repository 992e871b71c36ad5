#include <gtest/gtest.h>

#include "engine/time/timed_run.h"

namespace umnikon {
namespace {

using testing::TimedRun;

const std::string kHold = "Наказателно задържане от: ";

// Reaches `position` by answering, with the clock at `totalClock` on arrival.
void Reach(TimedRun& run, int position, int totalClock) {
    run.Tick(totalClock - run.e.state().totalClock);
    while (run.e.state().maxPosition < position) run.AnswerAndNext();
}

bool Held(const TimedRun& run) {
    return run.e.model().Text_Dru[4].visible && !run.e.model().cmdTest[4].enabled;
}

TEST(PenaltyHold, HoldsUntilTheTestClockReachesTheTarget) {
    TimedRun run({{8, 1}, {36, 30}, {15, 0}, {3, 1}});
    Reach(run, 5, 100);
    EXPECT_FALSE(Held(run));
    run.Tick(1);
    EXPECT_TRUE(Held(run));
    EXPECT_EQ(run.e.state().holdStart, 101);
    EXPECT_EQ(run.e.model().Text_Dru[4].text, kHold + "0/49 [s]");
    run.Tick(1);
    EXPECT_EQ(run.e.model().Text_Dru[4].text, kHold + "1/49 [s]");
    run.Tick(47);
    EXPECT_EQ(run.e.state().totalClock, 149);
    EXPECT_TRUE(Held(run));
    EXPECT_EQ(run.e.model().Text_Dru[4].text, kHold + "48/49 [s]");
    // During the hold the question's count and the limit count stand at 0.
    EXPECT_EQ(run.e.state().limitClock, 0);
    EXPECT_EQ(run.Record().seconds, 0);

    run.Tick(1);
    EXPECT_FALSE(Held(run));
    EXPECT_EQ(run.e.state().holdStart, 0);
    EXPECT_EQ(run.e.state().limitClock, 1);
    EXPECT_EQ(run.Record().seconds, 1);
}

TEST(PenaltyHold, TheOtherStyleShowsTheRemainingSeconds) {
    TimedRun run({{8, 1}, {36, 30}, {15, 1}, {3, 1}});
    Reach(run, 5, 100);
    run.Tick(1);
    EXPECT_EQ(run.e.model().Text_Dru[4].text, kHold + "49 [s]");
    run.Tick(48);
    EXPECT_EQ(run.e.model().Text_Dru[4].text, kHold + "1 [s]");
}

TEST(PenaltyHold, OnlyAtEveryFifthPositionAndOnlyForTheFast) {
    struct Case {
        const char* name;
        std::map<int, double> settings;
        int position;
        int arrival;
        bool held;
    };
    const Case cases[] = {
        {"fast at 5", {{8, 1}, {36, 30}}, 5, 0, true},
        {"at 5 after 150 s", {{8, 1}, {36, 30}}, 5, 150, false},
        {"fast at 6", {{8, 1}, {36, 30}}, 6, 0, false},
        {"at 10 before 300 s", {{8, 1}, {36, 30}}, 10, 298, true},
        {"hold switched off", {{36, 30}}, 5, 0, false},
    };
    for (const auto& c : cases) {
        auto settings = c.settings;
        settings[3] = 1;
        TimedRun run(settings);
        Reach(run, c.position, c.arrival);
        run.Tick(1);
        EXPECT_EQ(Held(run), c.held) << c.name;
        EXPECT_EQ(run.e.model().penaltySpots.generation, c.held ? 1u : 0u) << c.name;
    }
}

TEST(PenaltyHold, SpotsFloodTheWindowInTheFirstSecondOnly) {
    TimedRun run({{8, 1}, {36, 30}, {3, 1}});
    Reach(run, 5, 10);
    run.h.random.values = {0.25, 0.75, 0.5, 0.1, 0.2, 0.99, 0.0, 0.999, 0.02};
    run.h.random.fallback = 0.5;
    run.Tick(1);
    const auto& flood = run.e.model().penaltySpots;
    ASSERT_EQ(flood.generation, 1u);
    EXPECT_EQ(flood.penWidth, 15);
    ASSERT_EQ(flood.spots.size(), 30000u);
    // Colour: the third value times 15, rounded to the nearest (half to even).
    EXPECT_EQ(flood.spots[0], (std::array<double, 3>{0.25, 0.75, 8}));
    EXPECT_EQ(flood.spots[1], (std::array<double, 3>{0.1, 0.2, 15}));
    EXPECT_EQ(flood.spots[2], (std::array<double, 3>{0.0, 0.999, 0}));
    EXPECT_EQ(flood.spots[3], (std::array<double, 3>{0.5, 0.5, 8}));

    run.Tick(20);
    EXPECT_TRUE(Held(run));
    EXPECT_EQ(run.e.model().penaltySpots.generation, 1u);

    // The next hold floods again.
    run.Tick(150 - run.e.state().totalClock);
    Reach(run, 10, 160);
    run.Tick(1);
    EXPECT_TRUE(Held(run));
    EXPECT_EQ(run.e.model().penaltySpots.generation, 2u);
}

TEST(PenaltyHold, EveryHoldTickStartsTheTimeBarAfreshAfterItsStep) {
    // A question limit of 1 minute: the bar of 4100 twips runs down 68 a second.
    TimedRun run({{8, 1}, {36, 30}, {34, 1}, {14, 1}, {3, 1}});
    Reach(run, 5, 10);
    auto& b = run.e.state().bars;
    const auto& remaining = run.e.model().Shape_Lenta[0].geometry;
    for (int tick = 1; tick <= 3; ++tick) {
        run.Tick(1);
        ASSERT_TRUE(Held(run));
        // The bar was stepped first and then started afresh: one step down on
        // screen, none counted, so it never runs down during a hold.
        EXPECT_EQ(b.timeSteps(), 0) << tick;
        EXPECT_NEAR(remaining.height, 4100 - 68, 0.5) << tick;
    }
}

TEST(PenaltyHold, GoingBackDoesNotEndIt) {
    TimedRun run({{8, 1}, {36, 30}, {3, 1}});
    Reach(run, 5, 0);
    run.Tick(1);
    run.e.cmdTest_Click(3);
    run.Tick(1);
    EXPECT_EQ(run.e.state().position, 4);
    EXPECT_TRUE(Held(run));
}

TEST(PenaltyHold, LargeTargetsDoNotWrap) {
    // 5 x 10000 s is beyond a 16-bit count; the hold must still apply.
    TimedRun run({{8, 1}, {36, 10000}, {15, 1}, {3, 1}});
    Reach(run, 5, 40000);
    run.Tick(1);
    EXPECT_TRUE(Held(run));
    EXPECT_EQ(run.e.state().holdStart, 40001);
    EXPECT_EQ(run.e.model().Text_Dru[4].text, kHold + "9999 [s]");
}

}  // namespace
}  // namespace umnikon
