#pragma once
// The command line of umnikon-results: the files and folders to read, and
// where to write the workbook and the CSV file when no window is wanted.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace umnikon::results {

struct CommandLine {
    std::vector<std::filesystem::path> inputs;
    std::filesystem::path xlsx;
    std::filesystem::path csv;
    bool help = false;
    std::string error;  // in Bulgarian; empty when the line is good

    bool Exports() const { return !xlsx.empty() || !csv.empty(); }
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Reads the inputs and writes the exports the command line asks for. Says
// what it wrote on `out`, the problems found and any failure on `err`.
// Returns the exit status: 0 when every export was written.
int RunExports(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace umnikon::results
