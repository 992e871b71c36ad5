/*
 * Runs the quiz through MainWindow with real mouse and key events, then checks both the engine's
 * state and the widgets synced from it. Each test starts its own Harness run. Confirmations are
 * answered by the harness's scripted prompter, and when nothing is scripted the run keeps going,
 * as the close and Ctrl+Q tests show.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "runner/main_window.h"
#include "support/harness.h"
#include "support/qt_app.h"

namespace umnikon {
namespace {

using testing::Find;
using testing::Harness;

// Index 4 of klas_0 and index 6 of klas_1 hold " 5" and "10а", which the test reads back from the
// model after registering.
void RegisterThroughTheWindow(MainWindow& w) {
    Find<QLineEdit>(w, "Text_Dru_0")->setText("Мария Иванова");
    Find<QComboBox>(w, "klas_0")->setCurrentIndex(4);
    Find<QComboBox>(w, "klas_1")->setCurrentIndex(6);
    QTest::mouseClick(Find<QPushButton>(w, "cmdTest_0"), Qt::LeftButton);
}

TEST(RunThroughTheWindow, RegisterAnswerExplainGoBackAndFinish) {
    Harness h;
    auto& e = h.Start({{3, 1}, {5, 1}, {6, 1}, {7, 1}, {19, 1}});
    MainWindow w(e);
    w.show();
    RegisterThroughTheWindow(w);
    ASSERT_EQ(e.state().position, 1);
    EXPECT_EQ(e.model().klas[1].rows[0], "10а");
    EXPECT_EQ(e.model().klas[0].rows[0], " 5");
    EXPECT_FALSE(Find<QLineEdit>(w, "Text_Dru_0")->isEnabled());
    EXPECT_EQ(Find<QPlainTextEdit>(w, "Text_otg_0")->toPlainText(), " 1. Въпрос 1");

    QTest::mouseClick(Find<QRadioButton>(w, "Otgowor_2"), Qt::LeftButton);
    EXPECT_EQ(e.state().answers[1].answer, 2);
    QTest::mouseClick(Find<QPushButton>(w, "cmdTest_2"), Qt::LeftButton);  // "Обясни"
    // The explanation goes into Text_otg_7, the option texts change font, and the options are
    // locked.
    EXPECT_EQ(Find<QPlainTextEdit>(w, "Text_otg_7")->toPlainText(), "\nОбяснение 1\n");
    EXPECT_TRUE(Find<QPlainTextEdit>(w, "Text_otg_1")->font().bold());
    EXPECT_TRUE(Find<QPlainTextEdit>(w, "Text_otg_2")->font().underline());
    EXPECT_FALSE(Find<QRadioButton>(w, "Otgowor_1")->isEnabled());

    QTest::mouseClick(Find<QPushButton>(w, "cmdTest_4"), Qt::LeftButton);
    EXPECT_EQ(e.state().position, 2);
    EXPECT_EQ(Find<QLineEdit>(w, "Text_Dru_1")->text(), "№2/2/20");
    // Moving on clears the radio choice; going back to position 1 restores the stored answer 2.
    EXPECT_FALSE(Find<QRadioButton>(w, "Otgowor_2")->isChecked());
    QTest::mouseClick(Find<QPushButton>(w, "cmdTest_3"), Qt::LeftButton);
    EXPECT_EQ(e.state().position, 1);
    EXPECT_TRUE(Find<QRadioButton>(w, "Otgowor_2")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(w, "Otgowor_2")->isEnabled()) << "locked on a later visit";

    w.close();  // the frame's close button asks like "Изход"
    EXPECT_FALSE(e.ended()) << "No keeps the run going";
    h.prompter.Script({Answer::Yes});
    w.close();
    EXPECT_TRUE(e.ended());
    EXPECT_FALSE(w.isVisible());
    // Leaving through the frame's close button writes no QZ_LAND.0AS into the harness's folder.
    EXPECT_FALSE(std::filesystem::exists(h.File("QZ_LAND.0AS")));
}

TEST(RunThroughTheWindow, KeyboardAlone) {
    Harness h;
    auto& e = h.Start({{9, 1}, {32, 5}, {19, 0}});
    MainWindow w(e);
    w.show();
    auto* start = Find<QPushButton>(w, "cmdTest_0");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);  // Enter presses the focused button
    ASSERT_EQ(e.state().position, 1);
    // Enter on the start button with an empty name registers the student as "Анонимен".
    EXPECT_EQ(e.model().Text_Dru[0].text, "Анонимен");
    for (int position = 1; position <= 5; ++position) {
        // The digit key picks option position % 4 + 1, so positions 1 to 5 get 2, 3, 4, 1 and 2;
        // PageDown then moves on.
        QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_0 + position % 4 + 1));
        EXPECT_EQ(e.state().answers[e.state().currentQuestion].answer, position % 4 + 1);
        EXPECT_TRUE(
            Find<QRadioButton>(w, QString("Otgowor_%1").arg(position % 4 + 1))->isChecked());
        QTest::keyClick(&w, Qt::Key_PageDown);
    }
    EXPECT_TRUE(e.ended()) << "the early finish at the mandatory position";
    EXPECT_FALSE(w.isVisible());
}

TEST(RunThroughTheWindow, DigitsTypeIntoTheRegistrationBoxes) {
    Harness h;
    auto& e = h.Start({});
    MainWindow w(e);
    w.show();
    auto* name = Find<QLineEdit>(w, "Text_Dru_0");
    name->setFocus();
    // With the focus in a line box, the digit is typed as text, and PageDown does not leave
    // registration, so the position stays 0.
    QTest::keyClick(name, Qt::Key_5);
    EXPECT_EQ(name->text(), "5");
    QTest::keyClick(name, Qt::Key_PageDown);
    EXPECT_EQ(e.state().position, 0);
}

TEST(RunThroughTheWindow, CtrlQLeavesTheTestAfterAsking) {
    Harness h;
    auto& e = h.Start({});
    MainWindow w(e);
    w.show();
    // Ctrl+Q shows message 2. With no scripted answer the run continues, and only the scripted Yes
    // on the second press ends it.
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{2});
    EXPECT_FALSE(e.ended());
    h.prompter.Script({Answer::Yes});
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(e.ended());
}

}  // namespace
}  // namespace umnikon
