// Appending to the result file. A report or start line goes in with one
// write and is flushed to the disk, so a kill leaves all of it or none; a
// failed write is cut back, so the file never holds half a report and never
// loses what it held before.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "results/disk_sync.h"
#include "results/result_file.h"

namespace umnikon {

namespace {

std::string Reason(int error) {
    if (error == 0) return "неизвестна грешка при запис";
    std::string plain;
    switch (error) {
        case EACCES:
        case EPERM:
            plain =
                "достъпът е отказан (файлът или папката са само за четене, или файлът е отворен от "
                "друга програма)";
            break;
        case ENOENT:
            plain = "папката за резултати не съществува";
            break;
        case EISDIR:
            plain = "на мястото на файла има папка";
            break;
        case ENOSPC:
            plain = "на диска няма свободно място";
            break;
        case EROFS:
            plain = "дискът е само за четене";
            break;
        default:
            break;
    }
    const std::string system = std::strerror(error);
    return plain.empty() ? system : plain + " (" + system + ")";
}

}  // namespace

std::string AppendWhole(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    const bool existed = ReportFileStatus(path) == 0;
    const bool regular = existed && std::filesystem::is_regular_file(path, ec);
    std::uintmax_t before = regular ? std::filesystem::file_size(path, ec) : 0;
    if (ec) before = 0;

    errno = 0;
    std::FILE* file = std::fopen(path.string().c_str(), "ab");
    if (file == nullptr) return Reason(errno);
    // Unbuffered: the whole text goes to the system in one write.
    std::setvbuf(file, nullptr, _IONBF, 0);
    errno = 0;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = errno;
    if (ok && !SyncToDisk(file)) {
        ok = false;
        error = errno;
    }
    errno = 0;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) return {};

    if (!existed) {
        std::filesystem::remove(path, ec);
    } else if (regular) {
        std::filesystem::resize_file(path, before, ec);
    }
    return Reason(error);
}

bool AppendWithRetry(Prompter& prompter, const std::filesystem::path& path,
                     std::string_view bytes) {
    for (;;) {
        const std::string reason = AppendWhole(path, bytes);
        if (reason.empty()) return true;
        Message message;
        message.title = "Умникон";
        message.style = MessageStyle::Question;
        message.lines = {"Резултатът не може да бъде записан във файла:", path.string(),
                         "Причина: " + reason, "Да опитам ли отново?"};
        if (prompter.Show(message) != Answer::Yes) return false;
    }
}

}  // namespace umnikon
