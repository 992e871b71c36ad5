#include <gtest/gtest.h>

#include <algorithm>

#include "base/cp1251.h"
#include "engine/results/run_driver.h"
#include "engine/time/timed_run.h"

namespace umnikon {
namespace {

using testing::ReadBytes;
using testing::TimedRun;
using Codes = std::vector<MessageCode>;

// A timed run that records results; the result file is blocked by a folder in
// its place until `Unblock`.
struct RecordedRun {
    explicit RecordedRun(const std::map<int, double>& settings) : run(WithResults(settings)) {
        run.AnswerAndNext();
        run.AnswerAndNext();
    }
    static std::map<int, double> WithResults(std::map<int, double> settings) {
        settings[37] = 1;
        settings[12] = 1;
        return settings;
    }
    std::filesystem::path File() const { return run.h.File("QZ_LAND00.CSV"); }
    void Block() {
        std::filesystem::rename(File(), run.h.File("saved"));
        std::filesystem::create_directory(File());
    }
    void Unblock() {
        std::filesystem::remove(File());
        std::filesystem::rename(run.h.File("saved"), File());
    }
    TimedRun run;
};

TEST(EndOfTest, TheRetryBoxIsABoxLikeTheOthersAndTheRunGetsOneReport) {
    // The student leaves; the report's retry box stays open while the test
    // limit passes and the student tries the other ends behind it.
    RecordedRun r(std::map<int, double>{{35, 1}});
    auto& e = r.run.e;
    r.Block();
    int retries = 0;
    r.run.h.prompter.whileOpen = [&](const Message& m) {
        if (m.code != 0) return;  // not the retry box
        if (++retries == 1) {
            EXPECT_TRUE(e.promptOpen());
            r.run.Tick(120);  // past the test limit
            e.mnuKrajtest_Click();
            e.Form_Close();
            e.cmdTest_Click(4);
            r.Unblock();
        }
    };
    r.run.h.prompter.Script({Answer::Yes, Answer::Yes, Answer::Yes});  // leave, retry twice
    e.mnuKrajtest_Click();
    EXPECT_TRUE(e.ended());
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(r.run.h.prompter.closedByProgram, 0);
    EXPECT_EQ(testing::ReportCount(r.File()), 1);
    // Nothing counted once the end had begun.
    EXPECT_EQ(e.state().totalClock, 0);
    EXPECT_EQ(r.run.h.prompter.ShownCodes(), (Codes{2, 0}));
}

TEST(EndOfTest, EveryWayOfEndingMeetsTheOthersWithOneReport) {
    struct Case {
        const char* name;
        void (*first)(TimedRun&);  // opens a box (or ends) first
    };
    const Case cases[] = {
        {"Изход", [](TimedRun& run) { run.e.mnuKrajtest_Click(); }},
        {"close button", [](TimedRun& run) { run.e.Form_Close(); }},
        {"time-out", [](TimedRun& run) { run.Tick(60); }},
        {"next without an answer (18)", [](TimedRun& run) { run.e.cmdTest_Click(4); }},
    };
    for (const auto& c : cases) {
        RecordedRun r(std::map<int, double>{{35, 1}});
        auto& run = r.run;
        run.Tick(59);
        int inside = 0;
        run.h.prompter.whileOpen = [&](const Message&) {
            if (inside++ > 0) return;
            run.Tick(2);  // the time-out arrives while the box is open
            run.e.mnuKrajtest_Click();
            run.e.Form_Close();
        };
        run.h.prompter.Script({Answer::Yes});
        c.first(run);
        run.e.mnuKrajtest_Click();
        run.Tick(5);
        EXPECT_TRUE(run.e.ended()) << c.name;
        EXPECT_EQ(testing::ReportCount(r.File()), 1) << c.name;
    }
}

TEST(EndOfTest, LeavingWritesTheReportWhileTheGuardStillRefusesAStart) {
    RecordedRun r(std::map<int, double>{{35, 20}});
    r.Block();
    std::string guardWhileWriting = "not seen";
    r.run.h.prompter.whileOpen = [&](const Message& m) {
        if (m.code != 0) return;
        guardWhileWriting = r.run.Guard();
        r.Unblock();
    };
    r.run.h.prompter.Script({Answer::Yes, Answer::Yes});  // leave, then retry
    r.run.e.mnuKrajtest_Click();
    EXPECT_EQ(guardWhileWriting, "");  // present and empty: a kill now is refused later
    EXPECT_EQ(testing::ReportCount(r.File()), 1);
    EXPECT_EQ(r.run.Guard(), "absent");
}

// Stands for the real dialog: the clock ticks while it is open.
class TickingDialog : public AppearanceDialogPort {
  public:
    std::function<void()> whileOpen;
    int closed = 0;
    bool Run(AppearanceList&) override {
        open_ = true;
        if (whileOpen) whileOpen();
        open_ = false;
        return false;
    }
    void CloseOpen() override {
        if (open_) ++closed;
    }

  private:
    bool open_ = false;
};

TEST(EndOfTest, ATimeOutClosesTheAppearanceDialogAndNoPromptOpensOverIt) {
    TickingDialog dialog;
    testing::Harness h;
    h.appearanceDialog = &dialog;
    auto& e = h.Start({{35, 1}, {34, 1}, {7, 1}, {17, 1}, {37, 1}, {12, 1}});
    e.cmdTest_Click(0);
    testing::Choose(e, true);
    e.cmdTest_Click(4);
    dialog.whileOpen = [&] {
        EXPECT_TRUE(e.promptOpen());
        for (int i = 0; i < 70 && !e.ended(); ++i) e.Timer1_Timer();
    };
    e.mnu_cwiat_fint_Click();
    EXPECT_TRUE(e.ended());
    EXPECT_EQ(dialog.closed, 1);
    // Message 8 (due at 60 s) did not open over the dialog.
    EXPECT_EQ(h.prompter.ShownCodes(), Codes{});
    EXPECT_EQ(testing::ReportCount(h.File("QZ_LAND00.CSV")), 1);
}

}  // namespace
}  // namespace umnikon
