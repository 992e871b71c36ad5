// The names of the settings against their record numbers as written out by hand in
// tests/fixtures/settings/record_numbers.txt: a name mapped to the wrong record fails here, both
// when a description is written and when a file is printed.

#include "formats/setting_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "formats/settings_file.h"
#include "settings_tool/toml_description.h"
#include "support/harness.h"

namespace umnikon::settings_tool {
namespace {

std::map<std::string, int> HandWrittenRecords() {
    std::ifstream in(std::string(UMNIKON_SOURCE_DIR) +
                     "/tests/fixtures/settings/record_numbers.txt");
    std::map<std::string, int> records;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        int record = 0;
        fields >> name >> record;
        records[name] = record;
    }
    return records;
}

class SettingNamesTest : public ::testing::Test {
  protected:
    const std::map<std::string, int> records_ = HandWrittenRecords();
    testing::TempFolder folder_;
};

TEST_F(SettingNamesTest, TheFixtureListsEveryName) {
    ASSERT_EQ(records_.size(), 29u);
    EXPECT_EQ(SettingNames().size(), records_.size());
    for (const SettingName& named : SettingNames()) {
        EXPECT_TRUE(records_.count(std::string(named.name))) << named.name;
    }
}

// Each name alone in a description lands in its record of the file, and nowhere else.
TEST_F(SettingNamesTest, WritingANameFillsItsRecord) {
    for (const auto& [name, record] : records_) {
        const auto path = folder_.path() / (name + ".toml");
        std::ofstream(path) << "test = \"QZ_LAND\"\n[settings]\n" << name << " = 7\n";
        const ReadResult read = ReadDescription(path, Language::English);
        ASSERT_TRUE(read.errors.empty()) << name << ": " << read.errors.front();
        const SettingsFile file = ParseSettingsRecords(BuildSettingsFile(read.description), "");
        for (int r = 1; r <= 70; ++r) {
            EXPECT_EQ(file.Record(r), r == record ? 7 : 0) << name << ", record " << r;
        }
    }
}

// A file with a value in one record prints that record under its name.
TEST_F(SettingNamesTest, PrintingARecordNamesIt) {
    for (const auto& [name, record] : records_) {
        SettingsDescription description;
        description.test = "QZ_LAND";
        description.records[record] = 9;
        const std::string printed = PrintDescription(
            DescribeSettingsFile(ParseSettingsRecords(BuildSettingsFile(description), "")),
            Language::English);
        std::istringstream lines(printed);
        std::string line;
        int nines = 0;
        while (std::getline(lines, line)) {
            if (line.find("= 9") == std::string::npos) continue;
            ++nines;
            EXPECT_EQ(line.substr(0, name.size() + 1), name + " ") << line;
            EXPECT_NE(line.find("# record " + std::to_string(record) + ":"), std::string::npos)
                << line;
        }
        EXPECT_EQ(nines, 1) << printed;
    }
}

TEST_F(SettingNamesTest, RecordNamesReachEveryRecordAndNoOther) {
    EXPECT_EQ(RecordOfName("record_1"), 1);
    EXPECT_EQ(RecordOfName("record_70"), 70);
    EXPECT_EQ(RecordOfName("record_71"), std::nullopt);
    EXPECT_EQ(RecordOfName("record_0"), std::nullopt);
    EXPECT_EQ(RecordOfName("record_03"), std::nullopt);
    EXPECT_EQ(RecordOfName("going_backwards"), std::nullopt);
}

}  // namespace
}  // namespace umnikon::settings_tool
