/*
 * Turns an errno value or a std::error_code into a reason in words. Common errno values get fixed
 * Bulgarian texts; any other value gets the C library's strerror text.
 */
#include "class_results/core/system_reason.h"

#include <cerrno>
#include <cstring>

namespace umnikon::results {

std::string SystemReason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "достъпът е отказан";
        case ENOENT:
            return "няма такъв файл или папка";
        case ENOTDIR:
            return "част от пътя не е папка";
        case EISDIR:
            return "на мястото на файла има папка";
        case ENOSPC:
            return "на диска няма свободно място";
        case EROFS:
            return "дискът е само за четене";
        // 0 records no error, so a fixed unknown-error text is given.
        case 0:
            return "неизвестна грешка";
        default:
            return std::strerror(error);
    }
}

std::string SystemReason(const std::error_code& error) {
    // Codes that have a generic errno meaning go through the fixed texts; all others keep the
    // code's own message.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) return SystemReason(condition.value());
    return error.message();
}

}  // namespace umnikon::results
