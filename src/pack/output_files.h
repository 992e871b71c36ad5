#pragma once
// Writing the packer's outputs so that a failed run leaves none half-written: each is written
// next to its final place and renamed over it only when all of them are complete.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace umnikon::pack {

struct OutputFile {
    std::filesystem::path path;
    // Written one after the other (a program is the runner, then the test).
    std::vector<std::span<const std::uint8_t>> parts;
    bool executable = false;
};

struct WriteFailure {
    std::filesystem::path path;
    std::error_code error;
};

// Nothing when every file was written; otherwise the file and the reason, and none of the new
// files is left in place.
std::optional<WriteFailure> WriteOutputs(const std::vector<OutputFile>& outputs);

// Removes earlier outputs so that a failed run cannot leave a stale one in use by a build.
void RemoveOutputs(const std::vector<std::filesystem::path>& paths);

}  // namespace umnikon::pack
