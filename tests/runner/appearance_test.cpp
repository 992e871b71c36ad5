/*
 * Tests the appearance dialog as the main window runs it, and the window's reaction to system
 * colours. The dialog is opened by triggering the window's menu action, so each test first queues
 * a zero-delay timer whose callback runs while the dialog is the active modal widget. That
 * callback changes the dialog's lists, radio buttons and sliders, then closes it through its save
 * or cancel action. The tests then read fonts and palettes off named widgets and the engine's
 * stored appearance values.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "runner/colour.h"
#include "runner/main_window.h"
#include "runner/qt_ports.h"
#include "support/harness.h"

namespace umnikon {
namespace {

TEST(AppearanceDialogInTheWindow, FontAndSizeReachEveryAnswerBox) {
    testing::Harness h;
    h.fonts.families.clear();
    // Eighteen filler families come first, so the wanted family is not at the top of the list and
    // has to be picked by its text.
    for (int i = 0; i < 18; ++i) h.fonts.families.push_back("Skipped " + std::to_string(i));
    h.fonts.families.push_back("DejaVu Sans");
    h.fonts.families.push_back("Times New Roman");
    QtAppearanceDialog dialog;
    h.appearanceDialog = &dialog;
    // Setting 17 set to 1 is what enables the menu entry, as the disabled-menu test below shows.
    auto& e = h.Start({{17, 1}});
    MainWindow w(e);
    dialog.SetParent(&w);
    w.show();

    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* fonts = modal->findChild<QListWidget*>("List_font_0");
        auto* sizes = modal->findChild<QListWidget*>("List_font_1");
        ASSERT_NE(fonts, nullptr);
        ASSERT_NE(sizes, nullptr);
        fonts->setCurrentItem(fonts->findItems("DejaVu Sans", Qt::MatchExactly).value(0));
        sizes->setCurrentItem(sizes->findItems("14", Qt::MatchExactly).value(0));
        // Saving closes the dialog, so the trigger call on the window below can return.
        modal->findChild<QAction*>("mnu_zapis")->trigger();
    });
    w.findChild<QAction*>("mnu_cwiat_fint")->trigger();

    // All eight answer boxes take the chosen family and size; box 0 stays bold and box 7 italic,
    // so the dialog keeps each box's own style.
    for (int i = 0; i <= 7; ++i) {
        auto* box = w.findChild<QPlainTextEdit*>(QString("Text_otg_%1").arg(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->font().family(), "DejaVu Sans") << i;
        EXPECT_EQ(box->font().pointSizeF(), 14.0) << i;
        EXPECT_EQ(box->font().bold(), i == 0) << i;
        EXPECT_EQ(box->font().italic(), i == 7) << i;
    }
    // The engine stores the family at index 1 and the point size at index 2, both as text.
    EXPECT_EQ(e.appearance()[1], "DejaVu Sans");
    EXPECT_EQ(e.appearance()[2], "14");
}

// In the dialog: the window's background all red, blue added to the buttons' colour; then
// the menu entry `closeWith` ("mnu_zapis" or "mnu_Otkaz").
void ChangeColoursThen(const char* closeWith) {
    // The string literal passed in outlives the timer, so capturing the pointer is enough.
    QTimer::singleShot(0, [closeWith] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // Each radio button picks what the slider after it changes, so the click has to come
        // before the key press.
        QTest::mouseClick(modal->findChild<QRadioButton*>("Option1_0"), Qt::LeftButton);
        QTest::keyClick(modal->findChild<QSlider*>("Slider1_0"), Qt::Key_End);
        QTest::mouseClick(modal->findChild<QRadioButton*>("Option1_3"), Qt::LeftButton);
        QTest::keyClick(modal->findChild<QSlider*>("Slider1_2"), Qt::Key_End);
        modal->findChild<QAction*>(closeWith)->trigger();
    });
}

TEST(AppearanceDialogInTheWindow, ColoursAfterSaveAndCancel) {
    testing::Harness h;
    QtAppearanceDialog dialog;
    h.appearanceDialog = &dialog;
    auto& e = h.Start({{17, 1}});
    MainWindow w(e);
    dialog.SetParent(&w);
    w.show();
    auto colour = [&w](const char* name, QPalette::ColorRole role) {
        // An empty name stands for the central widget, which carries the window background.
        QWidget* widget = name[0] == '\0' ? w.centralWidget() : w.findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget != nullptr ? widget->palette().color(role) : QColor();
    };
    struct Look {
        QColor window, frame, picture, button0, button3, caption;
        QString sheet;
        // The defaulted comparison covers every field, including the style sheet, so cancel must
        // leave all of them unchanged.
        bool operator==(const Look&) const = default;
    };
    auto look = [&] {
        return Look{colour("", QPalette::Window),
                    colour("Frame1", QPalette::Window),
                    colour("Picture_T", QPalette::Window),
                    colour("cmdTest_0", QPalette::Button),
                    colour("cmdTest_3", QPalette::Button),
                    colour("cmdTest_0", QPalette::ButtonText),
                    w.findChild<QPushButton*>("cmdTest_0")->styleSheet()};
    };
    const Look before = look();
    EXPECT_EQ(before.window, QColor(65, 0, 0));
    EXPECT_EQ(before.button3, QColor(65, 128, 0)) << "the picture buttons too";

    ChangeColoursThen("mnu_Otkaz");
    w.findChild<QAction*>("mnu_cwiat_fint")->trigger();
    EXPECT_TRUE(look() == before) << "cancel changes nothing";

    ChangeColoursThen("mnu_zapis");
    w.findChild<QAction*>("mnu_cwiat_fint")->trigger();
    const Look after = look();
    EXPECT_EQ(after.window, QColor(255, 0, 0));
    EXPECT_EQ(after.frame, QColor(255, 0, 0));
    EXPECT_EQ(after.picture, QColor(255, 0, 0));
    // Only blue moved, so (65, 128, 0) becomes (65, 128, 255), which is #4180ff in the style sheet
    // below.
    EXPECT_EQ(after.button0, QColor(65, 128, 255));
    EXPECT_EQ(after.button3, QColor(65, 128, 255));
    EXPECT_TRUE(after.sheet.contains("background-color: #4180ff")) << after.sheet.toStdString();
    // The caption colour is chosen again for the new button colour.
    EXPECT_GE(ContrastRatio(after.caption, after.button0), 4.5) << "the caption follows";
    // Stored colours pack red + 256 × green + 65536 × blue, so pure red 255 is stored as 255.
    EXPECT_EQ(e.appearance()[3], std::to_string(255));
    // 65 + 32768 + 16711680 = 16744513.
    EXPECT_EQ(e.appearance()[15], std::to_string(65 + 256 * 128 + 65536 * 255));
}

TEST(AppearanceDialogInTheWindow, MenuDisabledWithoutSetting17) {
    testing::Harness h;
    auto& e = h.Start({});
    MainWindow w(e);
    EXPECT_FALSE(w.findChild<QAction*>("mnu_cwiat_fint")->isEnabled());
}

// The teacher (or the system) changes the desktop's colours while a student works: the controls
// drawn in the system's colours follow at once, without waiting for anything the student does.
TEST(SystemColours, AChangeDuringARunReachesTheControlsInSystemColours) {
    testing::Harness h;
    auto& e = h.Start();
    MainWindow w(e);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The counter's text is in the menu bar's colour.
    auto* counter = w.findChild<QWidget*>("Text_Dru_1");
    ASSERT_NE(counter, nullptr);

    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Window, QColor(230, 220, 40));
    // If the counter already showed this colour, the check after the change would prove nothing.
    ASSERT_NE(counter->palette().color(QPalette::Text), QColor(230, 220, 40));
    QApplication::setPalette(changed);
    QApplication::processEvents();
    // It is read before the original palette comes back, which later tests in this process rely
    // on.
    const QColor counterAfter = counter->palette().color(QPalette::Text);
    QApplication::setPalette(original);
    QApplication::processEvents();

    EXPECT_EQ(counterAfter, QColor(230, 220, 40));
    EXPECT_EQ(counter->palette().color(QPalette::Text), original.color(QPalette::Window))
        << "and back again";
}

}  // namespace
}  // namespace umnikon
