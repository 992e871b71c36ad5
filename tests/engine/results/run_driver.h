#pragma once
// Driving a run through the engine's handlers, for the scoring and result
// tests.

#include <fstream>
#include <iterator>
#include <string>

#include "base/cp1251.h"
#include "engine/run/quiz_run.h"

namespace umnikon::testing {

inline void Register(QuizRun& e, const std::string& name = "", const std::string& number = " 5",
                     const std::string& klass = "10а") {
    e.Text_Dru_Change(0, name);
    e.klas_Change(0, number);
    e.klas_Change(1, klass);
    e.cmdTest_Click(0);
}

inline int RightPlace(const QuizRun& e) {
    return e.state().answers[e.state().currentQuestion].rightPlace;
}

// Chooses the right option of the question on screen, or a wrong one.
inline void Choose(QuizRun& e, bool right) {
    const int r = RightPlace(e);
    e.Otgowor_Click(right ? r : r % e.state().optionCount + 1);
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many reports a result file holds (their summary lines).
inline int ReportCount(const std::filesystem::path& file) {
    const std::string bytes = ReadBytes(file);
    const std::string& summary = SummaryLineMark();
    int count = 0;
    for (auto at = bytes.find(summary); at != std::string::npos; at = bytes.find(summary, at + 1))
        ++count;
    return count;
}

}  // namespace umnikon::testing
