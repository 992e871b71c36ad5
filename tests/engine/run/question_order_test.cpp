/*
 * Checks how a run turns random draws into the question order and the option order. The harness
 * random source hands out queued values first and a fallback value after that, so each test
 * decides exactly which draws the generator sees; Ten and Hundred build those values. The order is
 * read back one position at a time through the probe. The expected sequences advance by a step and
 * start from an offset, taken modulo the question count, and a fixed first question can override
 * that.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/harness.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;

// A value that Draw10 turns into n (1..10), and one that Draw100 turns into n (1..100).
double Ten(int n) {
    // Midpoint of the n-th tenth of [0, 1), for example Ten(2) = 0.15, so the value sits clear of
    // both boundaries of that tenth.
    return (n - 1 + 0.5) / 10.0;
}
double Hundred(int n) {
    // Same midpoint idea for hundredths, for example Hundred(3) = 0.025.
    return (n - 1 + 0.5) / 100.0;
}

// Collects the whole run as question numbers, positions 1 to questionCount in turn.
std::vector<int> Questions(QuizRun& e) {
    std::vector<int> order;
    for (int k = 1; k <= e.state().questionCount; ++k) order.push_back(Probe(e).QuestionAt(k));
    return order;
}

TEST(QuestionOrder, AffineOrderWithStepAndOffset) {
    Harness h;
    auto& e = h.Start({{1, 1}});
    // Step 3 and offset 7 over 20 questions: each position adds 3, so position 1 shows 10,
    // position 4 shows 19 and position 5 wraps to 2. All 20 questions appear exactly once.
    Probe(e).state().order = {3, 7};
    EXPECT_EQ(Questions(e), (std::vector<int>{10, 13, 16, 19, 2,  5,  8,  11, 14, 17,
                                              20, 3,  6,  9,  12, 15, 18, 1,  4,  7}));
}

TEST(QuestionOrder, FixedFirstQuestionWrapsAndWinsOverRandomOrder) {
    struct Case {
        double setting1, setting31;
        int first;
    } cases[] = {{0, 5, 5}, {1, 5, 5}, {0, 25, 5}, {0, 1, 1}, {0, 0, 1}, {0, 300, 20}};
    for (const auto& c : cases) {
        Harness h;
        auto& e = h.Start({{1, c.setting1}, {31, c.setting31}});
        // Every draw past the empty queue returns 0.55, so a random order can still be drawn.
        h.random.fallback = 0.55;
        Probe(e).GenerateOrders();
        auto order = Questions(e);
        EXPECT_EQ(order[0], c.first) << c.setting1 << "/" << c.setting31;
        // Consecutive from there, wrapping after the last question.
        for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 1] % 20 + 1);
    }
}

TEST(QuestionOrder, DrawsInTheirOrder) {
    Harness h(MakeContent(20, 4));
    auto& e = h.Start({{1, 1}, {2, 1}});
    // Two discarded draws, then options 3, 3 (taken, discarded), 0 (discarded), 1, 4, 2,
    // then the offset (entry 5: 11) and steps 2 (divides 20), 3.
    h.random.values = {Ten(2),     0.9,        0.9,        Hundred(3), Hundred(3), Hundred(5),
                       Hundred(1), Hundred(4), Hundred(2), Ten(5),     Ten(1),     Ten(2)};
    Probe(e).GenerateOrders();
    EXPECT_EQ(h.random.randomizeCalls, 1);  // seeded once per generation
    EXPECT_EQ(e.state().OptionOrder, "3142");
    EXPECT_EQ(e.state().order.orderOffset, 11);
    EXPECT_EQ(e.state().order.orderStep, 3);
    // An empty queue shows that the generator took exactly these twelve draws and no fallback
    // value.
    EXPECT_TRUE(h.random.values.empty());
}

TEST(QuestionOrder, StepsNeverDivideTheQuestionCount) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // With 30 questions the candidates 2, 3 and 5 divide the count and never appear as a step.
    // With 6 questions only 2 and 3 drop out. The offsets cover the full ten-entry set either way.
    for (auto [n, expected] : {std::pair<int, std::set<int>>{30, {7, 11, 13, 17, 19, 23, 29}},
                               {6, {5, 7, 11, 13, 17, 19, 23, 29}}}) {
        Harness h(MakeContent(n, 4));
        auto& e = h.Start({{1, 1}});
        std::set<int> steps, offsets;
        for (int run = 0; run < 3000; ++run) {
            // Forty fresh draws per generation, cleared afterwards so that leftovers never reach
            // the next run.
            for (int i = 0; i < 40; ++i) h.random.values.push_back(uniform(gen));
            Probe(e).GenerateOrders();
            steps.insert(e.state().order.orderStep);
            offsets.insert(e.state().order.orderOffset);
            h.random.values.clear();
        }
        EXPECT_EQ(steps, expected) << n;
        EXPECT_EQ(offsets, (std::set<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29})) << n;
    }
}

TEST(QuestionOrder, OptionOrders) {
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int k : {2, 6}) {
        Harness h(MakeContent(20, k));
        auto& e = h.Start({{2, 1}});
        std::set<std::string> seen;
        for (int run = 0; run < 500; ++run) {
            for (int i = 0; i < 200; ++i) h.random.values.push_back(uniform(gen));
            Probe(e).GenerateOrders();
            std::string sorted = e.state().OptionOrder;
            std::sort(sorted.begin(), sorted.end());
            // Whatever the draws, the option order is a permutation of 1..k.
            EXPECT_EQ(sorted, std::string("123456").substr(0, k));
            seen.insert(e.state().OptionOrder);
            h.random.values.clear();
        }
        if (k == 2) {
            EXPECT_EQ(seen, (std::set<std::string>{"12", "21"}));
        } else {
            // Six options allow 720 orders; more than 100 distinct ones in 500 runs shows that the
            // draws spread.
            EXPECT_GT(seen.size(), 100u);
        }
    }
    Harness plain(MakeContent(20, 5));
    // Without setting 2 the order stays empty until generation, and generation then gives the
    // identity.
    EXPECT_EQ(plain.Start().state().OptionOrder, "");  // not drawn before the run
    Probe(plain.engine()).GenerateOrders();
    EXPECT_EQ(plain.engine().state().OptionOrder, "12345");
}

TEST(QuestionOrder, AStuckRandomSourceDoesNotHang) {
    Harness h(MakeContent(20, 4));
    auto& e = h.Start({{1, 1}, {2, 1}});
    h.random.fallback = 0.0;  // every draw the same
    Probe(e).GenerateOrders();
    // Identical draws keep yielding the same candidate, so this passes only if generation finishes
    // anyway. It still gives the identity option order and a step that does not divide 20.
    EXPECT_EQ(e.state().OptionOrder, "1234");
    EXPECT_EQ(20 % e.state().order.orderStep != 0, true);
}

}  // namespace
}  // namespace umnikon
