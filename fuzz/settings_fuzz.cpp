// Feeds arbitrary bytes to the settings reader, and checks on the way that
// whatever it reads can be written back and reads the same again, and that
// the text scramblers round-trip.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "formats/scramble.h"
#include "formats/settings_file.h"
#include "formats/settings_writer.h"

namespace {

using namespace umnikon;

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckScramblers(std::string_view text) {
    if (const auto field = EncodeSettingText(text)) {
        Require(field->size() == 36 && DecodeSettingText(*field) == text);
    } else {
        Require(text.size() > 34);
    }
    if (const auto field = Fn_Encrypt(text)) {
        Require(field->size() == 36 && Fn_Decrypt(*field) == text);
    } else {
        Require(text.size() > 35);
    }
    Require(DecodeSettingText(text).size() <= 36);
    Require(Fn_Decrypt(text).size() <= 35);
}

bool SameDescription(const SettingsDescription& a, const SettingsDescription& b) {
    return a.test == b.test && a.version == b.version && a.records == b.records &&
           a.grades == b.grades;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckScramblers(text);

    const SettingsFile settings = ParseSettings(bytes, "QZ_LAND");
    Require(settings.mismatchCode == 0 || settings.mismatchCode == 54 ||
            settings.mismatchCode == 58);
    Require(settings.Get(Setting::FirstQuestion) >= 1 && settings.values[70] == 0);
    Require(settings.grades.lastGradeIndex <= 13);
    for (int p = -1; p <= 101; ++p) settings.grades.GradeFor(p);

    // What the program reads from a file, written by the tool, reads the same.
    const SettingsDescription description = DescribeSettingsFile(ParseSettingsRecords(bytes, ""));
    if (SettingsDescriptionProblem(description).empty()) {
        const auto written = BuildSettingsFile(description);
        Require(
            SameDescription(DescribeSettingsFile(ParseSettingsRecords(written, "")), description));
    }
    return 0;
}
