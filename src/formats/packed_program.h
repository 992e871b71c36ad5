#pragma once
// A packed test program: a copy of the runner with the test's content bundle attached after it.
//
//   [the runner's own bytes]
//   header,  24 bytes: "UMNIKON!", u32 pack format (1), u32 0, u64 bundle length
//   the content bundle ("UMQZ", see bundle_format.cpp)
//   trailer, 24 bytes: u64 bundle length, u32 CRC-32 of the bundle, u32 pack format (1),
//                      "UMQZ-END"
//
// Little-endian throughout. The runner finds its test from the end of its own file, so a packed
// program needs no toolchain to make and keeps working when copied on its own. The header lets a
// reader tell a file that was cut short (the trailer is gone, the header is still there) from a
// runner that never had a test.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "formats/quiz_content.h"

namespace umnikon {

inline constexpr std::uint32_t kPackFormat = 1;
inline constexpr std::size_t kPackHeaderSize = 24;
inline constexpr std::size_t kPackTrailerSize = 24;
// The largest bundle the packer writes and the runner reads: a test is a few pictures and texts,
// and a bigger one would take long to copy and start from a school computer or a USB stick.
inline constexpr std::uint64_t kMaxBundleBytes = 64ull * 1024 * 1024;

enum class PackedStatus : std::uint8_t {
    Ok,
    Unreadable,   // the program's own file cannot be read
    NoTest,       // a runner with no test attached (or a file that is not a program of ours)
    Cut,          // the header is there but the file ends before the trailer: copied only in part
    Damaged,      // the trailer is there but the bytes do not match it, or the bundle is broken
    NewerFormat,  // packed by a newer packer than this runner knows
};

// CRC-32 (IEEE 802.3, the one of zip and PNG).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// The bytes the packer puts before and after a bundle.
std::vector<std::uint8_t> PackHeader(std::size_t bundleSize);
std::vector<std::uint8_t> PackTrailer(std::span<const std::uint8_t> bundle);

struct PackedBundle {
    PackedStatus status = PackedStatus::NoTest;
    std::span<const std::uint8_t> bundle;  // inside the file given; empty unless Ok
    std::size_t runnerSize = 0;            // the bytes before the header (the whole file if none)
};

// Finds the bundle in the bytes of a whole program file. Never reads outside `file`.
PackedBundle FindPackedBundle(std::span<const std::uint8_t> file);

struct PackedContent {
    PackedStatus status = PackedStatus::NoTest;
    QuizContent content;  // the test when Ok
    std::string detail;   // for a developer: what exactly was wrong (English)
};

// The test of a packed program, from the bytes of its file or from the file itself.
PackedContent LoadPackedContent(std::span<const std::uint8_t> file);
PackedContent LoadPackedContent(const std::filesystem::path& program);

}  // namespace umnikon
