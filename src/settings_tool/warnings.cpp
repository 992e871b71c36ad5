/*
 * Checks a settings description about to be written for settings that are accepted but probably
 * not meant, and finds a test's short name for the comparison. Warnings reads records through
 * Record, where an absent record counts as zero. It checks those records, that the grade
 * thresholds rise, the version, the output file name against the description's test, and that test
 * against an optional target test. TestShortNameOf reads the short name either from a packed
 * bundle or from a TOML source, and it upper-cases the name in both cases.
 */
#include "settings_tool/warnings.h"

#include <toml++/toml.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "base/cp1251.h"
#include "base/files.h"
#include "formats/packed_program.h"
#include "tool_common/toml_text.h"

namespace umnikon::settings_tool {

namespace {

// A record that is absent reads as 0, so a description without it warns just like one that holds
// 0.
int Record(const SettingsDescription& description, int record) {
    const auto found = description.records.find(record);
    return found == description.records.end() ? 0 : static_cast<int>(found->second);
}

// Only the file name counts, not its directory; its UTF-8 bytes are copied from the u8string into
// a plain std::string.
std::string FileName(const std::filesystem::path& path) {
    const std::u8string name = path.filename().u8string();
    return {name.begin(), name.end()};
}

}  // namespace

Messages Warnings(const SettingsDescription& description, const std::filesystem::path& source,
                  const std::filesystem::path& output, const std::optional<TargetTest>& test,
                  Language language) {
    Messages warnings;
    // Each warning reads "source: warning: text", with the word "warning" and the text in the
    // chosen language.
    auto warn = [&](Say what, std::initializer_list<std::string> args) {
        warnings.push_back(PathToUtf8(source) + ": " + Text(language, Say::Warning) + ": " +
                           Text(language, what, args));
    };
    const int format = Record(description, 37);
    const int helpAids = Record(description, 12);
    // At most one of these two warnings is given: record 12 is checked only when record 37 is
    // positive.
    if (format <= 0) {
        warn(Say::WarnNoResults, {std::to_string(format)});
    } else if (helpAids == 0) {
        warn(Say::WarnResultsDeleted, {std::to_string(helpAids)});
    }
    if (description.grades.empty()) warn(Say::WarnNoGrades, {});
    // Each threshold is compared with the one before, and an equal one also warns; thresholds 10,
    // 20, 20 give one warning, for entry 3 (i + 1).
    for (std::size_t i = 1; i < description.grades.size(); ++i) {
        if (description.grades[i].first <= description.grades[i - 1].first) {
            warn(Say::WarnFallingThreshold, {std::to_string(i + 1)});
        }
    }
    if (description.version != kSettingsVersion) {
        warn(Say::WarnVersion, {description.version, std::string(kSettingsVersion)});
    }
    // For test "abc" the expected name is "ABC.CFG"; the comparison is exact, so an output named
    // "abc.cfg" still warns.
    const std::string shortName = UpperCaseUtf8(description.test);
    const std::string expected = shortName + ".CFG";
    if (FileName(output) != expected)
        warn(Say::WarnFileName, {FileName(output), shortName, expected});
    // This check is made only when a target test was given.
    if (test && test->shortName != shortName) {
        warn(Say::WarnOtherTest, {shortName, PathToUtf8(test->file), test->shortName});
    }
    return warnings;
}

std::optional<std::string> TestShortNameOf(const std::filesystem::path& file) {
    // A file that cannot be opened gives nothing.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // A packed bundle is tried first. If one is found but its content fails to load, the result is
    // nothing, and the file is not read as TOML.
    if (FindPackedBundle(bytes).status == PackedStatus::Ok) {
        PackedContent packed = LoadPackedContent(bytes);
        if (packed.status == PackedStatus::Ok) return packed.content.ShortName();
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // If the scan finds any place at all, the text never reaches toml::parse.
    if (!tools::NonAsciiOutsideStrings(text).empty()) return std::nullopt;
    try {
        // A parse error is swallowed. Like a missing or non-string test.short_name, it gives
        // nothing.
        const toml::table root = toml::parse(text, PathToUtf8(file));
        if (const auto name = root["test"]["short_name"].value<std::string>()) {
            return UpperCaseUtf8(*name);
        }
    } catch (const toml::parse_error&) {
    }
    return std::nullopt;
}

}  // namespace umnikon::settings_tool
