/*
 * Exercises resize handling on a running quiz, using snapshots taken by Geometry before and after
 * Form_Resize. A width change must scale left and width only. A height change must scale top and
 * height, except that combo boxes keep their height. Shrinking to zero size and then restoring
 * must bring back the captured layout within 0.01. Further tests pin where the information box
 * Text_otg[7] and Frame1 land for 2 to 6 answer options, and the bar measures recorded at start.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;

// The snapshot follows AllControls order. The tests pair this vector with a later AllControls()
// call by position, so that order must not change between calls.
std::vector<Rect> Geometry(const WindowModel& m) {
    std::vector<Rect> all;
    for (const Control* c : m.AllControls()) all.push_back(c->geometry);
    return all;
}

TEST(Layout, DoublingTheWidthDoublesLeftAndWidthOnly) {
    Harness h;
    auto& e = h.Start();
    e.Form_Resize(11880, 8310);  // the first showing places the information box
    auto before = Geometry(e.model());
    e.Form_Resize(2 * 11880, 8310);
    auto after = Geometry(e.model());
    auto controls = e.model().AllControls();
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string name = controls[i]->ObjectName();
        // The tolerance is relative, 0.1 % of the original value, so a control at left 0 must stay
        // exactly at 0.
        EXPECT_NEAR(after[i].left, 2 * before[i].left, 1e-3 * before[i].left) << name;
        EXPECT_NEAR(after[i].width, 2 * before[i].width, 1e-3 * before[i].width) << name;
        EXPECT_NEAR(after[i].top, before[i].top, 1e-3 * before[i].top) << name;
        EXPECT_NEAR(after[i].height, before[i].height, 1e-3 * before[i].height) << name;
    }
    e.Form_Resize(11880, 2 * 8310);
    after = Geometry(e.model());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string name = controls[i]->ObjectName();
        EXPECT_NEAR(after[i].top, 2 * before[i].top, 1e-3 * before[i].top) << name;
        // Combo boxes keep their height because it follows their font. Every other height doubles
        // along with the form height.
        if (controls[i]->kind == ControlKind::ComboBox) {
            EXPECT_EQ(after[i].height, before[i].height) << name << " keeps its font height";
        } else {
            EXPECT_NEAR(after[i].height, 2 * before[i].height, 1e-3 * before[i].height) << name;
        }
    }
}

TEST(Layout, ShrinkingMinimisingAndRestoringPutsEverythingBack) {
    Harness h;
    auto& e = h.Start();
    e.Form_Resize(11880, 8310);
    auto captured = Geometry(e.model());
    e.Form_Resize(3000, 2000);
    // At zero size every control collapses to left 0 and width 0. The restore below still returns
    // the earlier layout, so the original measures cannot be recomputed from the collapsed
    // geometry alone.
    e.Form_Resize(0, 0);
    for (const Control* c : e.model().AllControls()) {
        EXPECT_EQ(c->geometry.left, 0);
        EXPECT_EQ(c->geometry.width, 0);
    }
    e.Form_Resize(11880, 8310);
    auto restored = Geometry(e.model());
    for (std::size_t i = 0; i < captured.size(); ++i) {
        EXPECT_NEAR(restored[i].left, captured[i].left, 0.01);
        EXPECT_NEAR(restored[i].top, captured[i].top, 0.01);
        EXPECT_NEAR(restored[i].width, captured[i].width, 0.01);
        EXPECT_NEAR(restored[i].height, captured[i].height, 0.01);
    }
}

TEST(Layout, InformationBoxTakesTheFreeOptionRows) {
    struct Case {
        int options;
        double top;
        double height;
    } cases[] = {
        {2, 3400, 2300}, {3, 3400, 2300}, {4, 3400, 2300}, {5, 4050, 2300}, {6, 4800, 1700}};
    for (const auto& c : cases) {
        Harness h(MakeContent(20, c.options));
        auto& e = h.Start();
        e.Form_Resize(11880, 8310);
        const Rect& info = e.model().Text_otg[7].geometry;
        EXPECT_NEAR(info.top, c.top, 0.01) << c.options;
        EXPECT_NEAR(info.height, c.height, 0.01) << c.options;
        EXPECT_NEAR(info.left, 3700, 0.01);
        EXPECT_NEAR(e.model().Frame1.geometry.height, 650 * c.options, 0.01);
        e.Form_Resize(11880, 2 * 8310);
        EXPECT_NEAR(e.model().Frame1.geometry.height, 2 * 650 * c.options, 0.05);
    }
}

TEST(Layout, BarMeasuresAreCapturedAtStartUp) {
    Harness h;
    auto& e = h.Start({{35, 10}});
    // No Form_Resize has run, so these values come from the layout that Start leaves.
    auto& b = e.state().bars;
    EXPECT_FLOAT_EQ(b.whiteHeight(), 6000);
    EXPECT_FLOAT_EQ(b.stripeStep(), 300);  // 6000 / 20 questions
    EXPECT_FLOAT_EQ(b.remainingHeight(), 4100);
    EXPECT_FLOAT_EQ(b.timeStep(), 6);  // 4100 / 600 seconds, rounded down
    EXPECT_FLOAT_EQ(b.elapsedTop(), 4580);
    EXPECT_FLOAT_EQ(b.closeLeft(), 3720);
    EXPECT_FLOAT_EQ(b.closeWidth(), 6600);
    EXPECT_FLOAT_EQ(b.closeStep(), 11);  // 6600 / 600
    // Nothing has been drawn on the right-hand bar at start.
    EXPECT_FLOAT_EQ(b.rightDrawn(), 0);
    EXPECT_FLOAT_EQ(b.v[3], 400);  // top of the white part
}

}  // namespace
}  // namespace umnikon
