// The result report: a summary line with the percentage and the verbal grade,
// then one line per question shown in the run, in question order. The whole
// report is appended in one write.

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

void Test_Nach::WriteReport() {
    auto& s = state_;
    if (s.currentQuestion < 2 || s.Setting(37) < 1) return;
    ResolveResultFile();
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
    AppendWithRetry(*ports_.prompter, ResultPath(), Utf8ToCp1251(report));
}

}  // namespace umnikon
