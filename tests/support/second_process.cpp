/*
 * Starts the helper program that sits beside the running test executable, connected by pipes to
 * its standard input and output, and ends it again. The constructor builds a quoted command line,
 * gives the child the far ends of both pipes and, if asked, reads its output until "ready"
 * appears. Finish closes the input pipe, which the helper takes as its signal to let go, and kills
 * it if it has not ended within thirty seconds. The destructor calls Finish and then closes every
 * handle still held.
 */
#include "support/second_process.h"

#ifdef _WIN32

namespace umnikon::testing {

namespace {

std::filesystem::path Helper() {
    std::wstring self(32768, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return std::filesystem::path(self).parent_path() / L"second_process.exe";
}

std::wstring Quoted(const std::wstring& argument) {
    return L"\"" + argument + L"\"";  // the tests' arguments hold no quote
}

}  // namespace

SecondProcess::SecondProcess(const std::vector<std::wstring>& arguments, bool waitReady) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE childOutput = nullptr;
    // Both pipes are made inheritable, and then our own two ends are marked not inheritable. The
    // child then holds only its own ends, so it sees its input end when Finish closes input_.
    if (!::CreatePipe(&childInput, &input_, &inherit, 0) ||
        !::CreatePipe(&output_, &childOutput, &inherit, 0)) {
        return;
    }
    ::SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);

    std::wstring commandLine = Quoted(Helper().wstring());
    for (const std::wstring& argument : arguments) commandLine += L" " + Quoted(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &process_);
    ::CloseHandle(childInput);
    ::CloseHandle(childOutput);
    // The child's ends are closed whether or not the start worked. Once the child exits, a
    // ReadFile on output_ then fails instead of blocking.
    if (!started) {
        process_ = {};
        return;
    }
    if (!waitReady) return;
    std::string said;
    char c = 0;
    DWORD got = 0;
    // Reading one byte at a time takes nothing past "ready" from the pipe. ready_ stays false if
    // the pipe ends first.
    while (said.find("ready") == std::string::npos && ::ReadFile(output_, &c, 1, &got, nullptr) &&
           got == 1) {
        said += c;
    }
    ready_ = said.find("ready") != std::string::npos;
}

DWORD SecondProcess::Finish() {
    if (finished_ || process_.hProcess == nullptr) return exitCode_;
    if (input_ != nullptr) {
        ::CloseHandle(input_);
        input_ = nullptr;
    }
    // A child still running after 30 seconds is killed with exit code 99, which Finish then
    // returns.
    if (::WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process_.hProcess, 99);
        ::WaitForSingleObject(process_.hProcess, INFINITE);
    }
    ::GetExitCodeProcess(process_.hProcess, &exitCode_);
    finished_ = true;
    return exitCode_;
}

SecondProcess::~SecondProcess() {
    Finish();
    if (input_ != nullptr) ::CloseHandle(input_);
    if (output_ != nullptr) ::CloseHandle(output_);
    if (process_.hProcess != nullptr) ::CloseHandle(process_.hProcess);
    if (process_.hThread != nullptr) ::CloseHandle(process_.hThread);
}

}  // namespace umnikon::testing

#endif
