#pragma once

#include <cstdint>

namespace umnikon {

// A colour as one number: red + 256 * green + 65536 * blue.
using Colour = std::int32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
constexpr int RedOf(Colour c) {
    return c & 0xFF;
}
constexpr int GreenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

}  // namespace umnikon
