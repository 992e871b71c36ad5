// Load benchmark of the class results window: 1,000 result files of 30 runs
// each (a twenty-question test, as the quiz writes them), read and shown by
// the window on the offscreen platform. Prints the time from asking the
// window to load the folder until its class table has been painted.
//   results_bench [folder for the generated files] [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/numbers.h"
#include "class_results/core/class_results.h"
#include "class_results/window/results_window.h"

namespace {

// With these constants the window must end up with 30,000 runs (1,000 × 30), which is the count
// checked after every load, and each run carries one line per question.
constexpr int kFiles = 1000;
constexpr int kRunsPerFile = 30;
constexpr int kQuestions = 20;

// One computer's result file: 30 students one after the other, each with a
// start line and a whole report. Answers follow a fixed pattern.
std::string ResultFile(int computer) {
    using umnikon::SignPosition;
    std::string text;
    for (int s = 0; s < kRunsPerFile; ++s) {
        // The class is a grade from 8 to 12 taken from the computer number, plus a letter that
        // alternates with the student's parity. For example, computer 7 and student 3 give "10а".
        const std::string klass = std::to_string(8 + computer % 5) + (s % 2 ? "а" : "б");
        const std::string number = SignPosition(static_cast<long long>(s + 1));
        const std::string name = "Ученик " + std::to_string(computer) + "-" + std::to_string(s);
        const std::string who = "QZ_LAND," + klass + "," + number + "," + name + ",";
        char when[64];
        // The month cycles 1..12 and the day 1..28 by computer. The hour is 8, 9 or 10 for
        // students 0–9, 10–19 and 20–29. The minute is (s*7)%60 and the second is the computer
        // number mod 60. For example, computer 7 and student 3 give 08-08-2024 at 08:21:07.
        std::snprintf(when, sizeof when, "%02d-%02d-2024, Час ,%02d:%02d:%02d", 1 + computer % 12,
                      1 + computer % 28, 8 + s / 10, (s * 7) % 60, computer % 60);
        text += who + " Дата ," + when + ", Вид пермутация ,1234, Допълнителни \r\n";
        int right = 0;
        std::string lines;
        for (int q = 1; q <= kQuestions; ++q) {
            const int key = (q - 1) % 4 + 1;
            // A residue below 4 of 7 marks the answer right, so about four answers in seven are
            // right. A wrong choice is the next key in the cycle 1→2→3→4→1, so it never equals the
            // key.
            const bool ok = (s * 3 + q * 5 + computer) % 7 < 4;
            const int chosen = ok ? key : key % 4 + 1;
            right += ok ? 1 : 0;
            lines += who + SignPosition(static_cast<long long>(q)) + "," +
                     SignPosition(static_cast<long long>(chosen)) + "," + (ok ? " 1_" : "-1_") +
                     SignPosition(static_cast<long long>(key)) + ", 1," +
                     SignPosition(static_cast<long long>(10 + (s + q) % 40)) + ", 1,_10000\r\n";
        }
        // The percentage uses integer division. For example, 13 right of 20 gives 65, and 7 right
        // gives 35. The lines built in the loop follow this header.
        text += "% успеваемост: ," +
                SignPosition(static_cast<long long>(right * 100 / kQuestions)) +
                "%,Словесна оценка ,Добър (4.00), Въпрос , Отговор , Валидност ,Тежест , "
                "Секунди ,Опити, указания\r\n" +
                lines;
    }
    // The whole text is built in UTF-8 and converted once at the end, so the file holds CP1251
    // bytes.
    return umnikon::Utf8ToCp1251(text);
}

}  // namespace

int main(int argc, char* argv[]) {
    // This is set before QApplication is built so the offscreen platform is the one loaded.
    // qputenv replaces any value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1])
                 : std::filesystem::temp_directory_path() / "umnikon-results-bench";
    // A missing or non-numeric run count falls back to at least one load, because atoi gives 0
    // there.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    std::uintmax_t bytes = 0;
    for (int c = 0; c < kFiles; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "komp%04d", c + 1);
        // Each computer gets its own folder, komp0001 to komp1000, with one file in it. Binary
        // mode keeps the "\r\n" line ends byte for byte.
        std::filesystem::create_directories(folder / name);
        const std::string text = ResultFile(c);
        std::ofstream(folder / name / "QZ_LAND00.CSV", std::ios::binary) << text;
        bytes += text.size();
    }
    std::printf("%d files of %d runs, %.1f MiB, in %s\n", kFiles, kRunsPerFile,
                static_cast<double>(bytes) / (1 << 20), folder.c_str());

    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        // A new window is built on every pass, so no table or cache from an earlier load is
        // reused.
        umnikon::results::ResultsWindow window;
        window.resize(1260, 980);
        window.show();
        // The first show and paint are flushed before the timer starts, so they are not counted in
        // the load time.
        QApplication::processEvents();
        // The spy is attached before Load is called, so the signal is watched from the moment of
        // the request.
        QSignalSpy loaded(&window, &umnikon::results::ResultsWindow::Loaded);
        QElapsedTimer timer;
        timer.start();
        window.Load({folder});
        // If Loaded does not arrive within 60 s, the benchmark exits with 1 and prints no time.
        if (!loaded.wait(60000)) return 1;
        // repaint() paints the table's viewport at once rather than scheduling it, so the measured
        // time includes drawing the filled table.
        window.findChild<QTableView*>("runsTable")->viewport()->repaint();
        QApplication::processEvents();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        const auto* results = window.results();
        // A load that yields the wrong run count or any problem stops the benchmark, so a timing
        // from a broken read is never printed.
        if (results->runs.size() != kFiles * kRunsPerFile || !results->problems.empty()) {
            std::fprintf(stderr, "unexpected: %zu runs, %zu problems\n", results->runs.size(),
                         results->problems.size());
            return 1;
        }
        std::printf("load %d: %.0f ms\n", r + 1, times.back());
    }
    std::sort(times.begin(), times.end());
    // This takes the element at size/2 after sorting. For an even count that is the upper of the
    // two middle values. With 5 runs it is index 2.
    std::printf("median: %.0f ms to load and show %d runs from %d files\n", times[times.size() / 2],
                kFiles * kRunsPerFile, kFiles);
    // The generated folder is removed only on this path. Every early return leaves the files on
    // disk.
    std::filesystem::remove_all(folder);
    return 0;
}
