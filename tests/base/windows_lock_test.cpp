// The writers' lock on Windows, where locks are mandatory: it lies on one byte far beyond any
// data, so that the companion and, after the rename, the result file stay readable while a
// writer holds it, and a writer of any copy of the program finds it at the same place; and a
// program that holds the result file for a moment (a virus scanner, an indexer) is waited for,
// not reported.

#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "base/whole_file.h"
#include "engine/results/run_driver.h"
#include "engine/run/result_file.h"
#include "support/harness.h"
#include "support/second_process.h"

namespace umnikon {
namespace {

using namespace std::chrono_literals;
using testing::ReadBytes;
using testing::SecondProcess;

// The byte every writer locks: offset 0x7FFFFFFF00000000, the same in every version.
constexpr DWORD kLockByteHigh = 0x7FFFFFFF;
constexpr DWORD kLockByteLow = 0;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class WindowsWritersLock : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    std::filesystem::path file = folder.path() / L"QZ_LAND00.CSV";
};

TEST_F(WindowsWritersLock, IsOneByteFarBeyondTheDataSoTheFileStaysReadable) {
    std::ofstream(file, std::ios::binary) << "old\r\n";
    // A reader that lets others replace the file keeps the writer at its rename for a while,
    // with its lock held and its companion written.
    SecondProcess reader({L"hold", file.wstring(), L"all"});
    ASSERT_TRUE(reader.ready());
    auto writer = std::async(std::launch::async, [this] { return AppendWhole(file, "new\r\n"); });

    const auto companion = CompanionPath(file);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    std::error_code ec;
    while (std::filesystem::file_size(companion, ec) != 10 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    const HANDLE other = ::CreateFileW(companion.c_str(), GENERIC_READ, kShareAll, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE) << "the writer's companion never appeared whole";
    char bytes[16] = {};
    DWORD got = 0;
    const BOOL read = ::ReadFile(other, bytes, sizeof bytes, &got, nullptr);
    const DWORD readError = ::GetLastError();
    OVERLAPPED at{};
    at.Offset = kLockByteLow;
    at.OffsetHigh = kLockByteHigh;
    const BOOL locked =
        ::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
    const DWORD lockError = ::GetLastError();
    if (locked) ::UnlockFileEx(other, 0, 1, 0, &at);
    ::CloseHandle(other);

    EXPECT_TRUE(read) << "the data is locked: error " << readError;
    EXPECT_EQ(std::string(bytes, got), "old\r\nnew\r\n");
    EXPECT_FALSE(locked) << "the writer does not hold the lock byte";
    EXPECT_EQ(lockError, static_cast<DWORD>(ERROR_LOCK_VIOLATION));
    writer.get();  // the reader is still there: the writer reports it; nothing else is asked
}

TEST_F(WindowsWritersLock, AnotherWriterOnTheLockByteIsWaitedFor) {
    std::ofstream(file, std::ios::binary) << "old\r\n";
    // Another copy of the program, holding the lock byte and nothing else.
    const HANDLE held =
        ::CreateFileW(CompanionPath(file).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    OVERLAPPED at{};
    at.Offset = kLockByteLow;
    at.OffsetHigh = kLockByteHigh;
    ASSERT_TRUE(::LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at));
    auto releaseSoon = std::async(std::launch::async, [held] {
        std::this_thread::sleep_for(300ms);
        ::CloseHandle(held);  // and with it the lock
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(AppendWhole(file, "new\r\n"), "");
    EXPECT_GE(std::chrono::steady_clock::now() - started, 250ms) << "the lock was not seen";
    releaseSoon.get();
    EXPECT_EQ(ReadBytes(file), "old\r\nnew\r\n");
}

TEST_F(WindowsWritersLock, AProgramThatHoldsTheFileForAMomentIsWaitedFor) {
    for (const wchar_t* sharing : {L"read", L"all"}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "old\r\n";
        SecondProcess scanner({L"hold", file.wstring(), sharing, L"300"});
        ASSERT_TRUE(scanner.ready());
        EXPECT_EQ(AppendWhole(file, "new\r\n"), "") << sharing;
        EXPECT_EQ(ReadBytes(file), "old\r\nnew\r\n") << sharing;
        EXPECT_EQ(scanner.Finish(), 0u);
    }
}

}  // namespace
}  // namespace umnikon

#endif
