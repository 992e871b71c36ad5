#pragma once
// The class as an Excel workbook: the runs first (one row per run), then the
// questions, the problems found and the charts (native charts of the
// workbook, so they follow the numbers when the teacher edits them).

#include <filesystem>
#include <string>
#include <vector>

#include "class_results/core/class_results.h"

namespace umnikon::results {

// Writes the workbook of `runs` (and every problem of `results`) to `path`,
// whole or not at all. Empty on success, else the reason.
std::string WriteWorkbook(const std::filesystem::path& path, const ClassResults& results,
                          const std::vector<const Run*>& runs);

}  // namespace umnikon::results
