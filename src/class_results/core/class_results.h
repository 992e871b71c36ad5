#pragma once
// The runs of a class, rebuilt from any number of result files: each run's
// start line and report, the same run found in several copies of a file
// counted once, and a report written to another file than its start line
// (the quiz's fallback file) joined to it when that is certain.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "class_results/core/result_reading.h"

namespace umnikon::results {

struct Run {
    Who who;
    std::optional<Start> start;
    std::optional<Report> report;
    // How many copies of its start line and of its report were found (in
    // copies of one file, or in files of the same name from several computers).
    int startCopies = 0;
    int reportCopies = 0;
    // Where it was found: its start line and summary line in every copy.
    std::vector<LinePlace> places;

    bool NoReport() const { return !report.has_value(); }
    bool NoStart() const { return !start.has_value(); }
    int Copies() const { return startCopies > reportCopies ? startCopies : reportCopies; }
    bool Cut() const { return report && report->cut; }
};

struct ClassResults {
    std::vector<std::filesystem::path> files;  // LinePlace::file indexes this
    std::vector<Run> runs;                     // by test, class, number, name, time
    std::vector<Problem> problems;             // by file and line
};

// The result files among `inputs`: a file as given; the files ending in .CSV
// or .TXT (any case) in a folder and all folders below it. Each file once,
// even when named twice. Inputs that do not exist or cannot be listed are
// added to `problems`.
std::vector<std::filesystem::path> ResultFilesIn(const std::vector<std::filesystem::path>& inputs,
                                                 std::vector<Problem>& problems);

// Reads the files, spread over `threads` threads; `done` counts the files read.
std::vector<FileReading> ReadResultFiles(const std::vector<std::filesystem::path>& files,
                                         unsigned threads,
                                         std::atomic<std::size_t>* done = nullptr);

// Rebuilds the runs from the readings of `files` (reading i is of files[i]).
ClassResults Collect(std::vector<std::filesystem::path> files, std::vector<FileReading> readings,
                     std::vector<Problem> inputProblems = {});

// All of it: find, read and collect.
ClassResults LoadClassResults(const std::vector<std::filesystem::path>& inputs,
                              unsigned threads = 2);

}  // namespace umnikon::results
