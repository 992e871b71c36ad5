// What only Windows has: paths in UTF-16, the results folder \TEST\ of the current drive, the
// marks that keep a file from being deleted, write times as the system keeps them, and other
// programs that hold a file open. Run under Wine by CI, on real files of Wine's drives.

#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "base/cp1251.h"
#include "base/files.h"
#include "base/results_folder.h"
#include "base/whole_file.h"
#include "engine/results/run_driver.h"
#include "support/harness.h"
#include "support/second_process.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::ReadBytes;
using testing::Register;
using testing::SecondProcess;
using namespace std::chrono_literals;

// The names in a folder as the system lists them, without any conversion of ours.
std::vector<std::wstring> NamesIn(const std::filesystem::path& folder) {
    // Names come back sorted, so comparisons do not depend on the system's listing order. A folder
    // that cannot be searched gives an empty list.
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        // The "." and ".." entries are skipped.
        if (name != L"." && name != L"..") names.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

bool Exists(const std::filesystem::path& path) {
    // Any readable attributes count, so folders exist too.
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The file is written in binary mode, so "\r\n" is written exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(WindowsPaths, Utf8TextsBecomeWidePathsAndBack) {
    const struct {
        std::string utf8;
        std::wstring wide;
    } cases[] = {{"QZ_LAND.CFG", L"QZ_LAND.CFG"},
                 {"ЗЕМЯ.CFG", L"\u0417\u0415\u041c\u042f.CFG"},
                 {"Учител\\7а клас",
                  L"\u0423\u0447\u0438\u0442\u0435\u043b\\7\u0430 \u043a\u043b\u0430\u0441"},
                 {"Ёж №5", L"\u0401\u0436 \u21165"}};
    for (const auto& c : cases) {
        // Each UTF-8 text must give exactly the expected UTF-16 path, backslash included, and the
        // wide path must convert back to the same UTF-8.
        EXPECT_EQ(PathFromUtf8(c.utf8).native(), c.wide) << c.utf8;
        EXPECT_EQ(PathToUtf8(std::filesystem::path(c.wide)), c.utf8) << c.utf8;
    }
}

TEST(WindowsPaths, ACyrillicShortNameNamesTheFilesOfTheTest) {
    Harness h(testing::MakeContent(20, 4, "земя"));
    auto& e = h.Start({{37, 1}, {12, 1}});
    ASSERT_FALSE(e.ended()) << "the settings file ЗЕМЯ.CFG was not found";
    Register(e, "Ана");
    // The three files are the wide forms of the names the test spells in UTF-8: the test's short
    // name in upper case with .0AS, .CFG and 00.CSV.
    EXPECT_EQ(
        NamesIn(h.folder.path()),
        (std::vector<std::wstring>{L"\u0417\u0415\u041c\u042f.0AS", L"\u0417\u0415\u041c\u042f.CFG",
                                   L"\u0417\u0415\u041c\u042f00.CSV"}));
    // rfind at position 0 is a starts-with check. The row is compared in cp1251 bytes.
    EXPECT_EQ(ReadBytes(h.File("ЗЕМЯ00.CSV")).rfind(Utf8ToCp1251("ЗЕМЯ,10а, 5,Ана, Дата ,"), 0),
              0u);
}

// A results folder whose own name is Cyrillic, and a result file that cannot be written there:
// the box names the path as the user sees it.
TEST(WindowsPaths, ABoxNamesACyrillicResultsFolderAsItIs) {
    testing::TempFolder temp;
    const std::filesystem::path folder =
        temp.path() / L"\u0420\u0435\u0437\u0443\u043b\u0442\u0430\u0442\u0438 7\u0430";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    testing::WriteSettings(folder / L"QZ_LAND.CFG", {{37, 1}, {12, 1}});
    // A folder where the result file belongs makes the write fail, so the box appears.
    std::filesystem::create_directory(folder / L"QZ_LAND00.CSV");  // a folder in the file's place

    ScriptedPrompter prompter;
    // The box is answered No, so no retry is made.
    prompter.Script({Answer::No});
    SettableClock clock;
    ScriptedRandom random;
    FixedFonts fonts;
    for (int i = 0; i < 25; ++i) fonts.families.push_back("Font " + std::to_string(i));
    EnginePorts ports;
    ports.prompter = &prompter;
    ports.clock = &clock;
    ports.random = &random;
    ports.fonts = &fonts;
    QuizRun engine(testing::MakeContent(), folder, ports);
    engine.Form_Load();
    ASSERT_FALSE(engine.ended());
    Register(engine, "Ана");
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The box names the path as the user sees it: the temp folder in UTF-8 followed by the
    // Cyrillic folder name.
    EXPECT_EQ(prompter.shown[0].lines[1],
              PathToUtf8(temp.path()) + "\\Резултати 7а\\QZ_LAND00.CSV");
    // The .0AS file is written even though the result file could not be.
    EXPECT_TRUE(Exists(folder / L"QZ_LAND.0AS"));
}

// The current folder, changed for the life of the object.
class CurrentFolder {
  public:
    // The old current folder is saved before it is changed, and the destructor restores it when
    // the scope ends.
    explicit CurrentFolder(const std::filesystem::path& folder)
        : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(saved_); }

  private:
    std::filesystem::path saved_;
};

// The drive T:, which CI's Wine prefix maps to a folder of the build tree (UMNIKON_TEST_DRIVE).
// On a real computer the test is skipped: it would write \TEST\ at the root of a drive.
std::filesystem::path TestDriveRoot() {
    const char* drive = std::getenv("UMNIKON_TEST_DRIVE");
    // An unset or empty variable gives an empty path, and the caller then skips the test.
    if (drive == nullptr || *drive == '\0') return {};
    return PathFromUtf8(std::string(drive) + "\\");
}

TEST(WindowsResultsFolder, IsTestAtTheRootOfTheCurrentDrive) {
    const std::filesystem::path root = TestDriveRoot();
    if (root.empty()) GTEST_SKIP() << "no drive of its own for the test (UMNIKON_TEST_DRIVE)";
    const std::filesystem::path deep =
        root / L"\u0423\u0447\u0435\u0431\u043d\u0430 \u0433\u043e\u0434\u0438\u043d\u0430" /
        L"7\u0430";
    const std::filesystem::path results = root / L"TEST";
    // The test removes both trees first, so files from an earlier run cannot change the outcome.
    std::filesystem::remove_all(results);
    std::filesystem::remove_all(deep.parent_path());
    std::filesystem::create_directories(deep);

    for (const auto& current : {root, deep.parent_path(), deep}) {
        CurrentFolder here(current);
        // From the root, one level down and two levels down alike, the results folder is the
        // drive's root followed by TEST\.
        EXPECT_EQ(PlatformResultsFolder().native(), root.native() + L"TEST\\") << current;
    }

    // A program started in the deep folder reads and writes T:\TEST\, not the folder it runs in.
    {
        CurrentFolder here(deep);
        Harness h(testing::MakeContent(20, 4, "земя"));
        EnginePorts ports;
        ports.prompter = &h.prompter;
        ports.clock = &h.clock;
        ports.random = &h.random;
        ports.fonts = &h.fonts;
        // No folder yet: message 1 names the settings file where it was looked for.
        {
            QuizRun engine(h.content, PlatformResultsFolder(), ports);
            engine.Form_Load();
            // With no TEST folder, the run ends at once with message 1. That message names the
            // settings file under T:\TEST\.
            EXPECT_TRUE(engine.ended());
            ASSERT_EQ(h.prompter.ShownCodes(), std::vector<MessageCode>{1});
            const std::string text = h.prompter.shown[0].Text();
            EXPECT_NE(text.find(PathToUtf8(root) + "TEST\\ЗЕМЯ.CFG"), std::string::npos) << text;
        }
        std::filesystem::create_directory(results);
        testing::WriteSettings(results / L"\u0417\u0415\u041c\u042f.CFG", {{37, 1}, {12, 1}},
                               "ЗЕМЯ");
        h.prompter.shown.clear();
        QuizRun engine(h.content, PlatformResultsFolder(), ports);
        engine.Form_Load();
        ASSERT_FALSE(engine.ended());
        Register(engine, "Ана");
        // With the settings in place, no box appears.
        EXPECT_TRUE(h.prompter.shown.empty());
    }
    EXPECT_EQ(NamesIn(results), (std::vector<std::wstring>{L"\u0417\u0415\u041c\u042f.0AS",
                                                           L"\u0417\u0415\u041c\u042f.CFG",
                                                           L"\u0417\u0415\u041c\u042f00.CSV"}));
    EXPECT_EQ(ReadBytes(results / L"\u0417\u0415\u041c\u042f.0AS"), " \r\n");
    // Nothing is written to the folder the program ran in.
    EXPECT_TRUE(NamesIn(deep).empty());
    std::filesystem::remove_all(results);
    std::filesystem::remove_all(deep.parent_path());
}

// Each attribute is tried alone, and then all four are tried together.
constexpr DWORD kMarks[] = {FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                            FILE_ATTRIBUTE_ARCHIVE,
                            FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE};

TEST(WindowsAttributes, NotKeepingResultsDeletesTheOldFileWhateverItsMarks) {
    for (const DWORD marks : kMarks) {
        Harness h;
        const auto file = h.File("QZ_LAND00.CSV");
        WriteFile(file, "earlier\r\n");
        ASSERT_TRUE(::SetFileAttributesW(file.c_str(), marks));
        // The test first confirms the system kept the attributes, so a pass is not due to an
        // attribute that was never set.
        ASSERT_EQ(::GetFileAttributesW(file.c_str()) & marks, marks) << marks;
        auto& e = h.Start({{37, 1}, {12, 0}, {39, 1}});
        EXPECT_FALSE(e.ended()) << marks;
        // With these settings the start goes ahead, and the old result file is gone whatever its
        // attributes.
        EXPECT_FALSE(Exists(file)) << marks;
    }
}

TEST(WindowsAttributes, RemoveMarkedFileLeavesFoldersAlone) {
    testing::TempFolder folder;
    const auto inner = folder.path() / L"QZ_LAND00.CSV";
    std::filesystem::create_directory(inner);
    WriteFile(inner / L"a.txt", "x");
    // RemoveMarkedFile refuses a folder and leaves its contents in place.
    EXPECT_FALSE(RemoveMarkedFile(inner));
    EXPECT_TRUE(Exists(inner / L"a.txt"));
}

TEST(WindowsAttributes, AReadOnlyResultFileIsKeptFromAddingButReplacedWhenResultsAreNotKept) {
    testing::TempFolder folder;
    const auto file = folder.path() / L"R.CSV";
    WriteFile(file, "old\r\n");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string reason = AppendWhole(file, "new\r\n");
    // Appending to a read-only file fails with the expected reason, and the file stays as it was.
    EXPECT_NE(reason.find("достъпът е отказан"), std::string::npos) << reason;
    EXPECT_EQ(ReadBytes(file), "old\r\n");
    // Replace succeeds on the same file. The read-only attribute is still set afterwards.
    EXPECT_EQ(AppendWhole(file, "only\r\n", WriteMode::Replace), "");
    EXPECT_EQ(ReadBytes(file), "only\r\n");
    EXPECT_NE(::GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_FALSE(Exists(CompanionPath(file)));
}

TEST(WindowsAttributes, AHiddenResultFileStaysHidden) {
    testing::TempFolder folder;
    const auto file = folder.path() / L"R.CSV";
    WriteFile(file, "old\r\n");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(AppendWhole(file, "new\r\n"), "");
    EXPECT_EQ(ReadBytes(file), "old\r\nnew\r\n");
    // An append must keep the hidden attribute.
    EXPECT_NE(::GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// Sets a file's last write time through the system, in its own units (100 ns since 1601).
void SetWriteTime(const std::filesystem::path& path, std::chrono::system_clock::time_point when) {
    // The count is taken in 100 ns ticks, and the constant then moves it to the 1601 start that
    // the system uses.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10000000>>>(
            when.time_since_epoch())
            .count() +
        116444736000000000LL;
    // FILETIME holds the ticks as a low and a high 32-bit half.
    FILETIME time{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    // FILE_WRITE_ATTRIBUTES is enough for SetFileTime, and OPEN_EXISTING makes sure no file is
    // created.
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(::SetFileTime(file, nullptr, nullptr, &time));
    ::CloseHandle(file);
}

TEST(WindowsRepeatInterval, JudgesTheWriteTimeTheSystemKeeps) {
    // Flooring to whole seconds gives the ages below an exact meaning.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const struct {
        std::chrono::seconds age;
        bool refused;
    } cases[] = {{0s, true}, {2399s, true}, {2400s, false}, {3s * 3600, false}};
    for (const auto& c : cases) {
        Harness h;
        const auto file = h.File("QZ_LAND00.CSV");
        WriteFile(file, "earlier\r\n");
        SetWriteTime(file, now - c.age);
        // The engine's clock is set to the same moment the ages were measured from.
        h.clock.now = now;
        EXPECT_EQ(h.Start({{37, 1}, {12, 1}, {39, 1}}).ended(), c.refused) << c.age.count();
    }
    // A file the system has just written, against the system's clock.
    Harness h;
    WriteFile(h.File("QZ_LAND00.CSV"), "earlier\r\n");
    h.clock.now = std::chrono::system_clock::now();
    EXPECT_TRUE(h.Start({{37, 1}, {12, 1}, {39, 1}}).ended());
    Harness later;
    WriteFile(later.File("QZ_LAND00.CSV"), "earlier\r\n");
    // Two seconds past the 2400-second boundary, the start goes ahead.
    later.clock.now = std::chrono::system_clock::now() + 2400s + 2s;
    EXPECT_FALSE(later.Start({{37, 1}, {12, 1}, {39, 1}}).ended());
}

class WindowsLock : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    std::filesystem::path file = folder.path() / L"QZ_LAND00.CSV";
};

TEST_F(WindowsLock, AFileOpenInASpreadsheetIsNamedAsTheCause) {
    WriteFile(file, "old\r\n");
    {
        SecondProcess spreadsheet({L"hold", file.wstring(), L"read"});
        // Once it is ready, the second process has the file open.
        ASSERT_TRUE(spreadsheet.ready());
        const std::string reason = AppendWhole(file, "new\r\n");
        // The reason must name the other program as the cause, mention a spreadsheet, and say to
        // close the file.
        EXPECT_NE(reason.find("файлът е отворен в друга програма"), std::string::npos) << reason;
        EXPECT_NE(reason.find("електронна таблица"), std::string::npos) << reason;
        EXPECT_NE(reason.find("затворете го"), std::string::npos) << reason;
        EXPECT_EQ(ReadBytes(file), "old\r\n");
    }
    // After the holder has ended, no companion is left behind and the append succeeds.
    EXPECT_FALSE(Exists(CompanionPath(file)));
    EXPECT_EQ(AppendWhole(file, "new\r\n"), "");
    EXPECT_EQ(ReadBytes(file), "old\r\nnew\r\n");
}

TEST_F(WindowsLock, TheRetryBoxSaysToCloseTheSpreadsheetAndYesWritesOnceItIsClosed) {
    Harness h;
    h.Start({{37, 1}, {12, 1}});
    const auto result = h.File("QZ_LAND00.CSV");
    WriteFile(result, "earlier\r\n");
    auto spreadsheet = std::make_unique<SecondProcess>(
        std::vector<std::wstring>{L"hold", result.wstring(), L"read"});
    ASSERT_TRUE(spreadsheet->ready());
    // The prompter ends the holding process while the box is open, so the Yes answer retries on a
    // free file.
    h.prompter.whileOpen = [&spreadsheet](const Message&) { spreadsheet.reset(); };
    h.prompter.Script({Answer::Yes});
    Register(h.engine(), "Ана");
    ASSERT_EQ(h.prompter.shown.size(), 1u);
    const Message& box = h.prompter.shown[0];
    EXPECT_EQ(box.lines[0], "Резултатът не може да бъде записан във файла:");
    // The reason line must start with the expected cause text.
    EXPECT_EQ(box.lines[2].rfind("Причина: файлът е отворен в друга програма, например в "
                                 "електронна таблица",
                                 0),
              0u)
        << box.lines[2];
    // The earlier line must come first, followed by the new row.
    EXPECT_EQ(ReadBytes(result).rfind(Utf8ToCp1251("earlier\r\nQZ_LAND,10а, 5,Ана, Дата ,"), 0),
              0u);
}

TEST_F(WindowsLock, AProgramThatSharesTheFileOpenIsNamedToo) {
    WriteFile(file, "old\r\n");
    SecondProcess reader({L"hold", file.wstring(), L"all"});
    ASSERT_TRUE(reader.ready());
    // Windows (and Wine) refuse to replace a file that is open at all, whatever its sharing,
    // unless the file system lets a replaced file live on; whichever way, the file is whole.
    const std::string reason = AppendWhole(file, "new\r\n");
    // Both outcomes are accepted: either the append went through whole, or the file is unchanged
    // and the reason names the other program.
    if (reason.empty()) {
        EXPECT_EQ(ReadBytes(file), "old\r\nnew\r\n");
    } else {
        EXPECT_EQ(ReadBytes(file), "old\r\n");
        EXPECT_NE(reason.find("файлът е отворен в друга програма"), std::string::npos) << reason;
    }
    EXPECT_FALSE(Exists(CompanionPath(file)));
}

TEST_F(WindowsLock, AWriterThatHoldsTheLockTooLongIsReportedNotWaitedFor) {
    WriteFile(file, "old\r\n");
    {
        // The second process holds the lock on the companion path.
        SecondProcess writer({L"lock", CompanionPath(file).wstring()});
        ASSERT_TRUE(writer.ready());
        const auto started = std::chrono::steady_clock::now();
        const std::string reason = AppendWhole(file, "new\r\n");
        // The append must give up within 30 seconds instead of waiting for the lock.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
        EXPECT_NE(reason.find("файлът се записва в момента от друга програма"), std::string::npos)
            << reason;
        EXPECT_EQ(ReadBytes(file), "old\r\n");
    }
    // Once the other writer is gone its lock goes with it.
    EXPECT_EQ(AppendWhole(file, "new\r\n"), "");
    EXPECT_EQ(ReadBytes(file), "old\r\nnew\r\n");
}

TEST_F(WindowsLock, WritersInTwoProcessesLoseNoLine) {
    constexpr int kLines = 150;
    // The other process appends kLines lines prefixed with b while this one writes its own.
    SecondProcess other({L"append", file.wstring(), L"b", std::to_wstring(kLines)});
    ASSERT_TRUE(other.ready());
    for (int i = 0; i < kLines; ++i) {
        ASSERT_EQ(AppendWhole(file, "a" + std::to_string(i) + "\r\n"), "") << i;
    }
    // Finish returns the other process's exit code, which must be 0.
    EXPECT_EQ(other.Finish(), 0u);

    std::istringstream in(ReadBytes(file));
    std::set<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r') << line;
        lines.insert(line);
    }
    // 300 distinct lines mean no line was lost or merged.
    EXPECT_EQ(lines.size(), 2u * kLines);
    EXPECT_FALSE(Exists(CompanionPath(file)));
}

}  // namespace
}  // namespace umnikon

#endif
