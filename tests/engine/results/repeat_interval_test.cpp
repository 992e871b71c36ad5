/*
 * Checks the start-up refusal of a run repeated too soon. With setting 37 writing result files and
 * setting 12 keeping them, a result file younger than the interval chosen by setting 39 ends the
 * run at once with message 20. ResultFileOfAge back-dates a file against the harness clock, and
 * each case uses a fresh harness. Only the file named by the current format and file number
 * counts, and when results are not kept that file is deleted first, so the start goes on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/results/run_driver.h"
#include "support/harness.h"

namespace umnikon {
namespace {

using testing::Harness;
using namespace std::chrono_literals;

// A result file last written `age` before the harness clock's present.
void ResultFileOfAge(Harness& h, std::chrono::seconds age,
                     const std::string& name = "QZ_LAND00.CSV") {
    std::ofstream(h.File(name), std::ios::binary) << "earlier\r\n";
    // Age is measured from the harness clock, so the file time is derived from that clock's system
    // time rather than the real one.
    std::filesystem::last_write_time(h.File(name),
                                     std::chrono::file_clock::from_sys(h.clock.now - age));
}

TEST(RepeatInterval, RefusedUntilTheIntervalHasPassed) {
    struct Case {
        double selector;
        std::chrono::seconds age;
        bool refused;
    } cases[] = {{1, 2399s, true},     {1, 2400s, false},  {1, 0s, true},       {2, 5399s, true},
                 {2, 5400s, false},    {3, 43199s, true},  {3, 43200s, false},  {4, 86399s, true},
                 {4, 86400s, false},   {5, 604799s, true}, {5, 604800s, false}, {6, 2591999s, true},
                 {6, 2592000s, false}, {0, 0s, false},     {7, 0s, false},      {-1, 0s, false}};
    // Selectors 1 to 6 need 2400, 5400, 43200, 86400, 604800 and 2592000 seconds. One second short
    // is refused and the exact age is allowed, while 0, 7 and -1 never refuse.
    for (const auto& c : cases) {
        Harness h;
        ResultFileOfAge(h, c.age);
        auto& e = h.Start({{37, 1}, {12, 1}, {39, c.selector}});
        EXPECT_EQ(e.ended(), c.refused) << c.selector << " " << c.age.count();
        EXPECT_EQ(h.prompter.ShownCodes(),
                  c.refused ? std::vector<MessageCode>{20} : std::vector<MessageCode>{})
            << c.selector << " " << c.age.count();
        // A refused start leaves no restart guard behind.
        EXPECT_EQ(std::filesystem::exists(h.File("QZ_LAND.0AS")), !c.refused);
    }
}

TEST(RepeatInterval, NotCheckedWithoutResultFiles) {
    Harness h;
    ResultFileOfAge(h, 1s);
    auto& e = h.Start({{37, 0}, {12, 1}, {39, 1}});
    EXPECT_FALSE(e.ended());
    EXPECT_TRUE(h.prompter.shown.empty());
}

TEST(RepeatInterval, NotKeepingResultsDeletesTheFileSoTheStartIsAllowed) {
    Harness h;
    ResultFileOfAge(h, 1s);
    auto& e = h.Start({{37, 1}, {12, 0}, {39, 1}});
    EXPECT_FALSE(e.ended());
    EXPECT_FALSE(std::filesystem::exists(h.File("QZ_LAND00.CSV")));
}

// Format 3 gives a .TXT name and setting 33 gives the number 07, so both .CSV files are ignored.
TEST(RepeatInterval, LooksAtTheFileOfTheCurrentFormatAndNumber) {
    Harness h;
    ResultFileOfAge(h, 1s, "QZ_LAND00.CSV");
    ResultFileOfAge(h, 1s, "QZ_LAND07.CSV");
    auto& e = h.Start({{37, 3}, {12, 1}, {33, 7}, {39, 1}});
    EXPECT_FALSE(e.ended()) << "only QZ_LAND07.TXT counts";

    Harness again;
    ResultFileOfAge(again, 1s, "QZ_LAND07.TXT");
    EXPECT_TRUE(again.Start({{37, 4}, {12, 1}, {33, 7}, {39, 1}}).ended());
}

}  // namespace
}  // namespace umnikon
