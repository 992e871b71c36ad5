/*
 * Turns the error code of a failed write into a Bulgarian reason for the user. WriteReason picks
 * the POSIX or Windows mapping, which chooses a plain phrase for known codes and adds the system's
 * own text in parentheses; a code with no phrase shows the system text alone. WindowsWriteReason
 * uses only windows_error constants and is built on every system; the static asserts tie those
 * constants to the Windows headers.
 */
#include "base/write_reason.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace umnikon {

namespace {

constexpr const char* kDenied =
    "достъпът е отказан (файлът или папката са само за четене, или файлът е отворен от друга "
    "програма)";
constexpr const char* kNoFolder = "папката за резултати не съществува";
constexpr const char* kFolderInPlace = "на мястото на файла има папка";
constexpr const char* kNoSpace = "на диска няма свободно място";
constexpr const char* kReadOnlyDisk = "дискът е само за четене";
constexpr const char* kBusy = "файлът се записва в момента от друга програма";
constexpr const char* kNotAFile = "на мястото на файла има нещо, което не е обикновен файл";
// A spreadsheet holds the file it shows open and lets nobody replace it.
constexpr const char* kOpenElsewhere =
    "файлът е отворен в друга програма, например в електронна таблица (Excel, LibreOffice Calc); "
    "затворете го там";
constexpr const char* kDiskNotReady = "дискът не е готов (например флашката е извадена)";

// With no phrase the system text stands alone, and with an empty system text the phrase does;
// otherwise the result is "phrase (system text)".
std::string WithSystemText(const char* plain, std::string_view systemText) {
    if (plain == nullptr) return std::string(systemText);
    if (systemText.empty()) return plain;
    return std::string(plain) + " (" + std::string(systemText) + ")";
}

#ifdef _WIN32
static_assert(windows_error::kSharingViolation ==
              static_cast<unsigned long>(ERROR_SHARING_VIOLATION));
static_assert(windows_error::kLockViolation == static_cast<unsigned long>(ERROR_LOCK_VIOLATION));
static_assert(windows_error::kAccessDenied == static_cast<unsigned long>(ERROR_ACCESS_DENIED));
static_assert(windows_error::kPathNotFound == static_cast<unsigned long>(ERROR_PATH_NOT_FOUND));
static_assert(windows_error::kDiskFull == static_cast<unsigned long>(ERROR_DISK_FULL));
static_assert(windows_error::kWaitTimeout == static_cast<unsigned long>(WAIT_TIMEOUT));
static_assert(windows_error::kBadFileType == static_cast<unsigned long>(ERROR_BAD_FILE_TYPE));
static_assert(windows_error::kWriteProtect == static_cast<unsigned long>(ERROR_WRITE_PROTECT));

// The system's words for an error, in UTF-8, without the closing full stop.
std::string SystemText(DWORD error) {
    wchar_t* buffer = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the buffer, hence the LocalFree
    // below; language 0 lets the system choose.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0 && buffer != nullptr) {
        // This call only measures the UTF-8 size; because the length is passed explicitly, no
        // terminator enters the text.
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length),
                                               nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(size > 0 ? size : 0));
        if (size > 0) {
            ::WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text.data(), size,
                                  nullptr, nullptr);
        }
    }
    if (buffer != nullptr) ::LocalFree(buffer);
    // System messages end with a full stop and a line break, which would sit badly before the
    // closing parenthesis.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '.')) {
        text.pop_back();
    }
    // An unknown code still gets a reason, e.g. 1234 gives "грешка 1234".
    if (text.empty()) text = "грешка " + std::to_string(error);
    return text;
}
#endif

}  // namespace

std::string PosixWriteReason(int error, std::string_view systemText) {
    const char* plain = nullptr;
    // Codes not listed leave plain null, so the strerror text becomes the whole reason.
    switch (error) {
        case EACCES:
        case EPERM:
            plain = kDenied;
            break;
        case ENOENT:
            plain = kNoFolder;
            break;
        case EISDIR:
            plain = kFolderInPlace;
            break;
        case ENOSPC:
            plain = kNoSpace;
            break;
        case EROFS:
            plain = kReadOnlyDisk;
            break;
        // ReplaceWithAppended reports a writer that held the companion lock too long as
        // EWOULDBLOCK.
        case EWOULDBLOCK:
            plain = kBusy;
            break;
        // ReplaceWithAppended returns ENODEV for a path that is neither a regular file nor a
        // folder.
        case ENODEV:
            plain = kNotAFile;
            break;
        default:
            break;
    }
    return WithSystemText(plain, systemText);
}

std::string WindowsWriteReason(unsigned long error, std::string_view systemText) {
    using namespace windows_error;
    const char* plain = nullptr;
    switch (error) {
        // ReplaceWithAppended also turns a refused rename of an existing file into a sharing
        // violation, so it lands here.
        case kSharingViolation:
        case kLockViolation:
            plain = kOpenElsewhere;
            break;
        case kAccessDenied:
            plain = kDenied;
            break;
        case kFileNotFound:
        case kPathNotFound:
        case kInvalidDrive:
        case kBadNetPath:
        case kBadNetName:
            plain = kNoFolder;
            break;
        // ReplaceWithAppended gives this code for a folder in the file's place.
        case kDirectoryNotSupported:
            plain = kFolderInPlace;
            break;
        case kDiskFull:
        case kHandleDiskFull:
            plain = kNoSpace;
            break;
        case kWriteProtect:
            plain = kReadOnlyDisk;
            break;
        case kNotReady:
            plain = kDiskNotReady;
            break;
        case kWaitTimeout:
            plain = kBusy;
            break;
        case kBadFileType:
            plain = kNotAFile;
            break;
        default:
            break;
    }
    return WithSystemText(plain, systemText);
}

std::string WriteReason(int error) {
    // Zero means no code was recorded, so there is nothing to map.
    if (error == 0) return "неизвестна грешка при запис";
#ifdef _WIN32
    const auto code = static_cast<unsigned long>(error);
    // Our own word for "another writer kept it": the system's is about waiting.
    if (code == windows_error::kWaitTimeout) return WindowsWriteReason(code, {});
    return WindowsWriteReason(code, SystemText(code));
#else
    return PosixWriteReason(error, std::strerror(error));
#endif
}

}  // namespace umnikon
