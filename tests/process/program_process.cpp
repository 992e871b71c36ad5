/*
 * Runs the quiz program in a forked child and lets the test in the parent watch it. The child
 * builds the engine from the sample bundle and shows its window offscreen. It reports progress
 * lines through a pipe, while a 10 ms timer answers modal message boxes as the ChildScript says.
 * SIGUSR1 sets a flag that this timer turns into triggering the "mnuKrajtest" action. In the
 * parent, ReadSome splits the pipe's bytes into lines, and WaitFor, WaitExit and Running reap the
 * child and keep its exit status.
 */
#include "process/program_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "content/test_content.h"
#include "run/test_nach.h"
#include "support/harness.h"
#include "widgets/main_window.h"
#include "widgets/qt_ports.h"

namespace umnikon::testing {

namespace {

// Guards against a hung child; a healthy one needs a fraction of this.
constexpr int kGuardMs = 60000;

// Written by the signal handler and by the start callback, read and cleared by the robot;
// sig_atomic_t keeps the handler's write well defined.
volatile sig_atomic_t leaveRequested = 0;
void OnLeaveSignal(int) {
    leaveRequested = 1;
}

// A failed write means the parent's end is gone, so the child quits at once with code 3.
void Note(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) < 0) std::_Exit(3);
}

// The robot: notes and answers message boxes, and carries out "Изход" when
// the parent asks for it.
void StartRobot(QTimer& robot, const ChildScript& script, int fd, MainWindow*& window) {
    robot.setInterval(10);
    QObject::connect(&robot, &QTimer::timeout, [&script, fd, &window] {
        if (leaveRequested != 0 && window != nullptr) {
            leaveRequested = 0;
            // A fresh event: a box opened from here must not block the robot.
            QTimer::singleShot(
                0, window, [&window] { window->findChild<QAction*>("mnuKrajtest")->trigger(); });
        }
        // The timer fires every 10 ms while a box stays open, so the "noted" property keeps each
        // box from being reported or answered twice.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->property("noted").toBool()) return;
        box->setProperty("noted", true);
        Note(fd, "box " + box->objectName().toStdString());
        // The box's code follows "message_" in its object name, e.g. "message_10" gives 10; a name
        // without a number gives 0.
        const int code = box->objectName().mid(QString("message_").size()).toInt();
        if (script.leaveOpen.count(code) != 0) return;
        auto it = script.yes.find(code);
        // Yes is clicked only when the script maps the code to true and the box has a Yes button;
        // every other box is closed with No.
        if (it != script.yes.end() && it->second && box->button(QMessageBox::Yes) != nullptr) {
            box->button(QMessageBox::Yes)->click();
        } else {
            box->done(QMessageBox::No);
        }
    });
    robot.start();
}

// The body of the program's main(), with the results folder given and the
// clock's period set by the script.
int RunProgram(const std::filesystem::path& folder, const ChildScript& script, int fd) {
    // QApplication keeps references to argc and argv, so both must outlive app, as these locals
    // do.
    int argc = 1;
    char name[] = "qz_land";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    // Stays null until the window exists, so a leave request before then waits for a later tick.
    MainWindow* window = nullptr;
    QTimer robot;
    StartRobot(robot, script, fd, window);

    TestContent content = ReadBundleFile(UMNIKON_SAMPLE_BUNDLE);
    ProgramPorts program;
    EnginePorts& ports = program.ports;

    Test_Nach engine(std::move(content), folder, ports);
    engine.Form_Load();
    // The engine can end during loading, before any window, in which case neither "ready" nor
    // "ended" is noted.
    if (engine.ended()) return 0;
    engine.model().Timer1.interval = script.tickMs;

    MainWindow shown(engine);
    window = &shown;
    program.SetParent(&shown);
    shown.show();
    Note(fd, "ready");
    if (script.start) {
        // Deferred until the event loop runs, so the click happens with the window shown and the
        // robot active.
        QTimer::singleShot(0, &shown, [&shown, &script] {
            shown.findChild<QPushButton*>("cmdTest_0")->click();
            if (script.leaveAfterStart) leaveRequested = 1;
        });
    }
    const int result = app.exec();
    // The window is about to be destroyed, so the robot must no longer reach it.
    window = nullptr;
    Note(fd, engine.ended() ? "ended" : "closed");
    return result;
}

}  // namespace

ProgramProcess::ProgramProcess(const std::filesystem::path& folder, const ChildScript& script) {
    int fds[2];
    // If the pipe cannot be made, no child is started, and pid_ and fd_ stay -1.
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::signal(SIGUSR1, OnLeaveSignal);
        // Code 4 tells the parent that the program threw instead of returning.
        int code = 4;
        try {
            code = RunProgram(folder, script, fds[1]);
        } catch (...) {
        }
        std::_Exit(code);  // never back into the test runner
    }
    ::close(fds[1]);
    fd_ = fds[0];
}

ProgramProcess::~ProgramProcess() {
    if (Running()) Kill();
    if (fd_ >= 0) ::close(fd_);
}

// Waits up to timeoutMs for data and reads at most 512 bytes; complete lines move to lines_, and a
// partial tail stays in buffer_ for the next call. It returns false on timeout, error or end of
// file.
bool ProgramProcess::ReadSome(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    char chunk[512];
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n <= 0) return false;  // the child has gone
    buffer_.append(chunk, static_cast<std::size_t>(n));
    for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
        lines_.push_back(buffer_.substr(0, end));
        buffer_.erase(0, end + 1);
    }
    return true;
}

bool ProgramProcess::WaitFor(const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGuardMs);
    // Starts from the first line, so a line noted before this call still counts.
    std::size_t seen = 0;
    while (true) {
        for (; seen < lines_.size(); ++seen) {
            if (lines_[seen] == line) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
    }
}

int ProgramProcess::WaitExit() {
    // Once the child has been reaped, the stored status is returned again; it stays -1 if no child
    // was ever started.
    if (pid_ <= 0) return status_;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGuardMs);
    while (std::chrono::steady_clock::now() < deadline) {
        while (ReadSome(0)) {
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Drains once more after reaping, so lines written just before exit are not lost.
            while (ReadSome(0)) {
            }
            pid_ = -1;
            // A killed child is reported as 128 plus its signal, e.g. SIGKILL (9) gives 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

void ProgramProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // Reaps the killed child so that no zombie is left and the status is recorded.
    WaitExit();
}

void ProgramProcess::Leave() {
    if (pid_ > 0) ::kill(pid_, SIGUSR1);
}

bool ProgramProcess::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // Reaping here sets pid_ to -1, so later calls to Kill or Leave send no signal.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

}  // namespace umnikon::testing
