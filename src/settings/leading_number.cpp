/*
 * Turns a grade threshold's leading number into a byte in two clamps: first to int16 with halves
 * going to the even neighbour, then to 0..255.
 */
#include "settings/leading_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "content/test_content.h"

namespace umnikon::settings_detail {

std::int16_t RoundToInt16(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 32767.0) return 32767;
    if (value <= -32768.0) return -32768;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // Halves go to the even neighbour: 2.5 stays 2 and 3.5 becomes 4, while -2.5 floors to -3,
    // which is odd, and so becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::int16_t>(whole);
}

std::uint8_t ThresholdFrom(std::string_view pair) {
    const std::int16_t value = RoundToInt16(umnikon::LeadingNumber(pair));
    if (value < 0) return 0;
    if (value > 255) return 255;
    return static_cast<std::uint8_t>(value);
}

}  // namespace umnikon::settings_detail
