/*
 * Checks the boxes that the real prompter shows for catalogue messages: title, text, icon,
 * buttons, default button, and the answer that Enter, Escape or a click gives back. The helper
 * queues a zero-delay timer before Show, so its callback finds the box as the active modal widget
 * and closes it, which lets Show return the answer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "runner/qt_ports.h"

namespace umnikon {
namespace {

// Shows a catalogue message through the real prompter and acts on the open box.
Answer ShowAndAct(MessageCode code, const std::function<void(QMessageBox*)>& act) {
    QtPrompter prompter;
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
    // The three values fill the message's blanks: the path appears in message 1, and the count 5
    // ends message 25.
    return prompter.Show(*CatalogueMessage(code, {"\\TEST\\QZ_LAND.CFG", "QZ_LAND", 5}));
}

TEST(MessageBoxes, QuestionBoxDefaultsToNoAndEnterAnswersNo) {
    const Answer enter = ShowAndAct(2, [](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Умникон");
        EXPECT_EQ(box->text(), "Желаете ли изход от теста?");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        // Enter presses the default button, so it answers No.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(enter, Answer::No);
    const Answer yes =
        ShowAndAct(2, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(yes, Answer::Yes);
    const Answer escape =
        ShowAndAct(18, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(escape, Answer::No);
}

TEST(MessageBoxes, StopAndNoticeBoxesHaveOnlyOk) {
    ShowAndAct(1, [](QMessageBox* box) {
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // A box with only Ok still returns an answer, but these tests do not check which one.
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->text(),
                  "1\nЛипсва конфигурационният файл  \\TEST\\QZ_LAND.CFG\nМоля, копирайте "
                  "изпълнимия и конфигурационния файл\nв основната директория C:\\TEST ");
        box->button(QMessageBox::Ok)->click();
    });
    ShowAndAct(25, [](QMessageBox* box) {
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_TRUE(box->text().endsWith("В случая те са 5"));
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace
}  // namespace umnikon
