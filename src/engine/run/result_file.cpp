// The result file: its path and separator from the settings, removing an old
// file when results are not kept, the cleaning of the registration fields,
// and the start line of a run (its form is formats/result_lines.h).

#include "engine/run/result_file.h"

#include <system_error>

#include "base/files.h"
#include "engine/run/quiz_run.h"
#include "formats/result_lines.h"

namespace umnikon {

std::uint8_t ReportFileStatus(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status) ? 0 : 1;
}

std::filesystem::path QuizRun::ResultPath() const {
    return resultsFolder_ /
           PathFromUtf8(ResultFileName(state_.testShortName, state_.Get(Setting::ResultFileNumber),
                                       state_.Get(Setting::ResultFormat)));
}

char QuizRun::Separator() const {
    return ResultSeparator(state_.Get(Setting::ResultFormat));
}

RunWho QuizRun::Who() const {
    // The combo boxes' chosen rows; a box that never had a row gives its text.
    const auto rowZero = [](const Control& combo) -> const std::string& {
        return combo.rows.empty() ? combo.text : combo.rows[0];
    };
    return {state_.testShortName, rowZero(model_.klas[1]), rowZero(model_.klas[0]),
            model_.Text_Dru[0].text};
}

void QuizRun::ResolveResultFile() {
    if (state_.Get(Setting::HelpAids) != 0) return;
    const auto path = ResultPath();
    if (ReportFileStatus(path) != 0) return;
    RemoveMarkedFile(path);  // a read-only file must still go
}

void QuizRun::CleanRegistrationFields() {
    auto& name = model_.Text_Dru[0];
    name.text = CleanResultField(name.text);
    for (auto& combo : model_.klas) {
        if (combo.rows.empty()) combo.rows.push_back(combo.text);
        combo.rows[0] = CleanResultField(combo.rows[0]);
        combo.text = CleanResultField(combo.text);
    }
}

void QuizRun::WriteStartLine() {
    if (state_.Get(Setting::ResultFormat) < 1) return;
    CleanRegistrationFields();
    const LocalDateTime now = ports_.clock->Local();
    StartLine line;
    line.who = Who();
    line.when = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    line.optionOrder = state_.OptionOrder;
    // Results not kept (setting 12 = 0): the new line replaces the old file
    // in one step instead of a delete followed by a write.
    const WriteMode mode =
        state_.Get(Setting::HelpAids) == 0 ? WriteMode::Replace : WriteMode::Append;
    AppendWithRetry([this](const Message& m) { return ShowBox(m); }, ResultPath(),
                    FormatStartLine(line, Separator()), mode);
}

}  // namespace umnikon
