// The statistics of the class, against values worked out by hand from the
// answers of the class fixture (class_fixture.cpp):
//
//   right options   1 2 3 4 1 2
//   student  1      R R R 3 R R   5 right  83 %   (removes a wrong answer on 5)
//   student  2      R R R 3 2 R   4        66 %
//   student  3      R R R 1 3 R   4        66 %
//   student  4      R R R R 3 1   4        66 %
//   student  5      R R 1 2 3 R   3        50 %   (help for question 3)
//   student  6      R 3 R R 4 -   3        50 %
//   student  7      R R 2 3 3 4   2        33 %   (help 3: answers; 5: material)
//   student  8      R 1 4 R 2 3   2        33 %
//   student  9      2 R 4 . . .   2        33 %   report cut after question 3
//   student 10      3 4 1 R 2 1   1        16 %
//   student 11      2 3 2 R 4 4   1        16 %
//   student 12      2 3 - -       0         0 %   left on question 4
//   student 13      no report
//
// Student s spends s + q seconds on question q.

#include "class_results/core/statistics.h"

#include <gtest/gtest.h>

#include "support/class_fixture.h"

namespace umnikon::results {
namespace {

class ClassStatisticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::WriteClassFixture(root.path());
        results = LoadClassResults({root.path()});
    }
    testing::TempFolder root;
    ClassResults results;
};

struct ExpectedQuestion {
    int question, seen, right, wrong;
    double meanSeconds;
    int key;
    std::array<int, kAidCount> aids;
    int commonWrong, commonWrongCount;
    int upperSeen, upperRight, lowerSeen, lowerRight;
    double discrimination;
    bool hard, reversed;
};

TEST_F(ClassStatisticsTest, EveryQuestionFigureMatchesTheHandCount) {
    const ClassStatistics stats = ComputeStatistics(Select(results));
    EXPECT_EQ(stats.runsWithReport, 12);

    // Twelve runs with a report: groups of round(0.27 * 12) = 3. The third
    // strongest has 66 %, tied with the fourth, so the strong group is
    // students 1-4 (66 % and above); the weak group is students 10-12 (16 %
    // and below). Student 9 saw questions 1-3 only, student 12 questions 1-4.
    const ExpectedQuestion expected[] = {
        // q1: wrong 2 (students 9, 11, 12) and 3 (10); mean (1+...+12)/12 + 1
        {1, 12, 8, 4, 7.5, 1, {0, 0, 0, 0, 0}, 2, 3, 4, 4, 3, 0, 1.0, false, false},
        // q2: wrong 3 (6, 11, 12), 1 (8), 4 (10)
        {2, 12, 7, 5, 8.5, 2, {0, 0, 0, 0, 0}, 3, 3, 4, 4, 3, 0, 1.0, false, false},
        // q3: wrong 1 (5, 10), 2 (7, 11), 4 (8, 9): a tie, the lower option;
        // student 12 left it unanswered.
        {3, 12, 5, 6, 9.5, 3, {0, 1, 1, 0, 0}, 1, 2, 4, 4, 3, 0, 1.0, false, false},
        // q4: right only for 4 of the strong group but 10 and 11 of the weak:
        // 1/4 - 2/3. Mean (78 - 9)/11 + 4.
        {4,
         11,
         5,
         5,
         69.0 / 11 + 4,
         4,
         {0, 0, 0, 0, 0},
         3,
         3,
         4,
         1,
         3,
         2,
         0.25 - 2.0 / 3,
         false,
         true},
        // q5: only student 1 right, 1 in 10: missed by nearly everyone. Mean
        // (78 - 9 - 12)/10 + 5.
        {5, 10, 1, 9, 10.7, 1, {1, 0, 0, 1, 0}, 3, 4, 4, 1, 2, 0, 0.25, true, false},
        // q6: wrong 1 (4, 10) and 4 (7, 11), a tie; 3 (8); student 6 none.
        {6, 10, 4, 5, 11.7, 2, {0, 0, 0, 0, 0}, 1, 2, 4, 3, 2, 0, 0.75, false, false},
    };
    ASSERT_EQ(stats.questions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ExpectedQuestion& x = expected[i];
        const QuestionStats& q = stats.questions[i];
        SCOPED_TRACE(x.question);
        EXPECT_EQ(q.test, "QZ_LAND");
        EXPECT_EQ(q.question, x.question);
        EXPECT_EQ(q.seen, x.seen);
        EXPECT_EQ(q.right, x.right);
        EXPECT_EQ(q.wrong, x.wrong);
        EXPECT_DOUBLE_EQ(q.shareRight, static_cast<double>(x.right) / x.seen);
        EXPECT_NEAR(q.meanSeconds, x.meanSeconds, 1e-12);
        EXPECT_EQ(q.key, x.key);
        EXPECT_EQ(q.aidUses, x.aids);
        EXPECT_EQ(q.commonWrong, x.commonWrong);
        EXPECT_EQ(q.commonWrongCount, x.commonWrongCount);
        EXPECT_EQ(q.upperSeen, x.upperSeen);
        EXPECT_EQ(q.upperRight, x.upperRight);
        EXPECT_EQ(q.lowerSeen, x.lowerSeen);
        EXPECT_EQ(q.lowerRight, x.lowerRight);
        ASSERT_TRUE(q.discrimination.has_value());
        EXPECT_NEAR(*q.discrimination, x.discrimination, 1e-12);
        EXPECT_EQ(q.hard, x.hard);
        EXPECT_EQ(q.reversed, x.reversed);
    }
}

TEST_F(ClassStatisticsTest, GradesAreCountedFromTheWeakestUp) {
    const ClassStatistics stats = ComputeStatistics(Select(results));
    const std::vector<std::tuple<std::string, int, int>> expected = {{"Слаб (2.00)", 3, 0},
                                                                     {"Среден (3.00)", 3, 33},
                                                                     {"Добър (4.00)", 2, 50},
                                                                     {"Много добър (5.00)", 3, 66},
                                                                     {"Отличен (6.00)", 1, 83}};
    std::vector<std::tuple<std::string, int, int>> grades;
    for (const auto& g : stats.grades) grades.emplace_back(g.grade, g.runs, g.lowestPercent);
    EXPECT_EQ(grades, expected);
}

TEST_F(ClassStatisticsTest, AClassOnItsOwnHasItsOwnFigures) {
    // 10а alone: six runs, too few for two groups of strong and weak.
    const auto runs = Select(results, {"QZ_LAND", "10а"});
    ASSERT_EQ(runs.size(), 6u);
    const ClassStatistics stats = ComputeStatistics(runs);
    ASSERT_EQ(stats.questions.size(), 6u);
    const QuestionStats& q4 = stats.questions[3];
    EXPECT_EQ(q4.seen, 6);
    EXPECT_EQ(q4.right, 2);  // students 4 and 6
    EXPECT_EQ(q4.commonWrong, 3);
    EXPECT_EQ(q4.commonWrongCount, 2);  // students 1 and 2
    EXPECT_NEAR(q4.meanSeconds, (1 + 2 + 3 + 4 + 5 + 6) / 6.0 + 4, 1e-12);
    for (const auto& q : stats.questions) {
        EXPECT_FALSE(q.discrimination.has_value()) << q.question;
        EXPECT_FALSE(q.reversed);
    }
    // Question 5: right for student 1 only, 1 in 6, with six that saw it.
    EXPECT_TRUE(stats.questions[4].hard);
    EXPECT_EQ(Select(results, {"QZ_LAND", "10б"}).size(), 7u);
    EXPECT_TRUE(Select(results, {"DRUG_TEST", ""}).empty());
}

// Runs made up from percentages, each with one question line.
ClassResults RunsWithPercents(const std::vector<std::pair<int, bool>>& runs) {
    ClassResults results;
    for (const auto& [percent, right] : runs) {
        umnikon::results::Run run;
        run.who = {"T", "5а", "1", "X"};
        Report report;
        report.percent = percent;
        report.grade = "g";
        QuestionLine line;
        line.question = 1;
        line.validity = right ? 1 : -1;
        line.chosen = right ? 1 : 2;
        line.aids = {'0', '0', '0', '0', '0'};
        report.lines.push_back(line);
        run.report = report;
        results.runs.push_back(run);
    }
    return results;
}

TEST(Discrimination, GroupsNeedTenRunsAndMustNotMeet) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> runs;
        std::optional<double> discrimination;
    } cases[] = {
        {"nine runs",
         {{90, true},
          {80, true},
          {70, true},
          {60, true},
          {50, false},
          {40, false},
          {30, false},
          {20, false},
          {10, false}},
         std::nullopt},
        // Ten runs: groups of 3 (2.7 rounded).
        {"ten runs",
         {{90, true},
          {80, true},
          {70, false},
          {60, true},
          {50, false},
          {40, false},
          {30, true},
          {20, false},
          {10, true},
          {0, false}},
         2.0 / 3 - 1.0 / 3},
        // Everybody at 100 % but one: the groups would meet.
        {"ties",
         {{100, true},
          {100, true},
          {100, true},
          {100, true},
          {100, true},
          {100, true},
          {100, true},
          {100, true},
          {100, true},
          {0, false}},
         std::nullopt},
        // Ties at the border join the group: strong = the four at 80 and more.
        {"tie at the border",
         {{90, true},
          {80, false},
          {80, false},
          {80, false},
          {50, true},
          {40, true},
          {30, true},
          {20, false},
          {10, false},
          {0, true}},
         1.0 / 4 - 1.0 / 3},
    };
    for (const auto& c : cases) {
        const ClassResults results = RunsWithPercents(c.runs);
        const ClassStatistics stats = ComputeStatistics(Select(results));
        ASSERT_EQ(stats.questions.size(), 1u) << c.what;
        const auto& d = stats.questions[0].discrimination;
        ASSERT_EQ(d.has_value(), c.discrimination.has_value()) << c.what;
        if (d) {
            EXPECT_NEAR(*d, *c.discrimination, 1e-12) << c.what;
        }
        EXPECT_EQ(stats.questions[0].reversed, d && *d < 0) << c.what;
    }
}

TEST(QuestionFlags, NearlyEveryoneMissesMeansUnderOneInFiveOfFiveOrMore) {
    struct Case {
        int seen, right;
        bool hard;
    } cases[] = {{4, 0, false}, {5, 0, true}, {5, 1, false}, {10, 1, true}, {10, 2, false}};
    for (const auto& c : cases) {
        std::vector<std::pair<int, bool>> runs;
        for (int i = 0; i < c.seen; ++i) runs.emplace_back(50, i < c.right);
        const ClassResults results = RunsWithPercents(runs);
        const ClassStatistics stats = ComputeStatistics(Select(results));
        EXPECT_EQ(stats.questions[0].hard, c.hard) << c.seen << "/" << c.right;
    }
}

}  // namespace
}  // namespace umnikon::results
