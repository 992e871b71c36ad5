// Writing to the result file with the student asked whether to try again: a
// report is never given up by a key pressed in passing.

#include "base/files.h"
#include "engine/run/result_file.h"

namespace umnikon {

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
