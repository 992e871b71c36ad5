/*
 * Turns the program's arguments into a CommandLine and, when that line asks for exports, runs them
 * without a window. ParseCommandLine stops at the first bad argument and leaves its message in
 * error. RunExports expects a line without error that names at least one export. It reads every
 * input, prints each problem and a summary, then writes the workbook and then the CSV file.
 */
#include "class_results/export/command_line.h"

#include <thread>

#include "base/files.h"
#include "base/placeholders.h"
#include "class_results/core/class_results.h"
#include "class_results/core/export_files.h"
#include "class_results/core/tables.h"
#include "class_results/core/texts.h"
#include "class_results/export/xlsx_export.h"

namespace umnikon::results {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Anything after --, anything not starting with a dash, and a lone dash are inputs: "a.txt
        // -- --csv" gives two inputs and no CSV path.
        if (optionsEnd || a.empty() || a[0] != '-' || a == "-") {
            line.inputs.push_back(PathFromUtf8(a));
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--xlsx" || a == "--csv") {
            // The value is the next argument whatever it looks like, so "--xlsx --csv" takes
            // "--csv" as the file name; only a missing or empty value is an error.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                line.error = FillPlaceholders(text::kMissingValue, {a});
                return line;
            }
            (a == "--xlsx" ? line.xlsx : line.csv) = PathFromUtf8(arguments[++i]);
        } else if (a.starts_with("--xlsx=") || a.starts_with("--csv=")) {
            // The option name is what comes before the first equals sign, so an empty "--csv="
            // reports "--csv" as the option without a value.
            const std::size_t equals = a.find('=');
            const std::string value = a.substr(equals + 1);
            if (value.empty()) {
                line.error = FillPlaceholders(text::kMissingValue, {a.substr(0, equals)});
                return line;
            }
            (a.starts_with("--xlsx") ? line.xlsx : line.csv) = PathFromUtf8(value);
        } else {
            line.error = FillPlaceholders(text::kUnknownOption, {a});
            return line;
        }
    }
    // Exports with no input are an error, but help overrides it, and a line with neither exports
    // nor inputs is left good.
    if (!line.help && line.Exports() && line.inputs.empty()) line.error = text::kNoInputs;
    return line;
}

int RunExports(const CommandLine& line, std::ostream& out, std::ostream& err) {
    // hardware_concurrency may report 0, so at least one thread is used.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const ClassResults results = LoadClassResults(line.inputs, threads);
    for (const auto& problem : results.problems) {
        err << PathToUtf8(problem.file);
        if (problem.line > 0) err << ":" << problem.line;
        err << ": " << ProblemText(problem.kind);
        if (!problem.detail.empty()) err << ": " << problem.detail;
        err << "\n";
    }
    out << FillPlaceholders(text::kSummary, {std::to_string(results.files.size()),
                                             std::to_string(results.runs.size()),
                                             std::to_string(results.problems.size())})
        << "\n";
    // Nothing is written when no run was read, even if an export was asked for.
    if (results.runs.empty()) {
        err << text::kErrorPrefix << text::kNothingRead << "\n";
        return 1;
    }
    const auto runs = Select(results);
    int status = 0;
    auto report = [&](const std::filesystem::path& path, const std::string& failure) {
        if (failure.empty()) {
            out << FillPlaceholders(text::kWritten, {PathToUtf8(path)}) << "\n";
        } else {
            err << text::kErrorPrefix
                << FillPlaceholders(text::kCannotWrite, {PathToUtf8(path), failure}) << "\n";
            status = 1;
        }
    };
    // Both exports are tried even if the workbook fails; any failure makes the status 1.
    if (!line.xlsx.empty()) report(line.xlsx, WriteWorkbook(line.xlsx, results, runs));
    if (!line.csv.empty()) report(line.csv, WriteWhole(line.csv, RunsCsv(results, runs)));
    return status;
}

}  // namespace umnikon::results
