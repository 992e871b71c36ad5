// PROVISIONAL: replaced by the settings change.
#include "settings/settings_file.h"
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>
namespace umnikon {
void GradeScale::AddGradeEntry(std::string_view) {}
SettingsCheck CheckSettingsFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return SettingsCheck::Missing;
    // An empty file counts as Ok, because its 0 bytes are a multiple of 48.
    return std::filesystem::file_size(path, ec) % 48 == 0 ? SettingsCheck::Ok : SettingsCheck::BadLength;
}
SettingsFile ReadSettingsFile(const std::filesystem::path& path, std::string_view) {
    SettingsFile s;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Reads at most 70 whole 48-byte records; a trailing partial record is ignored, and records
    // that are not read stay 0.
    for (std::size_t r = 0; r < 70 && (r + 1) * 48 <= bytes.size(); ++r) {
        double d;
        // Only the first 8 bytes of each record are read, as a double in the machine's byte order;
        // nearbyint in the default rounding mode turns 2.5 into 2.
        std::memcpy(&d, bytes.data() + r * 48, 8);
        s.values[r] = static_cast<std::int16_t>(std::nearbyint(d));
    }
    // Setting(31) is raised to at least 1, even when the file was too short to hold that record.
    if (s.values[30] < 1) s.values[30] = 1;
    return s;
}
}  // namespace umnikon
