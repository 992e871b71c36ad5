// The test in the sample's packed program, as the build packed it (build/<preset>/quizzes/qz_land).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "formats/packed_program.h"
#include "formats/quiz_content.h"

namespace umnikon {
namespace {

// Loads the packed program from the path the build passes in UMNIKON_SAMPLE_PROGRAM. A failed load
// is reported but its content is still returned, so each test then fails on its own checks.
QuizContent ReadSample() {
    PackedContent packed = LoadPackedContent(std::filesystem::path(UMNIKON_SAMPLE_PROGRAM));
    EXPECT_EQ(packed.status, PackedStatus::Ok) << packed.detail;
    return std::move(packed.content);
}

// gtest makes a new fixture for each test, so the sample is loaded afresh for every test.
class SampleBundleTest : public testing::Test {
  protected:
    const QuizContent content_ = ReadSample();
};

TEST_F(SampleBundleTest, DescriptionRows) {
    ASSERT_EQ(content_.RowCount(ContentList::List_awtori, 0), 6);
    EXPECT_FALSE(content_.Row(ContentList::List_awtori, 0, 0).empty());
    EXPECT_EQ(content_.Row(ContentList::List_awtori, 0, 3), "QZ_LAND");
    EXPECT_EQ(content_.ShortName(), "QZ_LAND");
    // The rows are written as plain numbers inside their ranges, so the clamps change nothing.
    EXPECT_EQ(content_.Row(ContentList::List_awtori, 0, 4),
              std::to_string(content_.QuestionCount()));
    EXPECT_EQ(content_.Row(ContentList::List_awtori, 0, 5), std::to_string(content_.OptionCount()));
    EXPECT_GT(content_.RowCount(ContentList::List_awtori, 1), 0);
}

TEST_F(SampleBundleTest, EveryQuestionHasTextOptionsAndAKey) {
    for (int n = 1; n <= content_.QuestionCount(); ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        EXPECT_FALSE(content_.Row(ContentList::Text_wyp, n, 1).empty());
        // A question's Distrak list has one row more than it has options. The key from Otgowori
        // list 0 must name one of those options, and the weight from list 1 must lie in 0..100.
        const int options = content_.RowCount(ContentList::Distrak, n) - 1;
        EXPECT_GE(options, 1);
        EXPECT_LE(options, content_.OptionCount());
        const double right = content_.Number(ContentList::Otgowori, 0, n);
        EXPECT_GE(right, 1);
        EXPECT_LE(right, options);
        const double weight = content_.Number(ContentList::Otgowori, 1, n);
        EXPECT_GE(weight, 0);
        EXPECT_LE(weight, 100);
    }
}

TEST_F(SampleBundleTest, FlaggedSlotsHoldPictures) {
    for (const auto& [list, store] :
         {std::pair{ContentList::Grafika_Spi_W, PictureStore::Test_GraW},
          std::pair{ContentList::Grafika_Spi_O, PictureStore::Test_GraO}}) {
        // Row 0 of the explanation flags is a note, never a picture.
        const int first = store == PictureStore::Test_GraO ? 1 : 0;
        for (int slot = first; slot <= 70; ++slot) {
            // For slots up to 70, a positive flag must go with a picture in the matching store and
            // a zero flag with none.
            const bool flagged = content_.Number(list, 0, slot) > 0;
            const Picture* picture = content_.PictureAt(store, slot);
            EXPECT_EQ(flagged, picture != nullptr) << "slot " << slot;
            if (picture) {
                EXPECT_GT(picture->width, 0);
                EXPECT_GT(picture->height, 0);
                EXPECT_FALSE(picture->encoded.empty());
            }
        }
    }
}

TEST_F(SampleBundleTest, EveryRevealEffectIsAPermutation) {
    // Row 0 of Rev_Graf list 0 gives the number of effects, and lists 1 up to that number each
    // hold 101 rows.
    const double effects = content_.Number(ContentList::Rev_Graf, 0, 0);
    EXPECT_EQ(effects, 30);
    for (int e = 1; e <= static_cast<int>(effects); ++e) {
        SCOPED_TRACE("effect " + std::to_string(e));
        ASSERT_EQ(content_.RowCount(ContentList::Rev_Graf, e), 101);
        std::set<int> steps;
        // Each of the first 100 rows must be a plain integer that prints back as the same text.
        // 100 distinct values whose smallest is 1 and largest is 100 can only be 1 to 100, each
        // once.
        for (int row = 0; row < 100; ++row) {
            const std::string& text = content_.Row(ContentList::Rev_Graf, e, row);
            EXPECT_EQ(std::to_string(static_cast<int>(LeadingNumber(text))), text);
            steps.insert(static_cast<int>(content_.Number(ContentList::Rev_Graf, e, row)));
        }
        EXPECT_EQ(steps.size(), 100u);
        EXPECT_EQ(*steps.begin(), 1);
        EXPECT_EQ(*steps.rbegin(), 100);
    }
}

TEST_F(SampleBundleTest, ClassListsAndAppearanceSeeds) {
    // klas list 0 holds 30 numbers right-aligned to two characters. List 1 holds 24 class names,
    // and the short ones are led by a blank too.
    ASSERT_EQ(content_.RowCount(ContentList::klas, 0), 30);
    EXPECT_EQ(content_.Row(ContentList::klas, 0, 0), " 1");
    EXPECT_EQ(content_.Row(ContentList::klas, 0, 9), "10");
    EXPECT_EQ(content_.Row(ContentList::klas, 0, 29), "30");
    ASSERT_EQ(content_.RowCount(ContentList::klas, 1), 24);
    EXPECT_EQ(content_.Row(ContentList::klas, 1, 0), " 9а");
    EXPECT_EQ(content_.Row(ContentList::klas, 1, 6), "10а");
    EXPECT_EQ(content_.Row(ContentList::klas, 1, 23), "12е");
    ASSERT_EQ(content_.RowCount(ContentList::List_font, 1), 19);
    EXPECT_EQ(content_.Row(ContentList::List_font, 1, 0), "Times New Roman");
    EXPECT_EQ(content_.Row(ContentList::List_font, 1, 3), "8421504");
    EXPECT_EQ(content_.Row(ContentList::List_font, 1, 18), "202");
}

}  // namespace
}  // namespace umnikon
