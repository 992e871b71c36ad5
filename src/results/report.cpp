// The result report: a summary line with the percentage and the verbal grade,
// then one line per question shown in the run, in question order. The whole
// report is appended in one write.

#include "platform/files.h"
#include "results/result_file.h"
#include "run/test_nach.h"
#include "text/cp1251.h"
#include "text/numbers.h"

namespace umnikon {

namespace {

const std::string& RowZero(const Control& combo) {
    return combo.rows.empty() ? combo.text : combo.rows[0];
}

}  // namespace

ReportOutcome Test_Nach::WriteReport() {
    auto& s = state_;
    // No report before registration, nor when the run ends on its first
    // question right after the start. A run that merely ends on question 1
    // later on (shuffled questions, or going back) is not thrown away.
    if (s.Setting(37) < 1 || s.currentQuestion == 0 ||
        (s.currentQuestion == 1 && s.maxPosition <= 1)) {
        return ReportOutcome::None;
    }
    const std::string sep(1, Separator());

    Score(1);
    model_.Text_Dru[2].text = SignPosition(static_cast<long long>(s.percent)) + "%";
    GradeText();

    std::string report = "% успеваемост: " + sep + model_.Text_Dru[2].text + sep +
                         "Словесна оценка " + sep + model_.Text_Dru[3].text + sep + " Въпрос " +
                         sep + " Отговор " + sep + " Валидност " + sep + "Тежест " + sep +
                         " Секунди " + sep + "Опити" + sep + " указания" + "\r\n";

    const std::string who = s.testShortName + sep + RowZero(model_.klas[1]) + sep +
                            RowZero(model_.klas[0]) + sep + model_.Text_Dru[0].text + sep;
    for (int q = 1; q <= s.questionCount; ++q) {
        s.currentQuestion = static_cast<std::int16_t>(q);
        ClosingBarStep();
        const auto& record = s.answers[q];
        if (record.answer == -1) continue;

        long long chosen = 0;
        if (record.answer >= 1) {
            // The screen place becomes the option's own number in the content.
            const auto place = static_cast<std::size_t>(record.answer);
            chosen = place <= s.OptionOrder.size() ? s.OptionOrder[place - 1] - '0' : record.answer;
        }
        const long long validity =
            record.answer == 0 ? 0 : (record.answer == record.rightPlace ? 1 : -1);
        report += who + SignPosition(static_cast<long long>(q)) + sep + SignPosition(chosen) + sep +
                  SignPosition(validity) + "_" +
                  SignPosition(content_.Number(ContentList::Otgowori, 0, q)) + sep +
                  SignPosition(content_.Number(ContentList::Otgowori, 1, q)) + sep +
                  SignPosition(static_cast<long long>(record.seconds)) + sep +
                  SignPosition(static_cast<long long>(record.attempts)) + sep + "_" +
                  record.aidFlags + "\r\n";
    }
    const std::string bytes = Utf8ToCp1251(report);
    // Results not kept (setting 12 = 0): the report replaces the file in the
    // same step that writes it, so no kill finds the file deleted.
    const WriteMode mode = s.Setting(12) == 0 ? WriteMode::Replace : WriteMode::Append;
    const bool written = AppendWithRetry(
        [this](const Message& m) { return ShowBox(m); }, ResultPath(), bytes, mode,
        !ports_.fallbackFolder.empty() ? "(При „Не“ резултатът ще бъде записан в резервен файл.)"
                                       : "");
    if (written) return ReportOutcome::Written;
    return SaveReportElsewhere(bytes);
}

ReportOutcome Test_Nach::SaveReportElsewhere(const std::string& bytes) {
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
