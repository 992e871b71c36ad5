#pragma once
// The main window's engine: it owns the run state, the content and the window
// model, and has one handler per event of the window. Handlers live in files
// by subject (startup, registration, navigation, ...).

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/run/ports.h"
#include "engine/run/run_state.h"
#include "engine/window/appearance_list.h"
#include "engine/window/message_catalogue.h"
#include "engine/window/window_model.h"
#include "formats/quiz_content.h"
#include "formats/result_lines.h"

namespace umnikon {

// What became of the report at the end of a test.
enum class ReportOutcome : std::uint8_t {
    None,      // nothing to write (no results recorded, or the run had not begun)
    Written,   // in the result file
    Fallback,  // in the fallback file, the result file being out of reach
    Lost,      // neither file could take it
};

// The five-character numbering label of an option place in a numbering style.
std::string OptionLabel(int style, int place);

namespace testing {
class QuizRunProbe;
}

class QuizRun {
  public:
    QuizRun(QuizContent content, std::filesystem::path resultsFolder, EnginePorts ports);
    ~QuizRun();
    QuizRun(const QuizRun&) = delete;
    QuizRun& operator=(const QuizRun&) = delete;

    // Start-up: runs once, before the window is first shown. Ends the program
    // (`ended`) when a check fails.
    void Form_Load();

    // Events of the window
    void Form_Resize(double clientWidth, double clientHeight);  // twips
    void Form_RightClick();                                     // on the window's background
    void Form_Close();                                          // the frame's close button
    void cmdTest_Click(int index);
    void Otgowor_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Picture_T_Click();
    void HScroll_T_Change(int value);
    void VScroll_T_Change(int value);

    // Menu items
    void mnuKrajtest_Click();
    void mnu_cwiat_fint_Click();
    void mnu_help_Za_Test_Click();
    void mnu_Test_Dis_Otgowori0_Click();
    void mnu_help_Ochakw_rez_Click();
    void mnu_help_dopuln_pomosh_Click();
    void mnu_help_dopuln_wypros_Click();
    void mnu_Test_Dis_OtgoworiN_Click();
    void mnu_help_dopuln_pomoshN_Click();

    // Text typed by the student flows back into the model through these
    // before any other handler runs: the name box `Text_Dru(0)` and the
    // number and class boxes `klas(0)`, `klas(1)`.
    void Text_Dru_Change(int index, const std::string& text);
    void klas_Change(int index, const std::string& text);
    // The full-size picture window was closed by its frame.
    void Test_GraO_Unload();
    // The announcements for screen readers since the last call, oldest first;
    // the view speaks them.
    std::vector<std::string> TakeAnnouncements();

    // What the view shows and the tests check: the window model, the state of
    // the run, the content, the appearance list. Only the handlers change them.
    bool ended() const { return ended_; }
    const WindowModel& model() const { return model_; }
    const RunState& state() const { return state_; }
    const QuizContent& content() const { return content_; }
    const AppearanceList& appearance() const { return appearance_; }
    const std::filesystem::path& resultsFolder() const { return resultsFolder_; }
    // The end of test has begun; a message box or the appearance dialog is open now.
    bool endingTest() const { return endingTest_; }
    bool promptOpen() const { return promptsOpen_ > 0; }

  private:
    // Tests reach the procedures below through this probe (tests/support).
    friend class testing::QuizRunProbe;

    // Shows a catalogue message; "Yes" or "No". The clock ticks on while the
    // box is open; a box the program closed, or any box after which the
    // program has ended, answers "No".
    std::string Greska_Otgowor1(MessageCode code);
    // Shows any box through the prompter under the same rules.
    Answer ShowBox(const Message& message);
    // Shows a catalogue message and ends the program, every file closed.
    void FatalMessage(MessageCode code);

    // Layout and appearance (also used by tests)
    void SizeOptionFrame();
    void CaptureLayout();
    void ApplyLayout();
    void LoadFontNames();
    void ReadBackAppearance();
    void ApplyAppearance();

    // Restart guard and repeat interval
    bool CheckRestartGuard();   // false when the program ended
    bool CreateRestartGuard();  // false when the program ended
    void CloseRestartGuard();
    void DeleteRestartGuard();
    bool CheckRepeatInterval();  // false when the program ended

    // Help and information views
    void ShowInformation(ContentList list, int index, int lastRow);
    void ShowQuestionHelp(ContentList list, int aidPosition);

    // Registration and the start of the run
    void StartProcedure();
    std::uint8_t RegistrationCheck() const;
    void Poema_Nastrojki();

    // Question and option order
    void GenerateOrders();
    int QuestionAt(int position) const;

    // Question presentation
    void ShowQuestion();
    void ResetOptionMarks();
    // The content's option number shown at a screen place in the run's option order.
    int OptionAtPlace(int place) const;

    // Answers and explanation
    void LockOptions();
    void UnlockOptions();
    void LockRule();
    void MarkRightAndWrong();
    void Explain();  // "Обясни"

    // Scoring and grading
    void Evaluate();  // "Оцени"
    void Score(int quiet);
    void GradeText();

    // Navigation
    void Advance();
    void GoBack();
    // Writes the report and ends the program, once, however many ends meet.
    // `leaving`: the student chose to leave, and the guard goes once the
    // report is safe.
    void EndOfTest(bool leaving = false);

    // Remove-a-wrong-answer aid
    void RemoveWrongAnswer();

    // Leaving the test
    void LeaveTest();

    // Time keeping and the penalty hold
    void TimeTextStep();
    void PenaltyHoldCheck();

    // Pictures and their reveal
    void ShowQuestionPicture();
    void ShowExplanationPicture();
    void LoadAndSize();
    void PaintVisiblePart();
    void StartReveal();
    void DrawRevealStep(int k);
    // Gives the picture area the spoken name of what it shows.
    void NamePicture();

    // Progress stripe and time bars
    void StripeStep();
    void TimeBarStep();
    void TimeBarRestart();
    void ClosingBarStep();

    // Result file and report
    std::filesystem::path ResultPath() const;
    char Separator() const;
    void ResolveResultFile();
    void CleanRegistrationFields();
    void WriteStartLine();
    // Who ran the test, as the result lines name them.
    RunWho Who() const;
    ReportOutcome WriteReport();
    // Text typed into a box, cut to its length.
    void TakeTypedText(Control& control, const std::string& text);

    void EndProgram();
    // Closes every open box and the appearance dialog, as if answered No.
    void CloseOpenBoxes();
    // The report could not go into the results folder: the fallback file.
    ReportOutcome SaveReportElsewhere(const std::string& bytes);
    // Closes the guard without its content, so that the next start is
    // refused as after a killed run.
    void LeaveGuardEmpty();
    static std::int16_t LimitSeconds(int minutes);
    // The after-read rules that need the results folder (the repeat interval);
    // false when the program ended.
    bool AfterSettingsRead();
    void ShowFolderNotWritable();

    QuizContent content_;
    std::filesystem::path resultsFolder_;
    EnginePorts ports_;
    WindowModel model_;
    RunState state_;
    AppearanceList appearance_;
    std::FILE* guard_ = nullptr;
    bool ended_ = false;
    bool endingTest_ = false;  // the end of test has begun
    int promptsOpen_ = 0;      // message boxes open now (the clock runs inside them)
};

}  // namespace umnikon
