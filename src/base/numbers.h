#pragma once
// Number forms shared by captions, messages and the result file.

#include <cstdint>
#include <string>

namespace umnikon {

// A leading space for zero and positive values, "-" for negative ones.
std::string SignPosition(long long value);
std::string SignPosition(double value);
// Plain decimal digits, "-" when negative.
inline std::string Plain(long long value) {
    return std::to_string(value);
}
// Round half to even, as the old runtime did for every conversion to a whole number.
double RoundHalfEven(double value);
// The same, clamped into the signed 16-bit range; NaN gives 0.
std::int16_t RoundToInt16(double value);

}  // namespace umnikon
