// Event costs of the main window at the largest size a test can have: 70 questions with 6
// options (the fixture tests/fixtures/quizzes/seventy, its texts replaced by the sample test's
// so that they are as long as real ones), with the sample test's settings and the penalty hold
// on. A student's run is played through the real widgets: registration, ticks, option clicks,
// "Обясни", "Оцени", the aid, next and previous, help menu entries and window resizes. For each
// event it measures the handling including the view's sync, and the repaint that follows
// (Qt's update request, painted and flushed). The explanation picture of question 70 is
// revealed on the real timer and its length compared with the nominal 5200 ms; the tick that
// starts a penalty hold is measured on its own.
//   event_bench [passes]          (QT_QPA_PLATFORM chooses the platform)

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/run/quiz_run.h"
#include "formats/settings_writer.h"
#include "runner/main_window.h"
#include "settings_tool/toml_description.h"
#include "support/fakes.h"

namespace umnikon {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Sample {
    std::string kind;
    double handling = 0;  // ms: the event with the view's sync
    double repaint = 0;   // ms: the update requests that followed it
};

// Times every update request (a paint pass with its flush) and the events the benchmark names.
class TimingApp : public QApplication {
  public:
    using QApplication::QApplication;
    std::vector<Sample> samples;
    QObject* surface = nullptr;  // its resize event runs the engine's resize and the sync
    QObject* revealTimer = nullptr;
    std::function<void()> afterEvent;
    int updates = 0;

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool timed = depth_ == 0 && (type == QEvent::UpdateRequest ||
                                           (receiver == surface && type == QEvent::Resize) ||
                                           (receiver == revealTimer && type == QEvent::Timer));
        if (!timed) return QApplication::notify(receiver, event);
        ++depth_;
        const auto start = Clock::now();
        const bool result = QApplication::notify(receiver, event);
        const double spent = Ms(Clock::now() - start);
        --depth_;
        if (type == QEvent::UpdateRequest) {
            ++updates;
            if (!samples.empty()) samples.back().repaint += spent;
        } else {
            samples.push_back({type == QEvent::Resize ? "resize" : "reveal tick", spent, 0});
        }
        if (afterEvent) afterEvent();
        return result;
    }

  private:
    int depth_ = 0;
};

TimingApp* App() {
    return static_cast<TimingApp*>(qApp);
}

// Runs the event loop until no update request has come for `quietMs`, at most `limitMs`.
void Settle(int quietMs = 15, int limitMs = 400) {
    QElapsedTimer total, quiet;
    total.start();
    quiet.start();
    int seen = App()->updates;
    while (quiet.elapsed() < quietMs && total.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (App()->updates != seen) {
            seen = App()->updates;
            quiet.restart();
        }
        QThread::usleep(500);
    }
}

// Runs `action` as one measured event of `kind`, then lets the repaint follow.
template <typename F>
void Measure(const std::string& kind, F action) {
    const auto start = Clock::now();
    action();
    App()->samples.push_back({kind, Ms(Clock::now() - start), 0});
    Settle();
}

// Every box is answered Yes at once ("go on without reading the explanation?" included).
class YesPrompter : public Prompter {
  public:
    Answer Show(const Message&) override { return Answer::Yes; }
};

class SeededRandom : public RandomSource {
  public:
    void Randomize() override {}
    double Next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }

  private:
    std::mt19937_64 engine_{20261213};
};

QuizContent ReadBundle(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return QuizContent::FromBundle(bytes);
}

// The seventy-question fixture with the sample's question, option and explanation texts.
QuizContent BenchContent() {
    QuizContent content = ReadBundle(UMNIKON_SEVENTY_BUNDLE);
    const QuizContent sample = ReadBundle(UMNIKON_SAMPLE_BUNDLE);
    const int sampleCount = sample.QuestionCount();
    for (int n = 1; n <= content.QuestionCount(); ++n) {
        const int from = (n - 1) % sampleCount + 1;
        const int other = n % sampleCount + 1;
        content.SetList(ContentList::Text_wyp, n, sample.List(ContentList::Text_wyp, from));
        content.SetList(ContentList::Text_Opis, n, sample.List(ContentList::Text_Opis, from));
        QuizContent::Rows options = sample.List(ContentList::Distrak, from);
        const auto& more = sample.List(ContentList::Distrak, other);
        for (std::size_t row = 1; options.size() < 7 && row < more.size(); ++row)
            options.push_back(more[row]);
        content.SetList(ContentList::Distrak, n, options);
    }
    return content;
}

void WriteBenchSettings(const std::filesystem::path& folder, const std::string& testName) {
    auto read = settings_tool::ReadDescription(UMNIKON_SAMPLE_SETTINGS, tools::Language::English);
    if (!read.errors.empty()) {
        for (const auto& e : read.errors) std::fprintf(stderr, "%s\n", e.c_str());
        std::exit(1);
    }
    SettingsDescription d = read.description;
    d.test = testName;
    d.records[8] = 1;   // the penalty hold
    d.records[36] = 2;  // two seconds a question at least
    WriteSettingsFileAtomically(folder / (testName + ".CFG"), BuildSettingsFile(d));
}

struct PassResult {
    double revealMs = 0;
    std::vector<double> holdTicks, holdTotals, holdClears;
};

template <typename T>
T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    if (child == nullptr) {
        std::fprintf(stderr, "no widget %s\n", name);
        std::exit(1);
    }
    return child;
}

PassResult RunPass(const QuizContent& content) {
    PassResult result;
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("umnikon-event-bench-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteBenchSettings(folder, content.ShortName());

    YesPrompter prompter;
    SystemClock clock;
    SeededRandom random;
    FixedFonts fonts;
    fonts.families = {"Liberation Serif", "DejaVu Sans"};
    EnginePorts ports;
    ports.prompter = &prompter;
    ports.clock = &clock;
    ports.random = &random;
    ports.fonts = &fonts;
    {
        QuizRun engine(content, folder, ports);
        engine.Form_Load();
        if (engine.ended()) {
            std::fprintf(stderr, "the engine ended at start-up\n");
            std::exit(1);
        }
        MainWindow window(engine);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 10000)) {
            std::fprintf(stderr, "the window was never shown\n");
            std::exit(1);
        }
        Settle();
        auto& m = engine.model();
        // The benchmark gives the ticks itself; the real clock would add its own.
        auto* timer1 = window.findChild<QTimer*>("Timer1");
        auto* timer2 = window.findChild<QTimer*>("Timer2");
        if (timer1 == nullptr || timer2 == nullptr) {
            std::fprintf(stderr, "the window's timers are not found\n");
            std::exit(1);
        }
        timer1->blockSignals(true);
        App()->surface = window.centralWidget();
        App()->revealTimer = timer2;

        auto button = [&](int i) {
            return Child<QPushButton>(window, ("cmdTest_" + std::to_string(i)).c_str());
        };
        auto usable = [](const Control& c) { return c.visible && c.enabled; };
        // A press and a release sent straight to the widget, as the platform would deliver them;
        // nothing else of the event loop runs in between.
        auto click = [&](const std::string& kind, QWidget* w) {
            const QPointF at(std::min(8, w->width() / 2), w->height() / 2);
            const QPointF global = w->mapToGlobal(at);
            Measure(kind, [&] {
                QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w, &press);
                QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(w, &release);
            });
        };
        auto tick = [&](const std::string& kind) {
            Measure(kind, [&] { window.Dispatch([&] { engine.Timer1_Timer(); }); });
        };

        Child<QLineEdit>(window, "Text_Dru_0")->setText("Иван Петров Иванов");
        Child<QComboBox>(window, "klas_0")->setEditText("12");
        Child<QComboBox>(window, "klas_1")->setEditText("10б");
        click("register", button(0));
        if (engine.state().currentQuestion == 0) {
            std::fprintf(stderr, "registration failed\n");
            std::exit(1);
        }

        const QSize designSize = window.size();
        const QSize sizes[] = {designSize + QSize(160, 120), designSize + QSize(320, 200)};
        bool revealed = false;
        std::uint32_t floods = m.penaltySpots.generation;
        int guard = 0;
        while (!engine.ended() && ++guard < 2000) {
            const int position = engine.state().maxPosition;
            tick("tick");
            // A tick that starts a hold (a new flood of spots): measured on its own, then the
            // flood's clearing.
            if (m.penaltySpots.generation != floods) {
                floods = m.penaltySpots.generation;
                Sample& s = App()->samples.back();
                s.kind = "hold start tick";
                result.holdTicks.push_back(s.handling);
                result.holdTotals.push_back(s.handling + s.repaint);
                App()->samples.push_back({"hold end", 0, 0});
                const auto start = Clock::now();
                while (Ms(Clock::now() - start) < 400) Settle(5, 50);
                result.holdClears.push_back(App()->samples.back().repaint);
            }
            const int place = position % content.OptionCount() + 1;
            const Control& option = m.Otgowor[place];
            if (usable(option))
                click("option", Child<QRadioButton>(window, option.ObjectName().c_str()));
            if (usable(m.cmdTest[2])) {
                const auto start = Clock::now();
                click("Обясни", button(2));
                if (m.Timer2.enabled && !revealed) {
                    revealed = true;
                    QElapsedTimer limit;
                    limit.start();
                    while (m.Timer2.enabled && limit.elapsed() < 15000)
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                    result.revealMs = Ms(Clock::now() - start);
                    Settle();
                }
            }
            if (usable(m.cmdTest[1])) click("Оцени", button(1));
            if (usable(m.cmdTest[5]) && position % 4 == 0) click("aid", button(5));
            if (position % 9 == 0) {
                for (const char* name : {"mnu_help_Za_Test", "mnu_Test_Dis_Otgowori0"}) {
                    Measure("menu", [&] { Child<QAction>(window, name)->trigger(); });
                }
            }
            if (position % 7 == 0) {
                for (const QSize& size : {sizes[position % 2], designSize}) {
                    window.resize(size);
                    Settle();
                }
            }
            tick("tick");
            if (position % 10 == 3 && usable(m.cmdTest[3])) {
                click("previous", button(3));
                click("next", button(4));
            }
            // Held: the clock runs until the hold ends.
            for (int i = 0; i < 300 && !usable(m.cmdTest[4]) && !engine.ended(); ++i) tick("tick");
            if (engine.state().maxPosition >= content.QuestionCount()) break;
            click("next", button(4));
        }
        App()->surface = nullptr;
        App()->revealTimer = nullptr;
        if (!revealed) std::fprintf(stderr, "no reveal was seen\n");
    }
    std::filesystem::remove_all(folder);
    return result;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace
}  // namespace umnikon

int main(int argc, char** argv) {
    using namespace umnikon;
    TimingApp app(argc, argv);
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QuizContent content = BenchContent();
    std::vector<PassResult> results;
    for (int i = 0; i < passes; ++i) results.push_back(RunPass(content));

    struct Kind {
        std::vector<double> handling, total;
    };
    std::map<std::string, Kind> kinds;
    std::vector<double> allHandling, allTotal;
    for (const Sample& s : App()->samples) {
        kinds[s.kind].handling.push_back(s.handling);
        kinds[s.kind].total.push_back(s.handling + s.repaint);
        if (s.kind != "hold start tick" && s.kind != "hold end") {
            allHandling.push_back(s.handling);
            allTotal.push_back(s.handling + s.repaint);
        }
    }
    std::printf("Events at 70 questions x 6 options, %s platform, %d passes (ms)\n",
                qPrintable(QGuiApplication::platformName()), passes);
    std::printf("%-16s %6s %10s %10s %10s %12s %12s\n", "event", "count", "median", "p99", "max",
                "+paint med", "+paint max");
    for (const auto& [name, k] : kinds) {
        std::printf("%-16s %6zu %10.3f %10.3f %10.3f %12.3f %12.3f\n", name.c_str(),
                    k.handling.size(), Median(k.handling), Percentile(k.handling, 0.99),
                    *std::max_element(k.handling.begin(), k.handling.end()), Median(k.total),
                    *std::max_element(k.total.begin(), k.total.end()));
    }
    std::vector<double> reveal, holdTick, holdTotal, holdClear;
    for (const auto& r : results) {
        if (r.revealMs > 0) reveal.push_back(r.revealMs);
        holdTick.insert(holdTick.end(), r.holdTicks.begin(), r.holdTicks.end());
        holdTotal.insert(holdTotal.end(), r.holdTotals.begin(), r.holdTotals.end());
        holdClear.insert(holdClear.end(), r.holdClears.begin(), r.holdClears.end());
    }
    std::printf(
        "every event but the hold: max %.3f with its sync, max %.3f with its paint "
        "(p99 %.3f / %.3f)\n",
        *std::max_element(allHandling.begin(), allHandling.end()),
        *std::max_element(allTotal.begin(), allTotal.end()), Percentile(allHandling, 0.99),
        Percentile(allTotal, 0.99));
    if (!holdTick.empty()) {
        std::printf(
            "hold start tick (%zu): median %.3f, max %.3f; with its paint: median %.3f, "
            "max %.3f; clearing paint median %.3f, max %.3f\n",
            holdTick.size(), Median(holdTick), *std::max_element(holdTick.begin(), holdTick.end()),
            Median(holdTotal), *std::max_element(holdTotal.begin(), holdTotal.end()),
            Median(holdClear), *std::max_element(holdClear.begin(), holdClear.end()));
    }
    if (!reveal.empty()) {
        std::printf("reveal: median %.1f ms, ratio to 5200 ms %.4f (", Median(reveal),
                    Median(reveal) / 5200.0);
        for (double r : reveal) std::printf(" %.1f", r);
        std::printf(" )\n");
    }
    return 0;
}
