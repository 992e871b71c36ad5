/*
 * Tests the path from a SettingsDescription to a settings file and back: BuildSettingsFile packs
 * the description into 48-byte records, ParseSettings and DescribeSettingsFile turn those bytes
 * back into a description, and rebuilding that description must give the same bytes.
 * SettingsDescriptionProblem names what would stop a description from reading back, and
 * BuildSettingsFile throws std::invalid_argument on the same descriptions.
 * WriteSettingsFileAtomically is checked for replacing an existing file and for leaving the folder
 * empty when the write fails.
 */
#include "settings/settings_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "settings/temp_folder.h"

namespace umnikon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills every allowed record (1..70), a test name and the most grade entries a file may hold, so
// the round trip covers the whole layout.
SettingsDescription FullDescription() {
    SettingsDescription description;
    description.test = "География";
    // Gives each record a distinct, mostly negative value between -90 and 109; for example r = 6
    // gives 222 % 200 - 90 = -68.
    for (int r = 1; r <= 70; ++r) description.records[r] = (r * 37) % 200 - 90;
    description.records[31] = 3;  // so that the after-read rule does not change it
    const char* names[] = {"Слаб (2.50)", "Среден (3.00)", "Среден (3.50)", "Добър (4.00)",
                           "Добър (4.50)", "Мн. добър (5.00)", "Мн. добър (5.50)",
                           "Отличен (6.00)", "  с отличие", "abc", "Мн. добър (5.50) плюс много",
                           "Отлично", "Най-добре"};
    // Thresholds run 5, 12, …, 89 for the 13 names, staying inside 0..99. The 27-character
    // Cyrillic name is accepted, so the length limit is not counted in UTF-8 bytes.
    int threshold = 5;
    for (const char* name : names) description.grades.emplace_back(threshold, name), threshold += 7;
    return description;
}

TEST(SettingsWriter, WritesEightyThreeRecordsThatReadBackAsDescribed) {
    const SettingsDescription description = FullDescription();
    const Bytes bytes = BuildSettingsFile(description);
    ASSERT_EQ(bytes.size(), 83u * 48u);
    // The name to match is given in capitals while the stored name is mixed case; a mismatch code
    // of 0 shows the comparison accepts that.
    const SettingsFile settings = ParseSettings(bytes, "ГЕОГРАФИЯ");
    EXPECT_EQ(settings.mismatchCode, 0);
    const SettingsDescription back = DescribeSettingsFile(settings);
    EXPECT_EQ(back.test, description.test);
    // No version was set in the description, yet "1.27" reads back.
    EXPECT_EQ(back.version, "1.27");
    EXPECT_EQ(back.grades, description.grades);
    for (int r = 1; r <= 70; ++r) {
        const auto it = back.records.find(r);
        // A record that is absent from the read-back description counts as 0.
        EXPECT_EQ(it == back.records.end() ? 0.0 : it->second, description.records.at(r)) << r;
    }
    // Rebuilding from what was read must reproduce the file byte for byte.
    EXPECT_EQ(BuildSettingsFile(back), bytes);
}

TEST(SettingsWriter, RecordLayout) {
    SettingsDescription description;
    description.test = "T";
    description.records[5] = 7.25;
    description.grades = {{5, "Добър"}};
    const Bytes bytes = BuildSettingsFile(description);
    double value = 0;
    // Record r starts at (r - 1) * 48 and begins with its value as an 8-byte double, so record 5
    // starts at byte 192.
    std::memcpy(&value, bytes.data() + 4 * 48, 8);
    EXPECT_EQ(value, 7.25);
    const std::string record1(bytes.begin(), bytes.begin() + 48);
    // Record 1 holds no value here and comes out as 10 zero bytes, 36 blanks and 2 zero bytes.
    EXPECT_EQ(record1, std::string(10, '\0') + std::string(36, ' ') + std::string(2, '\0'));
    // The threshold is right-aligned in two characters and followed by " -  ", so 5 gets a leading
    // blank and 50 does not.
    EXPECT_EQ(GradeEntryText(5, "Добър"), " 5 -  Добър");
    EXPECT_EQ(GradeEntryText(50, "Добър"), "50 -  Добър");
}

TEST(SettingsWriter, RefusesDescriptionsThatWouldNotReadBack) {
    struct Case {
        const char* what;
        void (*change)(SettingsDescription&);
        const char* problem;
    };
    const Case cases[] = {
        {"no name", [](SettingsDescription& d) { d.test.clear(); }, "missing"},
        {"name not in 1251", [](SettingsDescription& d) { d.test = "日本"; }, "code page"},
        {"long name", [](SettingsDescription& d) { d.test = std::string(35, 'N'); }, "longer"},
        {"long version", [](SettingsDescription& d) { d.version = std::string(35, '1'); },
         "longer"},
        {"record 0", [](SettingsDescription& d) { d.records[0] = 1; }, "record 0"},
        {"record 71", [](SettingsDescription& d) { d.records[71] = 1; }, "record 71"},
        {"14 grades",
         [](SettingsDescription& d) { d.grades.resize(14, {10, "name"}); }, "at most 13"},
        {"threshold 100", [](SettingsDescription& d) { d.grades = {{100, "name"}}; }, "0..99"},
        {"threshold -1", [](SettingsDescription& d) { d.grades = {{-1, "name"}}; }, "0..99"},
        {"short name", [](SettingsDescription& d) { d.grades = {{10, "Аб"}}; }, "too short"},
        {"blank name", [](SettingsDescription& d) { d.grades = {{10, ""}}; }, "too short"},
        {"trailing blank", [](SettingsDescription& d) { d.grades = {{10, "Добър "}}; },
         "ends with a blank"},
        {"long grade",
         [](SettingsDescription& d) { d.grades = {{10, std::string(30, 'g')}}; }, "longer"},
        {"grade not in 1251", [](SettingsDescription& d) { d.grades = {{10, "日本語"}}; },
         "code page"},
    };
    for (const auto& c : cases) {
        SettingsDescription description = FullDescription();
        c.change(description);
        // Each case must be reported with its own wording, and building from that description must
        // throw.
        EXPECT_NE(SettingsDescriptionProblem(description).find(c.problem), std::string::npos)
            << c.what << ": " << SettingsDescriptionProblem(description);
        EXPECT_THROW(BuildSettingsFile(description), std::invalid_argument) << c.what;
    }
    // The limits themselves pass: a 34-character test name, a 29-character grade name and a
    // three-letter grade name.
    SettingsDescription longest = FullDescription();
    longest.test = std::string(34, 'N');
    longest.grades = {{10, std::string(29, 'g')}, {20, "Мн"+std::string("ъ")}};
    EXPECT_EQ(SettingsDescriptionProblem(longest), "");
}

// Takes folder and Entries() from TempFolderTest.
class AtomicWriteTest : public testing::TempFolderTest {};

TEST_F(AtomicWriteTest, ReplacesTheFileAndLeavesNothingElse) {
    const auto path = folder / "QZ_LAND.CFG";
    WriteSettingsFileAtomically(path, Bytes(96, 1));
    // The second, shorter write must replace the first completely, and no temporary file may stay
    // behind in the folder.
    WriteSettingsFileAtomically(path, Bytes(48, 2));
    EXPECT_EQ(std::filesystem::file_size(path), 48u);
    EXPECT_EQ(Entries(), std::vector<std::filesystem::path>{"QZ_LAND.CFG"});
}

TEST_F(AtomicWriteTest, FailureLeavesNoFile) {
    // The parent folder does not exist, so the write fails with std::runtime_error and leaves
    // nothing in the folder.
    const auto path = folder / "missing" / "QZ_LAND.CFG";
    EXPECT_THROW(WriteSettingsFileAtomically(path, Bytes(48)), std::runtime_error);
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace umnikon
