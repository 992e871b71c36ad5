/*
 * Checks how settings files made of 48-byte records are checked and read. Read writes the bytes to
 * a temporary file, requires CheckSettingsFile to accept it, and returns what ReadSettingsFile
 * gives for a short name. Most tests build the bytes with BuildSettingsFile from a
 * SettingsDescription, then cut them short or overwrite one record. The cases cover record counts,
 * rounding into 16 bits, raising the first question to 1, the name and version checks, and how
 * grade records from 71 on fill the grade scale.
 */
#include "formats/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "formats/scramble.h"
#include "formats/settings_writer.h"
#include "support/temp_folder.h"

namespace umnikon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Only the test name is set, matching the short name Read uses by default.
SettingsDescription Valid() {
    SettingsDescription description;
    description.test = "QZ_LAND";
    return description;
}

// Puts a grade text that the writer would refuse straight into a record.
void SetGradeText(Bytes& bytes, int record, std::string_view utf8) {
    const auto field = Fn_Encrypt(Utf8ToCp1251(utf8));
    ASSERT_TRUE(field);
    // Record r starts at byte (r - 1) * 48 and its grade field is the 36 bytes from offset 10, so
    // record 72's field covers bytes 3418 to 3453.
    std::memcpy(bytes.data() + static_cast<std::size_t>(record - 1) * 48 + 10, field->data(), 36);
}

class SettingsFileTest : public testing::TempFolderTest {
  protected:
    SettingsFile Read(const Bytes& bytes, std::string_view shortName = "QZ_LAND") {
        const auto path = Write("QZ_LAND.CFG", bytes);
        EXPECT_EQ(CheckSettingsFile(path), SettingsCheck::Ok);
        return ReadSettingsFile(path, shortName);
    }
};

// Any multiple of 48 bytes passes, even none, and so do 3984 bytes, which is 83 records; 47 and
// 100 bytes do not, and a folder counts as missing.
TEST_F(SettingsFileTest, CheckFindsMissingAndBadLengthFiles) {
    EXPECT_EQ(CheckSettingsFile(folder / "NONE.CFG"), SettingsCheck::Missing);
    EXPECT_EQ(CheckSettingsFile(folder), SettingsCheck::Missing);
    EXPECT_EQ(CheckSettingsFile(Write("A.CFG", Bytes(100))), SettingsCheck::BadLength);
    EXPECT_EQ(CheckSettingsFile(Write("B.CFG", Bytes(47))), SettingsCheck::BadLength);
    EXPECT_EQ(CheckSettingsFile(Write("C.CFG", Bytes(0))), SettingsCheck::Ok);
    EXPECT_EQ(CheckSettingsFile(Write("D.CFG", Bytes(3984))), SettingsCheck::Ok);
}

TEST_F(SettingsFileTest, EmptyFileReadsAsAllZeroWithFirstQuestionOne) {
    const SettingsFile settings = Read({});
    for (int r = 1; r <= 70; ++r) EXPECT_EQ(settings.Record(r), r == 31 ? 1 : 0) << r;
    EXPECT_EQ(settings.mismatchCode, 0);
    EXPECT_EQ(settings.testName, "");
    EXPECT_EQ(settings.grades.lastGradeIndex, 0);
    EXPECT_EQ(settings.grades.GradeFor(100), "Слаб (2.00)");
}

TEST_F(SettingsFileTest, TwoRecordsSetTheFirstTwoSettingsOnly) {
    SettingsDescription description = Valid();
    for (int r = 1; r <= 70; ++r) description.records[r] = r + 100;
    Bytes bytes = BuildSettingsFile(description);
    // Keeping 96 bytes leaves just records 1 and 2, and the other settings read as they do for an
    // empty file.
    bytes.resize(96);
    const SettingsFile settings = Read(bytes);
    EXPECT_EQ(settings.Get(Setting::RandomQuestions), 101);
    EXPECT_EQ(settings.Get(Setting::RandomOptions), 102);
    EXPECT_EQ(settings.Get(Setting::GoingBack), 0);
    EXPECT_EQ(settings.Get(Setting::FirstQuestion), 1);
    EXPECT_EQ(settings.Get(Setting::ResultFormat), 0);
}

TEST_F(SettingsFileTest, ValuesRoundHalfToEvenAndClampIntoSixteenBits) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::int16_t expected;
    };
    // Ties round to the even neighbour, so 2.5 gives 2 and 32766.5 gives 32766. Values past the
    // int16 range, infinity included, stick at the nearer end, and NaN gives 0.
    const Case cases[] = {
        {2.5, 2},           {3.5, 4},          {-0.5, 0},     {-1.5, -2},
        {0.4999, 0},        {2.5000001, 3},    {-0.0, 0},     {32767.4, 32767},
        {32766.5, 32766},   {32767.5, 32767},  {1e9, 32767},  {-1e300, -32768},
        {-32768.5, -32768}, {std::nan(""), 0}, {kInf, 32767}, {-kInf, -32768},
    };
    SettingsDescription description = Valid();
    int record = 1;
    for (const auto& c : cases) description.records[record++] = c.value;
    const SettingsFile settings = Read(BuildSettingsFile(description));
    record = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(settings.Record(record), c.expected) << "record " << record << ": " << c.value;
        ++record;
    }
}

TEST_F(SettingsFileTest, FirstQuestionBelowOneBecomesOneAfterReading) {
    struct Case {
        double stored;
        int read;
        int afterRules;
    };
    // ParseSettingsRecords returns the rounded value as stored, while ReadSettingsFile also raises
    // a first question below 1 to 1; 0.4 rounds to 0 and so reads 1.
    for (const auto& c : {Case{-3.0, -3, 1}, {0.0, 0, 1}, {0.4, 0, 1}, {7.0, 7, 7}}) {
        SettingsDescription description = Valid();
        description.records[31] = c.stored;
        const Bytes bytes = BuildSettingsFile(description);
        EXPECT_EQ(Read(bytes).Get(Setting::FirstQuestion), c.afterRules) << c.stored;
        EXPECT_EQ(ParseSettingsRecords(bytes, "QZ_LAND").Get(Setting::FirstQuestion), c.read)
            << c.stored;
    }
}

TEST_F(SettingsFileTest, NameAndVersionChecks) {
    struct Case {
        std::string test;
        std::string version;
        std::string shortName;
        int mismatch;
    };
    // Case is ignored in the name, Cyrillic too, but a trailing blank makes the names differ and
    // gives 54. The version must be exactly "1.27", else 58, and 58 wins when both differ.
    const Case cases[] = {
        {"QZ_LAND", "1.27", "QZ_LAND", 0},   {"qz_land", "1.27", "QZ_LAND", 0},
        {"QZ_Land", "1.27", "qz_land", 0},   {"ГЕОГРАФИЯ", "1.27", "география", 0},
        {"QZ_SEA", "1.27", "QZ_LAND", 54},   {"QZ_LAND ", "1.27", "QZ_LAND", 54},
        {"QZ_LAND", "1.27 ", "QZ_LAND", 58}, {"QZ_LAND", "1.26", "QZ_LAND", 58},
        {"QZ_LAND", "", "QZ_LAND", 58},      {"QZ_SEA", "1.3", "QZ_LAND", 58},
    };
    for (const auto& c : cases) {
        SettingsDescription description = Valid();
        description.test = c.test;
        description.version = c.version;
        const SettingsFile settings = Read(BuildSettingsFile(description), c.shortName);
        EXPECT_EQ(settings.mismatchCode, c.mismatch) << c.test << " / " << c.version;
        EXPECT_EQ(settings.testName, c.test);
        EXPECT_EQ(settings.version, c.version);
    }
}

TEST_F(SettingsFileTest, ShortFilesSkipTheChecksTheyDoNotReach) {
    SettingsDescription description = Valid();
    description.test = "OTHER";
    description.version = "0.1";
    const Bytes full = BuildSettingsFile(description);
    // With 53 records the name in record 54 is never read, so there is no mismatch; 58 records
    // reach the version.
    EXPECT_EQ(Read(Bytes(full.begin(), full.begin() + 53 * 48)).mismatchCode, 0);
    EXPECT_EQ(Read(Bytes(full.begin(), full.begin() + 54 * 48)).mismatchCode, 54);
    EXPECT_EQ(Read(Bytes(full.begin(), full.begin() + 58 * 48)).mismatchCode, 58);
}

TEST_F(SettingsFileTest, GradeRecordsFillTheScaleInOrderSkippingMalformedOnes) {
    SettingsDescription description = Valid();
    // The builder fills records 71 to 73. Record 72 is then overwritten with leading blanks and
    // skipped, and record 74, at eight characters, is skipped too. Record 75 adds threshold 7 from
    // its leading number and takes its name from after the first six characters. The scale keeps
    // record order, so 80 comes before 7.
    description.grades = {{50, "Среден (3.00)"}, {60, "placeholder"}, {80, "Отличен (6.00)"}};
    Bytes bytes = BuildSettingsFile(description);
    SetGradeText(bytes, 72, "   60 -  Добър (4.00)");
    SetGradeText(bytes, 74, "90 -  Xy");  // eight characters
    SetGradeText(bytes, 75, "7.xxxxОтличен+");
    const SettingsFile settings = Read(bytes);
    ASSERT_EQ(settings.grades.lastGradeIndex, 3);
    EXPECT_EQ(settings.grades.threshold[1], 50);
    EXPECT_EQ(settings.grades.name[1], "Среден (3.00)");
    EXPECT_EQ(settings.grades.threshold[2], 80);
    EXPECT_EQ(settings.grades.name[2], "Отличен (6.00)");
    EXPECT_EQ(settings.grades.threshold[3], 7);
    EXPECT_EQ(settings.grades.name[3], "Отличен+");
}

TEST_F(SettingsFileTest, TrailingBlanksOfGradeTextsAreRemoved) {
    Bytes bytes = BuildSettingsFile(Valid());
    // Blanks are trimmed before the length is judged, so the first text falls to eight characters
    // and is skipped.
    SetGradeText(bytes, 71, "50 -  Xy      ");  // eight characters once trimmed
    SetGradeText(bytes, 72, "60 -  Добър   ");
    const SettingsFile settings = Read(bytes);
    ASSERT_EQ(settings.grades.lastGradeIndex, 1);
    EXPECT_EQ(settings.grades.name[1], "Добър");
}

TEST_F(SettingsFileTest, RecordsFromEightyFourOnAreIgnored) {
    Bytes bytes = BuildSettingsFile(Valid());
    // Records past 83 are not read, even with a well-formed grade text in them.
    bytes.resize(200 * 48, 0);
    SetGradeText(bytes, 84, "50 -  Среден (3.00)");
    SetGradeText(bytes, 150, "60 -  Среден (3.00)");
    const SettingsFile settings = Read(bytes);
    EXPECT_EQ(settings.grades.lastGradeIndex, 0);
    EXPECT_EQ(settings.mismatchCode, 0);
}

TEST_F(SettingsFileTest, SettingOutsideOneToSeventyIsZero) {
    SettingsDescription description = Valid();
    for (int r = 1; r <= 70; ++r) description.records[r] = -7;
    const SettingsFile settings = Read(BuildSettingsFile(description));
    // Record reads 0 outside 1..70, and values[70] stays 0 even though Record(70) reads -7.
    EXPECT_EQ(settings.Record(70), -7);
    EXPECT_EQ(settings.Record(0), 0);
    EXPECT_EQ(settings.Record(71), 0);
    EXPECT_EQ(settings.values[70], 0);
}

TEST_F(SettingsFileTest, UnreadableFileReadsAsNoRecords) {
    // A missing file reads like an empty one: no mismatch, the first question raised to 1 and the
    // other settings 0.
    const SettingsFile settings = ReadSettingsFile(folder / "NONE.CFG", "QZ_LAND");
    EXPECT_EQ(settings.mismatchCode, 0);
    EXPECT_EQ(settings.Get(Setting::FirstQuestion), 1);
    EXPECT_EQ(settings.Get(Setting::RandomQuestions), 0);
}

}  // namespace
}  // namespace umnikon
