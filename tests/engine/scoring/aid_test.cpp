/*
 * Tests the aid button, button 5. After a Yes to message 22 it strikes out one option place, and
 * using it carries a score penalty. AidRun builds a run without option shuffling whose first
 * question and key the caller chooses, so the right option sits at a known screen place. The
 * penalty tests answer every question, evaluate with button 1 and check the percent.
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

// A run whose first question is `question`, its key set so that the right
// option sits at screen place `rightPlace` (options are not shuffled).
struct AidRun {
    // Sets the key of `question` to `rightPlace`; entry 0 of the key list is its heading.
    AidRun(int questions, int options, int question, int rightPlace,
           std::map<int, double> records = {})
        : h(MakeContent(questions, options)) {
        auto key = h.content.List(ContentList::Otgowori, 0);
        key[static_cast<std::size_t>(question)] = std::to_string(rightPlace);
        h.content.SetList(ContentList::Otgowori, 0, key);
        // std::map::merge keeps keys already present in records, so a caller's settings 20 or 31
        // win over these defaults.
        records.merge(std::map<int, double>{{20, 1}, {31, question}});
        // h is declared before e, so the harness exists when e is taken from it; e points into h.
        e = &h.Start(records);
        Register(*e);
    }
    Harness h;
    QuizRun* e = nullptr;
};

TEST(Aid, StrikesOutAPlaceFixedByQuestionAndRightPlace) {
    struct Case {
        int options, question, rightPlace, struck;
    } cases[] = {{4, 7, 2, 3}, {4, 7, 3, 4}, {4, 8, 4, 1}, {2, 5, 1, 2}, {4, 8, 1, 4}};
    for (const auto& c : cases) {
        AidRun run(20, c.options, c.question, c.rightPlace);
        auto& e = *run.e;
        ASSERT_EQ(e.state().currentQuestion, c.question);
        ASSERT_EQ(testing::RightPlace(e), c.rightPlace);
        ASSERT_EQ(e.state().answers[c.question].aidFlags, "10000");
        // One Yes, for message 22.
        run.h.prompter.Script({Answer::Yes});
        e.cmdTest_Click(5);

        EXPECT_EQ(run.h.prompter.ShownCodes(), std::vector<MessageCode>{22});
        for (int p = 1; p <= c.options; ++p) {
            EXPECT_EQ(e.model().Text_otg[p].font.underline, p == c.struck)
                << c.question << "/" << p;
            // Only the struck place is underlined and disabled.
            EXPECT_EQ(e.model().Otgowor[p].enabled, p != c.struck) << c.question << "/" << p;
        }
        EXPECT_FALSE(e.model().cmdTest[5].enabled);
        EXPECT_EQ(e.state().answers[c.question].hintUsed, 1);
        // The aid flag moves from offered to used, and one use is recorded.
        EXPECT_EQ(e.state().answers[c.question].aidFlags, "20000");
    }
}

TEST(Aid, AKeyMatchingNoOptionStrikesOutThePlainPlace) {
    // A key of 9 with four options leaves no right place.
    AidRun run(20, 4, 7, 9);
    ASSERT_EQ(testing::RightPlace(*run.e), -1);
    run.h.prompter.Script({Answer::Yes});
    run.e->cmdTest_Click(5);
    EXPECT_TRUE(run.e->model().Text_otg[3].font.underline);
}

TEST(Aid, NoToTheQuestionChangesNothing) {
    AidRun run(20, 4, 7, 2);
    auto& e = *run.e;
    // A copy of the model, kept to compare against after the refused aid.
    const WindowModel before = e.model();
    e.cmdTest_Click(5);  // the script is empty: No
    EXPECT_EQ(run.h.prompter.ShownCodes(), std::vector<MessageCode>{22});
    EXPECT_TRUE(e.model().cmdTest[5].enabled);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(e.model().Text_otg[p].font, before.Text_otg[p].font);
        EXPECT_EQ(e.model().Otgowor[p].enabled, before.Otgowor[p].enabled);
    }
    EXPECT_EQ(e.state().answers[7].hintUsed, 0);
    EXPECT_EQ(e.state().answers[7].aidFlags, "10000");
}

TEST(Aid, ThePenaltyIsAShareOfTheQuestionWeight) {
    // Question 1 weighs 2 and is answered right with the aid; the other four
    // weigh 1 and are answered wrong: total 6.
    struct Case {
        double penalty;
        int percent;
    } cases[] = {{50, 16}, {0, 33}, {100, 0}};
    for (const auto& c : cases) {
        Harness h(MakeContent(5, 3));
        // List 1 of Otgowori holds the weights after its heading, so question 1 weighs 2.
        h.content.SetList(ContentList::Otgowori, 1, {"тежест", "2", "1", "1", "1", "1"});
        auto& e = h.Start({{4, 1}, {20, 1}, {32, 5}, {42, c.penalty}});
        Register(e);
        h.prompter.Script({Answer::Yes});
        e.cmdTest_Click(5);
        for (int p = 1; p <= 5; ++p) {
            Choose(e, p == 1);
            if (p < 5) e.cmdTest_Click(4);
        }
        // Button 1 evaluates.
        e.cmdTest_Click(1);
        EXPECT_EQ(e.state().percent, c.percent) << c.penalty;
        EXPECT_EQ(e.state().answers[1].aidFlags, "20000") << c.penalty;
    }
}

TEST(Aid, UsingItAgainOnALaterVisitAddsNoSecondPenalty) {
    Harness h(MakeContent(5, 3));
    auto& e = h.Start({{3, 1}, {20, 1}, {32, 5}, {42, 50}});
    Register(e);
    h.prompter.Script({Answer::Yes});
    e.cmdTest_Click(5);
    Choose(e, true);
    e.cmdTest_Click(4);
    e.cmdTest_Click(3);  // back to question 1
    ASSERT_EQ(e.state().currentQuestion, 1);
    EXPECT_EQ(e.state().answers[1].aidFlags, "10000") << "showing it again offers the aid anew";
    h.prompter.Script({Answer::Yes});
    e.cmdTest_Click(5);
    // Still one use, so the penalty applies only once.
    EXPECT_EQ(e.state().answers[1].hintUsed, 1);
    Probe(e).Score(1);
    EXPECT_EQ(e.state().percent, 10);  // 0.5 of 5
}

}  // namespace
}  // namespace umnikon
