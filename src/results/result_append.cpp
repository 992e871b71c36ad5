// Adding to the result file. Every write builds the file's next state in a
// companion file (the old bytes, then the new), forces it to the disk and
// renames it over the result file, so at every moment, even after a kill or a
// power cut, the result file holds either its old bytes or all of the new:
// never half a report, and never a line glued to a cut one. The companion
// file also carries the lock that keeps two writers from losing each other's
// lines.

#include <cerrno>
#include <cstring>

#include "results/atomic_file.h"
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
        case EWOULDBLOCK:
            plain = "файлът се записва в момента от друга програма";
            break;
        case ENODEV:
            plain = "на мястото на файла има нещо, което не е обикновен файл";
            break;
        default:
            break;
    }
    const std::string system = std::strerror(error);
    return plain.empty() ? system : plain + " (" + system + ")";
}

}  // namespace

std::string AppendWhole(const std::filesystem::path& path, std::string_view bytes, WriteMode mode) {
    const int error = ReplaceWithAppended(path, bytes, mode == WriteMode::Replace);
    return error == 0 ? std::string() : Reason(error);
}

bool AppendWithRetry(const std::function<Answer(const Message&)>& ask,
                     const std::filesystem::path& path, std::string_view bytes, WriteMode mode,
                     const std::string& onNo) {
    for (;;) {
        const std::string reason = AppendWhole(path, bytes, mode);
        if (reason.empty()) return true;
        Message message;
        message.title = "Умникон";
        message.style = MessageStyle::Question;
        message.defaultYes = true;  // Enter tries again; nothing is given up by accident
        message.lines = {"Резултатът не може да бъде записан във файла:", path.string(),
                         "Причина: " + reason, "Да опитам ли отново?"};
        if (!onNo.empty()) message.lines.push_back(onNo);
        if (ask(message) != Answer::Yes) return false;
    }
}

}  // namespace umnikon
