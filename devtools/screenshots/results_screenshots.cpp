// Screenshots of the results window for people to look at, not a test: two
// classes run a twelve-question test on the quiz engine (answers drawn from a
// fixed seed, harder questions missed more often), and the window shows them.
// Run it under a virtual X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/debug/devtools/screenshots/results_screenshots
//   docs/screenshots

#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <random>

#include "class_results/window/results_window.h"
#include "support/class_fixture.h"

using namespace umnikon;

namespace {

// Runs a local event loop for `ms` milliseconds, so the window can paint and handle its events
// before the next step or screenshot.
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Grabs the whole root window with ImageMagick's import into folder/name; a failed grab is only
// reported, and the run goes on.
void Shot(const std::string& folder, const std::string& name) {
    const std::string command = "import -window root '" + folder + "/" + name + "'";
    if (std::system(command.c_str()) != 0) std::cerr << "import failed: " << name << "\n";
}

// Writes result files for two classes of 14 students each, one file per class at
// root/<class>/QZ_LAND00.CSV.
void WriteTwoClasses(const std::filesystem::path& root) {
    constexpr int questions = 12;
    // How hard each question is: the chance that an average student misses it.
    const double hardness[questions + 1] = {0,   0.1, 0.2, 0.35, 0.3, 0.5, 0.25,
                                            0.6, 0.4, 0.5, 0.93, 0.3, 0.55};
    // Both lists hold 18 entries; the index runs 0..27 over both classes and wraps with % 18.
    const char* names[] = {"Ана",    "Борис",   "Вера",  "Георги", "Деница",  "Емил",
                           "Жана",   "Здравко", "Иван",  "Калина", "Любомир", "Мария",
                           "Никола", "Оля",     "Петър", "Радост", "Симеон",  "Теодора"};
    const char* surnames[] = {"Петрова", "Иванов",   "Колева",  "Стоев",    "Русева",  "Тодоров",
                              "Димова",  "Нинов",    "Маринов", "Янева",    "Ганев",   "Илиева",
                              "Попов",   "Стоянова", "Николов", "Василева", "Христов", "Ангелова"};
    // The fixed seed gives the same answers, and so the same pictures, on every run.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> chance(0, 1);
    // Counts across both classes, so each student starts one minute after the one before; student
    // 27 starts at 9:27.
    int minute = 0;
    // Offsets the name index so that the second class gets students 14..27.
    int first = 0;
    for (const char* klass : {"10а", "10б"}) {
        // A fresh Computer for each class keeps each class's result file to its own students.
        testing::Computer computer(1, 1, questions);
        for (int s = 0; s < 14; ++s) {
            const int index = first + s;
            testing::Student student;
            // The surname index (index * 7 + 3) % 18 pairs names and surnames in a different
            // order; index 0 takes surname 3.
            student.name = std::string(names[index % 18]) + " " + surnames[(index * 7 + 3) % 18];
            // Pads the number to two characters, so 1..9 get a leading space.
            student.number = (s + 1 < 10 ? " " : "") + std::to_string(s + 1);
            student.klass = klass;
            student.when = {2024, 5, 14, 9 + minute / 60, minute % 60, 0};
            ++minute;
            // Ability lies in [-0.5, 0.5) and shifts the miss chance by up to ±0.45. With ability
            // 0.4, question 3 gives 0.35 - 0.36 = -0.01, so it is always right, while question 9
            // gives 0.4 + 0.36 = 0.76.
            const double ability = chance(random) - 0.5;
            for (int q = 1; q <= questions; ++q) {
                // Question 9 trips the strong: its wording rewards guessing.
                const double miss =
                    q == 9 ? hardness[q] + ability * 0.9 : hardness[q] - ability * 0.9;
                // A draw at or above the miss chance records 'R'. Otherwise the answer is the
                // digit '1'..'4' taken from KeyOf(q) % 4 + 1.
                if (chance(random) >= miss) {
                    student.answers += 'R';
                } else {
                    student.answers += static_cast<char>('0' + testing::KeyOf(q) % 4 + 1);
                }
            }
            // Time base from 10 to 39 seconds.
            student.secondsBase = 10 + static_cast<int>(chance(random) * 30);
            // Students 2, 7 and 12 of each class get aid "w" in slot 5, and the class's last
            // student gets leaveAt 1.
            if (s % 5 == 2) student.aids[5] = "w";
            if (s == 13) student.leaveAt = 1;
            computer.Run(student);
        }
        first += 14;
        std::filesystem::create_directories(root / klass);
        // The folder is created first because copy_file does not create folders.
        std::filesystem::copy_file(computer.ResultFile(), root / klass / "QZ_LAND00.CSV");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: results_screenshots <folder for the pictures>\n";
        return 2;
    }
    const std::string out = argv[1];
    QApplication app(argc, argv);
    // The temporary folder lives until main returns, so the files stay in place through Load.
    testing::TempFolder root;
    WriteTwoClasses(root.path());

    results::ResultsWindow window;
    window.move(0, 0);
    window.resize(1260, 980);
    window.show();
    Wait(300);
    Shot(out, "results_00_empty.png");

    // The spy is attached before Load so that it records the Loaded signal; main returns 1 if no
    // signal comes within 20 s.
    QSignalSpy loaded(&window, &results::ResultsWindow::Loaded);
    window.Load({root.path()});
    if (!loaded.wait(20000)) return 1;
    Wait(300);
    Shot(out, "results_01_class_table.png");
    // Tab 1 shows the questions and tab 2 the charts; the charts get 500 ms to draw.
    auto* tabs = window.findChild<QTabWidget*>("tabs");
    tabs->setCurrentIndex(1);
    Wait(300);
    Shot(out, "results_02_questions.png");
    tabs->setCurrentIndex(2);
    Wait(500);
    Shot(out, "results_03_charts.png");
    return 0;
}
