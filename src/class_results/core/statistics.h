#pragma once
// What the teacher reads off the class: the figures of each run, and per
// question how many saw it, how many got it right, how long it took, how well
// it tells the strong from the weak, the aids used on it and the wrong option
// chosen most often; and the distribution of the verbal grades.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "class_results/core/class_results.h"

namespace umnikon::results {

struct RunFigures {
    int shown = 0;     // question lines in the report
    int answered = 0;  // of them with an option chosen
    int right = 0;
    long long seconds = 0;
    int aidsUsed = 0;  // aids used, over all questions
};
RunFigures FiguresOf(const Report& report);

// The aids, in the order of their marks on a question line.
inline constexpr int kAidCount = 5;

// The discrimination of a question is the share right in the strongest 27 %
// of the runs (by percentage) minus the share right in the weakest 27 %,
// counting in each group only the runs that were shown the question.
inline constexpr double kGroupShare = 0.27;
// Fewer runs with a report make groups too small to tell anything.
inline constexpr int kFewestRunsForDiscrimination = 10;
// A question is flagged as missed by nearly everyone when fewer than this
// share got it right, once at least kFewestSeenForHard runs saw it.
inline constexpr double kHardShare = 0.2;
inline constexpr int kFewestSeenForHard = 5;

struct QuestionStats {
    std::string test;
    int question = 0;
    int seen = 0;
    int right = 0;
    int wrong = 0;
    double shareRight = 0;  // 0..1
    double meanSeconds = 0;
    int key = 0;  // the right option's number, as the lines give it
    std::array<int, kAidCount> aidUses{};
    int commonWrong = 0;  // the wrong option chosen most often (0: none); the lower on a tie
    int commonWrongCount = 0;
    int upperSeen = 0, upperRight = 0, lowerSeen = 0, lowerRight = 0;
    std::optional<double> discrimination;
    bool hard = false;      // nearly everyone misses it
    bool reversed = false;  // the strong miss it more often than the weak
};

struct GradeCount {
    std::string grade;
    int runs = 0;
    int lowestPercent = 0;
};

struct ClassStatistics {
    std::vector<QuestionStats> questions;  // by test, then question number
    std::vector<GradeCount> grades;        // from the lowest percentage up
    int runsWithReport = 0;
};

// The runs with a report count; a run without one has neither a percentage
// nor question lines.
ClassStatistics ComputeStatistics(const std::vector<const Run*>& runs);

// A choice of runs by test and class; an empty text chooses all.
struct Selection {
    std::string test;
    std::string klass;
    bool Includes(const Run& run) const;
};
std::vector<const Run*> Select(const ClassResults& results, const Selection& selection = {});

}  // namespace umnikon::results
