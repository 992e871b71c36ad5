// The bundle umnikon-pack built from tests/fixtures/quizzes/good: every key of the source must
// land in its list and row, and the packed program must carry the very same bytes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/packed_program.h"
#include "formats/quiz_content.h"

namespace umnikon {
namespace {

using Rows = QuizContent::Rows;

// Reads the file whole in binary. A file that cannot be opened yields an empty vector, which
// PackedProgramCarriesTheBundle asserts against.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Members initialise in declaration order: bundle_ is read first and content_ is parsed from it,
// so a bad bundle fails every test at construction.
class CompiledFixtureTest : public testing::Test {
  protected:
    // Builds paths to the source files the bundle was built from, for comparing picture bytes.
    static std::string Fixture(const std::string& name) {
        return std::string(UMNIKON_SOURCE_DIR) + "/tests/fixtures/quizzes/good/" + name;
    }
    const std::vector<std::uint8_t> bundle_ = ReadFile(UMNIKON_GOOD_BUNDLE);
    const QuizContent content_ = QuizContent::FromBundle(bundle_);
};

TEST_F(CompiledFixtureTest, PackedProgramCarriesTheBundle) {
    ASSERT_FALSE(bundle_.empty());
    const std::vector<std::uint8_t> program = ReadFile(UMNIKON_GOOD_PROGRAM);
    const PackedBundle found = FindPackedBundle(program);
    ASSERT_EQ(found.status, PackedStatus::Ok);
    EXPECT_EQ(std::vector<std::uint8_t>(found.bundle.begin(), found.bundle.end()), bundle_);
    // Runner, pack header, bundle and trailer add up to the file size exactly, so nothing lies
    // between them or after them.
    EXPECT_EQ(found.runnerSize + kPackHeaderSize + bundle_.size() + kPackTrailerSize,
              program.size());
}

TEST_F(CompiledFixtureTest, DescriptionAndTestWideTexts) {
    EXPECT_EQ(content_.List(ContentList::List_awtori, 0),
              (Rows{"Проба", "Проба по география", "Автор на пробата", "proba", "5", "3"}));
    // ShortName matches the fourth description row, "proba", in upper case.
    EXPECT_EQ(content_.ShortName(), "PROBA");
    EXPECT_EQ(content_.List(ContentList::List_awtori, 1), (Rows{"Първи ред", "Втори ред"}));
    EXPECT_EQ(content_.List(ContentList::Text_wyp, 0), (Rows{"Очакване"}));
    EXPECT_EQ(content_.List(ContentList::Distrak, 0), (Rows{"Учебник 1", "Учебник 2"}));
    EXPECT_EQ(content_.List(ContentList::Text_Opis, 0), (Rows{"Материал"}));
}

TEST_F(CompiledFixtureTest, QuestionsGoByTheirNumberNotTheirPlace) {
    // Lists are indexed by question number, and row 0 holds the help text, which is empty for
    // question 1. Question 6 has no list at all.
    EXPECT_EQ(content_.List(ContentList::Text_wyp, 1), (Rows{"", "Въпрос 1"}));
    EXPECT_EQ(content_.List(ContentList::Text_wyp, 2), (Rows{"Помощ 2", "Въпрос 2"}));
    EXPECT_EQ(content_.List(ContentList::Distrak, 2),
              (Rows{"Помощ за отговорите 2", "а2", "б2", "в2"}));
    EXPECT_EQ(content_.List(ContentList::Distrak, 3), (Rows{"", "а3", "б3"}));
    EXPECT_EQ(content_.List(ContentList::Text_Opis, 2),
              (Rows{"Още помощ 2", "Абзац 1", "Абзац 2"}));
    EXPECT_EQ(content_.List(ContentList::Text_Opis, 1), (Rows{""}));
    EXPECT_EQ(content_.RowCount(ContentList::Text_wyp, 6), 0);
}

TEST_F(CompiledFixtureTest, KeyAndWeightsWithTheirComments) {
    // Row 0 is a comment, then one value per question from 1 to 5. List 1 holds the weights the
    // same way.
    EXPECT_EQ(content_.List(ContentList::Otgowori, 0), (Rows{"ключ", "1", "3", "2", "2", "1"}));
    EXPECT_EQ(content_.List(ContentList::Otgowori, 1), (Rows{"тегла", "1", "2", "0", "1", "1"}));
}

TEST_F(CompiledFixtureTest, PictureFlagsAndPictures) {
    // A "1" marks a slot with a picture. Slots 0, 2 and 5 here match the Test_GraW pictures
    // checked below, and row 3 of the other list matches the Test_GraO one.
    EXPECT_EQ(content_.List(ContentList::Grafika_Spi_W, 0), (Rows{"1", "", "1", "", "", "1"}));
    EXPECT_EQ(content_.List(ContentList::Grafika_Spi_O, 0),
              (Rows{"обяснителни картини", "", "", "1"}));
    // Row 0 is text, so its number reads as 0.
    EXPECT_EQ(content_.Number(ContentList::Grafika_Spi_O, 0, 0), 0);
    // The text alternatives, row by slot in the list of each store.
    EXPECT_EQ(content_.List(ContentList::Grafika_Alt, 0),
              (Rows{"Заглавна картина на пробата", "", "Карта на реките"}));
    EXPECT_EQ(content_.List(ContentList::Grafika_Alt, 1), (Rows{"", "", "", "Схема на отговора"}));

    struct Expected {
        PictureStore store;
        int slot;
        const char* file;
        int width;
        int height;
    };
    for (const Expected& e : {Expected{PictureStore::Test_GraW, 0, "pictures/start.png", 40, 30},
                              Expected{PictureStore::Test_GraW, 2, "pictures/q2.jpg", 64, 48},
                              Expected{PictureStore::Test_GraO, 3, "pictures/e3.gif", 12, 7},
                              Expected{PictureStore::Test_GraW, 5, "pictures/q5.bmp", 5, 9}}) {
        const Picture* picture = content_.PictureAt(e.store, e.slot);
        ASSERT_NE(picture, nullptr) << e.file;
        EXPECT_EQ(picture->width, e.width) << e.file;
        EXPECT_EQ(picture->height, e.height) << e.file;
        // The encoded bytes equal the source file, so pictures are carried without re-encoding.
        EXPECT_EQ(picture->encoded, ReadFile(Fixture(e.file))) << e.file;
    }
    // Slots whose flag row is empty have no picture.
    EXPECT_EQ(content_.PictureAt(PictureStore::Test_GraO, 0), nullptr);
    EXPECT_EQ(content_.PictureAt(PictureStore::Test_GraW, 3), nullptr);
    EXPECT_EQ(content_.PictureAt(PictureStore::Test_GraO, 2), nullptr);
}

TEST_F(CompiledFixtureTest, SourceSectionReplacesTheDefaultOne) {
    EXPECT_EQ(content_.List(ContentList::klas, 0), (Rows{" 7"}));
    EXPECT_EQ(content_.List(ContentList::klas, 1), (Rows{"11г"}));
    // Not replaced: taken from the defaults file.
    EXPECT_EQ(content_.RowCount(ContentList::List_font, 1), 19);
    EXPECT_EQ(content_.Row(ContentList::List_font, 1, 15), "13486794");
    EXPECT_EQ(content_.List(ContentList::Rev_Graf, 0), (Rows{"2", "бележка 1", "бележка 2"}));
}

TEST_F(CompiledFixtureTest, RevealGridsAreReadRowByRow) {
    // Each grid is 100 cells of a 10 by 10 grid, read row by row, plus a last row describing the
    // effect.
    ASSERT_EQ(content_.RowCount(ContentList::Rev_Graf, 2), 101);
    EXPECT_EQ(content_.Row(ContentList::Rev_Graf, 1, 0), "1");
    EXPECT_EQ(content_.Row(ContentList::Rev_Graf, 1, 99), "100");
    EXPECT_EQ(content_.Row(ContentList::Rev_Graf, 1, 100), "1 - ред по ред");
    // Effect 2 starts at the bottom: its top-left cell is step 91, its bottom-left step 1.
    EXPECT_EQ(content_.Row(ContentList::Rev_Graf, 2, 0), "91");
    EXPECT_EQ(content_.Row(ContentList::Rev_Graf, 2, 90), "1");
    // Row 19 is the right end of the second grid row, whose steps run 81 to 90 from the left, so
    // it holds step 90.
    EXPECT_EQ(content_.Row(ContentList::Rev_Graf, 2, 19), "90");
    EXPECT_EQ(content_.RowCount(ContentList::Rev_Graf, 3), 0);
}

// Question 70 is kept whole: options, key and pictures, like any other question.
TEST(CompiledSeventyTest, LastQuestionIsComplete) {
    // Question 70's key is 70 % 6 + 1 = 5. The flag lists have 71 rows, row 0 plus one per
    // question, and slot 69 has no picture.
    const QuizContent content = QuizContent::FromBundle(ReadFile(UMNIKON_SEVENTY_BUNDLE));
    EXPECT_EQ(content.QuestionCount(), 70);
    EXPECT_EQ(content.Row(ContentList::Text_wyp, 70, 1), "Въпрос 70");
    EXPECT_EQ(content.List(ContentList::Distrak, 70), (Rows{"", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(content.Number(ContentList::Otgowori, 0, 70), 70 % 6 + 1);
    EXPECT_EQ(content.Number(ContentList::Otgowori, 1, 70), 1);
    EXPECT_EQ(content.RowCount(ContentList::Grafika_Spi_W, 0), 71);
    EXPECT_EQ(content.Number(ContentList::Grafika_Spi_W, 0, 70), 1);
    EXPECT_EQ(content.Number(ContentList::Grafika_Spi_O, 0, 70), 1);
    EXPECT_NE(content.PictureAt(PictureStore::Test_GraW, 70), nullptr);
    EXPECT_NE(content.PictureAt(PictureStore::Test_GraO, 70), nullptr);
    EXPECT_EQ(content.PictureAt(PictureStore::Test_GraW, 69), nullptr);
}

}  // namespace
}  // namespace umnikon
