#pragma once
// The descriptive names of the settings in the teacher's description files.

#include <optional>
#include <string>
#include <string_view>

namespace umnikon::settings_tool {

// The record of a setting name: a descriptive name or "record_N" (N = 1..70).
std::optional<int> RecordOfName(std::string_view name);

// The descriptive name of a record, or nothing when it has none.
std::optional<std::string_view> DescriptiveName(int record);

// The key print uses: the descriptive name, or "record_N".
std::string KeyOfRecord(int record);

}  // namespace umnikon::settings_tool
