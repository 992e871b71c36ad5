// Start-up: derive the test's identity, check and read the settings file,
// renew the restart guard and prepare the window for the registration.

#include <algorithm>

#include "base/files.h"
#include "base/numbers.h"
#include "engine/run/quiz_run.h"

namespace umnikon {

namespace {
// The text is appended after the word for version at the end of the window caption, so it shows to
// the student on every start.
constexpr const char* kVersion = "1.27";
}

// Each failing check shows a fatal message and returns at once, so later steps run only once the
// settings file has been checked and read and the restart guard has been checked and renewed.
void QuizRun::Form_Load() {
    // Only entries 1 to 7 are read; entry 0 is filled just to keep the indices aligned.
    state_.ControlArrayBounds = {0, 7, 5, 6, 3, 4, 1, 6};
    state_.testShortName = content_.ShortName();
    state_.questionCount = content_.QuestionCount();
    state_.optionCount = content_.OptionCount();
    model_.awtor_T.caption = content_.Row(ContentList::List_awtori, 0, 2);
    model_.caption = content_.Row(ContentList::List_awtori, 0, 0) + "Версия " + kVersion;
    // The settings file and the restart guard sit in the results folder, named by the short name
    // with the extensions .CFG and .0AS.
    state_.settingsPath = resultsFolder_ / PathFromUtf8(state_.testShortName + ".CFG");
    state_.guardPath = resultsFolder_ / PathFromUtf8(state_.testShortName + ".0AS");
    SizeOptionFrame();

    if (CheckSettingsFile(state_.settingsPath) != SettingsCheck::Ok) {
        FatalMessage(1);
        return;
    }
    LoadFontNames();
    state_.settings = ReadSettingsFile(state_.settingsPath, state_.testShortName);
    // A nonzero mismatch code is passed on unchanged as the message code.
    if (state_.settings.mismatchCode != 0) {
        FatalMessage(state_.settings.mismatchCode);
        return;
    }
    if (state_.Get(Setting::AppearanceDialog) < 1) model_.mnu_cwiat_fint.enabled = false;
    if (!AfterSettingsRead()) return;

    ShowInformation(ContentList::List_awtori, 1,
                    content_.RowCount(ContentList::List_awtori, 1) - 1);

    // Without either limit the value stays 1.
    state_.limitSeconds = 1;
    if (state_.Get(Setting::QuestionTimeLimit) > 0)
        state_.limitSeconds = LimitSeconds(state_.Get(Setting::QuestionTimeLimit));
    // The test limit is assigned second, so it wins when both are set: a question limit of 2 and a
    // test limit of 30 give 1800 seconds.
    if (state_.Get(Setting::TestTimeLimit) > 0)
        state_.limitSeconds = LimitSeconds(state_.Get(Setting::TestTimeLimit));

    // The guard is checked before it is renewed, so a second start is caught before the guard file
    // is written.
    if (!CheckRestartGuard()) return;
    if (!CreateRestartGuard()) return;

    // Rows above the option count are hidden from 6 downwards: 4 options hide rows 6 and 5, while
    // 6 options hide none.
    for (int j = 6; j >= state_.optionCount + 1; --j) {
        model_.Text_otg[j].visible = false;
        model_.Otgowor[j].visible = false;
    }
    ReadBackAppearance();
    model_.mnu_help_dopuln_wypros.enabled = true;
    model_.mnu_Test_Dis_OtgoworiN.enabled = true;
    model_.mnu_help_dopuln_pomoshN.enabled = true;
    CaptureLayout();
    // The rounded count is clamped to 0 to 255.
    state_.revealEffectCount = std::clamp(
        static_cast<int>(RoundHalfEven(content_.Number(ContentList::Rev_Graf, 0, 0))), 0, 255);
    state_.currentQuestion = 0;
    ShowQuestionPicture();
}

// For example, 600 minutes give 36000, which is capped at 32767.
std::int16_t QuizRun::LimitSeconds(int minutes) {
    // A limit in minutes becomes seconds; kept in range instead of wrapping.
    return static_cast<std::int16_t>(std::min(minutes * 60, 32767));
}

}  // namespace umnikon
