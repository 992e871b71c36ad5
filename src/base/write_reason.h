#pragma once
// Why a write of the result file failed, in Bulgarian, from the system's error
// code. Both systems' tables are built everywhere, so each is tested on either.

#include <string>
#include <string_view>

namespace umnikon {

// The reason for an errno value; `systemText` is the system's own words
// (strerror), added in brackets.
std::string PosixWriteReason(int error, std::string_view systemText);

// The reason for a Windows error code (GetLastError); `systemText` is the
// system's own words (FormatMessage), added in brackets.
std::string WindowsWriteReason(unsigned long error, std::string_view systemText);

// The reason for an error code of this system, as ReplaceWithAppended
// returns it.
std::string WriteReason(int error);

// Windows error codes that the result file meets, by their values in
// <winerror.h>; WAIT_TIMEOUT is what ReplaceWithAppended returns when another
// writer kept the file too long.
namespace windows_error {
constexpr unsigned long kFileNotFound = 2;
constexpr unsigned long kPathNotFound = 3;
constexpr unsigned long kAccessDenied = 5;
constexpr unsigned long kInvalidDrive = 15;
constexpr unsigned long kWriteProtect = 19;
constexpr unsigned long kNotReady = 21;
constexpr unsigned long kSharingViolation = 32;
constexpr unsigned long kLockViolation = 33;
constexpr unsigned long kHandleDiskFull = 39;
constexpr unsigned long kBadNetPath = 53;
constexpr unsigned long kBadNetName = 67;
constexpr unsigned long kDiskFull = 112;
constexpr unsigned long kBadFileType = 222;
constexpr unsigned long kWaitTimeout = 258;
constexpr unsigned long kDirectoryNotSupported = 336;
}  // namespace windows_error

}  // namespace umnikon
