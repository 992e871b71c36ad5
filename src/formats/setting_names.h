#pragma once
// The settings by name. A setting is the value of its record in the settings file (setting 37 is
// record 37); the programs read each one by the name here, and the teacher's description files
// write it by the same name in Latin letters.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace umnikon {

// Every setting the programs read; the value is its record number.
enum class Setting : std::uint8_t {
    RandomQuestions = 1,
    RandomOptions = 2,
    GoingBack = 3,
    Evaluation = 4,
    MarkRightAnswer = 5,
    TrainingMode = 6,
    MaySkip = 7,
    PenaltyHold = 8,
    FinishAtMandatory = 9,
    ShowTime = 10,
    ShowWeight = 11,
    HelpAids = 12,
    TimeBars = 14,
    TimeTextStyle = 15,
    ProgressStripe = 16,
    AppearanceDialog = 17,
    RevealPictures = 18,
    RegistrationRequired = 19,
    RemoveWrongAnswerAid = 20,
    FirstQuestion = 31,
    MandatoryQuestions = 32,
    ResultFileNumber = 33,
    QuestionTimeLimit = 34,
    TestTimeLimit = 35,
    PenaltySecondsPerQuestion = 36,
    ResultFormat = 37,
    RepeatInterval = 39,
    NumberingStyle = 41,
    HintPenaltyPercent = 42,
};

constexpr int RecordOf(Setting setting) {
    return static_cast<int>(setting);
}

struct SettingName {
    Setting setting;
    std::string_view name;       // in the teacher's description files
    std::string_view english;    // what it does, in a few words
    std::string_view bulgarian;  // the same for a teacher
    int Record() const { return RecordOf(setting); }
};

// Every named setting, by record number.
std::span<const SettingName> SettingNames();

// The record of a setting name: a descriptive name or "record_N" (N = 1..70).
std::optional<int> RecordOfName(std::string_view name);

// The named setting of a record, or nothing when it has no name.
const SettingName* NamedSetting(int record);

// The key a description file uses for a record: the descriptive name, or "record_N".
std::string KeyOfRecord(int record);

}  // namespace umnikon
