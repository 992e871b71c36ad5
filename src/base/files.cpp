/*
 * Converts between the engine's UTF-8 texts and filesystem paths through char8_t strings, so no
 * code page sits between them. It also opens files that a started program does not inherit, and
 * deletes files after clearing the marks that stand in the way. The functions share no state.
 */
#include "base/files.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace umnikon {

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    // The "N" mode letter of the Microsoft runtime makes the handle non-inheritable; the mode is
    // ASCII, so widening it byte by byte is exact.
    const std::string narrow = std::string(mode) + "N";  // not inherited
    const std::wstring wideMode(narrow.begin(), narrow.end());
    return ::_wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), (std::string(mode) + "e").c_str());  // O_CLOEXEC
#endif
}

bool RemoveMarkedFile(const std::filesystem::path& path) {
    std::error_code ec;
#ifdef _WIN32
    constexpr DWORD kMarks = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                             FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kMarks) != 0 &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
#else
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
#endif
    // A failure of the permission change is overwritten here, so only the removal decides the
    // result.
    std::filesystem::remove(path, ec);
    return !ec;
}

}  // namespace umnikon
