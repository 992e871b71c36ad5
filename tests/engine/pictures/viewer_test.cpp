// The picture area: what it shows for a question and an explanation, the scroll bars' ranges,
// scrolling and the full-size window.

#include <gtest/gtest.h>

#include "engine/pictures/picture_content.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;
using testing::PictureSlot;
using testing::Register;
using testing::WithPictures;

// The two stores as plain integers, so expected PictureRef values read {W, index} or {O, index};
// here index 0 is the start picture and index n belongs to question n.
constexpr int W = static_cast<int>(PictureStore::Test_GraW);
constexpr int O = static_cast<int>(PictureStore::Test_GraO);

// The copy that fills the visible part of the area, as painting it should leave it.
PictureCopy VisiblePart(const WindowModel& m, PictureRef source) {
    // Builds the single copy a paint should leave. Its source starts at the two scroll bar values
    // and is as large as the picture area, and it lands offset by the vertical bar's width and the
    // horizontal bar's height, so one comparison checks position, size and target together.
    return {source,
            {static_cast<double>(m.HScroll_T.value), static_cast<double>(m.VScroll_T.value),
             m.Picture_T.geometry.width, m.Picture_T.geometry.height},
            m.VScroll_T.geometry.width,
            m.HScroll_T.geometry.height};
}

// Slot 0 is painted straight after Start, in picture mode 1, with the whole picture as the
// background and exactly one visible-part copy over it.
TEST(PictureViewer, StartPictureShowsBeforeAnyoneRegisters) {
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 0, 120, 90}}));
    auto& e = h.Start();
    const auto& m = e.model();
    EXPECT_EQ(e.state().pictureMode, 1);
    EXPECT_TRUE(m.Picture_T.visible);
    EXPECT_EQ(m.canvas.background, (PictureRef{W, 0}));
    ASSERT_EQ(m.canvas.copies.size(), 1u);
    EXPECT_EQ(m.canvas.copies[0], VisiblePart(m, {W, 0}));
}

TEST(PictureViewer, QuestionWithoutPictureHidesTheArea) {
    // Question 2 has an explanation picture only; question 1's picture must not stay behind.
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 1, 100, 100},
                                           {PictureStore::Test_GraO, 2, 100, 100}}));
    auto& e = h.Start();
    Register(e);
    EXPECT_TRUE(e.model().Picture_T.visible);
    // Option 1 and then button 4 move on to question 2, and the assertion guards that step. The
    // area must be hidden again in mode 0 although question 1 showed a picture.
    e.Otgowor_Click(1);
    e.cmdTest_Click(4);
    ASSERT_EQ(e.state().currentQuestion, 2);
    EXPECT_EQ(e.state().pictureMode, 0);
    EXPECT_FALSE(e.model().Picture_T.visible);
}

// Only question 1 has a picture, so slot 0 has nothing to show.
TEST(PictureViewer, StartWithoutStartPictureShowsNothing) {
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 1, 100, 100}}));
    auto& e = h.Start();
    EXPECT_EQ(e.state().pictureMode, 0);
    EXPECT_FALSE(e.model().Picture_T.visible);
}

// Grafika_Spi_W entry 0 set to "1" flags a start picture that is never stored. The engine must
// count this as no picture: mode 0, a hidden area, and no full-size window on a click.
TEST(PictureViewer, AFlagWithoutAPictureCountsAsNoPicture) {
    QuizContent content = MakeContent();
    content.SetList(ContentList::Grafika_Spi_W, 0, {"1"});
    Harness h(content);
    auto& e = h.Start();
    EXPECT_EQ(e.state().pictureMode, 0);
    EXPECT_FALSE(e.model().Picture_T.visible);
    e.Picture_T_Click();
    EXPECT_FALSE(e.model().fullSize.visible);
}

// One range example: the area in twips, the picture in pixels at 15 twips each, and the expected
// maximum and step for each bar, with the step checked as both small and large change.
struct RangeCase {
    const char* name;
    double areaWidth, areaHeight;     // twips
    int pictureWidth, pictureHeight;  // pixels, 15 twips each
    int hMax, hStep, vMax, vStep;
};

class ScrollRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ScrollRange, FollowsHowMuchLargerThePictureIs) {
    const RangeCase& c = GetParam();
    Harness h(WithPictures(MakeContent(),
                           {{PictureStore::Test_GraW, 0, c.pictureWidth, c.pictureHeight}}));
    auto& e = h.Start();
    // The area size is forced through the probe and LoadAndSize runs again, so the ranges follow
    // the case's area and not the design size.
    Probe(e).model().Picture_T.geometry.width = c.areaWidth;
    Probe(e).model().Picture_T.geometry.height = c.areaHeight;
    Probe(e).LoadAndSize();
    const auto& m = e.model();
    EXPECT_EQ(m.HScroll_T.max, c.hMax);
    EXPECT_EQ(m.HScroll_T.smallChange, c.hStep);
    EXPECT_EQ(m.HScroll_T.largeChange, c.hStep);
    EXPECT_EQ(m.VScroll_T.max, c.vMax);
    EXPECT_EQ(m.VScroll_T.smallChange, c.vStep);
    EXPECT_EQ(m.VScroll_T.largeChange, c.vStep);
}

// Worked cases: Large gives 700 x 15 - 3000 = 7500 with step 750, and 500 x 15 - 3000 = 4500 with
// step 450. A picture no larger than the area (SameSize, Smaller, WideButLow's height) keeps the
// token range 10 with step 1. Otherwise the step is a tenth of the range, rounded down: 11 gives
// 1.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ScrollRange,
    ::testing::Values(
        // 3000 twips wide and high against an area 10 twips smaller: a token range of 10.
        RangeCase{"TenWider", 2990, 2990, 200, 200, 10, 1, 10, 1},
        RangeCase{"ElevenWider", 2989, 2989, 200, 200, 11, 1, 11, 1},
        RangeCase{"SameSize", 3000, 3000, 200, 200, 10, 1, 10, 1},
        RangeCase{"Smaller", 3000, 3000, 20, 30, 10, 1, 10, 1},
        RangeCase{"Large", 3000, 3000, 700, 500, 7500, 750, 4500, 450},
        RangeCase{"WideButLow", 3400, 3350, 700, 100, 7100, 710, 10, 1},
        // 39 twips larger: a maximum of 39, steps rounded down to 3.
        RangeCase{"StepsRoundDown", 2961, 2961, 200, 200, 39, 3, 39, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Both positions lie inside the 700 x 500 picture's ranges, and each change repaints over the
// previous copy. One copy remains, its source following the bars while its target stays fixed.
TEST(PictureViewer, ScrollingMovesTheCopiedRectangle) {
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 0, 700, 500}}));
    auto& e = h.Start();
    const auto& m = e.model();
    e.HScroll_T_Change(750);
    e.VScroll_T_Change(450);
    ASSERT_EQ(m.canvas.copies.size(), 1u);
    EXPECT_EQ(m.canvas.copies[0].from.left, 750);
    EXPECT_EQ(m.canvas.copies[0].from.top, 450);
    EXPECT_EQ(m.canvas.copies[0], VisiblePart(m, {W, 0}));
    // The copy lands beside the bars, whatever the position.
    EXPECT_EQ(m.canvas.copies[0].toLeft, m.VScroll_T.geometry.width);
    EXPECT_EQ(m.canvas.copies[0].toTop, m.HScroll_T.geometry.height);
    // The background stays the whole picture.
    EXPECT_EQ(m.canvas.background, (PictureRef{W, 0}));
}

TEST(PictureViewer, AResizedWindowCopiesTheVisiblePartForItsNewSize) {
    // 600 x 400 pixels: larger than the area at design size, smaller once the window is
    // three times as large.
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 0, 600, 400}}));
    auto& e = h.Start();
    const auto& m = e.model();
    // At 11880 x 8310 the area is 3400 twips wide, as the final range 600 x 15 - 3400 = 5600
    // shows, so 750 is a valid position.
    e.Form_Resize(11880, 8310);
    e.HScroll_T_Change(750);
    // Tripled, the area is 10200 twips against 9000 of picture. The bar falls to its token range
    // 10 and holds 750 at 10, the copy's source edge follows it, and the vertical bar grows from
    // 150 to 450.
    e.Form_Resize(3 * 11880, 3 * 8310);
    // The area and its bars have grown; the copy starts beside the grown bars and covers
    // the grown area, so the picture is drawn once, whole, in its place.
    EXPECT_NEAR(m.Picture_T.geometry.width, 3 * 3400, 0.01);
    ASSERT_EQ(m.canvas.copies.size(), 1u);
    EXPECT_EQ(m.canvas.copies[0], VisiblePart(m, {W, 0}));
    EXPECT_NEAR(m.canvas.copies[0].toLeft, 3 * 150, 0.01);
    // The whole picture fits now: the bar has its token range, the picture shows from its edge.
    EXPECT_EQ(m.HScroll_T.max, 10);
    EXPECT_EQ(m.canvas.copies[0].from.left, 10);
    // Scrolled back to 0 before shrinking, so the restored 5600 range and the copy can be checked
    // against the design size again.
    e.HScroll_T_Change(0);
    e.Form_Resize(11880, 8310);
    EXPECT_EQ(m.HScroll_T.max, 600 * 15 - 3400);
    EXPECT_EQ(m.canvas.copies.at(0), VisiblePart(m, {W, 0}));
}

// 50 pixels are 750 twips, less than the area, so the horizontal range is the token 10 and every
// larger value is clamped to 10.
TEST(PictureViewer, ASmallPictureScrollsByAtMostTenTwips) {
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 0, 50, 50}}));
    auto& e = h.Start();
    e.HScroll_T_Change(10);
    EXPECT_EQ(e.model().canvas.copies.at(0).from.left, 10);
    e.HScroll_T_Change(500);  // beyond the bar's range: held at its end
    EXPECT_EQ(e.model().HScroll_T.value, 10);
    EXPECT_EQ(e.model().canvas.copies.at(0).from.left, 10);
}

TEST(PictureViewer, ASmallerPictureAfterALargeOneKeepsTheBarsInRange) {
    Harness h(WithPictures(MakeContent(), {{PictureStore::Test_GraW, 1, 700, 500},
                                           {PictureStore::Test_GraW, 2, 100, 100}}));
    auto& e = h.Start();
    Register(e);
    // For question 1's 700 x 500 picture, 7000 and 4000 are valid positions (the horizontal range
    // is 7100). After question 2's 100 x 100 picture loads, both ranges shrink to 10, both values
    // are clamped to 10, and the copy comes from slot 2.
    e.HScroll_T_Change(7000);
    e.VScroll_T_Change(4000);
    e.Otgowor_Click(1);
    e.cmdTest_Click(4);
    ASSERT_EQ(e.state().currentQuestion, 2);
    const auto& m = e.model();
    EXPECT_EQ(m.HScroll_T.max, 10);
    EXPECT_EQ(m.HScroll_T.value, 10);
    EXPECT_EQ(m.VScroll_T.value, 10);
    EXPECT_EQ(m.canvas.copies.at(0), VisiblePart(m, {W, 2}));
}

// The picture in pixels against a 3000 x 3000 twip area, which is 200 pixels each way. A click
// opens the window unless the picture is smaller both ways (199 x 199); an equal width or height
// is enough to open it.
struct FullSizeCase {
    const char* name;
    int pictureWidth, pictureHeight;  // pixels, against an area of 200 x 200 pixels
    bool opens;
};

class FullSize : public ::testing::TestWithParam<FullSizeCase> {};

TEST_P(FullSize, OpensUnlessThePictureFitsBothWays) {
    const FullSizeCase& c = GetParam();
    Harness h(WithPictures(MakeContent(),
                           {{PictureStore::Test_GraW, 0, c.pictureWidth, c.pictureHeight}}));
    auto& e = h.Start();
    Probe(e).model().Picture_T.geometry.width = 3000;
    Probe(e).model().Picture_T.geometry.height = 3000;
    // The area is scrolled to 3 and the copies are cleared, so any copy seen afterwards is the
    // repaint caused by the click; its source edge of 3 shows the position survives.
    e.HScroll_T_Change(3);
    Probe(e).model().canvas.copies.clear();
    e.Picture_T_Click();
    const FullSizeWindow& full = e.model().fullSize;
    EXPECT_EQ(full.visible, c.opens);
    // Opening the window paints the main area again.
    ASSERT_EQ(e.model().canvas.copies.size(), c.opens ? 1u : 0u);
    if (!c.opens) return;
    EXPECT_EQ(full.caption, "Максимален размер награфиката");
    EXPECT_EQ(full.picture, (PictureRef{W, 0}));
    EXPECT_EQ(full.pictureWidth, c.pictureWidth * 15);
    EXPECT_EQ(full.pictureHeight, c.pictureHeight * 15);
    // The window adds 150 twips of width and 350 of height. For example, 700 x 500 pixels give a
    // 10500 x 7500 picture in a 10650 x 7850 window.
    EXPECT_EQ(full.width, c.pictureWidth * 15 + 150);
    EXPECT_EQ(full.height, c.pictureHeight * 15 + 350);
    EXPECT_EQ(e.model().canvas.copies[0].from.left, 3);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FullSize,
                         ::testing::Values(FullSizeCase{"ExactlyAsWideLower", 200, 120, true},
                                           FullSizeCase{"ExactlyAsHighNarrower", 120, 200, true},
                                           FullSizeCase{"SmallerBothWays", 199, 199, false},
                                           FullSizeCase{"Larger", 700, 500, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without pictures the click and both scroll events are ignored: the background store stays -1 and
// no copy or window appears.
TEST(PictureViewer, ClicksAndScrollsDoNothingWithoutAPicture) {
    Harness h(MakeContent());
    auto& e = h.Start();
    ASSERT_EQ(e.state().pictureMode, 0);
    e.Picture_T_Click();
    e.HScroll_T_Change(5);
    e.VScroll_T_Change(5);
    EXPECT_FALSE(e.model().fullSize.visible);
    EXPECT_EQ(e.model().canvas.background.store, -1);
    EXPECT_TRUE(e.model().canvas.copies.empty());
}

// "Обясни" on question 1 once it has an answer.
class ExplanationPicture : public ::testing::Test {
  protected:
    // Setting 6 is forced on in the by-value map, then the run registers, picks option 1 and
    // presses button 2. The harness is kept in the member h, so the returned reference outlives
    // the call.
    QuizRun& ExplainQuestionOne(std::initializer_list<PictureSlot> pictures,
                                std::map<int, double> settings) {
        h = std::make_unique<Harness>(WithPictures(MakeContent(), pictures));
        settings[6] = 1;  // explanations
        auto& e = h->Start(settings);
        Register(e);
        e.Otgowor_Click(1);
        e.cmdTest_Click(2);
        return e;
    }
    std::unique_ptr<Harness> h;
};

// Without setting 18 the 300 x 250 explanation picture replaces the question picture at once, in
// mode 2. The ranges follow the new picture: 300 x 15 - 3400 = 1100.
TEST_F(ExplanationPicture, ShownAtOnceWithoutReveal) {
    auto& e = ExplainQuestionOne(
        {{PictureStore::Test_GraW, 1, 100, 100}, {PictureStore::Test_GraO, 1, 300, 250}}, {});
    const auto& m = e.model();
    EXPECT_EQ(e.state().pictureMode, 2);
    EXPECT_TRUE(m.Picture_T.visible);
    EXPECT_EQ(m.canvas.background, (PictureRef{O, 1}));
    ASSERT_EQ(m.canvas.copies.size(), 1u);
    EXPECT_EQ(m.canvas.copies[0], VisiblePart(m, {O, 1}));
    EXPECT_EQ(m.HScroll_T.max, 300 * 15 - 3400);
    EXPECT_FALSE(m.Timer2.enabled);
}

// With no explanation picture, the question picture stays in mode 1 and setting 18 starts no
// timer.
TEST_F(ExplanationPicture, QuestionPictureStaysWhenThereIsNoExplanationPicture) {
    auto& e = ExplainQuestionOne({{PictureStore::Test_GraW, 1, 100, 100}}, {{18, 1}});
    EXPECT_EQ(e.state().pictureMode, 1);
    EXPECT_TRUE(e.model().Picture_T.visible);
    EXPECT_EQ(e.model().canvas.background, (PictureRef{W, 1}));
    EXPECT_FALSE(e.model().Timer2.enabled);
}

// The only picture belongs to question 2's explanation, so question 1 shows none.
TEST_F(ExplanationPicture, NoPictureAtAllKeepsTheAreaHidden) {
    auto& e = ExplainQuestionOne({{PictureStore::Test_GraO, 2, 100, 100}}, {{18, 1}});
    EXPECT_EQ(e.state().pictureMode, 0);
    EXPECT_FALSE(e.model().Picture_T.visible);
}

// Setting 18 above zero reveals the picture through Timer2. The area is already visible in mode 2,
// but nothing is painted yet (store -1).
TEST_F(ExplanationPicture, RevealedWhenSettingEighteenIsPositive) {
    auto& e = ExplainQuestionOne({{PictureStore::Test_GraO, 1, 100, 100}}, {{18, 1}});
    EXPECT_EQ(e.state().pictureMode, 2);
    EXPECT_TRUE(e.model().Picture_T.visible);
    EXPECT_TRUE(e.model().Timer2.enabled);
    EXPECT_EQ(e.model().canvas.background.store, -1);
}

// The content must be edited before Start, so the harness is built here rather than through
// ExplainQuestionOne. Rev_Graf entry "0" leaves no reveal effects, so even with setting 18 the
// picture is painted at once and Timer2 stays off.
TEST_F(ExplanationPicture, NoEffectsInTheContentShowsThePictureAtOnce) {
    h = std::make_unique<Harness>(
        WithPictures(MakeContent(), {{PictureStore::Test_GraO, 1, 100, 100}}));
    h->content.SetList(ContentList::Rev_Graf, 0, {"0", "", ""});
    auto& e = h->Start({{6, 1}, {18, 1}});
    ASSERT_EQ(e.state().revealEffectCount, 0);
    Register(e);
    e.Otgowor_Click(1);
    e.cmdTest_Click(2);
    const auto& m = e.model();
    EXPECT_FALSE(m.Timer2.enabled);
    EXPECT_TRUE(m.Timer1.enabled);
    EXPECT_TRUE(m.Picture_T.visible);
    EXPECT_EQ(m.canvas.background, (PictureRef{O, 1}));
    EXPECT_EQ(m.canvas.copies.at(0), VisiblePart(m, {O, 1}));
}

}  // namespace
}  // namespace umnikon
