#pragma once
// Result files written by the quiz engine itself, for the tests of the class
// results program: students run a six-question test on "computers" (results
// folders), and the files are then gathered the way a teacher collects them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/harness.h"

namespace umnikon::testing {

// One student's run. `answers` has one character per question: 'R' the right
// option, '1'..'4' that option, '-' none (the student goes on without one).
// The student spends `secondsBase` + q seconds on question q. Aids per
// question: 'w' removes a wrong answer, 'q' opens the help for the question,
// 'a' the help for the answers, 'm' the help material.
struct Student {
    std::string name, number, klass;
    LocalDateTime when;
    std::string answers = {};
    int secondsBase = 0;
    std::map<int, std::string> aids = {};
    int leaveAt = 0;  // leaves through "Изход" on this question instead of finishing
};

// The questions have 4 options each, the right ones 1, 2, 3, 4, 1, 2, ... and
// the weight 1; the mandatory count is the number of questions, and the run
// ends there. The class fixture's test has six.
inline constexpr int kQuestions = 6;
inline int KeyOf(int question) {
    return (question - 1) % 4 + 1;
}

class Computer {
  public:
    // format: setting 37 (1 comma, 3 tab); keep: setting 12.
    explicit Computer(int format = 1, int keep = 1, int questions = kQuestions);
    void Run(const Student& student);
    std::filesystem::path ResultFile() const;
    Harness h;

  private:
    SettingsDescription settings_;
};

// The class of twelve students (and one who left at once) that the statistics
// tests compute by hand, gathered under `root`:
//   a/QZ_LAND00.CSV        computer A, students 1-6
//   a-early/QZ_LAND00.CSV  a copy of A's file taken after student 4
//   b/QZ_LAND00.CSV        computer B, students 7-9; student 9's report cut
//                          inside its fourth question line, then student 13
//                          started (glued to the cut line) and left at once
//   c/QZ_LAND00.TXT        computer C, tab format: students 11 and 12 (12 left
//                          through "Изход" on question 4)
//   d/QZ_LAND00.CSV        computer D, keeping no results: student 10's
//                          report alone
std::vector<Student> ClassStudents();
void WriteClassFixture(const std::filesystem::path& root);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace umnikon::testing
