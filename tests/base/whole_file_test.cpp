/*
 * These tests cover AppendWhole on real files. They check appending and replacing, a stale
 * companion file, a symbolic link, two processes writing at once, and a process that holds an
 * exclusive lock on the companion. After every successful write, no companion file may be left
 * beside the result file.
 */
#include <gtest/gtest.h>

#ifdef __linux__
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <fstream>
#include <set>
#include <sstream>

#include "base/whole_file.h"
#include "engine/results/run_driver.h"
#include "support/harness.h"

namespace umnikon {
namespace {

using testing::ReadBytes;

class AtomicAppend : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    // folder is declared first, so it exists before this path is built from it.
    std::filesystem::path file = folder.path() / "R.CSV";
};

TEST_F(AtomicAppend, AppendsAndReplacesLeavingNoCompanionBehind) {
    EXPECT_EQ(AppendWhole(file, "a\r\n"), "");
    EXPECT_EQ(AppendWhole(file, "b\r\n"), "");
    EXPECT_EQ(ReadBytes(file), "a\r\nb\r\n");
    EXPECT_EQ(AppendWhole(file, "c\r\n", WriteMode::Replace), "");
    EXPECT_EQ(ReadBytes(file), "c\r\n");
    EXPECT_FALSE(std::filesystem::exists(CompanionPath(file)));
}

TEST_F(AtomicAppend, ACompanionLeftByAKilledWriterIsNeverTakenForTheFile) {
    std::ofstream(file, std::ios::binary) << "whole\r\n";
    // A writer killed half-way through leaves its companion file behind.
    std::ofstream(CompanionPath(file), std::ios::binary) << "whole\r\nhalf a rep";
    EXPECT_EQ(ReadBytes(file), "whole\r\n");
    // The killed writer's half line must not reach the file.
    EXPECT_EQ(AppendWhole(file, "next\r\n"), "");
    EXPECT_EQ(ReadBytes(file), "whole\r\nnext\r\n");
    EXPECT_FALSE(std::filesystem::exists(CompanionPath(file)));
}

#ifndef _WIN32  // links need rights a school account lacks on Windows
TEST_F(AtomicAppend, ALinkKeepsPointingAtTheFileItNames) {
    const auto real = folder.path() / "elsewhere.csv";
    std::ofstream(real, std::ios::binary) << "old\r\n";
    // The result path is a link. The append must reach its target while the link itself stays a
    // link.
    std::filesystem::create_symlink(real, file);
    EXPECT_EQ(AppendWhole(file, "new\r\n"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadBytes(real), "old\r\nnew\r\n");
}
#endif

#ifdef __linux__
TEST_F(AtomicAppend, WritersInTwoProcessesLoseNoLine) {
    constexpr int kLines = 150;
    auto writeLines = [this](char who) {
        for (int i = 0; i < kLines; ++i) {
            if (!AppendWhole(file, std::string(1, who) + std::to_string(i) + "\r\n").empty())
                return false;
        }
        return true;
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so test teardown and static destructors do not run twice.
    // Its exit code is 0 only if every append returned no reason.
    if (child == 0) _exit(writeLines('b') ? 0 : 1);
    EXPECT_TRUE(writeLines('a'));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::istringstream in(ReadBytes(file));
    std::set<std::string> lines;
    // Lines are split on '\n', so each one must still end in '\r'. 300 distinct lines show that
    // none was lost or merged.
    for (std::string line; std::getline(in, line);) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r') << line;
        lines.insert(line);
    }
    EXPECT_EQ(lines.size(), 2u * kLines);
}

TEST_F(AtomicAppend, AWriterThatHoldsTheFileTooLongIsReportedNotWaitedFor) {
    std::ofstream(file, std::ios::binary) << "old\r\n";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child creates the companion and takes an exclusive flock on it. The pipe write tells
        // the parent the lock is held before the parent calls AppendWhole.
        const int fd = ::open(CompanionPath(file).c_str(), O_RDWR | O_CREAT, 0666);
        if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
        if (write(ready[1], "x", 1) != 1) _exit(1);
        // The lock is held until the SIGKILL below ends the child.
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    const std::string reason = AppendWhole(file, "new\r\n");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    // The reason must contain the expected phrase, and the file must be unchanged.
    EXPECT_NE(reason.find("от друга програма"), std::string::npos) << reason;
    EXPECT_EQ(ReadBytes(file), "old\r\n");
    // Once the other writer is gone its lock goes with it.
    EXPECT_EQ(AppendWhole(file, "new\r\n"), "");
    EXPECT_EQ(ReadBytes(file), "old\r\nnew\r\n");
}
#endif

}  // namespace
}  // namespace umnikon
