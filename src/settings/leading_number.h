#pragma once
// Number conversions of the settings reader. They live in their own namespace
// so that they never clash with the content library's conversion.

#include <cstdint>
#include <string_view>

namespace umnikon::settings_detail {

// Skips leading blanks and takes the longest leading decimal number (sign,
// digits, one decimal point); 0 when there is none.
double LeadingNumber(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour, and clamps
// into the signed 16-bit range; NaN gives 0.
std::int16_t RoundToInt16(double value);

// A grade threshold from its two characters: the leading number rounded like
// a setting; a negative number counts as 0, one above 255 as 255.
std::uint8_t ThresholdFrom(std::string_view pair);

}  // namespace umnikon::settings_detail
