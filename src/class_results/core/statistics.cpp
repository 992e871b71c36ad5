/*
 * Turns run reports into per-run figures and class statistics. Select picks runs by test and
 * class. ComputeStatistics makes two passes over them: the first fixes each test's strong and weak
 * group borders with GroupsOf, and the second adds every question line to a Tally keyed by test
 * and question number. The tallies then become QuestionStats in map order, so by test and then by
 * question, and the grade counts are sorted by their lowest percentage. Runs without a report are
 * skipped in both passes.
 */
#include "class_results/core/statistics.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace umnikon::results {
namespace {

// Running counts for one question of one test: wrongChoices counts each option picked on a wrong
// line, and keys counts each rounded key value the lines gave.
struct Tally {
    QuestionStats stats;
    long long seconds = 0;
    std::map<int, int> wrongChoices;
    std::map<int, int> keys;
};

// The two groups of a test's runs: the percentage a run needs to be among the
// strongest, and the one it must not pass to be among the weakest. Runs tied
// at a border all go into the group.
struct Groups {
    int upperFrom = 0;
    int lowerTo = 0;
};

// Takes the percentages by value because it sorts them, and gives no groups for fewer than
// kFewestRunsForDiscrimination runs. With 10 runs the size is floor(2.7 + 0.5) = 3, so sorted
// percentages 10, 20, …, 100 give upperFrom = 80 and lowerTo = 30.
std::optional<Groups> GroupsOf(std::vector<int> percents) {
    const int n = static_cast<int>(percents.size());
    if (n < kFewestRunsForDiscrimination) return std::nullopt;
    const int size = std::max(1, static_cast<int>(std::floor(kGroupShare * n + 0.5)));
    std::sort(percents.begin(), percents.end());
    Groups groups{percents[static_cast<std::size_t>(n - size)],
                  percents[static_cast<std::size_t>(size - 1)]};
    // With so many ties that the groups meet, there are no two groups.
    if (groups.upperFrom <= groups.lowerTo) return std::nullopt;
    return groups;
}

}  // namespace

RunFigures FiguresOf(const Report& report) {
    RunFigures f;
    for (const auto& line : report.lines) {
        ++f.shown;
        // A line counts as answered when it names an option or has a validity of either sign.
        if (line.chosen != 0 || line.validity != 0) ++f.answered;
        if (line.validity == 1) ++f.right;
        f.seconds += line.seconds;
        // Only a '2' mark counts an aid as used.
        f.aidsUsed += static_cast<int>(std::count(line.aids.begin(), line.aids.end(), '2'));
    }
    return f;
}

bool Selection::Includes(const Run& run) const {
    return (test.empty() || run.who.test == test) && (klass.empty() || run.who.klass == klass);
}

std::vector<const Run*> Select(const ClassResults& results, const Selection& selection) {
    std::vector<const Run*> chosen;
    for (const auto& run : results.runs) {
        if (selection.Includes(run)) chosen.push_back(&run);
    }
    return chosen;
}

ClassStatistics ComputeStatistics(const std::vector<const Run*>& runs) {
    ClassStatistics out;

    std::map<std::string, std::vector<int>> percentsByTest;
    for (const Run* run : runs) {
        if (run->report) percentsByTest[run->who.test].push_back(run->report->percent);
    }
    std::map<std::string, std::optional<Groups>> groups;
    for (auto& [test, percents] : percentsByTest) groups[test] = GroupsOf(percents);

    std::map<std::pair<std::string, int>, Tally> tallies;
    std::map<std::string, GradeCount> grades;
    for (const Run* run : runs) {
        if (!run->report) continue;
        const Report& report = *run->report;
        ++out.runsWithReport;
        // Grades are merged by their text alone. The first run seen sets lowestPercent, and any
        // lower percentage later replaces it.
        auto [grade, added] = grades.try_emplace(report.grade);
        if (added || report.percent < grade->second.lowestPercent) {
            grade->second.lowestPercent = report.percent;
        }
        grade->second.grade = report.grade;
        ++grade->second.runs;

        const auto& g = groups[run->who.test];
        // Without groups a run is in neither group. It cannot be in both, because GroupsOf keeps
        // groups only when upperFrom is above lowerTo.
        const bool upper = g && report.percent >= g->upperFrom;
        const bool lower = g && report.percent <= g->lowerTo;
        for (const auto& line : report.lines) {
            Tally& t = tallies[{run->who.test, line.question}];
            QuestionStats& s = t.stats;
            ++s.seen;
            t.seconds += line.seconds;
            // The key is rounded to a whole option number before it is counted.
            ++t.keys[static_cast<int>(std::lround(line.key))];
            const bool right = line.validity == 1;
            if (right) ++s.right;
            // A validity of 0 counts the line as seen, but neither right nor wrong.
            if (line.validity == -1) {
                ++s.wrong;
                ++t.wrongChoices[line.chosen];
            }
            for (int a = 0; a < kAidCount; ++a) {
                if (line.aids[static_cast<std::size_t>(a)] == '2')
                    ++s.aidUses[static_cast<std::size_t>(a)];
            }
            if (upper) {
                ++s.upperSeen;
                s.upperRight += right ? 1 : 0;
            }
            if (lower) {
                ++s.lowerSeen;
                s.lowerRight += right ? 1 : 0;
            }
        }
    }

    for (auto& [where, t] : tallies) {
        QuestionStats s = t.stats;
        s.test = where.first;
        s.question = where.second;
        // seen is at least 1, because a tally exists only once a line has raised it.
        s.shareRight = static_cast<double>(s.right) / s.seen;
        s.meanSeconds = static_cast<double>(t.seconds) / s.seen;
        int keyCount = 0;
        // The most frequent key wins. On a tie the lower key stays, because the map runs upward
        // and only a larger count replaces it: counts {2:3, 3:3} give 2.
        for (const auto& [key, count] : t.keys) {
            if (count > keyCount) {
                s.key = key;
                keyCount = count;
            }
        }
        for (const auto& [option, count] : t.wrongChoices) {
            if (count > s.commonWrongCount) {
                s.commonWrong = option;
                s.commonWrongCount = count;
            }
        }
        // Example: 4 of 5 right among the strong and 1 of 4 right among the weak give 0.8 − 0.25 =
        // 0.55.
        if (s.upperSeen > 0 && s.lowerSeen > 0) {
            s.discrimination = static_cast<double>(s.upperRight) / s.upperSeen -
                               static_cast<double>(s.lowerRight) / s.lowerSeen;
        }
        // A question seen 4 times is never hard. Seen 10 times with 1 right, its share is 0.1, so
        // it is hard.
        s.hard = s.seen >= kFewestSeenForHard && s.shareRight < kHardShare;
        s.reversed = s.discrimination && *s.discrimination < 0;
        out.questions.push_back(std::move(s));
    }

    for (auto& [name, count] : grades) out.grades.push_back(count);
    // Ties on lowestPercent fall back to the grade text, which keeps the order fixed.
    std::sort(out.grades.begin(), out.grades.end(), [](const GradeCount& a, const GradeCount& b) {
        return a.lowestPercent != b.lowestPercent ? a.lowestPercent < b.lowestPercent
                                                  : a.grade < b.grade;
    });
    return out;
}

}  // namespace umnikon::results
