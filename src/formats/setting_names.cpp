/*
 * A fixed table of the 29 named settings, each with a key, an English and a Bulgarian description,
 * kept in record order. The lookups translate between keys and records. RecordOfName accepts a
 * table key or "record_N" for N = 1..70. KeyOfRecord goes the other way and prefers the table key,
 * so for records 1..70 its result always parses back to the same record. Records without a table
 * entry, such as 13 or 38, exist only under their "record_N" form.
 */
#include "formats/setting_names.h"

#include <array>

namespace umnikon {
namespace {

// The count must equal the number of entries. More entries fail to compile. Fewer would leave
// value-initialized elements with setting 0 and empty names that every lookup would also scan.
constexpr std::array<SettingName, 29> kNames = {{
    {Setting::RandomQuestions, "random_questions", "questions in random order",
     "въпросите в случаен ред"},
    {Setting::RandomOptions, "random_options", "answer options in random order",
     "отговорите в случаен ред"},
    {Setting::GoingBack, "going_back", "going back to earlier questions",
     "връщане към предишни въпроси"},
    {Setting::Evaluation, "evaluation", "\"Оцени\": percentage and grade",
     "бутон „Оцени“: процент и оценка"},
    {Setting::MarkRightAnswer, "mark_right_answer", "\"Обясни\" marks the right answer",
     "„Обясни“ отбелязва верния отговор"},
    {Setting::TrainingMode, "training_mode", "training: \"Обясни\" shows the explanation",
     "обучителен режим: „Обясни“ показва обяснението"},
    {Setting::MaySkip, "may_skip", "a question may be left unanswered",
     "въпрос може да остане без отговор"},
    {Setting::PenaltyHold, "penalty_hold", "students who race are held",
     "задържане на ученик, който бърза"},
    {Setting::FinishAtMandatory, "finish_at_mandatory", "the test ends at the mandatory question",
     "краят идва при задължителния брой въпроси"},
    {Setting::ShowTime, "show_time", "the time is shown", "времето се показва"},
    {Setting::ShowWeight, "show_weight", "the question's weight is shown",
     "тежестта на въпроса се показва"},
    {Setting::HelpAids, "help_aids", "help aids; 0 deletes earlier results",
     "помощни материали; 0 изтрива старите резултати"},
    {Setting::TimeBars, "time_bars", "time bars", "ленти за времето"},
    {Setting::TimeTextStyle, "time_text_style", "style of the time text",
     "вид на текста за времето"},
    {Setting::ProgressStripe, "progress_stripe", "progress stripe", "лента на напредъка"},
    {Setting::AppearanceDialog, "appearance_dialog", "students may change colours and font",
     "ученикът може да сменя цветове и шрифт"},
    {Setting::RevealPictures, "reveal_pictures", "explanation pictures are revealed step by step",
     "обяснителните картини се разкриват постепенно"},
    {Setting::RegistrationRequired, "registration_required", "name, number and class required",
     "задължителни име, номер и клас"},
    {Setting::RemoveWrongAnswerAid, "remove_wrong_answer_aid",
     "the hint that strikes out a wrong option", "подсказка, която маха един грешен отговор"},
    {Setting::FirstQuestion, "first_question", "first question of a sequential order",
     "първи въпрос при последователен ред"},
    {Setting::MandatoryQuestions, "mandatory_questions", "mandatory number of questions",
     "задължителен брой въпроси"},
    {Setting::ResultFileNumber, "result_file_number", "number in the result file's name",
     "номер в името на файла с резултати"},
    {Setting::QuestionTimeLimit, "question_time_limit", "minutes per question (0: none)",
     "минути за един въпрос (0 – без ограничение)"},
    {Setting::TestTimeLimit, "test_time_limit", "minutes for the test (0: none)",
     "минути за целия тест (0 – без ограничение)"},
    {Setting::PenaltySecondsPerQuestion, "penalty_seconds_per_question",
     "hold: least average seconds per question", "задържане: най-малко секунди средно на въпрос"},
    {Setting::ResultFormat, "result_format", "result file: 0 none, 1-2 CSV, 3-4 TXT",
     "файл с резултати: 0 – няма, 1–2 – CSV, 3–4 – TXT"},
    {Setting::RepeatInterval, "repeat_interval", "least time between two starts",
     "най-малко време между две пускания"},
    {Setting::NumberingStyle, "numbering_style", "numbering of the options (0..10)",
     "номериране на отговорите (0..10)"},
    {Setting::HintPenaltyPercent, "hint_penalty_percent",
     "points taken off where the hint was used, %", "отнети точки в % при използвана подсказка"},
}};

}  // namespace

std::span<const SettingName> SettingNames() {
    // The span refers to the static table, so it stays valid for the whole run.
    return kNames;
}

std::optional<int> RecordOfName(std::string_view name) {
    // Table keys are tried first, by a linear scan, with exact and case-sensitive matching.
    for (const SettingName& known : kNames) {
        if (known.name == name) return known.Record();
    }
    constexpr std::string_view prefix = "record_";
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // The digits are compared with the plain decimal forms of 1..70. So "record_13" gives 13,
    // while "record_013", "record_+13" and "record_71" give nothing. A named record is also
    // reachable this way: "record_37" gives 37 just as "result_format" does.
    for (int record = 1; record <= 70; ++record) {
        if (digits == std::to_string(record)) return record;
    }
    return std::nullopt;
}

const SettingName* NamedSetting(int record) {
    for (const SettingName& known : kNames) {
        // The returned pointer points into the static table, so callers may keep it.
        if (known.Record() == record) return &known;
    }
    return nullptr;
}

std::string KeyOfRecord(int record) {
    // For example, 37 gives "result_format" and 13 gives "record_13". A record outside 1..70 still
    // gets "record_N", which RecordOfName will not accept back.
    if (const SettingName* named = NamedSetting(record)) return std::string(named->name);
    return "record_" + std::to_string(record);
}

}  // namespace umnikon
