/*
 * Writes settings files as the inverse of the reader. SettingsDescriptionProblem checks every text
 * by converting it to code page 1251 and back, and checks each grade by reading it through a
 * GradeScale the way the reader would. BuildSettingsFile relies on those checks to lay out all 83
 * records with doubles and scrambled text fields. WriteSettingsFileAtomically stores the result.
 * DescribeSettingsFile turns a parsed file back into a description that rebuilds it.
 */
#include "formats/settings_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "base/cp1251.h"
#include "base/whole_file.h"
#include "base/write_reason.h"
#include "formats/scramble.h"

namespace umnikon {
namespace {

constexpr std::size_t kTextOffset = 10;
constexpr int kNameRecord = 54;
constexpr int kVersionRecord = 58;
constexpr int kFirstGradeRecord = 71;

// The code page 1251 bytes of a text, or nothing when a character has none.
std::optional<std::string> ToCp1251Exactly(std::string_view utf8) {
    std::string bytes = Utf8ToCp1251(utf8);
    // Any character that does not come back unchanged after conversion and back counts as having
    // no code page 1251 byte.
    if (Cp1251ToUtf8(bytes) != utf8) return std::nullopt;
    return bytes;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string SettingTextProblem(std::string_view what, std::string_view text) {
    const std::string subject = std::string(what) + " " + Quoted(text);
    switch (CheckSettingText(text)) {
        case SettingTextCheck::NotCp1251:
            return subject + " has a character outside the Cyrillic code page 1251";
        case SettingTextCheck::TooLong:
            return subject + " is longer than " +
                   std::to_string(ScrambleConstants::kMaxSettingText) + " characters";
        // Only Ok reaches this case, since CheckSettingText returns none of the grade-only checks.
        default:
            return {};
    }
}

void PutDouble(std::uint8_t* at, double value) {
    // Writes little-endian bytes, the mirror of the reader's ReadDouble.
    auto raw = std::bit_cast<std::array<std::uint8_t, 8>>(value);
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(raw.begin(), raw.end());
    }
    std::memcpy(at, raw.data(), raw.size());
}

void PutText(std::uint8_t* record, const std::string& field) {
    // The field is 36 bytes, so it ends at byte 46 of the 48-byte record.
    std::memcpy(record + kTextOffset, field.data(), field.size());
}

}  // namespace

SettingTextCheck CheckSettingText(std::string_view text) {
    const auto bytes = ToCp1251Exactly(text);
    if (!bytes) return SettingTextCheck::NotCp1251;
    // Length is counted in code page 1251 bytes: a Cyrillic letter takes two UTF-8 bytes but only
    // one here.
    if (bytes->size() > ScrambleConstants::kMaxSettingText) return SettingTextCheck::TooLong;
    return SettingTextCheck::Ok;
}

std::size_t MaxGradeNameBytes() {
    // GradeEntryText(0, "") is " 0 -  ", six characters long, so 35 - 6 = 29.
    return ScrambleConstants::kMaxGradeText - GradeEntryText(0, "").size();
}

SettingTextCheck CheckGradeEntry(int threshold, std::string_view nameView) {
    const std::string name(nameView);
    if (threshold < 0 || threshold > 99) return SettingTextCheck::ThresholdRange;
    // The reader drops trailing blanks after unscrambling, so such a name would not survive.
    if (!name.empty() && name.back() == ' ') return SettingTextCheck::TrailingBlank;
    const std::string text = GradeEntryText(threshold, name);
    const auto bytes = ToCp1251Exactly(text);
    if (!bytes) return SettingTextCheck::NotCp1251;
    if (bytes->size() > ScrambleConstants::kMaxGradeText) return SettingTextCheck::TooLong;
    GradeScale probe;
    // The probe reads the text back exactly as the reader does. A refusal, or a different
    // threshold or name at index 1, counts as TooShort.
    if (!probe.AddGradeEntry(text) || probe.threshold[1] != threshold || probe.name[1] != name) {
        return SettingTextCheck::TooShort;
    }
    return SettingTextCheck::Ok;
}

std::string GradeEntryProblem(int threshold, std::string_view nameView) {
    const std::string name(nameView);
    switch (CheckGradeEntry(threshold, name)) {
        case SettingTextCheck::Ok:
            return {};
        case SettingTextCheck::ThresholdRange:
            return "threshold " + std::to_string(threshold) + " is outside 0..99";
        case SettingTextCheck::TrailingBlank:
            return "the name " + Quoted(name) + " ends with a blank, which would be lost";
        case SettingTextCheck::NotCp1251:
            return "the name " + Quoted(name) +
                   " has a character outside the Cyrillic code page 1251";
        case SettingTextCheck::TooLong:
            return "the name " + Quoted(name) + " is longer than " +
                   std::to_string(MaxGradeNameBytes()) + " characters";
        case SettingTextCheck::TooShort:
            break;
    }
    // TooShort breaks out of the switch and lands here, so every check result yields a message.
    return "the name " + Quoted(name) + " is too short; a grade name needs at least 3 characters";
}

std::string GradeEntryText(int threshold, std::string_view name) {
    std::string number = std::to_string(threshold);
    // For example, 5 gives " 5 -  Name" and 50 gives "50 -  Name". The 0..99 check keeps this
    // prefix at six characters.
    if (number.size() < 2) number.insert(0, 2 - number.size(), ' ');
    return number + " -  " + std::string(name);
}

std::string SettingsDescriptionProblem(const SettingsDescription& description) {
    // An empty name has to be caught here, because CheckSettingText would accept it.
    if (description.test.empty()) return "the test short name is missing";
    if (auto problem = SettingTextProblem("the test short name", description.test);
        !problem.empty()) {
        return problem;
    }
    if (auto problem = SettingTextProblem("the version", description.version); !problem.empty()) {
        return problem;
    }
    // Only the record numbers are checked; any double value is allowed.
    for (const auto& [record, value] : description.records) {
        if (record < 1 || record > 70) {
            return "record " + std::to_string(record) + " is not a setting (records 1..70)";
        }
    }
    if (description.grades.size() > kMaxGradeEntries) {
        return "there are " + std::to_string(description.grades.size()) + " grades; at most " +
               std::to_string(kMaxGradeEntries) + " fit";
    }
    for (std::size_t i = 0; i < description.grades.size(); ++i) {
        const auto& [threshold, name] = description.grades[i];
        if (auto problem = GradeEntryProblem(threshold, name); !problem.empty()) {
            return "grade " + std::to_string(i + 1) + ": " + problem;
        }
    }
    return {};
}

std::vector<std::uint8_t> BuildSettingsFile(const SettingsDescription& description) {
    // After this check, every encoder call below has a text that fits, so dereferencing their
    // results is sound.
    if (auto problem = SettingsDescriptionProblem(description); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    // Bytes 8..9 and 46..47 of each record are never written, so they stay zero.
    std::vector<std::uint8_t> bytes(kSettingsRecordSize * kSettingsRecordCount, 0);
    const std::string blanks(ScrambleConstants::kFieldSize, ' ');
    for (int r = 1; r <= kSettingsRecordCount; ++r) {
        std::uint8_t* record = bytes.data() + static_cast<std::size_t>(r - 1) * kSettingsRecordSize;
        const auto value = description.records.find(r);
        // A record missing from the map stores 0.0, which reads back as 0.
        PutDouble(record, value == description.records.end() ? 0.0 : value->second);
        // Unused text fields and grade records beyond the list stay blank, and the reader decodes
        // these to empty texts.
        std::string field = blanks;
        if (r == kNameRecord) {
            field = *EncodeSettingText(Utf8ToCp1251(description.test));
        } else if (r == kVersionRecord) {
            field = *EncodeSettingText(Utf8ToCp1251(description.version));
        } else if (r >= kFirstGradeRecord) {
            const auto index = static_cast<std::size_t>(r - kFirstGradeRecord);
            if (index < description.grades.size()) {
                const auto& [threshold, name] = description.grades[index];
                field = *Fn_Encrypt(Utf8ToCp1251(GradeEntryText(threshold, name)));
            }
        }
        PutText(record, field);
    }
    return bytes;
}

void WriteSettingsFileAtomically(const std::filesystem::path& path,
                                 const std::vector<std::uint8_t>& bytes) {
    // The same single step as the result file: a finished copy renamed over it.
    const int error = ReplaceWithAppended(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), true);
    if (error != 0) {
        // WriteReason turns the error code into text; the file's name is added by the caller.
        throw std::runtime_error(WriteReason(error));  // the caller names the file
    }
}

SettingsDescription DescribeSettingsFile(const SettingsFile& settings) {
    SettingsDescription description;
    description.test = settings.testName;
    description.version = settings.version;
    for (int r = 1; r <= 70; ++r) {
        // Zero values can be left out because BuildSettingsFile writes 0.0 for any missing record,
        // so the rebuilt file reads the same.
        if (settings.Record(r) != 0) description.records[r] = settings.Record(r);
    }
    // Grade entries are indexed from 1 up to lastGradeIndex.
    for (int i = 1; i <= settings.grades.lastGradeIndex; ++i) {
        const auto index = static_cast<std::size_t>(i);
        description.grades.emplace_back(settings.grades.threshold[index],
                                        settings.grades.name[index]);
    }
    return description;
}

}  // namespace umnikon
