#pragma once
// The quiz program run in a child process: the same engine, view, message
// boxes and embedded test as the qz_land executable, given a results folder of
// the test's own. A robot inside the child notes every message box that opens
// ("box message_10") and answers it as scripted; the child also notes "ready"
// once its window shows. SIGUSR1 makes the child choose "Изход".

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace umnikon::testing {

struct ChildScript {
    int tickMs = 1000;             // the clock's period (faster for time-outs)
    bool start = false;            // press "Въведи" once the window shows
    bool leaveAfterStart = false;  // then choose "Изход" at once
    std::map<int, bool> yes;       // boxes answered Yes; every other box No or OK
    std::set<int> leaveOpen;       // boxes the robot does not answer
};

class ProgramProcess {
  public:
    ProgramProcess(const std::filesystem::path& folder, const ChildScript& script);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Waits until the child has noted `line` (true), or until it exits or
    // the guard time passes (false).
    bool WaitFor(const std::string& line);
    // The exit status once the child has ended, -1 if it is still running
    // when the guard time passes.
    int WaitExit();
    void Kill();   // SIGKILL, like a crash or a pulled plug
    void Leave();  // "Изход"
    bool Running();
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    bool ReadSome(int timeoutMs);

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
    std::vector<std::string> lines_;
    int status_ = -1;
};

}  // namespace umnikon::testing
