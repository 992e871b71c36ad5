// Start-up probe: builds either the quiz's main window on the sample test or a
// bare Qt Widgets window the same way, and exits as soon as the window is
// first shown. The bench driver times it from process start.
//   startup_probe umnikon <results folder>
//   startup_probe bare

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "content/packed_program.h"
#include "run/test_nach.h"
#include "widgets/main_window.h"
#include "widgets/qt_ports.h"

namespace {

// Quits the application on the window's first expose.
class FirstShow : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose || event->type() == QEvent::Paint) {
            std::puts("shown");
            std::fflush(stdout);
            // exit(), not quit(): since Qt 6 quit() closes the windows first, and the main
            // window asks "Изход" before it closes.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    FirstShow firstShow;
    using namespace umnikon;
    if (std::strcmp(argv[1], "bare") == 0) {
        QMainWindow window;
        window.installEventFilter(&firstShow);
        window.resize(792, 574);
        window.show();
        return app.exec();
    }
    if (argc < 3) return 2;
    ProgramPorts program;
    // The test read from the packed sample program, as the program itself reads it.
    PackedContent packed = LoadPackedContent(std::filesystem::path(UMNIKON_SAMPLE_PROGRAM));
    if (packed.status != PackedStatus::Ok) return 1;
    Test_Nach engine(std::move(packed.content), argv[2], program.ports);
    engine.Form_Load();
    if (engine.ended()) return 1;
    MainWindow window(engine);
    window.installEventFilter(&firstShow);
    window.show();
    const int result = app.exec();
    engine.Form_Close();
    return result;
}
