#pragma once
// Settings that a teacher can write but will not expect: they are warned about, never refused.

#include <filesystem>
#include <optional>
#include <string>

#include "settings_tool/toml_description.h"

namespace umnikon::settings_tool {

// The test a settings file is checked against (write --test): the file named and its short name.
struct TargetTest {
    std::filesystem::path file;
    std::string shortName;  // upper-cased
};

// Every warning about writing `description` (read from `source`) into `output`.
Messages Warnings(const SettingsDescription& description, const std::filesystem::path& source,
                  const std::filesystem::path& output, const std::optional<TargetTest>& test,
                  Language language);

// The short name of a test, upper-cased, from its packed program or its source; nothing when
// the file is neither.
std::optional<std::string> TestShortNameOf(const std::filesystem::path& file);

}  // namespace umnikon::settings_tool
