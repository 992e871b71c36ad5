#pragma once
// The descriptive names of the settings in the teacher's description files.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace umnikon::settings_tool {

struct SettingName {
    int record;
    std::string_view name;
    std::string_view english;    // what it does, in a few words
    std::string_view bulgarian;  // the same for a teacher
};

// Every named setting, by record number.
std::span<const SettingName> SettingNames();

// The record of a setting name: a descriptive name or "record_N" (N = 1..70).
std::optional<int> RecordOfName(std::string_view name);

// The named setting of a record, or nothing when it has no name.
const SettingName* NamedSetting(int record);

// The key print uses: the descriptive name, or "record_N".
std::string KeyOfRecord(int record);

}  // namespace umnikon::settings_tool
