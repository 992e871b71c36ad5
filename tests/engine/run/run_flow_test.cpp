/*
 * Drives a registered quiz run through its button and menu handlers. It checks the window model,
 * the run state and the messages shown by the prompter. Register fills the name, number and class
 * fields and presses button 0, which either starts the run or shows message 4. The settings passed
 * to Start choose the modes. Going back, evaluation, marking, explanation, aid and skipping each
 * change which controls are enabled and which messages appear on advance.
 */
#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;

// The defaults make a complete registration; callers blank fields to test a refusal or the
// anonymous name.
void Register(QuizRun& e, const std::string& name = "Иван Петров", const std::string& number = " 5",
              const std::string& klass = "10а") {
    e.Text_Dru_Change(0, name);
    e.klas_Change(0, number);
    e.klas_Change(1, klass);
    e.cmdTest_Click(0);
}

// Answers are indexed by question number, so this follows the order of the run rather than the
// position.
const AnswerRecord& Current(QuizRun& e) {
    return e.state().answers[e.state().currentQuestion];
}

TEST(Registration, RefusedUntilEverythingIsFilledThenStarts) {
    Harness h;
    auto& e = h.Start({{19, 1}, {3, 1}, {4, 1}, {5, 1}, {12, 1}, {20, 1}, {10, 1}});
    // With these settings an empty class is refused with message 4. The run does not start: no
    // question is current and the name field stays editable.
    Register(e, "Иван Петров", " 5", "");
    EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{4});
    EXPECT_EQ(e.state().currentQuestion, 0);
    EXPECT_TRUE(e.model().Text_Dru[0].enabled);
    // A class that is not in the list is added as row 0 and selected, and the run starts at
    // position 1.
    Register(e, "Иван Петров", " 5", "8з");  // a typed class that is not in the list
    const auto& m = e.model();
    EXPECT_EQ(e.state().position, 1);
    EXPECT_EQ(e.state().maxPosition, 1);
    EXPECT_EQ(m.klas[1].rows[0], "8з");
    EXPECT_EQ(m.klas[0].rows[0], " 5");
    EXPECT_EQ(m.klas[1].selectedRow, 0);
    EXPECT_FALSE(m.Text_Dru[0].enabled);
    EXPECT_FALSE(m.klas[0].enabled);
    EXPECT_EQ(m.Text_Dru[0].text, "Иван Петров");
    EXPECT_EQ(m.Text_Dru[0].pointer, Pointer::NoDrop);
    EXPECT_FALSE(m.Text_Dru[4].visible);
    // Once the run is going, button 0 becomes the help button, with its own caption and tooltip.
    EXPECT_EQ(m.cmdTest[0].text, "Помощ");
    EXPECT_EQ(m.cmdTest[0].tooltip, "Ще покаже допълнително обяснение (ако е въведено такова)");
    EXPECT_TRUE(m.cmdTest[1].enabled);
    EXPECT_TRUE(m.cmdTest[2].enabled);
    EXPECT_TRUE(m.cmdTest[3].enabled);
    EXPECT_TRUE(m.cmdTest[4].enabled);
    EXPECT_TRUE(m.cmdTest[5].visible);
    EXPECT_TRUE(m.Label1[0].visible);
    EXPECT_TRUE(m.Label1[3].visible);
    EXPECT_TRUE(m.Timer1.enabled);
    EXPECT_EQ(m.caption, "География на България");
    // All four option buttons open for the first answer.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(m.Otgowor[i].enabled);
    EXPECT_EQ(Current(e).answer, 0) << "the first question counts as shown";
    EXPECT_EQ(e.state().answers[0].answer, 7);
}

TEST(Registration, AnonymousAndModeDependentButtons) {
    Harness h;
    auto& e = h.Start({{32, 50}});
    // Blank fields pass here without any message, and the name becomes the placeholder.
    Register(e, "", "", "");
    EXPECT_TRUE(h.prompter.shown.empty());
    EXPECT_EQ(e.model().Text_Dru[0].text, "Анонимен");
    // Setting 32 at 50 is held to the 20 questions of the test.
    EXPECT_EQ(e.state().mandatoryCount, 20);
    EXPECT_FALSE(e.model().cmdTest[0].visible);  // setting 12 = 0: no help button
    EXPECT_FALSE(e.model().cmdTest[1].enabled);
    EXPECT_FALSE(e.model().cmdTest[2].enabled);
    EXPECT_FALSE(e.model().cmdTest[3].enabled);
    EXPECT_FALSE(e.model().cmdTest[5].visible);
    EXPECT_FALSE(e.model().Label1[0].visible);
    EXPECT_FALSE(e.model().mnu_help_dopuln_wypros.visible);

    Harness low;
    auto& f = low.Start({{32, 0}});
    Register(f, "   ", "", "");
    // Setting 32 at 0 gives a mandatory count of 5, and a name made only of spaces counts as
    // blank.
    EXPECT_EQ(f.state().mandatoryCount, 5);
    EXPECT_EQ(f.model().Text_Dru[0].text, "Анонимен");
}

TEST(Presentation, QuestionTextCounterLabelsAndRightPlace) {
    Harness h(MakeContent(20, 4));
    auto& e = h.Start({{1, 1}, {2, 1}, {11, 1}, {12, 1}, {41, 3}, {7, 1}});
    Register(e);
    // Order 3142: place 1 shows option 3, place 2 option 1, place 3 option 4 and place 4 option 2.
    Probe(e).state().OptionOrder = "3142";
    Probe(e).state().order = {3, 7};  // position 12 shows question 3
    Probe(e).state().position = 12;
    Probe(e).state().maxPosition = 12;
    Probe(e).ShowQuestion();
    const auto& m = e.model();
    // Position 12 with step 3 and offset 7 lands on question 3, as in the question order tests.
    EXPECT_EQ(e.state().currentQuestion, 3);
    EXPECT_EQ(m.Text_otg[0].text, " 12. Въпрос 3");
    // The counter reads position, furthest position and question count.
    EXPECT_EQ(m.Text_Dru[1].text, "№12/12/20");
    // Style 3 labels the places " 1.  " and so on, and the option text follows the option order.
    EXPECT_EQ(m.Text_otg[1].text, " 1.  Отговор 3.3");
    EXPECT_EQ(m.Text_otg[2].text, " 2.  Отговор 3.1");
    EXPECT_EQ(m.Text_otg[4].text, " 4.  Отговор 3.2");
    EXPECT_EQ(e.state().answers[3].rightPlace, 1);  // question 3's key is option 3
    EXPECT_EQ(m.Text_otg[0].tooltip, "Относителната тежест на въпроса при оценяване е 1");
    EXPECT_EQ(m.Text_otg[1].tooltip, "За този въпрос няма въведена допълнителна информация !");
    // Nothing has been explained yet, so the explanation box holds a single blank.
    EXPECT_EQ(m.Text_otg[7].text, " ");
    // The identity order brings question 1 onto position 1 while the option order stays 3142.
    Probe(e).state().order = {1, 0};
    Probe(e).state().position = 1;
    Probe(e).ShowQuestion();
    EXPECT_EQ(e.state().answers[1].rightPlace, 2) << "order 3142, right option 1";
}

TEST(Presentation, NumberingLabels) {
    struct Case {
        int style;
        std::vector<std::string> labels;
    } cases[] = {
        {0, {"     ", "     ", "     "}},  {1, {" -   ", " -   ", " -   "}},
        {2, {" *   ", " *   ", " *   "}},  {3, {" 1.  ", " 2.  ", " 3.  "}},
        {4, {" 1)  ", " 2)  ", " 3)  "}},  {5, {" A.  ", " B.  ", " C.  "}},
        {6, {" a)  ", " b)  ", " c)  "}},  {7, {" А.  ", " Б.  ", " В.  "}},
        {8, {" а)  ", " б)  ", " в)  "}},  {9, {" I.  ", " II. ", " III."}},
        {10, {" i)  ", " ii) ", " iii)"}}, {11, {"     ", "     ", "     "}},
        {-1, {"     ", "     ", "     "}},
    };
    for (const auto& c : cases) {
        // Each label is five characters wide; styles outside 1..10 give blanks.
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(OptionLabel(c.style, p), c.labels[p - 1]) << c.style;
    }
    // The Roman and letter styles go on past the third place.
    EXPECT_EQ(OptionLabel(9, 6), " VI. ");
    EXPECT_EQ(OptionLabel(5, 6), " F.  ");
}

TEST(Answers, SelectionsCountAttemptsAndGoingBackReselects) {
    Harness h;
    auto& e = h.Start({{3, 1}, {7, 1}});
    Register(e);
    e.Otgowor_Click(2);
    e.Otgowor_Click(3);
    e.Otgowor_Click(2);
    EXPECT_EQ(Current(e).answer, 2);
    // Every change of choice counts, including a return to an earlier choice.
    EXPECT_EQ(Current(e).attempts, 3);
    // Changes back and forth; the last one chooses place 1.
    for (int i = 0; i < 300; ++i) e.Otgowor_Click(i % 2 == 0 ? 4 : 1);
    EXPECT_EQ(Current(e).answer, 1);
    // There are 303 changes in all, but the counter stops at 255.
    EXPECT_EQ(Current(e).attempts, 255);
    e.cmdTest_Click(4);
    e.cmdTest_Click(4);
    // Two advances without answering reach position 3.
    EXPECT_EQ(e.state().position, 3);
    e.cmdTest_Click(3);
    e.cmdTest_Click(3);
    EXPECT_EQ(e.state().position, 1);
    EXPECT_TRUE(e.model().Otgowor[1].selected);
    // Showing the question again reselects its answer, but the count stays at its cap.
    EXPECT_EQ(Current(e).attempts, 255);
    // No evaluation, marking or explanation: the choice may still change.
    EXPECT_TRUE(e.model().Otgowor[1].enabled);
    e.cmdTest_Click(4);  // to position 2, answered? no: position 2 was skipped
    EXPECT_EQ(e.state().position, 2);
    e.Otgowor_Click(4);
    e.cmdTest_Click(4);
    e.cmdTest_Click(3);
    EXPECT_EQ(Current(e).answer, 4);
    EXPECT_EQ(Current(e).attempts, 2) << "showing it again selects it again";
}

TEST(Answers, AClickOnTheChosenOptionIsNoChange) {
    Harness h;
    auto& e = h.Start({{3, 1}, {7, 1}});
    Register(e);
    e.Otgowor_Click(2);
    e.Otgowor_Click(2);
    EXPECT_EQ(Current(e).answer, 2);
    // A second click on the option already chosen is not a change.
    EXPECT_EQ(Current(e).attempts, 1);
    e.Otgowor_Click(3);
    e.Otgowor_Click(3);
    e.Otgowor_Click(2);
    EXPECT_EQ(Current(e).attempts, 3);
    // Going back selects the stored choice again (one attempt); a click on it then adds none.
    e.cmdTest_Click(4);
    e.cmdTest_Click(3);
    EXPECT_TRUE(e.model().Otgowor[2].selected);
    EXPECT_EQ(Current(e).attempts, 4);
    e.Otgowor_Click(2);
    EXPECT_EQ(Current(e).attempts, 4);
    EXPECT_EQ(Current(e).answer, 2);
}

TEST(Answers, LockRuleInTheModeFamilies) {
    // Judging 0 runs with none of settings 4, 5 and 6. Each of them alone locks an answered
    // question when it is shown again.
    for (int judging : {0, 4, 5, 6}) {
        Harness h;
        std::map<int, double> s = {{3, 1}, {7, 1}};
        if (judging != 0) s[judging] = 1;
        auto& e = h.Start(s);
        Register(e);
        h.prompter.Script({Answer::Yes, Answer::Yes, Answer::Yes});  // message 26 in training mode
        e.Otgowor_Click(1);
        e.cmdTest_Click(4);
        e.cmdTest_Click(3);
        EXPECT_EQ(e.state().position, 1);
        EXPECT_EQ(e.model().Otgowor[1].enabled, judging == 0) << judging;
        EXPECT_TRUE(e.model().Otgowor[1].selected);
    }
}

TEST(Answers, ExplainShowsTheExplanationAndMarks) {
    auto content = MakeContent(20, 4);
    // The explanation list for question 1: entry 0 is its heading, and the remaining entries are
    // the lines shown.
    content.SetList(ContentList::Text_Opis, 1, {"помощ", "Ред 1", "Ред 2", "Ред 3"});
    Harness h(content);
    auto& e = h.Start({{5, 1}, {6, 1}, {7, 1}});
    Register(e);
    e.cmdTest_Click(2);
    // Explaining before any answer only shows message 24.
    EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{24});
    EXPECT_TRUE(e.model().Otgowor[1].enabled) << "nothing locked without an answer";
    // The last flag is 1 while the explanation is offered and becomes 2 once it has been used.
    EXPECT_EQ(Current(e).aidFlags, "00001");
    e.Otgowor_Click(3);  // question 1: the right option 1 is at place 1
    e.cmdTest_Click(2);
    EXPECT_EQ(e.model().Text_otg[7].text, "\r\nРед 1\r\nРед 2\r\nРед 3\r\n");
    EXPECT_EQ(Current(e).aidFlags, "00002");
    // The right place 1 is bold, and the chosen wrong place 3 is only underlined. The options and
    // the aid button lock.
    EXPECT_TRUE(e.model().Text_otg[1].font.bold);
    EXPECT_TRUE(e.model().Text_otg[3].font.underline);
    EXPECT_FALSE(e.model().Text_otg[3].font.bold);
    EXPECT_FALSE(e.model().Otgowor[1].enabled);
    EXPECT_FALSE(e.model().cmdTest[5].enabled);
    e.cmdTest_Click(2);
    // A second explanation shows the same text; nothing is appended.
    EXPECT_EQ(e.model().Text_otg[7].text, "\r\nРед 1\r\nРед 2\r\nРед 3\r\n");
}

TEST(Answers, MarkingWithAKeyThatMatchesNoOption) {
    auto content = MakeContent(20, 4);
    auto key = content.List(ContentList::Otgowori, 0);
    // The key of question 1 is set to 9 while only four options exist.
    key[1] = "9";
    content.SetList(ContentList::Otgowori, 0, key);
    Harness h(content);
    auto& e = h.Start({{5, 1}});
    Register(e);
    e.Otgowor_Click(2);
    e.cmdTest_Click(2);
    // No option matches the key, so no place turns bold, and the chosen place is still underlined.
    EXPECT_EQ(Current(e).rightPlace, -1);
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(e.model().Text_otg[p].font.bold);
    EXPECT_TRUE(e.model().Text_otg[2].font.underline);
    EXPECT_EQ(e.model().Text_otg[7].text, " ") << "marking alone explains nothing";
}

TEST(Navigation, MessagesOfTheAdvance) {
    {  // 26 in training mode: No stays, Yes goes on
        Harness h;
        auto& e = h.Start({{6, 1}, {7, 1}});
        Register(e);
        e.Otgowor_Click(1);
        e.cmdTest_Click(4);
        EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{26});
        EXPECT_EQ(e.state().position, 1);
        h.prompter.Script({Answer::Yes});
        e.cmdTest_Click(4);
        EXPECT_EQ(e.state().position, 2);
        e.Otgowor_Click(1);
        e.mnu_help_Za_Test_Click();  // information shown: no reminder
        e.cmdTest_Click(4);
        EXPECT_EQ(e.state().position, 3);
        // Two messages in all, both 26; none is shown after the information view.
        EXPECT_EQ(h.prompter.shown.size(), 2u);
    }
    {  // 18 without going back, even when skipping is allowed
        Harness h;
        auto& e = h.Start({{7, 1}});
        Register(e);
        e.cmdTest_Click(4);
        EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{18});
        h.prompter.Script({Answer::Yes});
        e.cmdTest_Click(4);
        EXPECT_EQ(e.state().position, 2) << "Yes leaves it unanswered";
    }
    {  // 18 without going back: No stays, Yes shows the same question afresh
        Harness h;
        auto& e = h.Start({});
        Register(e);
        e.cmdTest_Click(4);
        EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{18});
        EXPECT_EQ(e.state().position, 1);
        h.prompter.Script({Answer::Yes});
        e.cmdTest_Click(4);
        // Yes kept position 1 here; only an answer lets the advance go on.
        EXPECT_EQ(e.state().position, 1);
        EXPECT_EQ(h.prompter.shown.size(), 2u);
        e.Otgowor_Click(2);
        e.cmdTest_Click(4);
        EXPECT_EQ(e.state().position, 2);
    }
    {  // going back allowed, may skip: no message, the question keeps answer 0
        Harness h;
        auto& e = h.Start({{3, 1}, {7, 1}});
        Register(e);
        const int first = e.state().currentQuestion;
        e.cmdTest_Click(4);
        EXPECT_TRUE(h.prompter.shown.empty());
        EXPECT_EQ(e.state().position, 2);
        // The skipped question keeps answer 0, and the counter moves on to position 2.
        EXPECT_EQ(e.state().answers[first].answer, 0);
        EXPECT_EQ(e.model().Text_Dru[1].text, "№2/2/20");
    }
}

TEST(Navigation, LastQuestionAndEarlyFinish) {
    {  // mandatory 20, setting 9, no going back: the next button at 20 ends the test
        Harness h;
        auto& e = h.Start({{32, 20}, {9, 1}, {7, 1}});
        Register(e);
        for (int i = 1; i < 20; ++i) {
            e.Otgowor_Click(1);
            e.cmdTest_Click(4);
        }
        EXPECT_EQ(e.state().position, 20);
        EXPECT_FALSE(e.ended());
        e.cmdTest_Click(4);  // question 20 unanswered: ends all the same
        EXPECT_TRUE(e.ended());
        // Ending the test writes a three-byte file named after the test.
        EXPECT_EQ(std::filesystem::file_size(h.File("QZ_LAND.0AS")), 3u);
    }
    {  // with going back: message 23 and nothing else
        Harness h;
        auto& e = h.Start({{32, 20}, {9, 1}, {3, 1}, {7, 1}});
        Register(e);
        for (int i = 1; i < 20; ++i) e.cmdTest_Click(4);
        e.cmdTest_Click(4);
        e.cmdTest_Click(4);
        EXPECT_FALSE(e.ended());
        // Each advance attempted at position 20 shows 23 again.
        EXPECT_EQ(h.prompter.ShownCodes(), (std::vector<MessageCode>{23, 23}));
        EXPECT_EQ(e.state().position, 20);
    }
    {  // mandatory 10 of 20: ends at position 10, unanswered or not
        Harness h;
        auto& e = h.Start({{32, 10}, {9, 1}, {7, 1}});
        Register(e);
        for (int i = 1; i < 10; ++i) {
            e.Otgowor_Click(1);
            e.cmdTest_Click(4);
        }
        e.cmdTest_Click(4);
        EXPECT_TRUE(e.ended());
        // Ending at position 10 leaves the furthest position at 10.
        EXPECT_EQ(e.state().maxPosition, 10);
    }
}

TEST(Navigation, GoingBack) {
    Harness h;
    auto& e = h.Start({{3, 1}, {7, 1}});
    Register(e);
    e.cmdTest_Click(3);
    EXPECT_EQ(e.state().position, 1) << "maxPosition 1: nothing happens";
    e.cmdTest_Click(4);
    e.cmdTest_Click(4);
    e.cmdTest_Click(3);
    e.cmdTest_Click(3);
    e.cmdTest_Click(3);
    EXPECT_EQ(e.state().position, 1);
    // Going back stops at position 1, while the furthest position stays at 3.
    EXPECT_EQ(e.state().maxPosition, 3);
    EXPECT_EQ(e.model().Text_Dru[1].text, "№1/3/20");
}

TEST(HelpViews, TextsAndAidFlags) {
    auto content = MakeContent(20, 4);
    content.SetList(ContentList::Distrak, 0, {"Учебник А", "Учебник Б"});
    content.SetList(ContentList::Text_wyp, 1, {"Помощ за въпроса", "Въпрос 1"});
    content.SetList(
        ContentList::Distrak, 1,
        {"Помощ за отговорите", "Отговор 1.1", "Отговор 1.2", "Отговор 1.3", "Отговор 1.4"});
    Harness h(content);
    auto& e = h.Start({{12, 1}, {3, 1}, {7, 1}});
    // The help views work before registration. The rows of list 0 are joined with CRLF after a
    // leading space.
    e.mnu_Test_Dis_Otgowori0_Click();
    EXPECT_EQ(e.model().Text_otg[7].text, " Учебник А\r\nУчебник Б\r\n");
    e.mnu_help_Ochakw_rez_Click();  // an empty list leaves the single blank
    EXPECT_EQ(e.model().Text_otg[7].text, " ");
    Register(e);
    // The identity order puts question 1 first, and that is the question whose lists were filled.
    ASSERT_EQ(e.state().currentQuestion, 1);
    // Two help views are offered for question 1, so two flags read 1.
    EXPECT_EQ(Current(e).aidFlags, "01100");
    EXPECT_TRUE(e.model().mnu_help_dopuln_wypros.visible);
    EXPECT_TRUE(e.model().mnu_Test_Dis_OtgoworiN.visible);
    EXPECT_FALSE(e.model().mnu_help_dopuln_pomoshN.visible);
    EXPECT_TRUE(e.model().cmdTest[0].visible);
    // The option tooltips carry the heading of the answer-help list.
    EXPECT_EQ(e.model().Text_otg[1].tooltip, "Помощ за отговорите");
    e.mnu_Test_Dis_OtgoworiN_Click();
    // This view shows only the heading entry of the answer-help list.
    EXPECT_EQ(e.model().Text_otg[7].text, " Помощ за отговорите\r\n");
    EXPECT_EQ(Current(e).aidFlags, "01200");
    e.mnu_help_Ochakw_rez_Click();
    // The expected-result view changes no flag.
    EXPECT_EQ(Current(e).aidFlags, "01200");
    const auto popups = e.model().helpPopupRequests;
    e.cmdTest_Click(0);
    // Button 0 now asks for exactly one help popup.
    EXPECT_EQ(e.model().helpPopupRequests, popups + 1);
    e.cmdTest_Click(4);  // question 2 has no help rows: no help button
    EXPECT_FALSE(e.model().cmdTest[0].visible);
    e.cmdTest_Click(3);  // flags never go back from "2"
    EXPECT_EQ(Current(e).aidFlags, "01200");
}

}  // namespace
}  // namespace umnikon
