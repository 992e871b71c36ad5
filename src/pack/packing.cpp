/*
 * Finds the packer's own file and, from it, the runner and the shared sections installed around
 * it. Also names a test's program and builds the header and trailer that surround its bundle.
 */
#include "pack/packing.h"

#include "formats/packed_program.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace umnikon::pack {

namespace {

#ifdef _WIN32
constexpr const char* kExecutableSuffix = ".exe";
#else
constexpr const char* kExecutableSuffix = "";
#endif

}  // namespace

std::filesystem::path PackerFile(const char* argv0) {
    std::error_code error;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4);
    // A length equal to the buffer size means the path was cut off, so argv0 is used instead.
    if (length > 0 && length < MAX_PATH * 4) return std::filesystem::path(buffer);
#else
    // On Linux this link names the running executable. On failure, argv0 is made absolute instead.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self;
#endif
    return std::filesystem::absolute(argv0, error);
}

std::filesystem::path RunnerBeside(const std::filesystem::path& packer) {
    return packer.parent_path() / (std::string("umnikon") + kExecutableSuffix);
}

std::vector<std::filesystem::path> InstalledDefaults(const std::filesystem::path& packer) {
    // From the packer's folder up one level: /usr/bin/umnikon-pack gives
    // /usr/share/umnikon/shared.
    const auto folder = packer.parent_path().parent_path() / "share" / "umnikon" / "shared";
    std::vector<std::filesystem::path> found;
    for (const char* name : {"defaults.toml", "reveal_effects.toml"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / name, error)) found.push_back(folder / name);
    }
    return found;
}

std::filesystem::path ProgramFileName(const QuizContent& content) {
    const std::string name = content.ShortName() + kExecutableSuffix;
    // Built from a u8string, so the short name's bytes are read as UTF-8 on every platform.
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

PackedParts PartsAround(std::span<const std::uint8_t> bundle) {
    return {PackHeader(bundle.size()), PackTrailer(bundle)};
}

}  // namespace umnikon::pack
