/*
 * Checks GradeScale, which turns entry texts such as "50 -  Среден" into a threshold and a name,
 * then names the grade for a percentage. Entry 0 is the default grade at threshold 0.
 * AddGradeEntry fills the later places and raises lastGradeIndex only when it accepts a text, up
 * to kEntries - 1. GradeFor returns the name of the highest threshold reached, so a percentage
 * below every threshold gets the default.
 */
#include "formats/grade_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace umnikon {
namespace {

GradeScale ScaleOf(const std::vector<std::string>& texts) {
    GradeScale scale;
    for (const auto& text : texts) scale.AddGradeEntry(text);
    return scale;
}

TEST(GradeScale, WithoutEntriesEveryPercentageIsTheDefault) {
    const GradeScale scale;
    EXPECT_EQ(scale.lastGradeIndex, 0);
    for (int p : {-10, 0, 50, 100, 1000}) EXPECT_EQ(scale.GradeFor(p), "Слаб (2.00)") << p;
}

TEST(GradeScale, AcceptsTextsLongerThanEightCharactersCountingLetters) {
    GradeScale scale;
    // Eight Cyrillic characters are sixteen bytes, and still only eight characters.
    EXPECT_FALSE(scale.AddGradeEntry("50 -  До"));
    EXPECT_EQ(scale.lastGradeIndex, 0);
    EXPECT_TRUE(scale.AddGradeEntry("50 -  Доб"));
    EXPECT_EQ(scale.lastGradeIndex, 1);
    EXPECT_EQ(scale.threshold[1], 50);
    EXPECT_EQ(scale.name[1], "Доб");
}

TEST(GradeScale, SkipsTextsBeginningWithThreeBlanks) {
    GradeScale scale;
    // Three leading blanks refuse the text, while two blanks read as threshold 0.
    EXPECT_FALSE(scale.AddGradeEntry("   -  Отличен (6.00)"));
    EXPECT_TRUE(scale.AddGradeEntry("  -   Отличен (6.00)"));
    EXPECT_EQ(scale.threshold[1], 0);
    EXPECT_EQ(scale.name[1], "Отличен (6.00)");
}

TEST(GradeScale, SkippedTextsUseNoPlace) {
    // The empty and "garbage" texts are refused, so "80 -  Отличен" lands at place 2.
    const GradeScale scale = ScaleOf({"50 -  Среден", "", "garbage", "80 -  Отличен"});
    EXPECT_EQ(scale.lastGradeIndex, 2);
    EXPECT_EQ(scale.name[1], "Среден");
    EXPECT_EQ(scale.threshold[2], 80);
    EXPECT_EQ(scale.name[2], "Отличен");
}

TEST(GradeScale, ReadsThresholdsFromTheFirstTwoCharacters) {
    struct Case {
        std::string pair;
        int threshold;
    };
    // Worked values: ".5" gives 0 but ".6" gives 1, "-5" gives 0, "+8" gives 8, and the trailing
    // letter of "5a" is ignored.
    const Case cases[] = {
        {"7.", 7}, {" 5", 5}, {"99", 99}, {"05", 5}, {"-5", 0}, {"-.", 0},
        {".5", 0}, {".6", 1}, {"ab", 0},  {"5a", 5}, {"+8", 8},
    };
    for (const auto& c : cases) {
        GradeScale scale;
        ASSERT_TRUE(scale.AddGradeEntry(c.pair + "9999 name")) << c.pair;
        EXPECT_EQ(scale.threshold[1], c.threshold) << c.pair;
    }
}

TEST(GradeScale, RefusesEntriesBeyondItsPlaces) {
    GradeScale scale;
    int accepted = 0;
    // Place 0 holds the default, so of 20 adds only kEntries - 1 are accepted.
    for (int i = 0; i < 20; ++i) accepted += scale.AddGradeEntry("10 -  name") ? 1 : 0;
    EXPECT_EQ(accepted, GradeScale::kEntries - 1);
    EXPECT_EQ(scale.lastGradeIndex, GradeScale::kEntries - 1);
}

TEST(GradeScale, GradeForPicksTheHighestThresholdReached) {
    struct Case {
        std::vector<std::string> entries;
        std::vector<std::pair<int, std::string>> expected;
    };
    // With thresholds 50, 65, 80 and 90, a score of 49 gets the default, 64 stays at E1 and 255,
    // above 100, still gets E4.
    const Case cases[] = {
        {{"50 -  E1 xx", "65 -  E2 xx", "80 -  E3 xx", "90 -  E4 xx"},
         {{-1, "Слаб (2.00)"},
          {0, "Слаб (2.00)"},
          {49, "Слаб (2.00)"},
          {50, "E1 xx"},
          {64, "E1 xx"},
          {65, "E2 xx"},
          {70, "E2 xx"},
          {79, "E2 xx"},
          {80, "E3 xx"},
          {89, "E3 xx"},
          {90, "E4 xx"},
          {100, "E4 xx"},
          {255, "E4 xx"}}},
        {{"50 -  E1 xx", "63 -  E2 xx", "75 -  E3 xx", "88 -  E4 xx"},
         {{49, "Слаб (2.00)"},
          {50, "E1 xx"},
          {62, "E1 xx"},
          {63, "E2 xx"},
          {74, "E2 xx"},
          {75, "E3 xx"},
          {87, "E3 xx"},
          {88, "E4 xx"},
          {100, "E4 xx"}}},
    };
    for (const auto& c : cases) {
        const GradeScale scale = ScaleOf(c.entries);
        ASSERT_EQ(scale.lastGradeIndex, 4);
        for (const auto& [p, name] : c.expected) {
            EXPECT_EQ(scale.GradeFor(p), name) << "threshold " << c.entries[1] << ", " << p;
        }
    }
}

TEST(GradeScale, ResetRestoresOnlyTheDefaultEntry) {
    GradeScale scale = ScaleOf({"50 -  Среден"});
    scale.threshold[0] = 30;
    scale.name[0] = "changed";
    // Only place 0 returns to threshold 0 and the default name; entry 1 survives.
    scale.ResetDefaultGrade();
    EXPECT_EQ(scale.threshold[0], 0);
    EXPECT_EQ(scale.name[0], "Слаб (2.00)");
    EXPECT_EQ(scale.lastGradeIndex, 1);
    EXPECT_EQ(scale.name[1], "Среден");
    EXPECT_EQ(scale.GradeFor(10), "Слаб (2.00)");
}

}  // namespace
}  // namespace umnikon
