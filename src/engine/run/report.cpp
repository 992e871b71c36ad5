// The result report: a summary line with the percentage and the verbal grade,
// then one line per question shown in the run, in question order (their form
// is formats/result_lines.h). The whole report is appended in one write.

#include "base/files.h"
#include "base/numbers.h"
#include "engine/run/quiz_run.h"
#include "engine/run/result_file.h"
#include "formats/result_lines.h"

namespace umnikon {

ReportOutcome QuizRun::WriteReport() {
    auto& s = state_;
    // No report before registration, nor when the run ends on its first
    // question right after the start. A run that merely ends on question 1
    // later on (shuffled questions, or going back) is not thrown away.
    if (s.Get(Setting::ResultFormat) < 1 || s.currentQuestion == 0 ||
        (s.currentQuestion == 1 && s.maxPosition <= 1)) {
        return ReportOutcome::None;
    }
    const char sep = Separator();

    Score(1);
    model_.Text_Dru[2].text = SignPosition(static_cast<long long>(s.percent)) + "%";
    GradeText();

    std::string bytes = FormatSummaryLine({s.percent, model_.Text_Dru[3].text}, sep);
    const RunWho who = Who();
    for (int q = 1; q <= s.questionCount; ++q) {
        s.currentQuestion = static_cast<std::int16_t>(q);
        ClosingBarStep();
        const auto& record = s.answers[q];
        if (record.answer == -1) continue;

        QuestionLine line;
        line.question = q;
        if (record.answer >= 1) {
            // The screen place becomes the option's own number in the content.
            const auto place = static_cast<std::size_t>(record.answer);
            line.chosen =
                place <= s.OptionOrder.size() ? s.OptionOrder[place - 1] - '0' : record.answer;
        }
        line.validity = record.answer == 0 ? 0 : (record.answer == record.rightPlace ? 1 : -1);
        line.key = content_.Number(ContentList::Otgowori, 0, q);
        line.weight = content_.Number(ContentList::Otgowori, 1, q);
        line.seconds = record.seconds;
        line.attempts = record.attempts;
        record.aidFlags.copy(line.aids.data(), line.aids.size());
        bytes += FormatQuestionLine(who, line, sep);
    }
    // Results not kept (setting 12 = 0): the report replaces the file in the
    // same step that writes it, so no kill finds the file deleted.
    const WriteMode mode = s.Get(Setting::HelpAids) == 0 ? WriteMode::Replace : WriteMode::Append;
    const bool written = AppendWithRetry(
        [this](const Message& m) { return ShowBox(m); }, ResultPath(), bytes, mode,
        !ports_.fallbackFolder.empty() ? "(При „Не“ резултатът ще бъде записан в резервен файл.)"
                                       : "");
    if (written) return ReportOutcome::Written;
    return SaveReportElsewhere(bytes);
}

ReportOutcome QuizRun::SaveReportElsewhere(const std::string& bytes) {
    std::string reason = "няма друга папка за запис";
    if (!ports_.fallbackFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(ports_.fallbackFolder, ec);
        const auto fallback = ports_.fallbackFolder / ResultPath().filename();
        reason = AppendWhole(fallback, bytes);
        if (reason.empty()) {
            Message saved;
            saved.title = "Умникон";
            saved.style = MessageStyle::Notice;
            saved.lines = {"Резултатът не беше записан в папката за резултати.",
                           "Запазен е в резервния файл:", PathToUtf8(fallback),
                           "Съобщете на учителя. Тестът няма да може да бъде стартиран",
                           "отново, докато учителят не прегледа резултата."};
            ShowBox(saved);
            return ReportOutcome::Fallback;
        }
    }
    Message lost;
    lost.title = "Умникон";
    lost.style = MessageStyle::Stop;
    lost.lines = {"Резултатът не можа да бъде записан никъде.", "Причина: " + reason,
                  "Съобщете веднага на учителя."};
    ShowBox(lost);
    return ReportOutcome::Lost;
}

}  // namespace umnikon
