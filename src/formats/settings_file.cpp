/*
 * Reads the per-test settings file. Each 48-byte record begins with a little-endian double, which
 * is rounded into the values of records 1..70. A 36-byte text field at offset 10 carries the test
 * name (record 54), the version (record 58) or a grade entry (records 71..83). ReadSettingsFile
 * loads at most 83 records, ParseSettingsRecords decodes them, and ParseSettings then applies the
 * after-read rule.
 */
#include "formats/settings_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/cp1251.h"
#include "base/numbers.h"
#include "formats/scramble.h"

namespace umnikon {
namespace {

constexpr std::size_t kTextOffset = 10;

// Copying into an array avoids an unaligned read. The file is little-endian, so a big-endian host
// reverses the bytes before the cast.
double ReadDouble(const std::uint8_t* bytes) {
    std::array<std::uint8_t, 8> raw{};
    std::memcpy(raw.data(), bytes, raw.size());
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(raw.begin(), raw.end());
    }
    return std::bit_cast<double>(raw);
}

std::string_view TextField(const std::uint8_t* record) {
    return {reinterpret_cast<const char*>(record + kTextOffset),
            static_cast<std::size_t>(ScrambleConstants::kFieldSize)};
}

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::int16_t SettingsFile::Record(int r) const {
    if (r < 1 || r > 70) return 0;
    return values[static_cast<std::size_t>(r - 1)];
}

SettingsCheck CheckSettingsFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads turn filesystem failures into Missing instead of exceptions.
    if (!std::filesystem::is_regular_file(path, error)) return SettingsCheck::Missing;
    const auto length = std::filesystem::file_size(path, error);
    if (error) return SettingsCheck::Missing;
    if (!std::ifstream(path, std::ios::binary).is_open()) return SettingsCheck::Missing;
    // For example, 3984 bytes give Ok and 3990 give BadLength. An empty file also counts as Ok,
    // because 0 is a multiple of 48.
    return length % kSettingsRecordSize == 0 ? SettingsCheck::Ok : SettingsCheck::BadLength;
}

SettingsFile ReadSettingsFile(const std::filesystem::path& path, std::string_view testShortName) {
    std::vector<std::uint8_t> bytes(kSettingsRecordSize * kSettingsRecordCount);
    std::ifstream in(path, std::ios::binary);
    std::size_t got = 0;
    if (in) {
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A short read sets failbit, but gcount still holds what arrived. A file that cannot be
        // opened leaves 0 bytes, which parse to the defaults.
        got = static_cast<std::size_t>(in.gcount());
    }
    bytes.resize(got);
    return ParseSettings(bytes, testShortName);
}

SettingsFile ParseSettingsRecords(std::span<const std::uint8_t> bytes,
                                  std::string_view testShortName) {
    SettingsFile settings;
    settings.grades.gradeEntryCounter = 1;
    const std::size_t recordCount =
        std::min<std::size_t>(bytes.size() / kSettingsRecordSize, kSettingsRecordCount);
    for (std::size_t r = 1; r <= recordCount; ++r) {
        const std::uint8_t* record = bytes.data() + (r - 1) * kSettingsRecordSize;
        // Records 71..83 also begin with a double, but it is not kept.
        if (r <= 70) settings.values[r - 1] = RoundToInt16(ReadDouble(record));
        if (r == 54) {
            settings.testName = Cp1251ToUtf8(DecodeSettingText(TextField(record)));
            // The name is compared without regard to case. Record 58 is handled later, so when
            // both checks fail the code ends as 58.
            if (UpperCaseUtf8(settings.testName) != UpperCaseUtf8(testShortName)) {
                settings.mismatchCode = 54;
            }
        } else if (r == 58) {
            settings.version = Cp1251ToUtf8(DecodeSettingText(TextField(record)));
            if (settings.version != kSettingsVersion) settings.mismatchCode = 58;
        } else if (r >= 71) {
            // Each grade record present becomes one entry in file order. An all-blank field
            // decodes to an empty text and is still offered to the grade scale.
            const std::string text = TrimTrailingBlanks(Fn_Decrypt(TextField(record)));
            settings.grades.AddGradeEntry(Cp1251ToUtf8(text));
        }
    }
    return settings;
}

SettingsFile ParseSettings(std::span<const std::uint8_t> bytes, std::string_view testShortName) {
    SettingsFile settings = ParseSettingsRecords(bytes, testShortName);
    // Element 30 is setting 31, the first question. It is raised to 1 whether the file held 0, a
    // negative value or no records at all.
    if (settings.values[30] < 1) settings.values[30] = 1;
    return settings;
}

}  // namespace umnikon
