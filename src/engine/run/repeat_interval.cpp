// The repeat interval: a start is refused while the result file is younger
// than the interval the teacher chose, so the same material is not drilled
// again too soon.

#include <chrono>
#include <system_error>

#include "engine/run/quiz_run.h"
#include "engine/run/result_file.h"

namespace umnikon {

namespace {

// Minimum seconds between two starts for setting 39; 0 for no limit.
long long RepeatIntervalSeconds(int selector) {
    switch (selector) {
        case 1:
            return 2400;
        case 2:
            return 5400;
        case 3:
            return 12LL * 3600;
        case 4:
            return 24LL * 3600;
        case 5:
            return 7LL * 24 * 3600;
        case 6:
            return 30LL * 24 * 3600;
        default:
            return 0;
    }
}

}  // namespace

bool QuizRun::AfterSettingsRead() {
    if (state_.Get(Setting::ResultFormat) > 0) return CheckRepeatInterval();
    return true;
}

bool QuizRun::CheckRepeatInterval() {
    ResolveResultFile();
    const long long interval = RepeatIntervalSeconds(state_.Get(Setting::RepeatInterval));
    if (interval == 0) return true;
    const auto path = ResultPath();
    if (ReportFileStatus(path) != 0) return true;
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) return true;  // a file whose age cannot be read refuses nobody
    const auto age = std::chrono::floor<std::chrono::seconds>(
        ports_.clock->Now() - std::chrono::file_clock::to_sys(written));
    if (age.count() < interval) {
        FatalMessage(20);
        return false;
    }
    return true;
}

}  // namespace umnikon
