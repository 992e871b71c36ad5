#pragma once
// The per-test settings file: 48-byte records, read once at start-up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "formats/grade_scale.h"
#include "formats/setting_names.h"

namespace umnikon {

inline constexpr std::size_t kSettingsRecordSize = 48;
inline constexpr int kSettingsRecordCount = 83;  // records read; later ones are ignored
inline constexpr std::string_view kSettingsVersion = "1.27";

struct SettingsFile {
    std::array<std::int16_t, 71> values{};  // element k = setting k+1; element 70 stays 0
    std::string testName;                   // decoded record 54, UTF-8
    std::string version;                    // decoded record 58, UTF-8
    std::uint8_t mismatchCode = 0;          // 0, 54 or 58
    GradeScale grades;

    // The value of record r for r = 1..70; 0 outside.
    std::int16_t Record(int r) const;
    std::int16_t Get(Setting setting) const { return Record(RecordOf(setting)); }
};

enum class SettingsCheck { Ok, Missing, BadLength };

// Missing also covers a path that is not a regular file or cannot be opened
// for reading: the program cannot use it either way.
SettingsCheck CheckSettingsFile(const std::filesystem::path& path);

// Reads records 1..83 (at most 83 * 48 bytes of the file), runs the name and
// version checks and the after-read rule. A file that cannot be read gives
// the values of a file of no records. The caller shows the fatal message of
// `mismatchCode`, disables "Цвят/шрифт" and runs the repeat-interval check.
SettingsFile ReadSettingsFile(const std::filesystem::path& path, std::string_view testShortName);

// The same on bytes already in memory; a trailing part record is ignored.
SettingsFile ParseSettings(std::span<const std::uint8_t> bytes, std::string_view testShortName);

// The records alone, without the after-read rule (setting 31 raised to 1).
// The settings tool prints these so that a written file reads back the same.
SettingsFile ParseSettingsRecords(std::span<const std::uint8_t> bytes,
                                  std::string_view testShortName);

}  // namespace umnikon
