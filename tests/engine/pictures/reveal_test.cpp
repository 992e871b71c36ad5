// The cell-by-cell reveal of explanation pictures: the effect chosen for a question, the cell of
// every step, the timer's interval profile and the clock standing still meanwhile.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/pictures/picture_content.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;
using testing::Register;
using testing::WithPictures;

// Store indices, used to build PictureRef values to compare with canvas copies.
constexpr int W = static_cast<int>(PictureStore::Test_GraW);
constexpr int O = static_cast<int>(PictureStore::Test_GraO);

// Runs the reveal timer until the reveal switches it off (at most a few hundred ticks).
int TickToTheEnd(QuizRun& e) {
    int ticks = 0;
    // The 500-tick cap keeps a reveal that never switches Timer2 off from hanging the test. The
    // returned count lets callers check how many steps ran.
    while (e.model().Timer2.enabled && ticks < 500) {
        e.Timer2_Timer();
        ++ticks;
    }
    return ticks;
}

// Answers question 1 (or the question shown) and asks for the explanation.
void AnswerAndExplain(QuizRun& e) {
    // Button index 2 is the one captioned for explanations in the design model.
    e.Otgowor_Click(1);
    e.cmdTest_Click(2);
}

struct EffectCase {
    // question is the current question number; orderStep and orderOffset set the question order;
    // effects is the count in the first Rev_Graf entry; effect is the expected choice.
    int question, orderStep, orderOffset, effects, effect;
};

class EffectChoice : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectChoice, FollowsTheQuestionOrder) {
    const EffectCase& c = GetParam();
    QuizContent content = MakeContent(60, 4);
    // The first entry of Rev_Graf list 0 sets how many effects there are to choose among.
    content.SetList(ContentList::Rev_Graf, 0, {std::to_string(c.effects), "", ""});
    Harness h(content);
    auto& e = h.Start();
    // The probe sets the question and order directly, skipping registration, and StartReveal then
    // picks the effect from them.
    Probe(e).state().currentQuestion = static_cast<std::int16_t>(c.question);
    Probe(e).state().order = {c.orderStep, c.orderOffset};
    Probe(e).StartReveal();
    EXPECT_EQ(e.state().revealEffect, c.effect);
}

// Every case fits effect = (question × orderStep + orderOffset) mod effects, with remainder 0
// meaning the last effect. For example, 7 gives 7, 60 gives 30 and 31 gives 1. Shuffled, 5 × 7 + 3
// = 38 gives 8 and 10 × 3 = 30 gives 30. With 4 effects, 7 gives 3.
INSTANTIATE_TEST_SUITE_P(Reveal, EffectChoice,
                         ::testing::Values(EffectCase{7, 1, 0, 30, 7},    // not shuffled
                                           EffectCase{30, 1, 0, 30, 30},  // 0 stands for E
                                           EffectCase{60, 1, 0, 30, 30},
                                           EffectCase{31, 1, 0, 30, 1},
                                           EffectCase{5, 7, 3, 30, 8},  // shuffled
                                           EffectCase{10, 3, 0, 30, 30},
                                           EffectCase{7, 1, 0, 4, 3}));

using Grid = std::array<std::array<int, 10>, 10>;

// The three grids the effect catalogue prints in full.
constexpr Grid kHourglass = {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                              {61, 11, 12, 13, 14, 15, 16, 17, 18, 93},
                              {62, 69, 19, 20, 21, 22, 23, 24, 87, 94},
                              {63, 70, 75, 25, 26, 27, 28, 83, 88, 95},
                              {64, 71, 76, 79, 29, 30, 81, 84, 89, 96},
                              {65, 72, 77, 80, 31, 32, 82, 85, 90, 97},
                              {66, 73, 78, 33, 34, 35, 36, 86, 91, 98},
                              {67, 74, 37, 38, 39, 40, 41, 42, 92, 99},
                              {68, 43, 44, 45, 46, 47, 48, 49, 50, 100},
                              {51, 52, 53, 54, 55, 56, 57, 58, 59, 60}}};
// As in the grid above, each entry is the step at which the cell in that row and column is
// uncovered.
constexpr Grid kLetterSha = {{{100, 99, 98, 97, 96, 95, 94, 93, 92, 91},
                              {57, 58, 59, 72, 73, 74, 75, 88, 89, 90},
                              {1, 2, 60, 71, 3, 4, 76, 87, 5, 6},
                              {7, 8, 61, 70, 9, 10, 77, 86, 11, 12},
                              {13, 14, 62, 69, 15, 16, 78, 85, 17, 18},
                              {19, 20, 63, 68, 21, 22, 79, 84, 23, 24},
                              {25, 26, 64, 67, 27, 28, 80, 83, 29, 30},
                              {31, 32, 65, 66, 33, 34, 81, 82, 35, 36},
                              {46, 45, 44, 43, 42, 41, 40, 39, 38, 37},
                              {47, 48, 49, 50, 51, 52, 53, 54, 55, 56}}};
constexpr Grid kDiagonals = {{{46, 37, 29, 22, 16, 11, 7, 4, 2, 1},
                              {56, 47, 38, 30, 23, 17, 12, 8, 5, 3},
                              {65, 57, 48, 39, 31, 24, 18, 13, 9, 6},
                              {73, 66, 58, 49, 40, 32, 25, 19, 14, 10},
                              {80, 74, 67, 59, 50, 41, 33, 26, 20, 15},
                              {86, 81, 75, 68, 60, 51, 42, 34, 27, 21},
                              {91, 87, 82, 76, 69, 61, 52, 43, 35, 28},
                              {95, 92, 88, 83, 77, 70, 62, 53, 44, 36},
                              {98, 96, 93, 89, 84, 78, 71, 63, 54, 45},
                              {100, 99, 97, 94, 90, 85, 79, 72, 64, 55}}};

// The path is fixed at build time by UMNIKON_SAMPLE_BUNDLE. If the file cannot be opened, the
// stream iterators yield an empty vector, and that is what FromBundle receives.
QuizContent SampleContent() {
    std::ifstream file(UMNIKON_SAMPLE_BUNDLE, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    return QuizContent::FromBundle(bytes);
}

struct GridCase {
    int effect;
    const Grid* grid;
};

class RevealCells : public ::testing::TestWithParam<GridCase> {};

TEST_P(RevealCells, EachStepUncoversTheCellOfTheSampleEffect) {
    const GridCase& c = GetParam();
    // A 200 x 200 pixel picture: cells of 300 x 300 twips, all inside the area.
    Harness h(WithPictures(SampleContent(), {{PictureStore::Test_GraO, 1, 200, 200}}));
    auto& e = h.Start({{6, 1}, {18, 1}});
    Register(e);
    ASSERT_EQ(e.state().currentQuestion, 1);
    Probe(e).state().order.orderOffset = c.effect - 1;  // question 1 then takes effect c.effect
    AnswerAndExplain(e);
    ASSERT_EQ(e.state().revealEffect, c.effect);

    const auto& m = e.model();
    std::array<std::array<int, 10>, 10> seen{};
    // Step 100 ends the reveal and repaints the area; steps 1..99 stay on the canvas.
    for (int k = 1; k <= 99; ++k) {
        e.Timer2_Timer();
        // Each tick adds exactly one copy, so the last copy is the cell of step k.
        ASSERT_EQ(m.canvas.copies.size(), static_cast<std::size_t>(k));
        const PictureCopy& copy = m.canvas.copies.back();
        // Dividing the source offset by the 300-twip cell gives the column and row. For example, a
        // copy from left 2700, top 0 is column 9, row 0.
        const int col = static_cast<int>(copy.from.left) / 300;
        const int row = static_cast<int>(copy.from.top) / 300;
        ASSERT_EQ((*c.grid)[row][col], k)
            << "step " << k << " uncovered row " << row << ", column " << col;
        EXPECT_EQ(copy.source, (PictureRef{O, 1}));
        EXPECT_EQ(copy.from.width, 300);
        EXPECT_EQ(copy.from.height, 300);
        // The destination is offset by the vertical bar's width and the horizontal bar's height,
        // plus the cell's position.
        EXPECT_EQ(copy.toLeft, m.VScroll_T.geometry.width + col * 300);
        EXPECT_EQ(copy.toTop, m.HScroll_T.geometry.height + row * 300);
        seen[row][col] = k;
    }
    // After 99 distinct steps exactly one of the 100 cells is still zero. A step that repeated an
    // earlier cell would leave two or more zeros.
    int left = 0;
    for (const auto& row : seen) {
        for (int k : row) left += k == 0 ? 1 : 0;
    }
    EXPECT_EQ(left, 1);  // the cell of step 100
}

INSTANTIATE_TEST_SUITE_P(Reveal, RevealCells,
                         ::testing::Values(GridCase{1, &kHourglass}, GridCase{5, &kLetterSha},
                                           GridCase{21, &kDiagonals}),
                         [](const auto& info) {
                             return "Effect" + std::to_string(info.param.effect);
                         });

struct CellSizeCase {
    int pictureWidth, pictureHeight;  // pixels against the design area of 3400 x 3350 twips
    int cellWidth, cellHeight;
};

class CellSize : public ::testing::TestWithParam<CellSizeCase> {};

TEST_P(CellSize, TheGridCoversTheSmallerOfPictureAndArea) {
    const CellSizeCase& c = GetParam();
    QuizContent content = WithPictures(
        MakeContent(), {{PictureStore::Test_GraO, 1, c.pictureWidth, c.pictureHeight}});
    // Effect 1 uncovers the top row left to right in steps 1 to 10.
    std::vector<std::string> hourglass;
    for (const auto& row : kHourglass) {
        for (int k : row) hourglass.push_back(std::to_string(k));
    }
    // The hourglass numbers go row by row into Rev_Graf list 1, and the run below then expects
    // effect 1.
    content.SetList(ContentList::Rev_Graf, 1, hourglass);
    Harness h(content);
    auto& e = h.Start({{6, 1}, {18, 1}});
    Register(e);
    AnswerAndExplain(e);
    ASSERT_EQ(e.state().revealEffect, 1);
    const auto& m = e.model();
    ASSERT_EQ(m.Picture_T.geometry.width, 3400);
    ASSERT_EQ(m.Picture_T.geometry.height, 3350);
    // Ten ticks reach step 10, the last cell of row 0.
    for (int k = 1; k <= 10; ++k) e.Timer2_Timer();
    ASSERT_EQ(m.canvas.copies.size(), 10u);
    const PictureCopy& last = m.canvas.copies.back();  // row 0, column 9
    EXPECT_EQ(last.from.left, 9 * c.cellWidth);
    EXPECT_EQ(last.from.top, 0);
    EXPECT_EQ(last.from.width, c.cellWidth);
    EXPECT_EQ(last.from.height, c.cellHeight);
    EXPECT_EQ(last.toLeft, m.VScroll_T.geometry.width + 9 * c.cellWidth);

    // After step 100 the normal view of the whole picture is in place.
    TickToTheEnd(e);
    EXPECT_EQ(m.canvas.background, (PictureRef{O, 1}));
    // After the end the canvas holds one copy covering the whole 3400 x 3350 area from 0,0.
    ASSERT_EQ(m.canvas.copies.size(), 1u);
    EXPECT_EQ(m.canvas.copies[0].from, (Rect{0, 0, 3400, 3350}));
}

// The 10 x 10 grid covers the smaller of picture and area, at 15 twips per pixel. A 700 x 500
// picture exceeds the area, giving 340 x 335 cells. A 100 x 80 picture gives 1500 x 1200 twips, or
// 150 x 120 cells. 227 pixels gives 3405 twips, which is capped to 340 per cell.
INSTANTIATE_TEST_SUITE_P(Reveal, CellSize,
                         ::testing::Values(CellSizeCase{700, 500, 340, 335},  // larger
                                           CellSizeCase{100, 80, 150, 120},   // smaller
                                           CellSizeCase{227, 100, 340, 150},  // wider only
                                           CellSizeCase{67, 67, 100, 100}));  // 1005 twips

// A run on the small test content, question 1 with an explanation picture.
class RevealRun : public ::testing::Test {
  protected:
    // Question 1 gets a picture in store W slot 1 and an explanation picture larger than the area
    // in store O slot 1. Slot 2 of store O also holds a small picture.
    RevealRun()
        : h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 1, 100, 100},
                                         {PictureStore::Test_GraO, 1, 700, 500},
                                         {PictureStore::Test_GraO, 2, 100, 100}})),
          e(h.Start({{6, 1}, {18, 1}, {3, 1}})) {
        // Registering here means every test starts on question 1 with Timer1 running.
        Register(e);
    }
    Harness h;
    QuizRun& e;
};

TEST_F(RevealRun, IntervalGrowsToTheMiddleAndShrinksAgain) {
    const auto& m = e.model();
    // The Timer2 interval is 0 before any reveal.
    ASSERT_EQ(m.Timer2.interval, 0);
    AnswerAndExplain(e);
    ASSERT_TRUE(m.Timer2.enabled);
    EXPECT_EQ(m.Timer2.interval, 2);  // the direct first tick
    int waited = 0;
    for (int k = 1; k <= 100; ++k) {
        waited += m.Timer2.interval;  // the wait before the tick that draws step k
        e.Timer2_Timer();
        // The interval grows by 2 per step to 102 at step 50, then falls by 2 back to 2 at step
        // 100. For example, it is 12 after step 5 and 92 after step 55.
        const int expected = k <= 50 ? 2 + 2 * k : 102 - 2 * (k - 50);
        ASSERT_EQ(m.Timer2.interval, expected) << "after step " << k;
    }
    EXPECT_EQ(m.Timer2.interval, 2);
    // The wait is 2 before step 1, then 4 to 102 after steps 1 to 50 (2650), then 100 down to 4
    // after steps 51 to 99 (2548): 2 + 2650 + 2548 = 5200 ms.
    EXPECT_EQ(waited, 5200);
    EXPECT_FALSE(m.Timer2.enabled);
    // revealStep ends one past the last step.
    EXPECT_EQ(e.state().revealStep, 101);

    // A second reveal in the same run starts 2 ms slower and ends so too.
    e.cmdTest_Click(2);
    ASSERT_TRUE(m.Timer2.enabled);
    EXPECT_EQ(m.Timer2.interval, 4);
    TickToTheEnd(e);
    EXPECT_EQ(m.Timer2.interval, 4);
}

TEST_F(RevealRun, TheClockStandsStillWhileTheRevealRuns) {
    const auto& m = e.model();
    ASSERT_TRUE(m.Timer1.enabled);
    AnswerAndExplain(e);
    int ticks = 0;
    while (m.Timer2.enabled && ticks < 500) {
        // On every tick the clock, the next button, both scroll bars and the picture stay
        // disabled.
        ASSERT_FALSE(m.Timer1.enabled) << "tick " << ticks;
        ASSERT_FALSE(m.cmdTest[4].enabled);
        ASSERT_FALSE(m.HScroll_T.enabled);
        ASSERT_FALSE(m.VScroll_T.enabled);
        ASSERT_FALSE(m.Picture_T.enabled);
        e.Timer2_Timer();
        ++ticks;
    }
    // Exactly 100 ticks, one per cell, run before Timer2 switches itself off.
    EXPECT_EQ(ticks, 100);
    EXPECT_TRUE(m.Timer1.enabled);
    EXPECT_TRUE(m.HScroll_T.enabled);
    EXPECT_TRUE(m.VScroll_T.enabled);
    EXPECT_TRUE(m.Picture_T.enabled);
    // The next clock tick enables moving on, not the reveal.
    EXPECT_FALSE(m.cmdTest[4].enabled);
}

TEST_F(RevealRun, ScrollsAndClicksWaitForTheEnd) {
    const auto& m = e.model();
    AnswerAndExplain(e);
    for (int k = 1; k <= 30; ++k) e.Timer2_Timer();
    const auto copies = m.canvas.copies;
    // Scrolling and clicking mid-reveal must leave the canvas and the scroll value unchanged and
    // must not open the full-size view.
    e.HScroll_T_Change(700);
    e.VScroll_T_Change(700);
    e.Picture_T_Click();
    EXPECT_EQ(m.canvas.copies, copies);
    EXPECT_EQ(m.HScroll_T.value, 0);
    EXPECT_FALSE(m.fullSize.visible);

    TickToTheEnd(e);
    // Once the reveal is over, a scroll to 700 moves the copy's source to left 700, and a click
    // opens the full-size view of picture O,1.
    e.HScroll_T_Change(700);
    e.Picture_T_Click();
    EXPECT_EQ(m.canvas.copies.at(0).from.left, 700);
    EXPECT_TRUE(m.fullSize.visible);
    EXPECT_EQ(m.fullSize.picture, (PictureRef{O, 1}));
}

TEST_F(RevealRun, ATickWithTheTimerOffDoesNothing) {
    const auto& m = e.model();
    const auto canvas = m.canvas.copies;
    // Timer2 was never started, so a stray tick leaves the interval, the step, the next button and
    // the canvas as they were.
    e.Timer2_Timer();
    EXPECT_EQ(m.Timer2.interval, 0);
    EXPECT_EQ(e.state().revealStep, 0);
    EXPECT_TRUE(m.cmdTest[4].enabled);
    EXPECT_EQ(m.canvas.copies, canvas);
}

TEST_F(RevealRun, GoingBackMidwayLeavesTheOtherQuestionsPictureAlone) {
    const auto& m = e.model();
    e.Otgowor_Click(1);
    h.prompter.Script({Answer::Yes});  // moving on without reading the explanation
    // Button 4 moves on to question 2.
    e.cmdTest_Click(4);
    ASSERT_EQ(e.state().currentQuestion, 2);
    AnswerAndExplain(e);
    ASSERT_TRUE(m.Timer2.enabled);
    for (int k = 1; k <= 20; ++k) e.Timer2_Timer();
    // Button 3 goes back to question 1 while question 2's reveal is at step 20, and the canvas is
    // left with a single copy.
    e.cmdTest_Click(3);
    ASSERT_EQ(e.state().currentQuestion, 1);
    ASSERT_EQ(e.state().pictureMode, 1);
    ASSERT_EQ(m.canvas.copies.size(), 1u);
    // Ticking on must not draw any of question 2's cells. What remains is question 1's picture
    // from store W slot 1, with Timer1 running again and Timer2 off.
    TickToTheEnd(e);
    // No cell of question 2's explanation was drawn over question 1's picture.
    EXPECT_EQ(m.canvas.background, (PictureRef{W, 1}));
    ASSERT_EQ(m.canvas.copies.size(), 1u);
    EXPECT_EQ(m.canvas.copies[0].source, (PictureRef{W, 1}));
    EXPECT_TRUE(m.Timer1.enabled);
    EXPECT_FALSE(m.Timer2.enabled);
}

}  // namespace
}  // namespace umnikon
