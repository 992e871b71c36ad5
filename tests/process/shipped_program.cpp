/*
 * Starts and watches the child processes of the process tests. Spawn forks and execs with a merged
 * environment, and Child owns one such process by pid until waitpid reaps it, then keeps its exit
 * status. RunCommand collects a short command's output through a pipe, and VirtualDisplay starts
 * Xvfb on a display number that answers xdotool. ShippedProgram runs the program under unshare,
 * with a tmpfs scratch folder whose TEST is bind-mounted onto the results folder. It finds and
 * types into windows by running xdotool with DISPLAY set to that server.
 */
#include "process/shipped_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

// Declared so Environment can read the test runner's own variables.
extern char** environ;

namespace umnikon::testing {

namespace {

// Changes win over inherited values, and entries without '=' are dropped; for example, an
// inherited DISPLAY=:0 becomes DISPLAY=:4242 when changes holds that. The map sorts by name, so
// the list comes out sorted.
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    std::map<std::string, std::string> all;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) all[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : changes) all[name] = value;
    std::vector<std::string> list;
    for (const auto& [name, value] : all) list.push_back(name + "=" + value);
    return list;
}

// The pointers point into the strings' own buffers, so they are valid only while `strings` lives
// unchanged; the trailing nullptr ends the array as exec requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Forks and execs; the child's standard output and error go to `out` (or stay).
pid_t Spawn(std::vector<std::string> argv, const std::map<std::string, std::string>& env, int out) {
    // Both arrays are built before fork, so the child only calls dup2, setpgid and exec.
    std::vector<std::string> environment = Environment(env);
    auto args = Pointers(argv);
    auto envp = Pointers(environment);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::setpgid(0, 0);  // its own group: a kill reaches every process it started
        ::execvpe(args[0], args.data(), envp.data());
        // Reached only when exec failed; 127 is the shell's code for a command not found, and
        // _Exit runs no atexit handlers inherited from the test process.
        std::_Exit(127);
    }
    // A failed fork gives -1, which Child treats as an already ended process (pid_ <= 0).
    return pid;
}

int Status(int raw) {
    // A signal death maps above 128: SIGKILL (9) gives 137, which the kill tests compare with 128
    // + SIGKILL.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const std::filesystem::path& output) {
    // O_CLOEXEC keeps this descriptor out of later children; the child's dup2 copies on 1 and 2 do
    // not carry the flag. If open fails, out is -1 and the child keeps the runner's output.
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = Spawn(argv, env, out);
    // The parent's copy is closed here, and the child keeps its own.
    if (out >= 0) ::close(out);
}

Child::~Child() {
    Kill();
}

int Child::Wait(std::chrono::milliseconds patience) {
    // Once reaped, pid_ is -1 and each later call returns the stored status without calling
    // waitpid.
    if (pid_ <= 0) return status_;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        int raw = 0;
        // The do-while polls at least once, so a patience of zero still reaps a child that has
        // already exited.
        if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
            pid_ = -1;
            status_ = Status(raw);
            return status_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    // Still running: status_ is left as it was.
    return -1;
}

bool Child::Running() {
    // A Child whose fork failed has pid_ -1 and reports false here.
    return Wait(std::chrono::milliseconds(0)) == -1 && pid_ > 0;
}

void Child::Kill() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    // If the child is not reaped within 10 s, pid_ stays set and a later Wait can still reap it.
    Wait(std::chrono::seconds(10));
}

std::string RunCommand(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env) {
    int fds[2];
    // A failed pipe gives the same empty result as a failed command.
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = Spawn(argv, env, fds[1]);
    ::close(fds[1]);
    std::string output;
    char buffer[4096];
    // EOF comes only when every write end is closed, so this loop ends when the child and anything
    // holding its output have exited.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    ::close(fds[0]);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    // "1280 1024\n" becomes "1280 1024"; a nonzero exit gives an empty string, which callers
    // cannot tell from empty output.
    return Status(raw) == 0 ? output : std::string();
}

VirtualDisplay::VirtualDisplay() {
    // A display number of its own, picked at random: a number just given up
    // by another server can still be taken for a moment.
    std::random_device random;
    // Up to five numbers are tried; the loop stops as soon as name_ is set.
    for (int attempt = 0; attempt < 5 && name_.empty(); ++attempt) {
        // Display numbers range from 100 to 30099.
        const std::string number = std::to_string(100 + random() % 30000);
        std::vector<std::string> argv = {"Xvfb",         ":" + number, "-screen", "0",
                                         "1280x1024x24", "-nolisten",  "tcp",     "-noreset"};
        auto args = Pointers(argv);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execvp(args[0], args.data());
            std::_Exit(127);
        }
        // Up to 100 polls 50 ms apart; a display geometry from xdotool means the server accepts
        // clients.
        for (int i = 0; i < 100; ++i) {
            if (!RunCommand({"xdotool", "getdisplaygeometry"}, {{"DISPLAY", ":" + number}})
                     .empty()) {
                name_ = ":" + number;
                return;
            }
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) break;  // that number was taken
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // After five failed attempts name_ stays empty, and the tests assert on exactly that.
        pid_ = -1;
    }
}

VirtualDisplay::~VirtualDisplay() {
    // Only a server that was kept has a name, so a failed start is never signalled twice.
    if (pid_ <= 0 || name_.empty()) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

std::filesystem::path ShippedProgram::SeenFolder(const std::filesystem::path& scratch) {
    // Inside the namespace scratch is a tmpfs mount and TEST is the bind-mounted results folder.
    return scratch / "TEST";
}

ShippedProgram::ShippedProgram(const VirtualDisplay& display, const std::filesystem::path& results,
                               const Launch& launch)
    : display_(display.name()) {
    output_ = home_.path() / "output.txt";
    // Inside its own mount namespace the scratch folder becomes a mount point
    // and its TEST the test's results folder.
    std::vector<std::string> argv = {
        "unshare",
        "-rm",
        "sh",
        "-c",
        "mount -t tmpfs none \"$1\" && mkdir \"$1/TEST\" && mount --bind \"$2\" \"$1/TEST\" && "
        "cd \"$1\" && shift 2 && exec \"$@\"",
        "sh",
        scratch_.path().string(),
        results.string()};
    // "{TEST}" in the prefix stands for the results folder as the program sees it.
    for (std::string word : launch.prefix) {
        // Only the first "{TEST}" in each word is replaced (6 is its length):
        // "{TEST}/QZ_LAND00.CSV" becomes "<scratch>/TEST/QZ_LAND00.CSV".
        if (const auto at = word.find("{TEST}"); at != std::string::npos)
            word.replace(at, 6, SeenFolder(scratch_.path()).string());
        argv.push_back(word);
    }
    // The program comes after the prefix, so strace or faketime wraps it; after shift 2, the
    // script's "$@" is prefix plus program.
    argv.push_back(UMNIKON_SHIPPED_PROGRAM);
    auto env = DisplayEnv();
    env["HOME"] = home_.path().string();  // the fallback file goes under it
    env["XDG_CONFIG_HOME"] = (home_.path() / ".config").string();
    env["XDG_RUNTIME_DIR"] = home_.path().string();
    env["QT_QPA_PLATFORM"] = "xcb";
    // No session bus to start: a bus daemon started here would outlive the test.
    env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:";
    // Entries from the launch come last and override the defaults above.
    for (const auto& [name, value] : launch.env) env[name] = value;
    child_ = std::make_unique<Child>(argv, env, output_);
}

ShippedProgram::~ShippedProgram() {
    // The child is killed and reaped before the scratch and home folders are removed.
    child_.reset();
}

std::map<std::string, std::string> ShippedProgram::DisplayEnv() const {
    return {{"DISPLAY", display_}};
}

std::string ShippedProgram::WaitForWindow(const std::string& pattern,
                                          std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        const std::string found =
            RunCommand({"xdotool", "search", "--onlyvisible", "--name", pattern}, DisplayEnv());
        // Only the first id is returned when several windows match.
        if (!found.empty()) return found.substr(0, found.find('\n'));
        // The wait ends early when the program has exited, so a crash does not use up all the
        // patience.
        if (!child_->Running()) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

int ShippedProgram::CountWindows(const std::string& pattern) {
    const std::string found =
        RunCommand({"xdotool", "search", "--onlyvisible", "--name", pattern}, DisplayEnv());
    // "12\n34" counts as 2 windows.
    return found.empty() ? 0 : 1 + static_cast<int>(std::count(found.begin(), found.end(), '\n'));
}

void ShippedProgram::Keys(const std::string& window, const std::vector<std::string>& keys) {
    // --sync waits until the focus has moved; its result is ignored, so the keys go to whatever
    // window has the focus.
    RunCommand({"xdotool", "windowfocus", "--sync", window}, DisplayEnv());
    Keys(keys);
}

void ShippedProgram::Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> argv = {"xdotool", "key", "--delay", "60"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    RunCommand(argv, DisplayEnv());
}

std::string ShippedProgram::Output() const {
    // The whole output file is read; a missing file gives an empty string.
    std::ifstream in(output_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace umnikon::testing
