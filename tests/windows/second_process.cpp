// The second process of the Windows tests: it holds a file the way another program would while
// a test writes, and lets go when its standard input closes (or when it is killed).
//   second_process hold FILE read|all [MS]
//                                        open FILE as a spreadsheet does (sharing: read only) or
//                                        as a reader that lets others replace it (all sharing);
//                                        with MS, let go after MS milliseconds, as a virus
//                                        scanner or an indexer does
//   second_process lock FILE             open FILE and lock all of it, as a writer does
//   second_process append FILE WHO N     append N lines "WHO<i>" through AppendWhole
// "ready" goes to the standard output once the file is held.

#include <windows.h>
// after <windows.h>, which it needs
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/whole_file.h"

namespace {

void WaitForInputToClose() {
    char c;
    DWORD got = 0;
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), &c, 1, &got, nullptr) && got > 0) {
    }
}

void Ready() {
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 3) return 2;
    const std::wstring mode = argv[1];
    const std::filesystem::path file = argv[2];
    if (mode == L"hold" && (argc == 4 || argc == 5)) {
        const DWORD share = std::wstring(argv[3]) == L"all"
                                ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
                                : FILE_SHARE_READ;
        const HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, share,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held == INVALID_HANDLE_VALUE) return 1;
        Ready();
        if (argc == 5) {
            ::Sleep(static_cast<DWORD>(std::stoul(argv[4])));
        } else {
            WaitForInputToClose();
        }
        ::CloseHandle(held);
        return 0;
    }
    if (mode == L"lock" && argc == 3) {
        const HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held == INVALID_HANDLE_VALUE) return 1;
        OVERLAPPED all{};
        if (!::LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &all)) return 1;
        Ready();
        WaitForInputToClose();
        ::CloseHandle(held);
        return 0;
    }
    if (mode == L"append" && argc == 5) {
        std::string who;  // a plain ASCII mark
        for (const wchar_t* c = argv[3]; *c != L'\0'; ++c) who += static_cast<char>(*c);
        const int count = std::stoi(argv[4]);
        Ready();
        for (int i = 0; i < count; ++i) {
            const std::string line = who + std::to_string(i) + "\r\n";
            if (!umnikon::AppendWhole(file, line).empty()) return 1;
        }
        return 0;
    }
    return 2;
}
