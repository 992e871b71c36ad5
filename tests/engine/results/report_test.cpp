/*
 * Checks the report appended when a run ends. It holds a summary line with the success percentage
 * and grade, then one line per question in question-number order with the chosen option, validity,
 * weight, seconds and tries. Lines builds the expected bytes in code page 1251 with CRLF endings,
 * because the files are read back raw. Runs go through the engine's handlers via Register, Choose
 * and cmdTest_Click, while the probe sets state or ends the test directly.
 */
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "engine/results/run_driver.h"
#include "support/harness.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Choose;
using testing::Harness;
using testing::ReadBytes;
using testing::Register;

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return Utf8ToCp1251(text);
}

// Setting 31 starts at question 7 and setting 32 makes 5 questions mandatory, so the run covers
// questions 7 to 11. key[7] = "1" makes option 1 right for question 7, and under order 3142 that
// option sits at place 2.
TEST(Report, ShuffledRunFromQuestion7EndingAtTheMandatoryCount) {
    Harness h;
    h.clock.local = {2007, 3, 15, 10, 42, 7};
    h.random.values = {0.0, 0.5, 0.025, 0.005, 0.035, 0.015};  // option order 3142
    auto key = h.content.List(ContentList::Otgowori, 0);
    key[7] = "1";
    h.content.SetList(ContentList::Otgowori, 0, key);
    auto& e = h.Start({{37, 1}, {2, 1}, {9, 1}, {12, 1}, {31, 7}, {32, 5}});
    Register(e, "", " 5", "10а");
    ASSERT_EQ(e.state().OptionOrder, "3142");
    ASSERT_EQ(e.state().currentQuestion, 7);

    e.Otgowor_Click(1);  // option 3: wrong, option 1 is at place 2
    // Set directly so the seconds column reads 23 whatever the clock does.
    Probe(e).state().answers[7].seconds = 23;
    e.cmdTest_Click(4);
    e.Otgowor_Click(2);  // question 8: two tries, both wrong
    e.Otgowor_Click(1);
    e.cmdTest_Click(4);
    e.Otgowor_Click(1);  // question 9
    e.cmdTest_Click(4);
    e.Otgowor_Click(2);  // question 10
    e.cmdTest_Click(4);
    ASSERT_EQ(e.state().currentQuestion, 11);
    e.cmdTest_Click(4);  // question 11 left unanswered; the mandatory count ends the test

    ASSERT_TRUE(e.ended());
    EXPECT_EQ(ReadBytes(h.File("QZ_LAND00.CSV")),
              Lines({"QZ_LAND,10а, 5,Анонимен, Дата ,03-15-2007, Час ,10:42:07, Вид "
                     "пермутация ,3142, Допълнителни ",
                     "% успеваемост: , 0%,Словесна оценка ,Слаб (2.00), Въпрос , Отговор , "
                     "Валидност ,Тежест , Секунди ,Опити, указания",
                     "QZ_LAND,10а, 5,Анонимен, 7, 3,-1_ 1, 1, 23, 1,_00000",
                     "QZ_LAND,10а, 5,Анонимен, 8, 3,-1_ 4, 1, 0, 2,_00000",
                     "QZ_LAND,10а, 5,Анонимен, 9, 3,-1_ 1, 1, 0, 1,_00000",
                     "QZ_LAND,10а, 5,Анонимен, 10, 1,-1_ 2, 1, 0, 1,_00000",
                     "QZ_LAND,10а, 5,Анонимен, 11, 0, 0_ 3, 1, 0, 0,_00000"}));
    EXPECT_EQ(e.state().currentQuestion, 20);
    EXPECT_EQ(e.model().Text_Dru[2].text, " 0%");
    EXPECT_EQ(e.model().Text_Dru[3].text, "Слаб (2.00)");
}

// With setting 12 at 0 the start line written at registration is gone by the end, and the file
// holds the report alone, from its summary line on.
TEST(Report, NotKeepingResultsLeavesTheReportAloneInTheFile) {
    Harness h;
    auto& e = h.Start({{37, 2}, {9, 1}, {12, 0}, {20, 1}, {32, 5}, {42, 50}});
    Register(e, "Мария", "12", "11б");
    ASSERT_TRUE(std::filesystem::exists(h.File("QZ_LAND00.CSV")));
    Choose(e, true);
    e.cmdTest_Click(4);
    Choose(e, false);
    e.cmdTest_Click(4);
    h.prompter.Script({Answer::Yes});
    e.cmdTest_Click(5);
    Choose(e, true);
    e.cmdTest_Click(4);
    Choose(e, true);
    e.cmdTest_Click(4);
    e.cmdTest_Click(4);

    ASSERT_TRUE(e.ended());
    EXPECT_EQ(ReadBytes(h.File("QZ_LAND00.CSV")),
              Lines({"% успеваемост: , 50%,Словесна оценка ,Слаб (2.00), Въпрос , Отговор , "
                     "Валидност ,Тежест , Секунди ,Опити, указания",
                     "QZ_LAND,11б,12,Мария, 1, 1, 1_ 1, 1, 0, 1,_10000",
                     "QZ_LAND,11б,12,Мария, 2, 3,-1_ 2, 1, 0, 1,_10000",
                     "QZ_LAND,11б,12,Мария, 3, 3, 1_ 3, 1, 0, 1,_20000",
                     "QZ_LAND,11б,12,Мария, 4, 4, 1_ 4, 1, 0, 1,_10000",
                     "QZ_LAND,11б,12,Мария, 5, 0, 0_ 1, 1, 0, 0,_10000"}));
}

// A run ended before registration writes no file. A run ended on question 1 at the first position
// adds nothing after its start line.
TEST(Report, NoReportWhenTheRunEndsOnQuestion0Or1) {
    {
        Harness h;
        auto& e = h.Start({{37, 1}, {12, 1}});
        Probe(e).EndOfTest();
        EXPECT_TRUE(e.ended());
        EXPECT_FALSE(std::filesystem::exists(h.File("QZ_LAND00.CSV")));
    }
    {
        Harness h;
        auto& e = h.Start({{37, 1}, {12, 1}});
        Register(e);
        const std::string startLine = ReadBytes(h.File("QZ_LAND00.CSV"));
        ASSERT_EQ(e.state().currentQuestion, 1);
        Choose(e, true);
        Probe(e).EndOfTest();
        EXPECT_EQ(ReadBytes(h.File("QZ_LAND00.CSV")), startLine);
    }
}

TEST(Report, ARunThatEndsOnQuestion1LaterOnKeepsItsReport) {
    // Question 1 on screen at position 3 of a sequential order that starts at
    // 19: the two questions before it are answered and must not be lost.
    Harness h;
    auto& e = h.Start({{37, 1}, {12, 1}, {31, 19}, {7, 1}});
    Register(e);
    Choose(e, true);
    e.cmdTest_Click(4);
    h.prompter.Script({Answer::Yes});  // leave question 20 unanswered (message 18)
    e.cmdTest_Click(4);
    // Here question 1 is reached at position 3, so ending on it still appends a report, unlike the
    // first-position case.
    ASSERT_EQ(e.state().currentQuestion, 1);
    ASSERT_EQ(e.state().maxPosition, 3);
    const std::string startLine = ReadBytes(h.File("QZ_LAND00.CSV"));
    Probe(e).EndOfTest();
    EXPECT_EQ(ReadBytes(h.File("QZ_LAND00.CSV")),
              startLine + Lines({"% успеваемост: , 20%,Словесна оценка ,Слаб (2.00), Въпрос , "
                                 "Отговор , Валидност ,Тежест , Секунди ,Опити, указания",
                                 "QZ_LAND,10а, 5,Анонимен, 1, 0, 0_ 1, 1, 0, 0,_00000",
                                 "QZ_LAND,10а, 5,Анонимен, 19, 3, 1_ 3, 1, 0, 1,_00000",
                                 "QZ_LAND,10а, 5,Анонимен, 20, 0, 0_ 4, 1, 0, 0,_00000"}));
}

// The two right answers weigh 2 and 1.5, giving 3.5 of 2 + 1.5 + 1 + 1 + 1 = 6.5 points. That is
// 53.8%, written as 53%. Format 3 writes a tab-separated .TXT file with the weight as 1.5.
TEST(Report, WeightsAndKeysAreWrittenAsNumbers) {
    Harness h(testing::MakeContent(5, 3));
    h.content.SetList(ContentList::Otgowori, 1, {"тежест", "2", "1.5", "1", "1", "1"});
    auto& e = h.Start({{37, 3}, {9, 1}, {12, 0}, {32, 5}});
    Register(e, "Ана", " 1", "9а");
    for (int p = 1; p <= 5; ++p) {
        Choose(e, p <= 2);
        e.cmdTest_Click(4);
    }
    ASSERT_TRUE(e.ended());
    const std::string bytes = ReadBytes(h.File("QZ_LAND00.TXT"));
    // 3.5 of 6.5 points.
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
              Utf8ToCp1251("% успеваемост: \t 53%\tСловесна оценка \tСлаб (2.00)\t Въпрос \t "
                           "Отговор \t Валидност \tТежест \t Секунди \tОпити\t указания"));
    EXPECT_NE(
        bytes.find(Utf8ToCp1251("QZ_LAND\t9а\t 1\tАна\t 2\t 2\t 1_ 2\t 1.5\t 0\t 1\t_00000\r\n")),
        std::string::npos);
}

}  // namespace
}  // namespace umnikon
