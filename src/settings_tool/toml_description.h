#pragma once
// The teacher's description of a settings file in TOML, both ways.

#include <filesystem>
#include <string>
#include <vector>

#include "formats/settings_writer.h"
#include "settings_tool/messages.h"

namespace umnikon::settings_tool {

// A problem or a warning, ready to print: "FILE, ред 5: грешка: …" / "FILE:5: error: …".
using Messages = std::vector<std::string>;

struct ReadResult {
    SettingsDescription description;
    Messages errors;  // every problem of the file; the description is only usable without them
};

// The description in a TOML file, with every problem found in it.
ReadResult ReadDescription(const std::filesystem::path& path, Language language);

// A TOML text that ReadDescription turns back into the same description: every named setting
// with its record number and what it does, every other non-zero record as record_N, and the
// grade entries in order.
std::string PrintDescription(const SettingsDescription& description, Language language);

}  // namespace umnikon::settings_tool
