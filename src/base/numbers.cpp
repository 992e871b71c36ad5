/*
 * Formats numbers with a sign column and rounds doubles half to even.
 */
#include "base/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace umnikon {

std::string SignPosition(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string SignPosition(double value) {
    // Whole values under 1e15 fit a long long exactly; others print with seven significant digits,
    // e.g. 2.5 gives " 2.5".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return SignPosition(static_cast<long long>(value));
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    std::string text = buffer;
    return value < 0 ? text : " " + text;
}

double RoundHalfEven(double value) {
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

std::int16_t RoundToInt16(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int16_t>(std::clamp(RoundHalfEven(value), -32768.0, 32767.0));
}

}  // namespace umnikon
