// Preloaded (LD_PRELOAD) into a program whose start-up is measured: the program itself, as
// shipped, with nothing added to it. When its first main window has been shown and painted, the
// hook writes "frame <CLOCK_MONOTONIC nanoseconds>" to the descriptor UMNIKON_FRAME_FD and
// ends the event loop as QCoreApplication::exit does: no window is closed, so no leave box
// opens. A message box instead of the window ("box"), or no frame within UMNIKON_FRAME_LIMIT_MS
// milliseconds ("timeout"), ends the program at once with a failure.

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Report(const char* what, long long nanoseconds) {
    const char* fd = std::getenv("UMNIKON_FRAME_FD");
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", what, nanoseconds);
    if (length > 0)
        (void)!write(fd != nullptr ? std::atoi(fd) : 2, line, static_cast<size_t>(length));
}

class FirstFrame : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_) return false;
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched) != nullptr) {
            // The main window is painted first in a paint pass; its children follow in the same
            // pass, and the pass ends with the flush to the screen before the event loop runs
            // the next timer.
            done_ = true;
            QTimer::singleShot(0, qApp, [] {
                Report("frame", MonotonicNanoseconds());
                QCoreApplication::exit(0);
            });
        } else if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) != nullptr) {
            Report("box", MonotonicNanoseconds());
            _exit(3);
        }
        return false;
    }

  private:
    bool done_ = false;
};

void Install() {
    auto* watcher = new FirstFrame(qApp);
    qApp->installEventFilter(watcher);
    const char* limit = std::getenv("UMNIKON_FRAME_LIMIT_MS");
    QTimer::singleShot(limit != nullptr ? std::atoi(limit) : 20000, qApp, [] {
        Report("timeout", MonotonicNanoseconds());
        _exit(4);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
