// The time on a student's start line is the time the computer's clock shows. CI's Wine runs in
// a zone away from UTC (wine-run.sh sets it), so that a line written in UTC fails here.

#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <tuple>

#include "engine/run/ports.h"

namespace umnikon {
namespace {

auto Fields(const SYSTEMTIME& t) {
    return std::make_tuple(int{t.wYear}, int{t.wMonth}, int{t.wDay}, int{t.wHour}, int{t.wMinute},
                           int{t.wSecond});
}

auto Fields(const LocalDateTime& t) {
    return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

TEST(WindowsClock, TheLocalTimeIsTheOneTheSystemShows) {
    TIME_ZONE_INFORMATION zone{};
    const DWORD kind = ::GetTimeZoneInformation(&zone);
    const LONG bias =
        zone.Bias + (kind == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : zone.StandardBias);
    ASSERT_NE(bias, 0) << "this test needs a time zone away from UTC (wine-run.sh sets TZ)";

    SystemClock clock;
    SYSTEMTIME before{};
    SYSTEMTIME after{};
    SYSTEMTIME utc{};
    ::GetLocalTime(&before);
    const LocalDateTime local = clock.Local();
    ::GetLocalTime(&after);
    ::GetSystemTime(&utc);
    EXPECT_LE(Fields(before), Fields(local));
    EXPECT_LE(Fields(local), Fields(after));
    EXPECT_NE(std::get<3>(Fields(local)), std::get<3>(Fields(utc))) << "the hour is UTC's";
}

}  // namespace
}  // namespace umnikon

#endif
