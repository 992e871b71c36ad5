#pragma once
// Starting tests/windows/second_process.cpp (built beside the engine tests) for the tests that
// need another program to hold a file. The process ends when the object goes: its standard
// input is closed, and it is killed if it does not end by itself.

#ifdef _WIN32

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace umnikon::testing {

class SecondProcess {
  public:
    // Starts `second_process <arguments>`; with `waitReady`, returns once it said "ready".
    explicit SecondProcess(const std::vector<std::wstring>& arguments, bool waitReady = true);
    ~SecondProcess();
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    bool ready() const { return ready_; }
    // Closes its input and waits for its end; its exit code.
    DWORD Finish();

  private:
    PROCESS_INFORMATION process_{};
    HANDLE input_ = nullptr;   // our end of its standard input
    HANDLE output_ = nullptr;  // our end of its standard output
    bool ready_ = false;
    bool finished_ = false;
    DWORD exitCode_ = 0;
};

}  // namespace umnikon::testing

#endif
