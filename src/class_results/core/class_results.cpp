/*
 * Turns a list of files and folders into one class's runs. ResultFilesIn expands the inputs into a
 * list of result files with each file once, ReadResultFiles reads them on a few threads, and
 * Collect merges the readings. Collect first makes runs per file from the start lines and reports
 * each reading paired, then merges copies of one run by their start line, then copies of a
 * start-less report that say the same, then joins a lone start-less report to a lone report-less
 * start of the same student. Problems from the inputs come first, then each reading's problems in
 * file order.
 */
#include "class_results/core/class_results.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

#include "base/files.h"
#include "class_results/core/system_reason.h"

namespace umnikon::results {
namespace {

// Compares the upper-cased extension, so .csv, .Csv and .TXT all count; the unsigned char cast
// keeps toupper defined for bytes above 127.
bool IsResultFileName(const std::filesystem::path& path) {
    std::string extension = PathToUtf8(path.extension());
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".CSV" || extension == ".TXT";
}

// Two spellings of one file give equal keys: the canonical form of its existing part, else the
// absolute path, else the path as given when both fail.
std::filesystem::path Key(const std::filesystem::path& path) {
    std::error_code ec;
    auto key = std::filesystem::weakly_canonical(path, ec);
    if (ec) key = std::filesystem::absolute(path, ec);
    return ec ? path : key;
}

// One report is the other, or the other cut short.
bool SameReport(const Report& a, const Report& b) {
    // Example: a copy with 12 question lines and a copy with only the first 8 of them are the same
    // report when who, percent and grade match.
    if (a.percent != b.percent || a.grade != b.grade || a.who != b.who) return false;
    const std::size_t shorter = std::min(a.lines.size(), b.lines.size());
    return std::equal(a.lines.begin(), a.lines.begin() + static_cast<std::ptrdiff_t>(shorter),
                      b.lines.begin());
}

// The fuller of two copies of a report.
bool Fuller(const std::optional<Report>& a, const std::optional<Report>& b) {
    if (!a) return false;
    if (!b) return true;
    // More question lines win; with equal counts an uncut copy beats a cut one, and a tie returns
    // false, so Absorb keeps the report it already has.
    if (a->lines.size() != b->lines.size()) return a->lines.size() > b->lines.size();
    return b->cut && !a->cut;
}

// `from` is another copy of `into`, or the part of it found in another file.
void Absorb(Run& into, Run& from) {
    // Counts add up, a missing start line is taken over, and places are merged, sorted and
    // deduplicated so that a place seen in both is listed once; `from` may be left with a
    // moved-out start or report.
    into.startCopies += from.startCopies;
    into.reportCopies += from.reportCopies;
    if (!into.start && from.start) into.start = std::move(from.start);
    if (Fuller(from.report, into.report)) into.report = std::move(from.report);
    into.places.insert(into.places.end(), from.places.begin(), from.places.end());
    std::sort(into.places.begin(), into.places.end());
    into.places.erase(std::unique(into.places.begin(), into.places.end()), into.places.end());
}

// Numbers in class sort as numbers ("2" before "10"); other texts as text.
std::tuple<int, long long, std::string> NumberKey(const std::string& number) {
    // Blank numbers key as the number 0. Up to nine digits key as their value ("02" and "2" both
    // give 2); anything else keys with a leading 1 and then as text, so "2" < "10" < "2a".
    std::size_t first = number.find_first_not_of(' ');
    std::size_t last = number.find_last_not_of(' ');
    if (first == std::string::npos) return {0, 0, {}};
    const std::string trimmed = number.substr(first, last - first + 1);
    if (trimmed.size() <= 9 &&
        std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {0, std::stoll(trimmed), {}};
    }
    return {1, 0, trimmed};
}

}  // namespace

std::vector<std::filesystem::path> ResultFilesIn(const std::vector<std::filesystem::path>& inputs,
                                                 std::vector<Problem>& problems) {
    std::vector<std::filesystem::path> files;
    std::set<std::filesystem::path> seen;
    auto add = [&](const std::filesystem::path& file) {
        // A file already added under the same Key is skipped, so a file named directly and again
        // inside a listed folder appears once, at its first position.
        if (seen.insert(Key(file)).second) files.push_back(file);
    };
    for (const auto& input : inputs) {
        std::error_code ec;
        const auto status = std::filesystem::status(input, ec);
        // A status that cannot be read has an unknown type, which also lands here as NotFound.
        if (!std::filesystem::exists(status)) {
            problems.push_back({input, 0, ProblemKind::NotFound, {}});
            continue;
        }
        if (!std::filesystem::is_directory(status)) {
            add(input);
            continue;
        }
        std::vector<std::filesystem::path> found;
        std::filesystem::recursive_directory_iterator it(
            input, std::filesystem::directory_options::skip_permission_denied, ec);
        if (ec) {
            problems.push_back({input, 0, ProblemKind::CannotRead, SystemReason(ec)});
            continue;
        }
        for (; it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // An error while advancing ends this folder's listing, but the files found before it
            // are still added.
            if (ec) break;
            std::error_code fileError;
            // An entry whose type cannot be read counts as not a regular file; `fileError` is not
            // reported.
            if (it->is_regular_file(fileError) && IsResultFileName(it->path())) {
                found.push_back(it->path());
            }
        }
        if (ec) problems.push_back({input, 0, ProblemKind::CannotRead, SystemReason(ec)});
        // Sorted so that the order does not depend on the order the system lists the folder in.
        std::sort(found.begin(), found.end());
        for (const auto& file : found) add(file);
    }
    return files;
}

std::vector<FileReading> ReadResultFiles(const std::vector<std::filesystem::path>& files,
                                         unsigned threads, std::atomic<std::size_t>* done) {
    std::vector<FileReading> readings(files.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each worker claims the next index atomically, so every file is read once and each slot
        // of `readings` is written by one thread only.
        for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
            readings[i] = ReadResultFile(files[i], static_cast<std::uint32_t>(i));
            if (done != nullptr) done->fetch_add(1);
        }
    };
    threads = std::clamp<unsigned>(threads, 1, 16);
    std::vector<std::jthread> workers;
    // The calling thread also works, so at most threads-1 extra threads start, and no more than
    // one per file beyond it: three files with threads 8 start two.
    for (unsigned t = 1; t < threads && t < files.size(); ++t) workers.emplace_back(work);
    work();
    return readings;
}

ClassResults Collect(std::vector<std::filesystem::path> files, std::vector<FileReading> readings,
                     std::vector<Problem> inputProblems) {
    ClassResults result;
    result.files = std::move(files);
    result.problems = std::move(inputProblems);

    // The runs of each file as it holds them.
    std::vector<Run> withStart;
    std::vector<Run> reportsOnly;
    for (auto& reading : readings) {
        // Marks the starts a report took, so the loop after the reports makes report-less runs of
        // only the others.
        std::vector<bool> paired(reading.starts.size(), false);
        for (std::size_t r = 0; r < reading.reports.size(); ++r) {
            Run run;
            const int s = reading.startOfReport[r];
            if (s >= 0) {
                paired[static_cast<std::size_t>(s)] = true;
                run.start = reading.starts[static_cast<std::size_t>(s)];
                run.places.push_back(run.start->place);
            }
            run.places.push_back(reading.reports[r].place);
            run.startCopies = s >= 0 ? 1 : 0;
            run.reportCopies = 1;
            run.report = std::move(reading.reports[r]);
            run.who = run.start ? run.start->who : run.report->who;
            (run.start ? withStart : reportsOnly).push_back(std::move(run));
        }
        for (std::size_t s = 0; s < reading.starts.size(); ++s) {
            if (paired[s]) continue;
            Run run;
            run.start = std::move(reading.starts[s]);
            run.who = run.start->who;
            run.places.push_back(run.start->place);
            run.startCopies = 1;
            withStart.push_back(std::move(run));
        }
        for (auto& problem : reading.problems) result.problems.push_back(std::move(problem));
    }

    // A start line names its run to the second: copies of it are one run.
    std::map<std::tuple<Who, DateTime, std::string>, std::size_t> byStart;
    std::vector<Run> runs;
    for (auto& run : withStart) {
        // The first run with a key stays in `runs`; later copies are absorbed into it, so its
        // position follows the first reading that held it.
        const auto key = std::make_tuple(run.who, run.start->when, run.start->optionOrder);
        const auto [it, added] = byStart.emplace(key, runs.size());
        if (added) {
            runs.push_back(std::move(run));
        } else {
            Absorb(runs[it->second], run);
        }
    }

    // A report without its start line is another copy of a report already
    // found when it says the same (or is the same cut short).
    std::map<std::tuple<Who, int, std::string>, std::vector<std::size_t>> byReport;
    // A bucket may hold several runs with equal student, percent and grade; report-only runs added
    // below join their bucket, so their own later copies merge too.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (const auto& r = runs[i].report) byReport[{r->who, r->percent, r->grade}].push_back(i);
    }
    for (auto& run : reportsOnly) {
        const Report& r = *run.report;
        auto& bucket = byReport[{r.who, r.percent, r.grade}];
        // A report without question lines is never matched, since the prefix test would call it
        // equal to every report in the bucket; it stays a run of its own.
        auto same = std::find_if(bucket.begin(), bucket.end(), [&](std::size_t i) {
            return !r.lines.empty() && !runs[i].report->lines.empty() &&
                   SameReport(*runs[i].report, r);
        });
        if (same != bucket.end()) {
            Absorb(runs[*same], run);
        } else {
            bucket.push_back(runs.size());
            runs.push_back(std::move(run));
        }
    }

    // A report in one file and the start line of the same student in another
    // (the quiz's fallback file): joined when each is the only one of its
    // kind for that student.
    std::map<Who, std::pair<std::vector<std::size_t>, std::vector<std::size_t>>> loose;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        if (run.start && !run.report) loose[run.who].first.push_back(i);
        if (!run.start && run.report && !run.report->lines.empty()) {
            loose[run.who].second.push_back(i);
        }
    }
    std::vector<bool> gone(runs.size(), false);
    for (auto& [who, found] : loose) {
        // Only exactly one of each is joined: two report-less starts and one start-less report for
        // a student stay apart.
        if (found.first.size() != 1 || found.second.size() != 1) continue;
        // The start's run absorbs the report and stays; the report's run is only marked gone, so
        // the indices held in `loose` stay valid until the copy below.
        Absorb(runs[found.first.front()], runs[found.second.front()]);
        gone[found.second.front()] = true;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!gone[i]) result.runs.push_back(std::move(runs[i]));
    }

    // Stable, so runs with equal keys keep their order in `runs`. Runs without a start line
    // compare with a default DateTime; every run has at least one place, so front() exists.
    std::stable_sort(result.runs.begin(), result.runs.end(), [](const Run& a, const Run& b) {
        const DateTime none;
        return std::make_tuple(a.who.test, a.who.klass, NumberKey(a.who.number), a.who.name,
                               a.start ? a.start->when : none, a.places.front()) <
               std::make_tuple(b.who.test, b.who.klass, NumberKey(b.who.number), b.who.name,
                               b.start ? b.start->when : none, b.places.front());
    });
    return result;
}

ClassResults LoadClassResults(const std::vector<std::filesystem::path>& inputs, unsigned threads) {
    std::vector<Problem> problems;
    auto files = ResultFilesIn(inputs, problems);
    auto readings = ReadResultFiles(files, threads);
    return Collect(std::move(files), std::move(readings), std::move(problems));
}

}  // namespace umnikon::results
