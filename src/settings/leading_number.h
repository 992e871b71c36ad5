#pragma once
// Number conversions of the settings reader; the leading-number conversion
// itself is the content's `LeadingNumber`.

#include <cstdint>
#include <string_view>

namespace umnikon::settings_detail {

// Rounds to the nearest integer, halves to the even neighbour, and clamps
// into the signed 16-bit range; NaN gives 0.
std::int16_t RoundToInt16(double value);

// A grade threshold from its two characters: the leading number rounded like
// a setting; a negative number counts as 0, one above 255 as 255.
std::uint8_t ThresholdFrom(std::string_view pair);

}  // namespace umnikon::settings_detail
