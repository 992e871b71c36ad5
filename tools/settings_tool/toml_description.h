#pragma once
// The teacher's description of a settings file in TOML, both ways.

#include <filesystem>
#include <string>
#include <variant>

#include "settings/settings_writer.h"

namespace umnikon::settings_tool {

// The description in a TOML file, or the text of the first problem found
// ("<file>:<line>: <reason>" where the line is known).
std::variant<SettingsDescription, std::string> ReadDescription(const std::filesystem::path& path);

// A TOML text that ReadDescription turns back into the same description:
// every named setting with its record number, every other non-zero record
// as record_N, and the grade entries in order.
std::string PrintDescription(const SettingsDescription& description);

}  // namespace umnikon::settings_tool
