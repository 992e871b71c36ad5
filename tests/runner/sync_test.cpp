// The view applies only what changed in the model: a sync with nothing new touches no widget,
// and a tick that changes the time text touches the time text alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/pictures/picture_content.h"
#include "runner/main_window.h"
#include "support/qt_app.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;
using testing::Register;

// The events a widget gets when something of it is set or it must be painted again.
class ChangeLog : public QObject {
  public:
    std::vector<std::string> seen;
    std::set<std::string> objects;

    void Watch(QWidget& window) {
        for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::PaletteChange:
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::ToolTipChange:
            case QEvent::CursorChange:
            case QEvent::EnabledChange:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::Paint:
            case QEvent::LayoutRequest: {
                const std::string name = watched->objectName().toStdString();
                objects.insert(name);
                seen.push_back(name + " " +
                               QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type()));
                break;
            }
            default:
                break;
        }
        return false;
    }
    std::string Text() const {
        std::string all;
        for (const auto& s : seen) all += s + "; ";
        return all;
    }
};

class ViewSync : public ::testing::Test {
  protected:
    ViewSync() : h(MakeContent(20, 4)) {
        testing::App();
        // No blinking text cursor: its paints are not the sync's.
        flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    ~ViewSync() override { QApplication::setCursorFlashTime(flashTime); }

    MainWindow& Open(const std::map<int, double>& settings) {
        h.Start(settings);
        window = std::make_unique<MainWindow>(h.engine());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(20);
        return *window;
    }
    // Runs the event loop until nothing more is painted.
    static void Settle() {
        for (int i = 0; i < 5; ++i) QTest::qWait(10);
    }

    Harness h;
    std::unique_ptr<MainWindow> window;
    int flashTime = 0;
};

TEST_F(ViewSync, NothingChangedTouchesNoWidget) {
    MainWindow& w = Open({{10, 1}, {14, 1}, {16, 1}, {35, 10}});
    ChangeLog log;
    log.Watch(w);
    w.SyncFromModel();
    w.SyncFromModel();
    Settle();
    EXPECT_TRUE(log.seen.empty()) << log.Text();

    // The same on a question, after a tick and an answer.
    Register(h.engine());
    w.SyncFromModel();
    w.Dispatch([this] { h.engine().Timer1_Timer(); });
    w.Dispatch([this] { h.engine().Otgowor_Click(2); });
    Settle();
    log.seen.clear();
    w.Dispatch([] {});
    w.SyncFromModel();
    Settle();
    EXPECT_TRUE(log.seen.empty()) << log.Text();
}

TEST_F(ViewSync, ATickTouchesTheTimeTextAlone) {
    MainWindow& w = Open({{10, 1}});
    Register(h.engine());
    w.SyncFromModel();
    w.Dispatch([this] { h.engine().Timer1_Timer(); });
    Settle();
    const std::string before = h.engine().model().Label1[0].text;

    ChangeLog log;
    log.Watch(w);
    w.Dispatch([this] { h.engine().Timer1_Timer(); });
    Settle();
    ASSERT_NE(h.engine().model().Label1[0].text, before);
    EXPECT_TRUE(log.objects.count("Label1_0")) << log.Text();
    // The time text is transparent: the window's background under it is painted with it.
    for (const auto& object : log.objects)
        EXPECT_TRUE(object == "Label1_0" || object == "client") << log.Text();
}

}  // namespace
}  // namespace umnikon
