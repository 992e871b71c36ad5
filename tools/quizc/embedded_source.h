#pragma once
// The C++ source that carries a bundle inside a quiz executable.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace umnikon::quizc {

// Defines umnikon::kEmbeddedBundle and umnikon::kEmbeddedBundleSize as one long string literal,
// which compilers read far faster than a list of a million numbers.
std::string EmbeddedBundleSource(const std::vector<std::uint8_t>& bundle,
                                 std::string_view sourceName);

}  // namespace umnikon::quizc
