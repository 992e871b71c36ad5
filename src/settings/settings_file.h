/*
 * Holds what a settings file gives: 70 numeric records plus the test name, version, mismatch code
 * and grades. CheckSettingsFile sorts a path into Missing, BadLength or Ok before ReadSettingsFile
 * fills the records.
 */
#pragma once
// PROVISIONAL: replaced by the settings change.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include "settings/grade_scale.h"
namespace umnikon {
struct SettingsFile {
    std::array<std::int16_t, 71> values{};
    std::string testName;
    std::string version;
    std::uint8_t mismatchCode = 0;
    GradeScale grades;
    // Records are numbered from 1, so Setting(1) is values[0]; numbers outside 1..70 give 0.
    std::int16_t Setting(int r) const { return (r >= 1 && r <= 70) ? values[r - 1] : 0; }
};
enum class SettingsCheck { Ok, Missing, BadLength };
SettingsCheck CheckSettingsFile(const std::filesystem::path& path);
SettingsFile ReadSettingsFile(const std::filesystem::path& path, std::string_view testShortName);
}  // namespace umnikon
