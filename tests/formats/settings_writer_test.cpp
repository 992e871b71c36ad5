/*
 * Checks the settings writer against its reader. A full description is built, read back and
 * rebuilt byte for byte, and the fixed record layout is checked. Descriptions that could not
 * survive a round trip are refused both by SettingsDescriptionProblem and by a throwing
 * BuildSettingsFile. The atomic write is checked to leave only the target file behind, whether it
 * succeeds or fails.
 */
#include "formats/settings_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace umnikon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills every record from 1 to 70 and thirteen grades, the most a description may hold.
SettingsDescription FullDescription() {
    SettingsDescription description;
    description.test = "География";
    // Spreads values over -90..109 with both signs, e.g. r = 1 gives 37 - 90 = -53 and r = 6 gives
    // 222 % 200 - 90 = -68.
    for (int r = 1; r <= 70; ++r) description.records[r] = (r * 37) % 200 - 90;
    description.records[31] = 3;  // so that the after-read rule does not change it
    const char* names[] = {"Слаб (2.50)",
                           "Среден (3.00)",
                           "Среден (3.50)",
                           "Добър (4.00)",
                           "Добър (4.50)",
                           "Мн. добър (5.00)",
                           "Мн. добър (5.50)",
                           "Отличен (6.00)",
                           "  с отличие",
                           "abc",
                           "Мн. добър (5.50) плюс много",
                           "Отлично",
                           "Най-добре"};
    int threshold = 5;
    // Thresholds step by 7 from 5, so the thirteenth is 5 + 12 * 7 = 89, inside 0..99; the names
    // include the shortest and longest lengths allowed.
    for (const char* name : names) description.grades.emplace_back(threshold, name), threshold += 7;
    return description;
}

TEST(SettingsWriter, WritesEightyThreeRecordsThatReadBackAsDescribed) {
    const SettingsDescription description = FullDescription();
    const Bytes bytes = BuildSettingsFile(description);
    // Eighty-three fixed records of 48 bytes each, 3984 bytes in all, whatever the description
    // holds.
    ASSERT_EQ(bytes.size(), 83u * 48u);
    // Parsed against the upper-case form of the test name, and expected to report no mismatch.
    const SettingsFile settings = ParseSettings(bytes, "ГЕОГРАФИЯ");
    EXPECT_EQ(settings.mismatchCode, 0);
    const SettingsDescription back = DescribeSettingsFile(settings);
    EXPECT_EQ(back.test, description.test);
    EXPECT_EQ(back.version, "1.27");
    EXPECT_EQ(back.grades, description.grades);
    for (int r = 1; r <= 70; ++r) {
        const auto it = back.records.find(r);
        // A record absent from the read-back map counts as 0.
        EXPECT_EQ(it == back.records.end() ? 0.0 : it->second, description.records.at(r)) << r;
    }
    // Rebuilding from what was read gives the same bytes, so nothing is lost or reordered on the
    // way.
    EXPECT_EQ(BuildSettingsFile(back), bytes);
}

TEST(SettingsWriter, RecordLayout) {
    SettingsDescription description;
    description.test = "T";
    description.records[5] = 7.25;
    description.grades = {{5, "Добър"}};
    const Bytes bytes = BuildSettingsFile(description);
    double value = 0;
    // Record 5 begins at byte 4 * 48, so records are counted from 1, and its value is the first 8
    // bytes.
    std::memcpy(&value, bytes.data() + 4 * 48, 8);
    EXPECT_EQ(value, 7.25);
    const std::string record1(bytes.begin(), bytes.begin() + 48);
    // A record with no value set is 10 zero bytes, 36 blanks and 2 zero bytes.
    EXPECT_EQ(record1, std::string(10, '\0') + std::string(36, ' ') + std::string(2, '\0'));
    // The threshold is right-aligned in two characters before " -  ".
    EXPECT_EQ(GradeEntryText(5, "Добър"), " 5 -  Добър");
    EXPECT_EQ(GradeEntryText(50, "Добър"), "50 -  Добър");
}

TEST(SettingsWriter, RefusesDescriptionsThatWouldNotReadBack) {
    using Grades = std::vector<std::pair<int, std::string>>;
    // The defaults are valid, so each case below breaks exactly one rule.
    struct Case {
        std::string test = "QZ_LAND";
        std::string version = "1.27";
        int record = 1;
        Grades grades = {};
        std::string problem;
    };
    const Case cases[] = {
        {.test = "", .problem = "missing"},
        {.test = "日本", .problem = "code page"},
        {.test = std::string(35, 'N'), .problem = "longer than 34"},
        {.version = std::string(35, '1'), .problem = "longer than 34"},
        {.record = 0, .problem = "record 0"},
        {.record = 71, .problem = "record 71"},
        {.grades = Grades(14, {10, "name"}), .problem = "at most 13"},
        {.grades = {{100, "name"}}, .problem = "0..99"},
        {.grades = {{-1, "name"}}, .problem = "0..99"},
        {.grades = {{10, "ok name"}, {20, "Аб"}},
         .problem = "grade 2: the name \"Аб\" is too short"},
        {.grades = {{10, ""}}, .problem = "too short"},
        {.grades = {{10, "Добър "}}, .problem = "ends with a blank"},
        {.grades = {{10, std::string(30, 'g')}}, .problem = "longer than 29"},
        {.grades = {{10, "日本語"}}, .problem = "code page"},
    };
    for (const auto& c : cases) {
        SettingsDescription description;
        description.test = c.test;
        description.version = c.version;
        description.records[c.record] = 1;
        description.grades = c.grades;
        const std::string problem = SettingsDescriptionProblem(description);
        // Only a substring of the message is required, so each case names the part that identifies
        // the rule.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.problem << " / " << problem;
        // Every refused description must also make the builder throw, not write a file.
        EXPECT_THROW(BuildSettingsFile(description), std::invalid_argument) << c.problem;
    }
    // Every limit taken at once, at its largest allowed value, with a three-letter name as the
    // shortest: no problem is reported.
    SettingsDescription longest;
    longest.test = std::string(34, 'N');
    longest.version = std::string(34, 'V');
    longest.grades = {{10, std::string(29, 'g')}, {20, "Мнъ"}};
    EXPECT_EQ(SettingsDescriptionProblem(longest), "");
}

class AtomicWriteTest : public testing::TempFolderTest {};

// The second, shorter write must fully replace the first, with no temporary file left in the
// folder.
TEST_F(AtomicWriteTest, ReplacesTheFileAndLeavesNothingElse) {
    const auto path = folder / "QZ_LAND.CFG";
    WriteSettingsFileAtomically(path, Bytes(96, 1));
    WriteSettingsFileAtomically(path, Bytes(48, 2));
    EXPECT_EQ(std::filesystem::file_size(path), 48u);
    EXPECT_EQ(Entries(), std::vector<std::filesystem::path>{"QZ_LAND.CFG"});
}

// A missing parent folder makes the write throw, and the test folder stays empty.
TEST_F(AtomicWriteTest, FailureLeavesNoFile) {
    const auto path = folder / "missing" / "QZ_LAND.CFG";
    EXPECT_THROW(WriteSettingsFileAtomically(path, Bytes(48)), std::runtime_error);
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace umnikon
