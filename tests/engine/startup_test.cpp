/*
 * Tests the engine's start-up through Harness. The engine takes the short test name, the settings
 * (.CFG) path and the guard (.0AS) path from the content name, lays out the window from the option
 * count, and turns settings 34 and 35 into limitSeconds. A missing, badly sized or mismatched
 * settings file ends the start with a message and creates no guard. The restart guard is created
 * when absent, renewed when it is non-empty and refused when it is empty, and the descriptor held
 * open on it is close-on-exec. The last test checks the colours, fonts and appearance list that
 * are in place after start-up.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#endif

#include <fstream>

#include "support/harness.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;

TEST(Startup, DerivesIdentityAndPreparesTheWindow) {
    Harness h(MakeContent(20, 4, "qz_land"));
    auto& e = h.Start();
    ASSERT_FALSE(e.ended());
    // The short name is the content name in capitals, and both files take it with their own
    // extensions.
    EXPECT_EQ(e.state().testShortName, "QZ_LAND");
    EXPECT_EQ(e.state().settingsPath, h.File("QZ_LAND.CFG"));
    EXPECT_EQ(e.state().guardPath, h.File("QZ_LAND.0AS"));
    EXPECT_EQ(e.model().caption, "Тест по география Версия 1.27");
    EXPECT_EQ(e.model().awtor_T.caption, "Автор на теста: Екип");
    EXPECT_EQ(e.model().Text_otg[7].text, " Инструкция 1\r\nИнструкция 2\r\n");
    EXPECT_EQ(e.state().ControlArrayBounds, (std::array<std::uint8_t, 8>{0, 7, 5, 6, 3, 4, 1, 6}));
    EXPECT_EQ(e.state().revealEffectCount, 30);
    EXPECT_EQ(e.state().currentQuestion, 0);
    EXPECT_TRUE(e.model().mnu_help_dopuln_wypros.enabled);
    EXPECT_TRUE(e.model().mnu_Test_Dis_OtgoworiN.enabled);
    EXPECT_TRUE(e.model().mnu_help_dopuln_pomoshN.enabled);
    EXPECT_FALSE(e.model().Picture_T.visible);  // no start picture
    EXPECT_TRUE(h.prompter.shown.empty());
}

TEST(Startup, HidesTheOptionRowsBeyondTheOptionCount) {
    for (int options : {2, 3, 6}) {
        Harness h(MakeContent(20, options));
        auto& e = h.Start();
        for (int j = 1; j <= 6; ++j) {
            EXPECT_EQ(e.model().Text_otg[j].visible, j <= options) << options << " " << j;
            EXPECT_EQ(e.model().Otgowor[j].visible, j <= options) << options << " " << j;
        }
        // The frame grows by 650 per visible option row, so 3 options give 1950.
        EXPECT_FLOAT_EQ(e.model().Frame1.geometry.height, 650.0f * options);
    }
}

TEST(Startup, LimitSecondsFromTheTwoLimits) {
    struct Case {
        double question, test;
        int seconds;
    } cases[] = {{2, 0, 120},   {2, 45, 2700}, {0, 0, 1},
                 {0, 20, 1200}, {-3, 0, 1},    {30000, 0, 32767}};
    for (const auto& c : cases) {
        Harness h;
        auto& e = h.Start({{34, c.question}, {35, c.test}});
        EXPECT_EQ(e.state().limitSeconds, c.seconds) << c.question << "/" << c.test;
    }
}

TEST(Startup, MissingOrBadSettingsFileEndsWithMessage1BeforeFontsAreListed) {
    // -1 means no file at all; 100 and 47 bytes are not whole 48-byte records.
    for (int size : {-1, 100, 47}) {
        Harness h;
        if (size >= 0) {
            std::ofstream(h.File("QZ_LAND.CFG"), std::ios::binary) << std::string(size, 'x');
        }
        auto& e = h.Launch();
        EXPECT_TRUE(e.ended());
        ASSERT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{1});
        EXPECT_EQ(h.prompter.shown[0].lines[1],
                  "Липсва конфигурационният файл  " + h.File("QZ_LAND.CFG").string());
        // Only the 19 base appearance entries are present and no display-font rows were added, so
        // the start ended before fonts were listed.
        EXPECT_EQ(e.appearance().size(), 19u) << "fonts were listed";
        // A failed settings check must not leave a guard behind.
        EXPECT_FALSE(std::filesystem::exists(h.File("QZ_LAND.0AS")));
    }
}

TEST(Startup, EmptySettingsFilePassesAndDisablesTheAppearanceMenu) {
    Harness h;
    // A zero-byte file holds no records, and its appearance menu starts disabled.
    std::ofstream(h.File("QZ_LAND.CFG"), std::ios::binary);
    auto& e = h.Launch();
    EXPECT_FALSE(e.ended());
    EXPECT_FALSE(e.model().mnu_cwiat_fint.enabled);
    // With no records, FirstQuestion reads as 1.
    EXPECT_EQ(e.state().Get(Setting::FirstQuestion), 1);
}

TEST(Startup, ASettingsFileOfAnotherTestOrVersionEndsWithItsMessageAndNoGuard) {
    struct Case {
        const char* test;
        const char* version;
        MessageCode code;
    };
    // A file that fails both checks shows the later one.
    const Case cases[] = {{"QZ_OTHER", "1.27", 54},
                          {"QZ_LAND", "1.26", 58},
                          {"QZ_LAND", "1.27 ", 58},
                          {"QZ_OTHER", "2.00", 58}};
    for (const auto& c : cases) {
        Harness h;
        testing::WriteSettings(h.File("QZ_LAND.CFG"), {{37, 1}}, c.test, c.version);
        auto& e = h.Launch();
        EXPECT_TRUE(e.ended()) << c.test << " " << c.version;
        EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{c.code});
        EXPECT_FALSE(std::filesystem::exists(h.File("QZ_LAND.0AS")));
        // The clock was never started.
        EXPECT_FALSE(e.model().Timer1.enabled);
    }
}

TEST(Startup, RestartGuardStates) {
    {  // absent: created, empty while the run goes on
        Harness h;
        auto& e = h.Start();
        EXPECT_FALSE(e.ended());
        // Zero bytes means a run is in progress, which is why the third block refuses an empty
        // guard.
        EXPECT_EQ(std::filesystem::file_size(h.File("QZ_LAND.0AS")), 0u);
    }
    {  // non-empty (an orderly end): deleted and renewed
        Harness h;
        std::ofstream(h.File("QZ_LAND.0AS"), std::ios::binary) << " \r\n";
        auto& e = h.Start();
        EXPECT_FALSE(e.ended());
        EXPECT_EQ(std::filesystem::file_size(h.File("QZ_LAND.0AS")), 0u);
        Probe(e).EndOfTest();  // an orderly end closes the guard with its content
        // The orderly end writes " \r\n", the three bytes checked here.
        EXPECT_EQ(std::filesystem::file_size(h.File("QZ_LAND.0AS")), 3u);
    }
    {  // empty (a run in progress or killed): refused, guard left alone
        Harness h;
        std::ofstream(h.File("QZ_LAND.0AS"), std::ios::binary);
        auto& e = h.Start();
        EXPECT_TRUE(e.ended());
        EXPECT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{10});
        // Message 10 is shown and the existing guard is neither removed nor rewritten.
        EXPECT_EQ(std::filesystem::file_size(h.File("QZ_LAND.0AS")), 0u);
    }
}

#ifndef _WIN32
// The open guard is not handed down to programs started while the test runs (Qt starts helpers:
// a screen reader's bridge, a file dialog's), which would keep it open after a killed run.
TEST(Startup, TheOpenGuardIsNotInherited) {
    Harness h;
    auto& e = h.Start();
    ASSERT_FALSE(e.ended());
    // canonical resolves links in the path, so it compares equal to the link targets read under
    // /proc/self/fd.
    const auto guard = std::filesystem::canonical(h.File("QZ_LAND.0AS"));
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // The error_code overload keeps a descriptor that fails to resolve from throwing; it
        // yields an empty path, which is skipped.
        if (std::filesystem::read_symlink(entry.path(), ec) != guard) continue;
        const int fd = std::stoi(entry.path().filename().string());
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        ++found;
    }
    // Exactly one descriptor may point at the guard.
    EXPECT_EQ(found, 1);
}
#endif

TEST(Startup, GuardThatCannotBeCreatedEndsWithAClearMessage) {
    Harness h;
    testing::WriteSettings(h.File("QZ_LAND.CFG"), {});
    // A directory in the guard's place cannot be opened as a file.
    std::filesystem::create_directory(h.File("QZ_LAND.0AS/"));
    // A file inside keeps the directory non-empty, so it cannot be removed as an empty entry
    // either.
    std::ofstream(h.File("QZ_LAND.0AS/x")) << "x";
    auto& e = h.Launch();
    EXPECT_TRUE(e.ended());
    ASSERT_EQ(h.prompter.shown.size(), 1u);
    // The message's second line names the folder the guard could not be created in.
    EXPECT_EQ(h.prompter.shown[0].lines[1], h.folder.path().string());
}

TEST(Startup, AppearanceAfterStartUp) {
    Harness h;
    auto& e = h.Start({{17, 1}});
    const auto& m = e.model();
    EXPECT_EQ(m.backColor, Rgb(65, 0, 0));
    for (const auto& box : m.Text_otg) {
        EXPECT_EQ(box.backColor, Rgb(18, 70, 30));
        EXPECT_EQ(box.foreColor, Rgb(201, 206, 206));
        EXPECT_EQ(box.font.size, 12);
    }
    EXPECT_TRUE(m.Text_otg[0].font.bold);
    EXPECT_TRUE(m.Text_otg[7].font.italic);
    for (const auto& b : m.cmdTest) EXPECT_EQ(b.backColor, Rgb(65, 128, 0));
    // Each colour appears as one packed value r + g * 256 + b * 65536 followed by its three parts;
    // for example 18 + 70 * 256 + 30 * 65536 = 1984018.
    const AppearanceList expected = {
        "Times New Roman", "",    "12",  "65",  "65",    "0",  "0",   "1984018", "18", "70", "30",
        "13553353",        "201", "206", "206", "32833", "65", "128", "0"};
    ASSERT_GE(e.appearance().size(), 19u);
    EXPECT_EQ(AppearanceList(e.appearance().begin(), e.appearance().begin() + 19), expected);
    // 25 display fonts: the first 18 are skipped, then 18 empty rows follow.
    ASSERT_EQ(e.appearance().size(), 19u + 25u);
    // Entries 19..25 are fonts 18..24, the seven fonts left after the first 18 are skipped; the 18
    // empty rows start at entry 26.
    EXPECT_EQ(e.appearance()[19], "Font 18");
    EXPECT_EQ(e.appearance()[25], "Font 24");
    EXPECT_EQ(e.appearance()[26], "");
    EXPECT_TRUE(m.mnu_cwiat_fint.enabled);
}

}  // namespace
}  // namespace umnikon
