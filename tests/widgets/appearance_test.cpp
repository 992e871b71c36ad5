/*
 * Drives the appearance dialog through the main window. One test picks a font and a size in the
 * modal dialog, then checks every answer box and the engine's stored appearance. The other checks
 * that the menu item stays disabled when settings record 17 is absent.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "support/harness.h"
#include "widgets/main_window.h"
#include "widgets/qt_ports.h"

namespace umnikon {
namespace {

TEST(AppearanceDialogInTheWindow, FontAndSizeReachEveryAnswerBox) {
    testing::Harness h;
    h.fonts.families.clear();
    // The two wanted families come after eighteen others, at positions 18 and 19, so the dialog
    // must be searched by text.
    for (int i = 0; i < 18; ++i) h.fonts.families.push_back("Skipped " + std::to_string(i));
    h.fonts.families.push_back("DejaVu Sans");
    h.fonts.families.push_back("Times New Roman");
    QtAppearanceDialog dialog;
    h.appearanceDialog = &dialog;
    auto& e = h.Start({{17, 1}});
    MainWindow w(e);
    dialog.SetParent(&w);
    w.show();

    // The dialog runs modally once the menu action fires, so its choices are made from a
    // zero-delay timer that runs inside the dialog's event loop. The ASSERTs there end only this
    // lambda.
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* fonts = modal->findChild<QListWidget*>("List_font_0");
        auto* sizes = modal->findChild<QListWidget*>("List_font_1");
        ASSERT_NE(fonts, nullptr);
        ASSERT_NE(sizes, nullptr);
        fonts->setCurrentItem(fonts->findItems("DejaVu Sans", Qt::MatchExactly).value(0));
        sizes->setCurrentItem(sizes->findItems("14", Qt::MatchExactly).value(0));
        modal->findChild<QAction*>("mnu_zapis")->trigger();
    });
    w.findChild<QAction*>("mnu_cwiat_fint")->trigger();

    for (int i = 0; i <= 7; ++i) {
        auto* box = w.findChild<QPlainTextEdit*>(QString("Text_otg_%1").arg(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->font().family(), "DejaVu Sans") << i;
        EXPECT_EQ(box->font().pointSizeF(), 14.0) << i;
        // All boxes share the chosen family and size, but box 0 must be bold, box 7 italic, and
        // the rest plain.
        EXPECT_EQ(box->font().bold(), i == 0) << i;
        EXPECT_EQ(box->font().italic(), i == 7) << i;
    }
    // The engine keeps the choice as text, with the family in entry 1 and the size in entry 2.
    EXPECT_EQ(e.appearance()[1], "DejaVu Sans");
    EXPECT_EQ(e.appearance()[2], "14");
}

TEST(AppearanceDialogInTheWindow, MenuDisabledWithoutSetting17) {
    testing::Harness h;
    auto& e = h.Start({});
    MainWindow w(e);
    EXPECT_FALSE(w.findChild<QAction*>("mnu_cwiat_fint")->isEnabled());
}

}  // namespace
}  // namespace umnikon
