/*
 * Checks how QuizContent stores lists of text rows, keyed by a ContentList family and an index,
 * and reads them back as text, numbers and counts. WithDescription builds content from a six-row
 * description list, whose rows 3, 4 and 5 feed ShortName, QuestionCount and OptionCount. The
 * parameterised suite puts one row into both counts to show their clamps. The other tests show
 * that rows out of range and lists never set read as empty text and zero, that pictures are found
 * only in the store and slot they were set in, and that MutableList changes a list in place.
 */
#include "formats/quiz_content.h"

#include <gtest/gtest.h>

#include <string>

namespace umnikon {
namespace {

// Fills list 0 of List_awtori with three fixed rows and then the given short name, question row
// and option row, so those land at rows 3, 4 and 5.
QuizContent WithDescription(const std::string& shortName, const std::string& questions,
                            const std::string& options) {
    QuizContent content;
    content.SetList(ContentList::List_awtori, 0,
                    {"Заглавие", "Предмет", "Автор", shortName, questions, options});
    return content;
}

struct ClampCase {
    std::string row;
    int questions;
    int options;
};

// Makes gtest print a case as its quoted row in failure messages, so an empty row or one led by a
// blank stays visible.
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << '"' << c.row << '"';
}

class DescriptionClampTest : public testing::TestWithParam<ClampCase> {};

TEST_P(DescriptionClampTest, CountsAreClamped) {
    const auto& c = GetParam();
    const QuizContent content = WithDescription("x", c.row, c.row);
    EXPECT_EQ(content.QuestionCount(), c.questions) << '"' << c.row << '"';
    EXPECT_EQ(content.OptionCount(), c.options) << '"' << c.row << '"';
}

// By these cases, questions clamp to 5..70 and options to 2..6. Text that is not a number counts
// as zero, a leading blank is allowed and a fraction rounds: " 4" reads 4, giving 5 questions and
// 4 options, and "5.6" reads 6 for both. Names come from the index because gtest test names may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, DescriptionClampTest,
                         testing::Values(ClampCase{"3", 5, 3}, ClampCase{"100", 70, 6},
                                         ClampCase{"abc", 5, 2}, ClampCase{"", 5, 2},
                                         ClampCase{"1", 5, 2}, ClampCase{"9", 9, 6},
                                         ClampCase{"-4", 5, 2}, ClampCase{"20", 20, 6},
                                         ClampCase{" 4", 5, 4}, ClampCase{"70", 70, 6},
                                         ClampCase{"71", 70, 6}, ClampCase{"5.6", 6, 6},
                                         ClampCase{"99999999999999999999", 70, 6}),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST(QuizContentTest, MissingDescriptionUsesTheLowerBounds) {
    const QuizContent content;
    EXPECT_EQ(content.QuestionCount(), 5);
    EXPECT_EQ(content.OptionCount(), 2);
    EXPECT_EQ(content.ShortName(), "");
}

// Letters of both scripts are upper-cased one by one, while digits, blanks, underscores and
// hyphens stay as they are.
TEST(QuizContentTest, ShortNameIsUpperCasedInLatinAndCyrillic) {
    EXPECT_EQ(WithDescription("qz_land", "20", "4").ShortName(), "QZ_LAND");
    EXPECT_EQ(WithDescription("Тест_яж-ѝ 9а", "20", "4").ShortName(), "ТЕСТ_ЯЖ-Ѝ 9А");
    EXPECT_EQ(WithDescription("абвгдежзийклмнопрстуфхцчшщъьюя", "20", "4").ShortName(),
              "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ");
    // A cut-off sequence at the end is left as it is.
    EXPECT_EQ(WithDescription("ab\xD0", "20", "4").ShortName(), "AB\xD0");
}

// A list built from 21 rows counts 21, and indices past the end or below zero read as empty text
// and the number zero.
TEST(QuizContentTest, RowsBeyondTheEndAreEmptyAndReadZero) {
    QuizContent content;
    QuizContent::Rows flags(21);
    flags[20] = "1";
    content.SetList(ContentList::Grafika_Spi_W, 0, flags);
    EXPECT_EQ(content.RowCount(ContentList::Grafika_Spi_W, 0), 21);
    EXPECT_EQ(content.Number(ContentList::Grafika_Spi_W, 0, 20), 1);
    EXPECT_EQ(content.Row(ContentList::Grafika_Spi_W, 0, 35), "");
    EXPECT_EQ(content.Number(ContentList::Grafika_Spi_W, 0, 35), 0);
    EXPECT_EQ(content.Row(ContentList::Grafika_Spi_W, 0, -1), "");
    // The other store's flag list was never given.
    EXPECT_EQ(content.RowCount(ContentList::Grafika_Spi_O, 0), 0);
    EXPECT_EQ(content.Row(ContentList::Grafika_Spi_O, 0, 0), "");
}

// Number parses a row as a number, so the non-numeric row 0 of either list and any row past the
// end read 0.
TEST(QuizContentTest, MissingKeyAndWeightRowsReadZero) {
    QuizContent content;
    content.SetList(ContentList::Otgowori, 0, {"ключ", "2", "3"});
    content.SetList(ContentList::Otgowori, 1, {"тегла", "1"});
    EXPECT_EQ(content.Number(ContentList::Otgowori, 0, 1), 2);
    EXPECT_EQ(content.Number(ContentList::Otgowori, 0, 3), 0);
    EXPECT_EQ(content.Number(ContentList::Otgowori, 1, 2), 0);
    EXPECT_EQ(content.Number(ContentList::Otgowori, 1, 0), 0);  // the comment row
}

TEST(QuizContentTest, ListsAreKeptApartByFamilyAndIndex) {
    QuizContent content;
    content.SetList(ContentList::Text_wyp, 3, {"помощ", "въпрос 3"});
    content.SetList(ContentList::Text_Opis, 3, {"", "обяснение"});
    EXPECT_EQ(content.Row(ContentList::Text_wyp, 3, 1), "въпрос 3");
    EXPECT_EQ(content.Row(ContentList::Text_Opis, 3, 1), "обяснение");
    EXPECT_EQ(content.RowCount(ContentList::Text_wyp, 4), 0);
    EXPECT_EQ(content.RowCount(ContentList::Distrak, 3), 0);
}

// A picture is found only by the exact store and slot it was set with; a neighbouring slot or the
// other store gives nullptr.
TEST(QuizContentTest, PicturesAreFoundOnlyInTheirSlot) {
    QuizContent content;
    content.SetPicture(PictureStore::Test_GraO, 70, Picture{4, 3, {1, 2, 3}});
    ASSERT_NE(content.PictureAt(PictureStore::Test_GraO, 70), nullptr);
    EXPECT_EQ(content.PictureAt(PictureStore::Test_GraO, 70)->width, 4);
    EXPECT_EQ(content.PictureAt(PictureStore::Test_GraW, 70), nullptr);
    EXPECT_EQ(content.PictureAt(PictureStore::Test_GraO, 69), nullptr);
}

// MutableList gives a list that does not yet exist, and the rows pushed into it stay, so the
// second push sits at row 1.
TEST(QuizContentTest, AppearanceListCanBeRewritten) {
    QuizContent content;
    content.MutableList(ContentList::List_font, 1).push_back("Times New Roman");
    content.MutableList(ContentList::List_font, 1).push_back("Arial");
    EXPECT_EQ(content.Row(ContentList::List_font, 1, 1), "Arial");
}

}  // namespace
}  // namespace umnikon
