// The real window with its real timers, boxes and dialog: the clock keeps
// running under every box, however the box was opened, and a time-out closes
// whatever is open and ends the test with its report.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "base/cp1251.h"
#include "engine/results/run_driver.h"
#include "runner/main_window.h"
#include "runner/qt_ports.h"
#include "support/harness.h"
#include "support/qt_app.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Find;
using testing::ReadBytes;

constexpr int kTickMs = 20;  // the clock's second, shortened
constexpr int kPatienceMs = 15000;

QWidget* OpenModal() {
    return QApplication::activeModalWidget();
}

// The program as main() builds it, on a results folder of its own and a fast clock.
class RealWindow : public ::testing::Test {
  protected:
    void Open(const std::map<int, double>& settings) {
        testing::WriteSettings(folder.path() / "QZ_LAND.CFG", settings);
        program.ports.fallbackFolder = folder.path() / "fallback";
        engine = std::make_unique<QuizRun>(testing::MakeContent(), folder.path(), program.ports);
        engine->Form_Load();
        ASSERT_FALSE(engine->ended());
        Probe(*engine).model().Timer1.interval = kTickMs;
        window = std::make_unique<MainWindow>(*engine);
        program.SetParent(window.get());
        window->show();
    }
    void Register() { QTest::mouseClick(Find<QPushButton>(*window, "cmdTest_0"), Qt::LeftButton); }
    void AnswerAndNext() {
        const int place = engine->state().answers[engine->state().currentQuestion].rightPlace;
        QTest::mouseClick(Find<QRadioButton>(*window, QString("Otgowor_%1").arg(place)),
                          Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(*window, "cmdTest_4"), Qt::LeftButton);
    }
    // Notes every modal window that opens and the time text shown at that
    // moment; answers Yes where `yes` says so (given the box's name and the
    // boxes seen before it) and leaves the others open.
    using YesPolicy = std::function<bool(const QString& name, const QStringList& before)>;
    void WatchBoxes(const YesPolicy& yes = {}) {
        watcher.setInterval(1);
        started.start();
        QObject::connect(&watcher, &QTimer::timeout, [this, yes] {
            QWidget* modal = OpenModal();
            // A box that nothing closes would hang the test: close it and say so.
            if (modal != nullptr && started.elapsed() > kPatienceMs) {
                gaveUp = true;
                modal->close();
                return;
            }
            // Boxes live on the stack: a later one may take an earlier one's address.
            if (modal == nullptr || modal->property("noted").toBool()) return;
            modal->setProperty("noted", true);
            seen.push_back(modal->objectName());
            opened.push_back(modal);
            timeTextWhenOpened.push_back(Find<QLabel>(*window, "Label1_0")->text());
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box != nullptr && yes && yes(box->objectName(), seen.mid(0, seen.size() - 1)))
                box->button(QMessageBox::Yes)->click();
        });
        watcher.start();
    }
    // The run ends by itself, with no box closed by the test's patience running out.
    bool WaitForEnd() {
        return QTest::qWaitFor([this] { return engine->ended(); }, 2 * kPatienceMs) && !gaveUp;
    }
    std::filesystem::path ResultFile() const { return folder.path() / "QZ_LAND00.CSV"; }
    void TearDown() override {
        watcher.stop();
        if (QWidget* modal = OpenModal()) modal->close();
        window.reset();
        engine.reset();
    }

    testing::TempFolder folder;
    ProgramPorts program;
    std::unique_ptr<QuizRun> engine;
    std::unique_ptr<MainWindow> window;
    QTimer watcher;
    QElapsedTimer started;
    bool gaveUp = false;
    QStringList seen;
    std::vector<QPointer<QWidget>> opened;
    QStringList timeTextWhenOpened;
};

TEST_F(RealWindow, MessageEightLeftOpenStopsNoClockAndTheTestLimitEndsTheRun) {
    // Both limits: a question limit of 1 minute, a test limit of 2.
    Open({{34, 1}, {35, 2}, {7, 1}, {10, 1}, {37, 1}, {12, 1}});
    WatchBoxes();
    Register();
    AnswerAndNext();
    ASSERT_EQ(engine->state().position, 2);
    // With both limits, message 8 comes when the test limit's count is due
    // (120 s on one question); nobody answers it.
    ASSERT_TRUE(WaitForEnd());
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen[0], "message_8");
    // The box shows over the time text of the tick that opened it.
    EXPECT_EQ(timeTextWhenOpened[0], " t: 120/60 s ");
    EXPECT_EQ(engine->state().limitClock, 121);
    EXPECT_GE(engine->state().totalClock, 121);
    EXPECT_EQ(OpenModal(), nullptr) << "the time-out closed the box";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(testing::ReportCount(ResultFile()), 1);
}

TEST_F(RealWindow, TicksUnderMessageEightOpenNoSecondOne) {
    Open({{34, 1}, {7, 1}, {3, 1}, {10, 1}});
    WatchBoxes();
    Register();
    // Message 8 comes at 60 s and stays open; the clock runs on past the
    // next due time of the prompt, and then the student closes the box.
    bool openAt125 = false;
    QTimer student;
    student.setInterval(1);
    QObject::connect(&student, &QTimer::timeout, [this, &openAt125] {
        if (engine->state().limitClock < 125 || openAt125 || OpenModal() == nullptr) return;
        openAt125 = true;
        OpenModal()->close();
    });
    student.start();
    ASSERT_TRUE(QTest::qWaitFor([&openAt125] { return openAt125; }, kPatienceMs));
    EXPECT_EQ(seen, QStringList{"message_8"});
    EXPECT_EQ(timeTextWhenOpened, QStringList{" t: 60/60 s "});
    EXPECT_FALSE(engine->ended());
    EXPECT_EQ(engine->state().position, 1) << "No (closing the box) keeps the question";
}

TEST_F(RealWindow, TheBoxesAfterMessageEightsYesKeepTheClockRunningToo) {
    // Training mode: Yes on message 8 goes on to message 26, left open.
    Open({{34, 1}, {35, 2}, {7, 1}, {6, 1}, {37, 1}, {12, 1}});
    // Yes to the first message 26 (on to question 2) and to message 8; the
    // message 26 after that stays open.
    WatchBoxes([](const QString& name, const QStringList& before) {
        return name == "message_8" || before.isEmpty();
    });
    Register();
    AnswerAndNext();
    ASSERT_EQ(engine->state().position, 2);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(seen, (QStringList{"message_26", "message_8", "message_26"}));
    EXPECT_EQ(engine->state().limitClock, 121);
    EXPECT_EQ(testing::ReportCount(ResultFile()), 1);
}

TEST_F(RealWindow, ATimeOutClosesTheRetryBoxOfTheResultFile) {
    Open({{35, 1}, {37, 1}, {12, 1}});
    std::filesystem::create_directory(ResultFile());  // nothing can be written there
    WatchBoxes();
    Register();  // the start line's retry box opens and is left open
    ASSERT_TRUE(WaitForEnd());
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen[0], "message_0");
    EXPECT_EQ(engine->state().limitClock, 61);
    EXPECT_EQ(OpenModal(), nullptr);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RealWindow, ATimeOutClosesTheAppearanceDialogAndWritesTheReport) {
    Open({{35, 1}, {17, 1}, {37, 1}, {12, 1}});
    Register();
    AnswerAndNext();
    QAction* menu = window->findChild<QAction*>("mnu_cwiat_fint");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isEnabled());
    WatchBoxes();
    QTimer::singleShot(0, window.get(), [menu] { menu->trigger(); });
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(engine->state().limitClock, 61);
    ASSERT_EQ(seen, QStringList{"Cwiat"});
    EXPECT_TRUE(opened[0].isNull() || !opened[0]->isVisible()) << "the dialog stayed alone";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(testing::ReportCount(ResultFile()), 1);
}

TEST_F(RealWindow, TypedNumberAndClassAreRecordedAsTyped) {
    Open({{37, 1}, {12, 1}, {19, 1}});
    auto* number = Find<QComboBox>(*window, "klas_0");
    auto* klass = Find<QComboBox>(*window, "klas_1");
    auto* name = Find<QLineEdit>(*window, "Text_Dru_0");
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    name->setFocus();
    QTest::keyClicks(name, "Ana");
    QTest::keyClick(name, Qt::Key_Tab);
    QTest::keyClicks(number->lineEdit(), "2");
    QTest::keyClick(number->lineEdit(), Qt::Key_Tab);
    QTest::keyClicks(klass->lineEdit(), "1");
    QTest::keyClick(klass->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(number->currentText(), "2");
    EXPECT_EQ(klass->currentText(), "1");
    Register();
    EXPECT_EQ(engine->model().klas[0].rows[0], "2");
    EXPECT_EQ(engine->model().klas[1].rows[0], "1");
    EXPECT_EQ(ReadBytes(ResultFile()).rfind("QZ_LAND,1,2,Ana,", 0), 0u);
}

TEST_F(RealWindow, ARowIsStillChosenFromTheListByKeyboard) {
    Open({{37, 1}, {12, 1}});
    auto* klass = Find<QComboBox>(*window, "klas_1");
    klass->setFocus();
    QTest::keyClick(klass, Qt::Key_Down);
    QTest::keyClick(klass, Qt::Key_Down);
    EXPECT_EQ(klass->currentText(), " 9б");
    Register();
    EXPECT_EQ(engine->model().klas[1].rows[0], " 9б");
}

}  // namespace
}  // namespace umnikon
