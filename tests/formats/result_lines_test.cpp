// The result lines as the quiz program writes them and the class results program reads them:
// the exact bytes of each kind, and every line written reads back as what was written.

#include "formats/result_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"

namespace umnikon {
namespace {

std::string Cp(const std::string& utf8) {
    return Utf8ToCp1251(utf8);
}

// The line without its CR LF, as a reader gets it.
std::string_view Body(const std::string& line) {
    EXPECT_TRUE(line.ends_with("\r\n"));
    return std::string_view(line).substr(0, line.size() - 2);
}

TEST(ResultLineBytes, EachKindIsWrittenExactly) {
    const RunWho who{"QZ_LAND", "10а", " 5", "Деница Русева"};
    const StartLine start{who, {2024, 5, 14, 8, 5, 0}, "2143"};
    EXPECT_EQ(FormatStartLine(start, ','),
              Cp("QZ_LAND,10а, 5,Деница Русева, Дата ,05-14-2024, Час ,08:05:00,"
                 " Вид пермутация ,2143, Допълнителни \r\n"));
    EXPECT_EQ(FormatSummaryLine({50, "Добър (4.00)"}, '\t'),
              Cp("% успеваемост: \t 50%\tСловесна оценка \tДобър (4.00)\t Въпрос \t Отговор "
                 "\t Валидност \tТежест \t Секунди \tОпити\t указания\r\n"));
    const QuestionLine q{3, 1, -1, 3, 1.5, 8, 1, {'1', '2', '0', '0', '0'}};
    EXPECT_EQ(FormatQuestionLine(who, q, ','),
              Cp("QZ_LAND,10а, 5,Деница Русева, 3, 1,-1_ 3, 1.5, 8, 1,_12000\r\n"));
    EXPECT_TRUE(FormatSummaryLine({-3, ""}, ',').starts_with(Cp("% успеваемост: ,-3%,Словесна")));
}

TEST(ResultLineBytes, FileNamesAndSeparatorsFollowTheFormat) {
    struct Case {
        int number, format;
        const char* name;
        char separator;
    };
    for (const Case& c : std::vector<Case>{{5, 1, "QZ_LAND05.CSV", ','},
                                           {0, 2, "QZ_LAND00.CSV", ','},
                                           {12, 3, "QZ_LAND012.TXT", '\t'},
                                           {-3, 4, "QZ_LAND-3.TXT", '\t'},
                                           {7, 9, "QZ_LAND07.TXT", '\t'}}) {
        EXPECT_EQ(ResultFileName("QZ_LAND", c.number, c.format), c.name);
        EXPECT_EQ(ResultSeparator(c.format), c.separator) << c.format;
    }
}

struct RoundTrip {
    RunWho who;
    char separator;
};

class ResultLineRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(ResultLineRoundTrip, WhatIsWrittenReadsBack) {
    const auto& [who, sep] = GetParam();
    // A parsed line's texts are views into its bytes, which must outlive it.
    const StartLine start{who, {2026, 12, 31, 23, 59, 58}, "654321"};
    const std::string startBytes = FormatStartLine(start, sep);
    const ParsedLine readStart = ParseLine(Body(startBytes));
    ASSERT_EQ(readStart.kind, LineKind::Start);
    EXPECT_EQ(readStart.separator, sep);
    EXPECT_EQ(Cp1251ToUtf8(readStart.test), who.test);
    EXPECT_EQ(Cp1251ToUtf8(readStart.klass), who.klass);
    EXPECT_EQ(Cp1251ToUtf8(readStart.number), who.number);
    EXPECT_EQ(Cp1251ToUtf8(readStart.name), who.name);
    EXPECT_EQ(readStart.when, start.when);
    EXPECT_EQ(readStart.optionOrder, start.optionOrder);

    for (const SummaryLine& summary :
         {SummaryLine{100, "Отличен (6.00)"}, SummaryLine{0, "Слаб"}, SummaryLine{-32768, "x"}}) {
        const std::string bytes = FormatSummaryLine(summary, sep);
        const ParsedLine read = ParseLine(Body(bytes));
        ASSERT_EQ(read.kind, LineKind::Summary) << summary.grade;
        EXPECT_EQ(read.percent, summary.percent);
        EXPECT_EQ(Cp1251ToUtf8(read.grade), summary.grade);
    }

    for (const QuestionLine& q :
         {QuestionLine{1, 0, 0, 2, 1, 0, 0, {'0', '0', '0', '0', '0'}},
          QuestionLine{70, 6, 1, 6, 2.5, 32767, 255, {'2', '1', '2', '1', '2'}},
          QuestionLine{9, 4, -1, 1, 0.25, 17, 3, {'1', '1', '0', '0', '2'}}}) {
        const std::string bytes = FormatQuestionLine(who, q, sep);
        const ParsedLine read = ParseLine(Body(bytes));
        ASSERT_EQ(read.kind, LineKind::Question) << q.question;
        EXPECT_EQ(read.question, q);
        EXPECT_EQ(Cp1251ToUtf8(read.name), who.name);
    }
}

// Registration texts as the run keeps them: cleaned, with the number and class as the combo
// boxes hold them (a leading blank for a number from the list), an apostrophe before a formula,
// nothing at all.
void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.who.name << (c.separator == '\t' ? " (tab)" : " (comma)");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ResultLineRoundTrip,
    testing::Values(RoundTrip{{"QZ_LAND", "10а", " 5", "Деница Русева"}, ','},
                    RoundTrip{{"QZ_LAND", "10а", " 5", "Деница Русева"}, '\t'},
                    RoundTrip{{"ТЕСТ", "", "", "Анонимен"}, ','},
                    RoundTrip{{"T", "12б", "27", CleanResultField("=cmd,x\tНое\r\n")}, ','},
                    RoundTrip{{"T", "7", "1", CleanResultField("Ана, Мария")}, '\t'}));

}  // namespace
}  // namespace umnikon
