#include "engine/run/ports.h"

#include <ctime>

#ifdef _WIN32
#include <windows.h>
#endif

namespace umnikon {

std::chrono::system_clock::time_point SystemClock::Now() const {
    return std::chrono::system_clock::now();
}

LocalDateTime SystemClock::Local() const {
#ifdef _WIN32
    // The zone the system's clock shows. The C library's localtime follows a TZ variable when
    // one is set, with its own rules for summer time, and a TZ it cannot read is UTC to it.
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;  // since 1601
    const long long ticks =
        std::chrono::duration_cast<Ticks>(Now().time_since_epoch()).count() + 116444736000000000LL;
    const FILETIME at{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    ::FileTimeToSystemTime(&at, &utc);
    ::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
#else
    std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
#endif
}

SystemRandom::SystemRandom() {
    Randomize();
}

void SystemRandom::Randomize() {
    state_ =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
        0x9E3779B97F4A7C15ULL;
}

double SystemRandom::Next() {
    // splitmix64: small, fast and uniform enough for drawing orders and spots.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace umnikon
