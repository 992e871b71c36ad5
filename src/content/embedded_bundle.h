#pragma once
// The bundle compiled into a quiz executable; defined by the source that the
// test-source compiler generates for that executable.

#include <cstddef>
#include <cstdint>

namespace umnikon {
extern const std::uint8_t kEmbeddedBundle[];
extern const std::size_t kEmbeddedBundleSize;
}  // namespace umnikon
