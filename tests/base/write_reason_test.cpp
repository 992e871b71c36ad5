// The reasons a refused write is given with, for both systems' error codes: the Windows table is
// built and checked here on every system, and under Wine with real errors
// (tests/engine/windows).

#include "base/write_reason.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace umnikon {
namespace {

// Each row pairs a Windows code with the text it must give. Two texts are shared, by sharing and
// lock violations and by the two missing-folder codes. Code 1234567 has no row of its own in the
// mapping, so only the system's words come back, with no brackets.
TEST(WriteReason, WindowsCodesInBulgarianWithTheSystemsWordsAfter) {
    namespace w = windows_error;
    const struct {
        unsigned long code;
        const char* reason;
    } cases[] = {
        {w::kSharingViolation,
         "файлът е отворен в друга програма, например в електронна таблица (Excel, LibreOffice "
         "Calc); затворете го там (system words)"},
        {w::kLockViolation,
         "файлът е отворен в друга програма, например в електронна таблица (Excel, LibreOffice "
         "Calc); затворете го там (system words)"},
        {w::kAccessDenied,
         "достъпът е отказан (файлът или папката са само за четене, или файлът е отворен от друга "
         "програма) (system words)"},
        {w::kPathNotFound, "папката за резултати не съществува (system words)"},
        {w::kBadNetPath, "папката за резултати не съществува (system words)"},
        {w::kDirectoryNotSupported, "на мястото на файла има папка (system words)"},
        {w::kDiskFull, "на диска няма свободно място (system words)"},
        {w::kWriteProtect, "дискът е само за четене (system words)"},
        {w::kNotReady, "дискът не е готов (например флашката е извадена) (system words)"},
        {w::kWaitTimeout, "файлът се записва в момента от друга програма (system words)"},
        {w::kBadFileType, "на мястото на файла има нещо, което не е обикновен файл (system words)"},
        {1234567, "system words"},
    };
    // The code is streamed into the failure message because every row goes through the same
    // assertion, and otherwise a failure would not say which row broke.
    for (const auto& c : cases) {
        EXPECT_EQ(WindowsWriteReason(c.code, "system words"), c.reason) << c.code;
    }
    // Without the system's words there are no empty brackets.
    EXPECT_EQ(WindowsWriteReason(w::kWaitTimeout, ""),
              "файлът се записва в момента от друга програма");
}

// POSIX errno values follow the same shape as the Windows table: known codes get their text, then
// the system's words in brackets.
TEST(WriteReason, PosixCodesInBulgarianWithTheSystemsWordsAfter) {
    EXPECT_EQ(PosixWriteReason(ENOENT, "No such file or directory"),
              "папката за резултати не съществува (No such file or directory)");
    // EWOULDBLOCK is expected to give the same text as the Windows wait timeout, so a busy file
    // reads alike on both systems.
    EXPECT_EQ(PosixWriteReason(EWOULDBLOCK, "busy"),
              "файлът се записва в момента от друга програма (busy)");
    // EIO has no text of its own here, so the system's words are returned unchanged.
    EXPECT_EQ(PosixWriteReason(EIO, "Input/output error"), "Input/output error");
    // A code of 0 is expected to give the fixed unknown-error text, with no brackets.
    EXPECT_EQ(WriteReason(0), "неизвестна грешка при запис");
}

}  // namespace
}  // namespace umnikon
