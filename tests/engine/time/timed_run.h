#pragma once
// A run that has been started by "Въведи", driven tick by tick.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include "support/harness.h"

namespace umnikon::testing {

class TimedRun {
  public:
    explicit TimedRun(const std::map<int, double>& settings, int questions = 20)
        : h(MakeContent(questions, 4)), e(h.Start(settings)) {
        e.cmdTest_Click(0);
    }
    TimedRun(std::initializer_list<std::pair<const int, double>> settings, int questions = 20)
        : TimedRun(std::map<int, double>(settings), questions) {}
    TimedRun(const TimedRun&) = delete;
    TimedRun& operator=(const TimedRun&) = delete;

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) e.Timer1_Timer();
    }
    // Chooses the right (or a wrong) option of the question shown and goes on.
    void AnswerAndNext(bool right = true) {
        const int place = Record().rightPlace;
        e.Otgowor_Click(right ? place : place % 4 + 1);
        e.cmdTest_Click(4);
    }
    const AnswerRecord& Record() const { return e.state().answers[e.state().currentQuestion]; }
    std::filesystem::path GuardPath() const { return h.File("QZ_LAND.0AS"); }
    // The bytes of the restart guard, or "absent".
    std::string Guard() const {
        std::error_code ec;
        if (!std::filesystem::exists(GuardPath(), ec)) return "absent";
        std::string bytes;
        if (std::FILE* f = std::fopen(GuardPath().string().c_str(), "rb")) {
            int c;
            while ((c = std::fgetc(f)) != EOF) bytes += static_cast<char>(c);
            std::fclose(f);
        }
        return bytes;
    }

    Harness h;
    QuizRun& e;
};

}  // namespace umnikon::testing
