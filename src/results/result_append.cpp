// Adding to the result file. Every write builds the file's next state in a
// companion file (the old bytes, then the new), forces it to the disk and
// renames it over the result file, so at every moment, even after a kill or a
// power cut, the result file holds either its old bytes or all of the new:
// never half a report, and never a line glued to a cut one. The companion
// file also carries the lock that keeps two writers from losing each other's
// lines.

#include "platform/files.h"
#include "results/atomic_file.h"
#include "results/result_file.h"
#include "results/write_reason.h"

namespace umnikon {

std::string AppendWhole(const std::filesystem::path& path, std::string_view bytes, WriteMode mode) {
    const int error = ReplaceWithAppended(path, bytes, mode == WriteMode::Replace);
    return error == 0 ? std::string() : WriteReason(error);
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
        message.lines = {"Резултатът не може да бъде записан във файла:", PathToUtf8(path),
                         "Причина: " + reason, "Да опитам ли отново?"};
        if (!onNo.empty()) message.lines.push_back(onNo);
        if (ask(message) != Answer::Yes) return false;
    }
}

}  // namespace umnikon
