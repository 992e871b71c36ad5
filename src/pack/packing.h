#pragma once
// Where the packer finds what it needs, and the bytes of a packed program.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "formats/quiz_content.h"

namespace umnikon::pack {

// The packer's own file (for finding the runner and the shared sections beside it).
std::filesystem::path PackerFile(const char* argv0);

// The runner installed next to the packer: bin/umnikon beside bin/umnikon-pack.
std::filesystem::path RunnerBeside(const std::filesystem::path& packer);

// The shared sections installed with the packer (share/umnikon/shared beside bin/), those of
// them that exist, in the order they are read.
std::vector<std::filesystem::path> InstalledDefaults(const std::filesystem::path& packer);

// The file name of a test's program: its short name upper-cased, with ".exe" on Windows.
std::filesystem::path ProgramFileName(const QuizContent& content);

// The header and trailer that go around a bundle after the runner's bytes.
struct PackedParts {
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> trailer;
};
PackedParts PartsAround(std::span<const std::uint8_t> bundle);

}  // namespace umnikon::pack
