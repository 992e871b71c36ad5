#include "runner/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "runner/twips.h"
#include "support/harness.h"
#include "support/qt_app.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Find;
using testing::Harness;
using testing::MakeContent;

TEST(MainWindowView, WidgetsFollowTheModel) {
    testing::App();
    Harness h(MakeContent(20, 3));
    auto& e = h.Start({{17, 1}});
    MainWindow w(e);
    w.show();
    QTest::qWait(10);

    EXPECT_EQ(w.windowTitle(), "Тест по география Версия 1.27");
    auto* next = Find<QPushButton>(w, "cmdTest_4");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(next->toolTip(), "Позволява преминаване към следващ въпрос");
    EXPECT_FALSE(next->icon().isNull());
    EXPECT_EQ(Find<QPushButton>(w, "cmdTest_0")->text(), "Въведи");
    EXPECT_FALSE(Find<QPushButton>(w, "cmdTest_5")->isVisible());
    EXPECT_TRUE(Find<QPlainTextEdit>(w, "Text_otg_3")->isVisible());
    EXPECT_FALSE(Find<QPlainTextEdit>(w, "Text_otg_4")->isVisible());
    EXPECT_FALSE(Find<QRadioButton>(w, "Otgowor_4")->isVisible());
    EXPECT_EQ(Find<QPlainTextEdit>(w, "Text_otg_7")->toPlainText(),
              " Инструкция 1\nИнструкция 2\n");
    EXPECT_EQ(Find<QComboBox>(w, "klas_1")->count(), 24);
    EXPECT_EQ(Find<QLineEdit>(w, "Text_Dru_0")->maxLength(), 40);

    // Geometry in pixels at the logical resolution.
    const QRect g = Find<QPushButton>(w, "cmdTest_1")->geometry();
    EXPECT_EQ(g.x(), TwipsToPixels(10000, w.dpi()));
    EXPECT_EQ(g.width(), TwipsToPixels(1100, w.dpi()));
    EXPECT_EQ(Find<QPlainTextEdit>(w, "Text_otg_0")->palette().color(QPalette::Base),
              QColor(18, 70, 30));

    // A model change shows after the next sync.
    Probe(e).model().Text_otg[7].text = "друго";
    w.SyncFromModel();
    EXPECT_EQ(Find<QPlainTextEdit>(w, "Text_otg_7")->toPlainText(), "друго");
}

TEST(MainWindowView, EventsReachTheEngine) {
    testing::App();
    Harness h;
    auto& e = h.Start({{17, 1}});
    MainWindow w(e);
    w.show();
    QTest::qWait(10);

    // A menu item runs its view.
    Find<QAction>(w, "mnu_Test_Dis_Otgowori0")->trigger();
    EXPECT_EQ(e.model().Text_otg[7].text, " ");
    Find<QAction>(w, "mnu_help_Za_Test")->trigger();
    EXPECT_EQ(e.model().Text_otg[7].text, " Инструкция 1\r\nИнструкция 2\r\n");

    // Typed text reaches the model before a handler runs.
    Find<QLineEdit>(w, "Text_Dru_0")->insert("Иван Петров");
    Find<QAction>(w, "mnu_help_Ochakw_rez")->trigger();
    EXPECT_EQ(e.model().Text_Dru[0].text, "Иван Петров");

    // A right click on the background asks for the help menu; on a control it does not.
    const auto before = e.model().helpPopupRequests;
    QTest::mouseClick(Find<QPushButton>(w, "cmdTest_1"), Qt::RightButton);
    EXPECT_EQ(e.model().helpPopupRequests, before);
    QTest::mouseClick(w.centralWidget(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(e.model().helpPopupRequests, before + 1);
    w.HelpMenu()->close();

    // Resizing the window moves the controls proportionally.
    w.resize(w.width() * 2, w.height());
    QTest::qWait(10);
    EXPECT_NEAR(e.model().cmdTest[1].geometry.left,
                10000.0 * w.centralWidget()->width() / TwipsToPixels(11880, w.dpi()), 40);
    // The frame's close button asks like "Изход".
    h.prompter.Script({Answer::Yes});
    w.close();
    EXPECT_TRUE(e.ended());
}

}  // namespace
}  // namespace umnikon
