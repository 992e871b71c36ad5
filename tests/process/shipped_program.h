#pragma once
// The shipped quiz program, started as a student starts it and driven with the
// keyboard through a real X server (Xvfb + xdotool). It reads its settings from
// and writes its results to the folder TEST at the mount point of its current
// folder; each run gets a private mount namespace in which a scratch folder is
// a mount point whose TEST is the test's own results folder. The program
// itself has no option or variable that moves its results folder.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/harness.h"

namespace umnikon::testing {

// A process started with an argument list and an environment; its output
// goes to a file.
class Child {
  public:
    Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
          const std::filesystem::path& output);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The exit status (128 + signal for a signal), or -1 when still running
    // after `patience`.
    int Wait(std::chrono::milliseconds patience);
    bool Running();
    void Kill();
    pid_t pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Runs a command to its end and returns what it printed (trimmed); empty on
// failure.
std::string RunCommand(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env = {});

// A private X server for one test.
class VirtualDisplay {
  public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& name() const { return name_; }  // ":N", empty when Xvfb failed

  private:
    pid_t pid_ = -1;
    std::string name_;
};

struct Launch {
    // Runs the program: strace, faketime ...; "{TEST}" in a word stands for
    // the results folder as the program sees it.
    std::vector<std::string> prefix;
    std::map<std::string, std::string> env;
};

class ShippedProgram {
  public:
    ShippedProgram(const VirtualDisplay& display, const std::filesystem::path& results,
                   const Launch& launch = {});
    ~ShippedProgram();

    // The results folder as the program sees it (for strace's path filter).
    static std::filesystem::path SeenFolder(const std::filesystem::path& scratch);
    const std::filesystem::path& scratch() const { return scratch_.path(); }

    // The id of a window whose title matches `pattern`, waiting for it to
    // appear; empty when none appears in time.
    std::string WaitForWindow(const std::string& pattern,
                              std::chrono::milliseconds patience = std::chrono::seconds(60));
    // Visible windows whose title matches, on the whole display.
    int CountWindows(const std::string& pattern);
    // Gives the window the keyboard focus and types the keys (xdotool names).
    void Keys(const std::string& window, const std::vector<std::string>& keys);
    void Keys(const std::vector<std::string>& keys);

    int Wait(std::chrono::milliseconds patience = std::chrono::seconds(60)) {
        return child_->Wait(patience);
    }
    bool Running() { return child_->Running(); }
    void Kill() { child_->Kill(); }
    std::string Output() const;

  private:
    std::map<std::string, std::string> DisplayEnv() const;

    std::string display_;
    TempFolder scratch_;
    TempFolder home_;
    std::filesystem::path output_;
    std::unique_ptr<Child> child_;
};

// The title of the main window before the test starts, and of every box.
inline const std::string kMainWindowTitle = "Версия 1.27$";
inline const std::string kBoxTitle = "^Умникон$";

}  // namespace umnikon::testing
