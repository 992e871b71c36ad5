// A writer that opened the companion file just as another writer renamed that very file over the
// result file holds the result file itself, not a companion: once it has the lock it must see
// that the companion's name now names another file, and start again with a fresh companion.
// Left unseen, it would empty the result file and lose the other writer's lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "base/whole_file.h"
#include "engine/results/run_driver.h"
#include "engine/run/result_file.h"
#include "support/harness.h"

namespace umnikon {
namespace {

using testing::ReadBytes;

std::filesystem::path renamedOver;  // the result file the other writer finishes, once

// The other writer finishing between this writer's open and its lock.
void OtherWriterFinishes(const std::filesystem::path& companion) {
    if (renamedOver.empty()) return;
    const std::filesystem::path target = std::exchange(renamedOver, {});
    std::filesystem::rename(companion, target);
}

TEST(CompanionIdentity, AWriterWhoseCompanionWasRenamedAwayStartsAgain) {
    testing::TempFolder folder;
    const auto file = folder.path() / "R.CSV";
    std::ofstream(file, std::ios::binary) << "old\r\n";
    // The other writer's companion, complete: the old lines and its own.
    std::ofstream(CompanionPath(file), std::ios::binary) << "old\r\nb\r\n";
    renamedOver = file;
    SetCompanionOpenedHook(OtherWriterFinishes);
    const std::string reason = AppendWhole(file, "a\r\n");
    SetCompanionOpenedHook(nullptr);
    EXPECT_TRUE(renamedOver.empty()) << "the other writer never finished";
    EXPECT_EQ(reason, "");
    EXPECT_EQ(ReadBytes(file), "old\r\nb\r\na\r\n");
    EXPECT_FALSE(std::filesystem::exists(CompanionPath(file)));
}

}  // namespace
}  // namespace umnikon
