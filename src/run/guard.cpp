// The restart guard: a marker file that is empty while a run is in progress.
// Its content (a blank and a line end) is written only when it is closed, so
// a killed program leaves it empty and the next start is refused.

#include <system_error>

#include "platform/files.h"
#include "run/test_nach.h"

namespace umnikon {

bool Test_Nach::CheckRestartGuard() {
    std::error_code ec;
    if (!std::filesystem::exists(state_.guardPath, ec)) return true;
    if (std::filesystem::file_size(state_.guardPath, ec) == 0 && !ec) {
        FatalMessage(10);
        return false;
    }
    std::filesystem::remove(state_.guardPath, ec);
    return true;
}

bool Test_Nach::CreateRestartGuard() {
    guard_ = OpenFile(state_.guardPath, "wb");
    if (guard_ == nullptr) {
        ShowFolderNotWritable();
        EndProgram();
        return false;
    }
    return true;
}

void Test_Nach::CloseRestartGuard() {
    if (guard_ == nullptr) return;
    std::fputs(" \r\n", guard_);
    std::fclose(guard_);
    guard_ = nullptr;
}

void Test_Nach::LeaveGuardEmpty() {
    if (guard_ == nullptr) return;
    std::fclose(guard_);
    guard_ = nullptr;
}

void Test_Nach::DeleteRestartGuard() {
    CloseRestartGuard();
    std::error_code ec;
    std::filesystem::remove(state_.guardPath, ec);
}

void Test_Nach::ShowFolderNotWritable() {
    Message m;
    m.title = "Умникон";
    m.style = MessageStyle::Stop;
    m.lines = {"Папката за резултати не може да се използва за запис:", PathToUtf8(resultsFolder_),
               "Проверете дали папката съществува и дали в нея може да се записва."};
    ports_.prompter->Show(m);
}

}  // namespace umnikon
