// The quiz's speed and memory against plain Qt windows, in one run:
//  - start-up: the packed sample program as shipped (with the sample's own settings file),
//    a QMainWindow with one QLabel of text and a bare QMainWindow, started in turn (the order
//    rotating every round), each from process start to its first shown and painted frame as
//    the preloaded first_frame_hook sees it inside the process, with the peak resident memory
//    of each; on the offscreen platform and in a private Xvfb server;
//  - events: event_bench on both platforms (event costs at 70 x 6, the hold tick, the reveal).
// Every wait has a time limit. The programs run in a private mount namespace whose tmpfs is the
// quiz's "stick", so that its results folder (TEST at the mount point of its current folder)
// is the benchmark's own.
//   quiz_bench [rounds] [startup|events|all] [offscreen|xvfb]

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// CLOCK_MONOTONIC in nanoseconds is the clock the preloaded hook stamps its frame with, so the
// child's stamp can be subtracted directly from a start time taken here.
long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "quiz_bench: %s\n", why.c_str());
    std::exit(1);
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    if (!out) Fail("cannot write " + path);
}

// A user and mount namespace of our own, with a tmpfs at `stick`.
void EnterPrivateMount(const fs::path& stick) {
    // The ids are read before unshare, because the new user namespace has no mapping until the map
    // files below are written.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        Fail(std::string("unshare: ") + std::strerror(errno));
    // The kernel lets an unprivileged process write gid_map only after setgroups has been denied,
    // so this write must come first.
    WriteFile("/proc/self/setgroups", "deny");
    // Maps our own uid to itself for a single id, so files made inside keep their owner.
    WriteFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    WriteFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
    // Recursive private propagation keeps the tmpfs mounted next from appearing in the host's
    // mount namespace.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        Fail(std::string("private mounts: ") + std::strerror(errno));
    // Children made by fork inherit this namespace, so every program started later sees the 64 MiB
    // tmpfs at `stick`; on the host the folder stays empty.
    if (mount("tmpfs", stick.c_str(), "tmpfs", 0, "size=64m") != 0)
        Fail(std::string("tmpfs: ") + std::strerror(errno));
}

// Waits for the child at most `limitMs`, then kills it. False when it had to be killed.
bool WaitFor(pid_t pid, int limitMs, int& status, rusage& usage) {
    // Polls wait4 every 2 ms. `usage` receives the child's resource use, including ru_maxrss. A
    // limit of 0 kills a child that has not already ended at the first check.
    const long long deadline = MonotonicNanoseconds() + limitMs * 1000000LL;
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) return true;
        // A wait4 error, such as no child with that pid, is reported as not ended.
        if (done < 0) return false;
        if (MonotonicNanoseconds() > deadline) {
            kill(pid, SIGKILL);
            // The blocking wait reaps the killed child, so no zombie is left and `status` and
            // `usage` are filled.
            wait4(pid, &status, 0, &usage);
            return false;
        }
        usleep(2000);
    }
}

// Reads what `fd` gives until it closes or `limitMs` passes.
std::string ReadWithLimit(int fd, int limitMs, bool* timedOut = nullptr) {
    std::string text;
    const long long deadline = MonotonicNanoseconds() + limitMs * 1000000LL;
    for (;;) {
        // The remaining time is recomputed on every pass, so poll's timeout shrinks with each
        // read. Partial text is returned once the deadline passes.
        const long long left = (deadline - MonotonicNanoseconds()) / 1000000LL;
        if (left <= 0) {
            if (timedOut != nullptr) *timedOut = true;
            return text;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        // An interrupted poll is retried. A result of 0 means poll timed out, and the next pass
        // ends at the deadline check.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // A read of 0 is end of file, once every holder of the write end has closed it; an error
        // also ends the read.
        if (n <= 0) return text;
        text.append(buffer, static_cast<size_t>(n));
    }
}

struct Environment {
    std::map<std::string, std::string> set;
};

// Starts argv with `env` added, its stdout and stderr to /dev/null, `extraFd` as descriptor 3.
pid_t Start(const std::vector<std::string>& args, const Environment& env, const fs::path& cwd,
            int extraFd, int stdoutFd = -1) {
    // Only the child runs past here. A failed chdir exits 126 and a failed exec 127. setenv adds
    // to the inherited environment rather than replacing it.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env.set) setenv(name.c_str(), value.c_str(), 1);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(stdoutFd >= 0 ? stdoutFd : devnull, 1);
    dup2(devnull, 2);
    // Descriptor 3 is the number StartUp passes to the hook as UMNIKON_FRAME_FD.
    if (extraFd >= 0) dup2(extraFd, 3);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // execv does no PATH search, so args[0] must be a path.
    execv(argv[0], argv.data());
    _exit(127);
}

struct Run {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

// The clock starts before fork, so the time includes process creation, dynamic loading and the
// preloaded hook. The parent closes its write end so the read below reaches end of file when the
// child exits.
Run StartUp(const std::vector<std::string>& args, Environment env, const fs::path& cwd) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) Fail("pipe");
    env.set["LD_PRELOAD"] = UMNIKON_FRAME_HOOK;
    env.set["UMNIKON_FRAME_FD"] = "3";
    env.set["UMNIKON_FRAME_LIMIT_MS"] = "15000";
    const long long start = MonotonicNanoseconds();
    const pid_t pid = Start(args, env, cwd, pipeFds[1]);
    close(pipeFds[1]);
    bool timedOut = false;
    // The 20 s read limit is longer than the hook's own 15 s limit, so a hook "timeout" line
    // normally arrives before the reader gives up.
    const std::string said = ReadWithLimit(pipeFds[0], 20000, &timedOut);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // After its frame the hook ends the event loop, so the program should exit on its own; it gets
    // 10 s. ru_maxrss is in kilobytes on Linux.
    const bool ended = WaitFor(pid, 10000, status, usage);
    if (timedOut) Fail(args[0] + " showed nothing within 20 s");
    // rfind with position 0 is a prefix test.
    if (said.rfind("frame ", 0) != 0) {
        Fail(args[0] + (said.rfind("box", 0) == 0 ? " opened a message box instead of its window"
                        : said.rfind("timeout", 0) == 0 ? " showed no window within 15 s"
                                                        : " ended without a frame"));
    }
    if (!ended) Fail(args[0] + " did not end within 10 s of its frame");
    // Offset 6 skips "frame ". For "frame 5000000000\n" with a start of 4880000000, atoll stops at
    // the newline and the result is 120 ms.
    const long long frame = std::atoll(said.c_str() + 6);
    return {static_cast<double>(frame - start) / 1e6, usage.ru_maxrss};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Xvfb {
    pid_t pid = -1;
    std::string display;
};

// With -displayfd, Xvfb picks a free display number and writes it, followed by a newline, to that
// descriptor. It is read one byte at a time for at most 10 s; "1\n" becomes ":1".
Xvfb StartXvfb() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) Fail("pipe");
    Xvfb x;
    x.pid = fork();
    if (x.pid == 0) {
        close(pipeFds[0]);
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 1);
        dup2(devnull, 2);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, an Xvfb that exits before writing makes the read return
    // 0, which ends the loop.
    close(pipeFds[1]);
    std::string number;
    const long long deadline = MonotonicNanoseconds() + 10000000000LL;
    while (number.find('\n') == std::string::npos && MonotonicNanoseconds() < deadline) {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char c;
        if (read(pipeFds[0], &c, 1) != 1) break;
        number += c;
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
        kill(x.pid, SIGKILL);
        Fail("Xvfb did not start within 10 s");
    }
    x.display = ":" + number.substr(0, number.find('\n'));
    return x;
}

// SIGTERM first; WaitFor falls back to SIGKILL if Xvfb has not ended within 5 s.
void StopXvfb(const Xvfb& x) {
    kill(x.pid, SIGTERM);
    int status = 0;
    rusage usage{};
    WaitFor(x.pid, 5000, status, usage);
}

struct Platform {
    std::string name;
    Environment env;
};

void StartUpBench(const std::vector<Platform>& platforms, int rounds, const fs::path& stick) {
    // Every program is started with `stick` as its current folder, so TEST here is the quiz's
    // results folder.
    const fs::path test = stick / "TEST";
    fs::create_directories(test);
    // The sample's own settings, written by the teacher's tool.
    const std::string write = std::string(UMNIKON_SETTINGS_TOOL) + " write " +
                              UMNIKON_SAMPLE_SETTINGS + " " + (test / "QZ_LAND.CFG").string() +
                              " > /dev/null";
    if (std::system(write.c_str()) != 0) Fail("the settings tool failed");

    const std::array<std::string, 3> names = {"Umnikon, sample test", "QMainWindow + QLabel",
                                              "bare QMainWindow"};
    const std::array<std::vector<std::string>, 3> commands = {
        std::vector<std::string>{UMNIKON_SAMPLE_PROGRAM},
        std::vector<std::string>{UMNIKON_ANCHOR, "label"},
        std::vector<std::string>{UMNIKON_ANCHOR, "bare"}};

    std::printf(
        "Start-up to the first shown and painted frame, and peak memory: %d rounds, the\n"
        "three programs in turn (order rotating), medians\n",
        rounds);
    std::printf("%-10s %-24s %10s %10s %12s\n", "platform", "program", "start ms", "fastest",
                "peak KiB");
    for (const Platform& platform : platforms) {
        std::array<std::vector<double>, 3> ms, kb;
        std::vector<double> ratioLabel, ratioBare;
        // `which = (k + round) % 3` rotates the order: round 1 runs 1, 2, 0 and round 2 runs 2, 0,
        // 1. The warm-up and round 0 both run 0, 1, 2.
        for (int round = -1; round < rounds; ++round) {  // round -1 warms the caches
            std::array<double, 3> here{};
            for (int k = 0; k < 3; ++k) {
                const int which = (k + std::max(round, 0)) % 3;
                // The file is removed before every start of the sample program, so each start
                // finds the TEST folder in the same state.
                if (which == 0) fs::remove(test / "QZ_LAND.0AS");
                const Run r = StartUp(commands[which], platform.env, stick);
                here[which] = r.milliseconds;
                if (round < 0) continue;
                ms[which].push_back(r.milliseconds);
                kb[which].push_back(static_cast<double>(r.peakKilobytes));
            }
            if (round >= 0) {
                // Ratios within one round compare runs made close together in time: 300 ms against
                // 100 ms gives 3.0. They are printed beside the ratio of the medians.
                ratioLabel.push_back(here[0] / here[1]);
                ratioBare.push_back(here[0] / here[2]);
            }
        }
        for (int k = 0; k < 3; ++k) {
            std::printf("%-10s %-24s %10.1f %10.1f %12.0f\n", platform.name.c_str(),
                        names[k].c_str(), Median(ms[k]),
                        *std::min_element(ms[k].begin(), ms[k].end()), Median(kb[k]));
        }
        std::printf(
            "%-10s quiz / labelled window: start %.2f (median of round ratios %.2f), "
            "memory %.2f\n",
            platform.name.c_str(), Median(ms[0]) / Median(ms[1]), Median(ratioLabel),
            Median(kb[0]) / Median(kb[1]));
        std::printf(
            "%-10s quiz / bare window:     start %.2f (median of round ratios %.2f), "
            "memory %.2f\n",
            platform.name.c_str(), Median(ms[0]) / Median(ms[2]), Median(ratioBare),
            Median(kb[0]) / Median(kb[2]));
    }
}

// event_bench's stdout comes back through a pipe and its stderr goes to /dev/null. An empty cwd
// keeps the current folder.
void EventBench(const std::vector<Platform>& platforms, const std::string& passes) {
    for (const Platform& platform : platforms) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) Fail("pipe");
        const pid_t pid = Start({UMNIKON_EVENT_BENCH, passes}, platform.env, {}, -1, pipeFds[1]);
        close(pipeFds[1]);
        bool timedOut = false;
        const std::string text = ReadWithLimit(pipeFds[0], 300000, &timedOut);
        close(pipeFds[0]);
        int status = 0;
        rusage usage{};
        // After a read timeout the limit is 0, so the child is killed at once instead of waiting
        // another 10 s.
        const bool ended = WaitFor(pid, timedOut ? 0 : 10000, status, usage);
        // The captured output is printed before any failure check, so a failing run still shows
        // what it wrote.
        std::printf("\n%s", text.c_str());
        if (timedOut || !ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("event_bench failed on " + platform.name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    // Without a second argument, or with "all", both benchmarks run; the third argument keeps one
    // platform.
    const std::string only = argc > 2 && std::strcmp(argv[2], "all") != 0 ? argv[2] : "";
    const std::string platformOnly = argc > 3 ? argv[3] : "";
    // A signal set to SIG_IGN stays ignored across exec, so a child writing to a pipe whose reader
    // has closed gets EPIPE instead of being killed.
    signal(SIGPIPE, SIG_IGN);

    // The pid makes the folder name unique. The folder is created before unshare so it exists on
    // the host as the mount point.
    const fs::path stick =
        fs::temp_directory_path() / ("umnikon-quiz-bench-" + std::to_string(getpid()));
    fs::create_directories(stick);
    EnterPrivateMount(stick);

    // Xvfb is started even when only the offscreen platform is chosen, and it is stopped at the
    // end either way.
    const Xvfb x = StartXvfb();
    std::vector<Platform> platforms(2);
    platforms[0].name = "offscreen";
    platforms[0].env.set["QT_QPA_PLATFORM"] = "offscreen";
    platforms[1].name = "xvfb";
    platforms[1].env.set["QT_QPA_PLATFORM"] = "xcb";
    platforms[1].env.set["DISPLAY"] = x.display;
    if (!platformOnly.empty()) {
        std::erase_if(platforms, [&](const Platform& p) { return p.name != platformOnly; });
        if (platforms.empty()) Fail("no platform " + platformOnly + " (offscreen or xvfb)");
    }

    if (only.empty() || only == "startup") StartUpBench(platforms, rounds, stick);
    if (only.empty() || only == "events") EventBench(platforms, "3");
    StopXvfb(x);
    // Unmounting first means remove_all deletes the empty host folder; the tmpfs contents vanish
    // with the mount.
    umount(stick.c_str());
    fs::remove_all(stick);
    return 0;
}
