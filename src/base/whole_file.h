#pragma once
// Replacing a file by a longer version of itself in one step that a kill or a
// power cut cannot tear: the next state is written to a companion file, forced
// to the disk and renamed over the file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace umnikon {

// The companion file that carries the next state of `path` and the writers' lock.
std::filesystem::path CompanionPath(const std::filesystem::path& path);

// Makes `path` hold its old bytes followed by `bytes` (only `bytes` when
// `replace`), creating it when it does not exist. Two writers wait for each
// other a few seconds at most. Returns 0, or the system's error code (errno;
// on Windows GetLastError, and WAIT_TIMEOUT when another writer held the file
// too long); on an error the file is as it was.
int ReplaceWithAppended(const std::filesystem::path& path, std::string_view bytes, bool replace);

// For the tests of the moment between a writer's opening the companion file and its locking it,
// when a writer that has just finished may rename that very file over the result file: called
// with the companion's path once it is open, while set. Never set in a shipped program.
using CompanionOpenedHook = void (*)(const std::filesystem::path& companion);
void SetCompanionOpenedHook(CompanionOpenedHook hook);

enum class WriteMode : std::uint8_t {
    Append,   // the file keeps what it holds and gains the new lines
    Replace,  // the file holds the new lines alone (results are not kept)
};

// Adds `bytes` to the file (creating it) so that the file holds either all of
// them or none, whatever happens meanwhile, even a kill; the new state is on
// the disk when this returns. On failure the file is as it was and the reason
// is returned, in Bulgarian; empty on success.
std::string AppendWhole(const std::filesystem::path& path, std::string_view bytes,
                        WriteMode mode = WriteMode::Append);

}  // namespace umnikon
