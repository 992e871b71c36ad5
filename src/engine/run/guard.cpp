// The restart guard: a marker file that is empty while a run is in progress.
// Its content (a blank and a line end) is written only when it is closed, so
// a killed program leaves it empty and the next start is refused.

#include <system_error>

#include "base/files.h"
#include "engine/run/quiz_run.h"

namespace umnikon {

bool QuizRun::CheckRestartGuard() {
    std::error_code ec;
    if (!std::filesystem::exists(state_.guardPath, ec)) return true;
    if (std::filesystem::file_size(state_.guardPath, ec) == 0 && !ec) {
        FatalMessage(10);
        return false;
    }
    std::filesystem::remove(state_.guardPath, ec);
    return true;
}

bool QuizRun::CreateRestartGuard() {
    guard_ = OpenFile(state_.guardPath, "wb");
    if (guard_ == nullptr) {
        ShowFolderNotWritable();
        EndProgram();
        return false;
    }
    return true;
}

void QuizRun::CloseRestartGuard() {
    if (guard_ == nullptr) return;
    std::fputs(" \r\n", guard_);
    std::fclose(guard_);
    guard_ = nullptr;
}

void QuizRun::LeaveGuardEmpty() {
    if (guard_ == nullptr) return;
    std::fclose(guard_);
    guard_ = nullptr;
}

void QuizRun::DeleteRestartGuard() {
    CloseRestartGuard();
    std::error_code ec;
    std::filesystem::remove(state_.guardPath, ec);
}

void QuizRun::ShowFolderNotWritable() {
    Message m;
    m.title = "Умникон";
    m.style = MessageStyle::Stop;
    m.lines = {"Папката за резултати не може да се използва за запис:", PathToUtf8(resultsFolder_),
               "Проверете дали папката съществува и дали в нея може да се записва."};
    ports_.prompter->Show(m);
}

}  // namespace umnikon
