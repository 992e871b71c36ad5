// Every student can take the test: the keyboard alone, a screen reader's view
// of the widgets, readable colours, and the right-click rule, on the real
// window.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/pictures/picture_content.h"
#include "runner/colour.h"
#include "runner/main_window.h"
#include "runner/qt_ports.h"
#include "runner/translations.h"
#include "runner/twips.h"
#include "support/qt_app.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Find;
using testing::Harness;
using testing::MakeContent;
using testing::Register;

// Question 1 has help for the question, so "Помощ" is offered on it.
QuizContent ContentWithHelp() {
    QuizContent c = MakeContent(20, 4);
    c.SetList(ContentList::Text_wyp, 1, {"Помощ към въпрос 1", "Въпрос 1"});
    return c;
}

class StudentAccess : public ::testing::Test {
  protected:
    explicit StudentAccess(QuizContent content = ContentWithHelp()) : h(std::move(content)) {
        testing::App();
    }
    // Opens the window on a run with the given settings and waits until it is active.
    MainWindow& Open(const std::map<int, double>& settings) {
        h.Start(settings);
        window = std::make_unique<MainWindow>(h.engine());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    void RegisterAndSync() {
        Register(h.engine());
        window->SyncFromModel();
    }
    template <typename T>
    T* Get(const char* name) {
        return Find<T>(*window, name);
    }
    // Where the text cursor is drawn: left of 0 when the box shows a later part of its text.
    // Whether the first letter of a box is in sight, from where the box (having painted,
    // which is when it works out what part of its text it shows) draws its text cursor.
    static bool ShowsItsBeginning(QLineEdit* line) {
        line->grab();
        if (line->cursorPosition() != 0) return false;
        const int left = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        return left > -line->fontMetrics().averageCharWidth() / 2;
    }
    static bool WiderThanItsBox(QLineEdit* line) {
        return line->fontMetrics().horizontalAdvance(line->text()) > line->contentsRect().width();
    }
    QString SpokenNameOf(QWidget* widget) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        return a != nullptr ? a->text(QAccessible::Name) : QString();
    }

    Harness h;
    std::unique_ptr<MainWindow> window;
};

TEST_F(StudentAccess, TheNameBoxHasTheFocusWhenTheWindowOpens) {
    Open({{12, 1}});
    EXPECT_EQ(QApplication::focusWidget(), Get<QLineEdit>("Text_Dru_0"));
    QTest::keyClicks(QApplication::focusWidget(), "Ana");  // QTest types Latin letters only
    EXPECT_EQ(Get<QLineEdit>("Text_Dru_0")->text(), "Ana");
}

TEST_F(StudentAccess, F10AndAltOpenTheMenuBarForTheArrowKeys) {
    MainWindow& w = Open({{12, 1}, {17, 1}});
    QMenuBar* bar = w.menuBar();
    auto* leave = Find<QAction>(w, "mnuKrajtest");
    auto* colours = Find<QAction>(w, "mnu_cwiat_fint");

    QTest::keyClick(Get<QLineEdit>("Text_Dru_0"), Qt::Key_F10);
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), leave) << "the first entry, not triggered";
    EXPECT_EQ(leave->text(), "Изход") << "captions stay as they are";
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), colours);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), w.HelpMenu()->menuAction());
    QTest::keyClick(bar, Qt::Key_Down);  // opens "Помощ"
    EXPECT_TRUE(w.HelpMenu()->isVisible());
    QTest::keyClick(w.HelpMenu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_FALSE(w.HelpMenu()->isVisible());
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_FALSE(h.engine().ended()) << "nothing was triggered on the way";

    // A lone Alt: the shortcut check the platform sends with the press, then the release.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), leave);
    QTest::keyClick(bar, Qt::Key_Escape);
}

TEST_F(StudentAccess, TheHelpButtonOpensItsMenuAtTheButtonFromTheKeyboard) {
    MainWindow& w = Open({{12, 1}});
    RegisterAndSync();
    auto* help = Get<QPushButton>("cmdTest_0");
    ASSERT_TRUE(help->isVisible());
    ASSERT_EQ(help->text(), "Помощ");
    QCursor::setPos(w.mapToGlobal(QPoint(2, 2)));  // the mouse is elsewhere
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Space);
    QMenu* menu = w.HelpMenu();
    ASSERT_TRUE(menu->isVisible());
    // Under the button (moved left only as far as the screen's edge asks).
    const QPoint below = help->mapToGlobal(QPoint(0, help->height()));
    EXPECT_EQ(menu->y(), below.y());
    EXPECT_LE(menu->x(), below.x());
    EXPECT_GT(menu->geometry().right(), below.x());
    ASSERT_NE(menu->activeAction(), nullptr) << "the arrow keys go on from an entry";
    EXPECT_TRUE(menu->activeAction()->isVisible());
    menu->close();
}

TEST_F(StudentAccess, ARightClickOnAControlDoesNotOpenTheHelpMenu) {
    MainWindow& w = Open({{10, 1}, {12, 1}});
    auto& m = h.engine().model();
    auto requests = [&] { return m.helpPopupRequests; };
    const auto before = requests();
    // Enabled controls that pass a right press on to the window.
    QTest::mouseClick(Get<QPushButton>("cmdTest_0"), Qt::RightButton);  // "Въведи"
    RegisterAndSync();
    ASSERT_TRUE(Get<QRadioButton>("Otgowor_1")->isEnabled());
    QTest::mouseClick(Get<QRadioButton>("Otgowor_1"), Qt::RightButton);
    QTest::mouseClick(Get<QPlainTextEdit>("Text_otg_7")->viewport(), Qt::RightButton);
    QTest::mouseClick(Get<QPlainTextEdit>("Text_otg_7"), Qt::RightButton);
    ASSERT_TRUE(Get<QLabel>("Label1_0")->isVisible());
    QTest::mouseClick(Get<QLabel>("Label1_0"), Qt::RightButton);
    QTest::mouseClick(Get<QPushButton>("cmdTest_4"), Qt::RightButton);
    EXPECT_EQ(requests(), before);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The bare background does.
    QTest::mouseClick(w.centralWidget(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(requests(), before + 1);
    EXPECT_TRUE(w.HelpMenu()->isVisible());
    w.HelpMenu()->close();
}

TEST_F(StudentAccess, TheTextAreasOwnMenuIsInBulgarian) {
    ASSERT_TRUE(InstallQtTranslations());
    Open({});
    std::unique_ptr<QMenu> menu(Get<QPlainTextEdit>("Text_otg_7")->createStandardContextMenu());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);  // no Ctrl+C
    }
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QRegularExpression("[A-Za-z]"))) << text.toStdString();
    }
}

TEST_F(StudentAccess, OneLineBoxesShowTheBeginningOfTheirText) {
    Open({{4, 1}, {12, 1}});
    auto& m = Probe(h.engine()).model();
    auto* grade = Get<QLineEdit>("Text_Dru_3");
    m.Text_Dru[3].text = "Много добър (5.00)";
    window->SyncFromModel();
    ASSERT_TRUE(WiderThanItsBox(grade)) << "one of its ends must be cut";
    EXPECT_TRUE(ShowsItsBeginning(grade));
    window->SyncFromModel();  // an unchanged text stays as it is shown
    EXPECT_TRUE(ShowsItsBeginning(grade));

    // A long name typed by the student shows its beginning once the focus leaves the box.
    auto* name = Get<QLineEdit>("Text_Dru_0");
    name->setFocus();
    QTest::keyClicks(name, QString(40, 'W'));  // as many wide letters as the box takes
    ASSERT_TRUE(WiderThanItsBox(name));
    ASSERT_FALSE(ShowsItsBeginning(name)) << "while typing, the end is in sight";
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), name);
    EXPECT_TRUE(ShowsItsBeginning(name));
    // So it stays when the run starts and the box is locked.
    Get<QComboBox>("klas_0")->setCurrentIndex(4);
    Get<QComboBox>("klas_1")->setCurrentIndex(6);
    QTest::mouseClick(Get<QPushButton>("cmdTest_0"), Qt::LeftButton);
    ASSERT_EQ(h.engine().state().position, 1);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_TRUE(ShowsItsBeginning(name));
}

TEST_F(StudentAccess, AClickOnTheChosenOptionAddsNoAttempt) {
    Open({{3, 1}, {12, 1}});
    RegisterAndSync();
    auto* second = Get<QRadioButton>("Otgowor_2");
    QTest::mouseClick(second, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_2);
    const auto& record = h.engine().state().answers[1];
    EXPECT_EQ(record.answer, 2);
    EXPECT_EQ(record.attempts, 1);
    EXPECT_TRUE(second->isChecked());
    QTest::mouseClick(Get<QRadioButton>("Otgowor_3"), Qt::LeftButton);
    EXPECT_EQ(record.attempts, 2);
}

TEST_F(StudentAccess, EveryFocusableControlShowsAFocusMark) {
    MainWindow& w = Open({{12, 1}});
    RegisterAndSync();
    QWidget* mark = w.findChild<QWidget*>("focus_mark");
    ASSERT_NE(mark, nullptr);
    for (const char* name : {"Otgowor_1", "Text_otg_7", "Picture_T"}) {
        QWidget* control = w.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        if (!control->isVisible()) continue;  // the sample has no picture on question 1
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << name;
        EXPECT_TRUE(mark->isVisible()) << name;
        const QRect around(control->mapTo(w.centralWidget(), QPoint(0, 0)), control->size());
        EXPECT_EQ(mark->geometry(), around.adjusted(-4, -4, 4, 4)) << name;
        EXPECT_TRUE(mark->mask().contains(QPoint(1, 1))) << "the ring is drawn";
        EXPECT_FALSE(mark->mask().contains(mark->rect().center())) << "the control shows inside";
    }
    // Tab goes on through the window; every control it reaches is marked (buttons by their
    // own frame).
    Get<QRadioButton>("Otgowor_1")->setFocus();
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (qobject_cast<QPushButton*>(focus) != nullptr) {
            EXPECT_TRUE(focus->styleSheet().contains("QPushButton:focus { border: 2px solid"));
        } else {
            EXPECT_TRUE(mark->isVisible()) << focus->objectName().toStdString();
        }
    }
}

// Every text the window shows, with the colours it is drawn in, read from the widgets.
struct TextColours {
    std::string what;
    QColor fore;
    QColor back;
    bool disabled;
};

std::vector<TextColours> ColoursOfTheTexts(MainWindow& w) {
    std::vector<TextColours> texts;
    auto add = [&](QWidget* widget, QPalette::ColorRole fore, QPalette::ColorRole back) {
        const bool disabled = !widget->isEnabled();
        const auto group = disabled ? QPalette::Disabled : QPalette::Active;
        texts.push_back({widget->objectName().toStdString(), widget->palette().color(group, fore),
                         widget->palette().color(group, back), disabled});
    };
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            if (!box->toPlainText().trimmed().isEmpty()) add(box, QPalette::Text, QPalette::Base);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (!line->text().isEmpty()) add(line, QPalette::Text, QPalette::Base);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (!button->text().isEmpty()) add(button, QPalette::ButtonText, QPalette::Button);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().trimmed().isEmpty() && label->autoFillBackground())
                add(label, QPalette::WindowText, QPalette::Window);
        }
    }
    // The menu bar and its menus, with their entries enabled and disabled.
    for (QWidget* menu :
         {static_cast<QWidget*>(w.menuBar()), static_cast<QWidget*>(w.HelpMenu())}) {
        for (auto group : {QPalette::Active, QPalette::Disabled}) {
            for (auto fore : {QPalette::WindowText, QPalette::ButtonText}) {
                texts.push_back({menu->objectName().toStdString() + "/" + std::to_string(fore),
                                 menu->palette().color(group, fore),
                                 menu->palette().color(group, QPalette::Window),
                                 group == QPalette::Disabled});
            }
        }
    }
    return texts;
}

void ExpectReadable(MainWindow& w, const char* when) {
    const auto texts = ColoursOfTheTexts(w);
    EXPECT_GE(texts.size(), 12u) << when;
    for (const auto& t : texts) {
        const double least = t.disabled ? 3.0 : 4.5;
        EXPECT_GE(ContrastRatio(t.fore, t.back), least)
            << when << ": " << t.what << " " << t.fore.name().toStdString() << " on "
            << t.back.name().toStdString() << (t.disabled ? " (disabled)" : "");
    }
}

TEST_F(StudentAccess, EveryTextIsReadableAtTheDefaultColours) {
    MainWindow& w = Open({{3, 1}, {4, 1}, {10, 1}, {12, 1}, {20, 1}, {32, 5}});
    ExpectReadable(w, "at the start");  // "Оцени", "Обясни" and the arrows are disabled
    // The boxes the design draws in the menu-bar colour: light on their dark colour.
    auto* counter = Get<QLineEdit>("Text_Dru_1");
    EXPECT_GT(counter->palette().color(QPalette::Text).lightness(), 200);
    EXPECT_GE(ContrastRatio(counter->palette().color(QPalette::Text), QColor(92, 69, 89)), 4.5);
    RegisterAndSync();
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(Get<QRadioButton>("Otgowor_1"), Qt::LeftButton);
        if (i < 4) QTest::mouseClick(Get<QPushButton>("cmdTest_4"), Qt::LeftButton);
    }
    QTest::mouseClick(Get<QPushButton>("cmdTest_1"), Qt::LeftButton);  // "Оцени"
    ASSERT_FALSE(Get<QLineEdit>("Text_Dru_3")->text().isEmpty());
    ExpectReadable(w, "on a question, with the grade shown");
    // Disabled and enabled button captions are unlike each other.
    auto* explain = Get<QPushButton>("cmdTest_2");  // without explanations, disabled
    ASSERT_FALSE(explain->isEnabled());
    EXPECT_NE(explain->palette().color(QPalette::Disabled, QPalette::ButtonText),
              explain->palette().color(QPalette::Active, QPalette::ButtonText));
}

TEST_F(StudentAccess, TheWindowIsNoSmallerThanItsDesign) {
    MainWindow& w = Open({});
    QWidget* client = w.centralWidget();
    const QSize design(TwipsToPixels(11880, w.dpi()), TwipsToPixels(8310, w.dpi()));
    const QSize screen = w.screen()->availableGeometry().size();
    // On a screen too small for the design, the screen is the limit.
    EXPECT_EQ(client->minimumWidth(), std::min(design.width(), screen.width()));
    EXPECT_GE(client->minimumHeight(), std::min(design.height(), screen.height() - 100));
    w.resize(200, 150);
    QTest::qWait(10);
    EXPECT_GE(client->width(), client->minimumWidth());
    EXPECT_GE(client->height(), client->minimumHeight());
}

TEST_F(StudentAccess, ScreenReadersHearNamesAndAnnouncements) {
    MainWindow& w = Open({{12, 1}, {41, 3}});
    EXPECT_EQ(SpokenNameOf(Get<QPushButton>("cmdTest_3")), "Предишен въпрос");
    EXPECT_EQ(SpokenNameOf(Get<QPushButton>("cmdTest_4")), "Следващ въпрос");
    EXPECT_EQ(SpokenNameOf(Get<QLineEdit>("Text_Dru_0")), "Име, презиме и фамилия");
    EXPECT_EQ(SpokenNameOf(Get<QRadioButton>("Otgowor_2")), "Отговор 2");
    EXPECT_EQ(SpokenNameOf(w.menuBar()), "Главно меню");
    QWidget* announcer = w.findChild<QWidget*>("announcer");
    ASSERT_NE(announcer, nullptr);
    RegisterAndSync();
    EXPECT_EQ(SpokenNameOf(Get<QRadioButton>("Otgowor_2")), "Отговор 2: Отговор 1.2");
    EXPECT_EQ(SpokenNameOf(Get<QLineEdit>("Text_Dru_1")), "Брояч на въпросите: №1/1/20");
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::Notification);
    EXPECT_EQ(said->text(QAccessible::Name), "Въпрос 1 от 20: Въпрос 1");
    EXPECT_TRUE(h.engine().model().announcements.empty()) << "spoken once";

    // A notification that shows for what it says (the events themselves reach a screen
    // reader only over a real accessibility bus: tests/accessibility checks them there).
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_EQ(announcer->size(), QSize(0, 0)) << "it takes no room on the screen";
    QTest::mouseClick(Get<QRadioButton>("Otgowor_3"), Qt::LeftButton);
    EXPECT_EQ(said->text(QAccessible::Name), "Избран отговор 3: Отговор 1.3");

    // The picture area is an image that opens like a click.
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(w.findChild<QWidget*>("Picture_T"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
}

}  // namespace
}  // namespace umnikon
