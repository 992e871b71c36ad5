/*
 * Checks how evaluation turns answers into a percent and a grade. Each right answer earns its
 * weight, reduced when the aid was used. The sum is taken over the total weight of all questions
 * with the fraction dropped, and the grade comes from the highest threshold reached. WithGrades
 * supplies the thresholds, and AnswerTwenty plays a 20-question run with chosen counts of right
 * and aided answers. Other tests cover early evaluation, the stripe step shared with the advance,
 * and edge cases of weights, penalties and keys.
 */
#include <gtest/gtest.h>

#include "engine/results/run_driver.h"
#include "support/harness.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Choose;
using testing::Harness;
using testing::MakeContent;
using testing::Register;

SettingsDescription WithGrades(std::map<int, double> records) {
    SettingsDescription d;
    d.test = "QZ_LAND";
    d.records = std::move(records);
    // A percent at or above a threshold takes that grade; below 50 the lookup test shows Слаб
    // (2.00).
    d.grades = {{50, "Среден (3.00)"},
                {63, "Добър (4.00)"},
                {75, "Мн. добър (5.00)"},
                {88, "Отличен (6.00)"}};
    return d;
}

// Answers positions 1..20 of a 20-question run: `right` of them right, the
// first `aided` of those after using the aid; stays on position 20.
void AnswerTwenty(Harness& h, QuizRun& e, int right, int aided) {
    for (int p = 1; p <= 20; ++p) {
        // Asserts that the run really moved one position per answer.
        ASSERT_EQ(e.state().position, p);
        // The aid is used before choosing on the first `aided` positions; both callers keep aided
        // at most equal to right.
        if (p <= aided) {
            h.prompter.Script({Answer::Yes});
            e.cmdTest_Click(5);
        }
        Choose(e, p <= right);
        if (p < 20) e.cmdTest_Click(4);
    }
}

TEST(Scoring, AidPenaltyOfHalfOnOneOfFifteenRightGives72) {
    Harness h;
    auto& e = h.StartWith(WithGrades({{4, 1}, {20, 1}, {32, 20}, {42, 50}}));
    Register(e);
    AnswerTwenty(h, e, 15, 1);
    e.cmdTest_Click(1);
    EXPECT_EQ(e.state().percent, 72);  // 14.5 of 20
    EXPECT_EQ(e.model().Text_Dru[2].text, " 72%");
    // 72 lies between the 63 and 75 thresholds.
    EXPECT_EQ(e.model().Text_Dru[3].text, "Добър (4.00)");
    EXPECT_TRUE(e.model().Text_Dru[2].visible);
    EXPECT_TRUE(e.model().Text_Dru[3].visible);
}

TEST(Scoring, SinglePrecisionPointsMakeTwentyTimesNinetyPercent89) {
    // 0.9 in single precision is 0.899999976; twenty of them sum to 17.999996.
    Harness h;
    auto& e = h.StartWith(WithGrades({{4, 1}, {20, 1}, {32, 20}, {42, 10}}));
    Register(e);
    AnswerTwenty(h, e, 20, 20);
    e.cmdTest_Click(1);
    // 17.999996 of 20 is 89.99998 percent, cut to 89, which still reaches the 88 threshold.
    EXPECT_EQ(e.state().percent, 89);
    EXPECT_EQ(e.model().Text_Dru[2].text, " 89%");
    EXPECT_EQ(e.model().Text_Dru[3].text, "Отличен (6.00)");
}

TEST(Scoring, EvaluateBeforeTheMandatoryCountOnlyReminds) {
    Harness h;
    auto& e = h.Start({{4, 1}, {32, 20}});
    Register(e);
    for (int p = 1; p < 7; ++p) {
        Choose(e, true);
        e.cmdTest_Click(4);
    }
    ASSERT_EQ(e.state().position, 7);

    e.cmdTest_Click(1);  // not answered yet
    EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{24});
    // Only message 24 appears, and the answer stays open.
    EXPECT_TRUE(e.model().Otgowor[1].enabled);

    Choose(e, true);
    e.cmdTest_Click(1);
    // Answered at position 7 of a mandatory 20, so message 25 reminds instead of showing a result.
    ASSERT_EQ(h.prompter.ShownCodes(), (std::vector<MessageCode>{24, 25}));
    const auto& reminder = h.prompter.shown[1].lines;
    EXPECT_EQ(reminder.back(), "брой въпроси от теста. В случая те са 20");
    EXPECT_EQ(e.model().Text_Dru[2].text, "");
    EXPECT_EQ(e.model().Text_Dru[3].text, "");
    // The options and the aid still lock, as in a full evaluation.
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(e.model().Otgowor[p].enabled) << p;
    EXPECT_FALSE(e.model().cmdTest[5].enabled);
    // Seven right of a total of twenty: computed, not shown.
    EXPECT_EQ(e.state().percent, 35);
}

TEST(Scoring, EvaluateOnTheFirstQuestion) {
    Harness h;
    auto& e = h.Start({{4, 1}, {32, 20}});
    Register(e);
    e.cmdTest_Click(1);
    EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{24});

    Choose(e, true);
    e.cmdTest_Click(1);
    EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{24}) << "nothing more is shown";
    EXPECT_TRUE(e.model().Otgowor[1].enabled) << "answer not locked";
    EXPECT_EQ(e.model().Text_Dru[2].text, "");
    // No stripe step happens either.
    EXPECT_EQ(e.state().bars.stripeAdvanced(), 0);
}

TEST(Scoring, GradeScaleLookups) {
    Harness h;
    auto& e = h.StartWith(WithGrades({}));
    struct Case {
        int percent;
        const char* grade;
    } cases[] = {{-5, "Слаб (2.00)"},      {0, "Слаб (2.00)"},     {49, "Слаб (2.00)"},
                 {50, "Среден (3.00)"},    {62, "Среден (3.00)"},  {63, "Добър (4.00)"},
                 {87, "Мн. добър (5.00)"}, {88, "Отличен (6.00)"}, {100, "Отличен (6.00)"}};
    for (const auto& c : cases) {
        // The percent is set directly, including values outside 0..100.
        Probe(e).state().percent = static_cast<std::int16_t>(c.percent);
        Probe(e).GradeText();
        EXPECT_EQ(e.model().Text_Dru[3].text, c.grade) << c.percent;
    }
}

TEST(Scoring, WithoutEvaluationModeTheBoxesAreHiddenButTheResultIsComputed) {
    Harness h;
    auto& e = h.Start({{4, 0}, {32, 5}});
    Register(e);
    for (int p = 1; p <= 5; ++p) {
        Choose(e, p != 3);
        if (p < 5) e.cmdTest_Click(4);
    }
    Probe(e).Score(1);
    // 4 of 5 unit weights answered right gives 80.
    EXPECT_EQ(e.state().percent, 80);
    EXPECT_FALSE(e.model().Text_Dru[2].visible);
    EXPECT_FALSE(e.model().Text_Dru[3].visible);
}

TEST(Scoring, AllWeightsZeroGiveZeroPercent) {
    Harness h(MakeContent(5, 3));
    h.content.SetList(ContentList::Otgowori, 1, {"тежест", "0", "0", "0", "0", "0"});
    auto& e = h.Start({{4, 1}, {32, 5}});
    Register(e);
    for (int p = 1; p <= 5; ++p) {
        Choose(e, true);
        if (p < 5) e.cmdTest_Click(4);
    }
    e.cmdTest_Click(1);
    // A zero total weight still yields 0 percent.
    EXPECT_EQ(e.state().percent, 0);
    EXPECT_EQ(e.model().Text_Dru[2].text, " 0%");
}

TEST(Scoring, PenaltyAboveHundredGivesANegativeResult) {
    Harness h(MakeContent(5, 3));
    auto& e = h.Start({{4, 1}, {20, 1}, {32, 5}, {42, 300}});
    Register(e);
    for (int p = 1; p <= 5; ++p) {
        h.prompter.Script({Answer::Yes});
        e.cmdTest_Click(5);
        Choose(e, p == 1);
        if (p < 5) e.cmdTest_Click(4);
    }
    e.cmdTest_Click(1);
    EXPECT_EQ(e.state().percent, -40);  // -2 points of 5
    // A negative percent prints its minus sign where positive ones have a leading space.
    EXPECT_EQ(e.model().Text_Dru[2].text, "-40%");
}

TEST(Scoring, AKeyThatMatchesNoOptionIsNeverRight) {
    Harness h(MakeContent(5, 3));
    h.content.SetList(ContentList::Otgowori, 0, {"ключ", "9", "9", "9", "9", "9"});
    auto& e = h.Start({{4, 1}, {7, 1}, {32, 5}});
    Register(e);
    for (int p = 1; p <= 5; ++p) {
        // Every key is 9, so no question has a right place.
        ASSERT_EQ(testing::RightPlace(e), -1);
        if (p % 2 == 1) {
            e.Otgowor_Click(1);
        } else {
            h.prompter.Script({Answer::Yes});  // leave it unanswered
        }
        if (p < 5) e.cmdTest_Click(4);
    }
    Probe(e).Score(1);
    // Answered or not, no question earns a point.
    EXPECT_EQ(e.state().percent, 0);
}

TEST(Scoring, TheScoreStepAndTheAdvanceShareOneStripeStep) {
    Harness h;
    auto& e = h.Start({{4, 1}, {16, 1}, {32, 5}});
    Register(e);
    Choose(e, true);
    e.cmdTest_Click(4);
    Choose(e, true);
    e.cmdTest_Click(1);
    // With setting 16, evaluating after answering position 2 sets the stripe flag.
    EXPECT_EQ(e.state().bars.stripeAdvanced(), 1);
    e.cmdTest_Click(1);  // a second evaluation of the same question does not step again
    EXPECT_EQ(e.state().bars.stripeAdvanced(), 0);
    e.cmdTest_Click(1);
    EXPECT_EQ(e.state().bars.stripeAdvanced(), 1);
    e.cmdTest_Click(4);  // the advance finds the flag set and clears it
    EXPECT_EQ(e.state().bars.stripeAdvanced(), 0);

    Harness off;
    auto& quiet = off.Start({{4, 1}, {16, 0}, {32, 5}});
    Register(quiet);
    Choose(quiet, true);
    quiet.cmdTest_Click(4);
    Choose(quiet, true);
    quiet.cmdTest_Click(1);
    // With setting 16 off, the flag stays 0.
    EXPECT_EQ(quiet.state().bars.stripeAdvanced(), 0);
}

}  // namespace
}  // namespace umnikon
