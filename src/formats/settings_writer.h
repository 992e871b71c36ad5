#pragma once
// Making settings files: used by the teacher's settings tool and by tests.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/settings_file.h"

namespace umnikon {

inline constexpr int kMaxGradeEntries = 13;  // records 71..83

struct SettingsDescription {
    std::string test;                                     // short name, record 54
    std::string version = std::string(kSettingsVersion);  // record 58
    std::map<int, double> records;                        // record 1..70 -> numeric value
    std::vector<std::pair<int, std::string>> grades;      // threshold 0..99, name (UTF-8)
};

// Why a text cannot be written into a settings record (and read back as given).
enum class SettingTextCheck : std::uint8_t {
    Ok,
    NotCp1251,       // a character outside the Cyrillic code page 1251
    TooLong,         // more bytes than the field holds
    TrailingBlank,   // a grade name ending with a blank, which the reader would drop
    TooShort,        // a grade name the reader would not take as a grade
    ThresholdRange,  // a grade threshold outside 0..99
};

// The short name (record 54) and the version (record 58): at most 34 bytes in code page 1251.
SettingTextCheck CheckSettingText(std::string_view text);
// One grade entry (records 71..83).
SettingTextCheck CheckGradeEntry(int threshold, std::string_view name);
// The longest grade name a record holds, in code page 1251 bytes.
std::size_t MaxGradeNameBytes();

// The grade text as written to a grade record: the threshold right-aligned in
// two characters, the separator " -  " and the name ("50 -  Добър (4.00)").
std::string GradeEntryText(int threshold, std::string_view name);

// Empty when a grade entry can be written and read back as given; otherwise
// what is wrong with it.
std::string GradeEntryProblem(int threshold, std::string_view name);

// Empty when the description can be written and read back as given;
// otherwise the first problem, in words fit for a teacher. Any double is
// accepted as a record value, so tests can make files with odd numbers.
std::string SettingsDescriptionProblem(const SettingsDescription& description);

// The 83 records (3984 bytes) of the file. Throws std::invalid_argument with
// the problem's text when the description cannot be written.
std::vector<std::uint8_t> BuildSettingsFile(const SettingsDescription& description);

// Replaces `path` by `bytes` in one step (a finished copy renamed over it), so
// that a failure never leaves a part-written file. Throws std::runtime_error
// whose text is the reason, in Bulgarian.
void WriteSettingsFileAtomically(const std::filesystem::path& path,
                                 const std::vector<std::uint8_t>& bytes);

// What the program reads from a file, as a description that writes a file
// the program reads the same way. Record values are the records as stored
// (before the after-read rule); zero values are left out.
SettingsDescription DescribeSettingsFile(const SettingsFile& settings);

}  // namespace umnikon
