/*
 * Drives a full run through MainWindow on a Harness with a fixed clock. It registers a student,
 * answers five questions (one with the aid) and finishes, then compares the result file byte for
 * byte with the expected rows. The engine's state is checked at each step, so a click that fails
 * to advance stops the test there.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "base/cp1251.h"
#include "engine/results/run_driver.h"
#include "runner/main_window.h"
#include "support/harness.h"
#include "support/qt_app.h"

namespace umnikon {
namespace {

using testing::Find;
using testing::Harness;

// Checks visibility and the enabled state first, so a click the window would ignore is reported
// under the button's name.
void Click(MainWindow& w, const QString& name) {
    auto* button = Find<QAbstractButton>(w, name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(ResultRun, RegisterAnswerAndFinishLeaveTheExpectedResultFile) {
    testing::App();
    Harness h;
    // This local time shows up in the header row as 03-15-2007 and 10:42:07, month first.
    h.clock.local = {2007, 3, 15, 10, 42, 7};
    auto& e = h.Start({{4, 1}, {9, 1}, {12, 1}, {20, 1}, {32, 5}, {37, 1}, {42, 50}});
    MainWindow w(e);
    w.show();
    QTest::qWait(10);

    // Cyrillic cannot go through simulated key presses; insert types it as the user would.
    Find<QLineEdit>(w, "Text_Dru_0")->insert("Петров, Иван");
    Find<QComboBox>(w, "klas_0")->setCurrentIndex(4);  // " 5"
    Find<QComboBox>(w, "klas_1")->lineEdit()->insert("10а");
    Click(w, "cmdTest_0");
    ASSERT_EQ(e.state().currentQuestion, 1);
    // The comma is gone from the stored name; the result file separates its fields by commas.
    EXPECT_EQ(Find<QLineEdit>(w, "Text_Dru_0")->text(), "Петров  Иван");

    // Right, wrong, right with the aid, right, right.
    const bool right[] = {true, false, true, true, true};
    for (int p = 1; p <= 5; ++p) {
        ASSERT_EQ(e.state().position, p);
        if (p == 3) {
            h.prompter.Script({Answer::Yes});
            Click(w, "cmdTest_5");
        }
        const int r = testing::RightPlace(e);
        // For a wrong answer, r % 4 + 1 takes the next place round: r = 2 gives 3 and r = 4 gives
        // 1, so for places 1 to 4 it never equals r.
        const int place = right[p - 1] ? r : r % 4 + 1;
        Click(w, QString("Otgowor_%1").arg(place));
        Click(w, "cmdTest_4");
    }
    EXPECT_TRUE(e.ended());
    EXPECT_FALSE(w.isVisible());
    // The whole run shows exactly one message, code 22.
    EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{22});

    std::string expected;
    for (const char* line :
         {"QZ_LAND,10а, 5,Петров  Иван, Дата ,03-15-2007, Час ,10:42:07, Вид пермутация ,1234, "
          "Допълнителни ",
          "% успеваемост: , 70%,Словесна оценка ,Слаб (2.00), Въпрос , Отговор , Валидност "
          ",Тежест , Секунди ,Опити, указания",
          "QZ_LAND,10а, 5,Петров  Иван, 1, 1, 1_ 1, 1, 0, 1,_10000",
          "QZ_LAND,10а, 5,Петров  Иван, 2, 3,-1_ 2, 1, 0, 1,_10000",
          "QZ_LAND,10а, 5,Петров  Иван, 3, 3, 1_ 3, 1, 0, 1,_20000",
          "QZ_LAND,10а, 5,Петров  Иван, 4, 4, 1_ 4, 1, 0, 1,_10000",
          "QZ_LAND,10а, 5,Петров  Иван, 5, 1, 1_ 1, 1, 0, 1,_10000"}) {
        expected += std::string(line) + "\r\n";
    }
    // Rows end in CR LF and the file is compared after conversion to CP1251, so both the encoding
    // and the line ends must match.
    EXPECT_EQ(testing::ReadBytes(h.File("QZ_LAND00.CSV")), Utf8ToCp1251(expected));
}

}  // namespace
}  // namespace umnikon
