// A tour of the timed parts of the window for people to look at, not a test:
// runs the program with the sample test on a fast clock and takes screenshots
// of the whole display with ImageMagick's import. Run it under a virtual X
// server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/debug/devtools/screenshots/screenshot_tour
//   docs/screenshots
// It writes its own settings into a temporary results folder.

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>

#include "runner/main_window.h"
#include "runner/qt_ports.h"
#include "support/harness.h"
#include "support/quiz_run_probe.h"

using namespace umnikon;

namespace {

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Shot(const std::string& folder, const std::string& name) {
    const std::string command = "import -window root '" + folder + "/" + name + "'";
    if (std::system(command.c_str()) != 0) std::cerr << "import failed: " << name << "\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: screenshot_tour <folder for the pictures>\n";
        return 2;
    }
    const std::string out = argv[1];
    QApplication app(argc, argv);
    testing::TempFolder results;
    // Test limit 2 minutes with the time bar and the remaining-time text, the
    // stripe, and a hold of 30 s per question.
    testing::WriteSettings(results.path() / "QZ_LAND.CFG",
                           {{3, 1}, {10, 1}, {14, 1}, {15, 1}, {16, 1}, {8, 1}, {36, 30}, {35, 2}},
                           "QZ_LAND");

    ProgramPorts program;
    EnginePorts& ports = program.ports;
    QuizRun engine(testing::ReadBundleFile(UMNIKON_SAMPLE_BUNDLE), results.path(), ports);
    engine.Form_Load();
    if (engine.ended()) return 1;
    Probe(engine).model().Timer1.interval = 40;  // 25 seconds of the test per real second

    MainWindow window(engine);
    program.SetParent(&window);
    window.move(0, 0);
    window.show();
    Wait(500);
    window.findChild<QPushButton*>("cmdTest_0")->click();
    Wait(1600);  // about 40 s of the test
    Shot(out, "time_bar_running_down.png");

    // Four answers, one of them wrong; the stripe shows from the fifth position.
    for (bool right : {true, false, true, true}) {
        const auto& s = engine.state();
        const int place = s.answers[s.currentQuestion].rightPlace;
        const int choice = right ? place : place % s.optionCount + 1;
        window.findChild<QRadioButton*>(("Otgowor_" + std::to_string(choice)).c_str())->click();
        window.findChild<QPushButton*>("cmdTest_4")->click();
        Wait(100);
    }
    // Position 5 reached well before 5 x 30 s: the hold begins on the next tick
    // with its flood of spots.
    while (engine.model().penaltySpots.generation == 0) Wait(2);
    Shot(out, "penalty_hold_spots.png");
    Wait(600);
    Shot(out, "stripe_and_penalty_hold.png");
    std::cout << "hold text: " << engine.model().Text_Dru[4].text << "\n";
    return 0;
}
