#pragma once
// Writing the exports: the runs as CSV for other programs, and any file put
// in place whole (written beside it, then renamed over it).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "class_results/core/tables.h"

namespace umnikon::results {

// The runs as CSV: UTF-8 with a byte-order mark (so that a spreadsheet shows
// Cyrillic without an import step), a heading row, commas, fields quoted when
// they need it, CR LF; dates as IsoText, numbers with a decimal point.
std::string RunsCsv(const ClassResults& results, const std::vector<const Run*>& runs);

// A temporary name beside `path` for writing it whole.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path);

// Writes the bytes beside the file and renames them over it. Empty on success,
// else the reason.
std::string WriteWhole(const std::filesystem::path& path, std::string_view bytes);

// Renames a finished temporary file over `path`; removes it on failure. Empty
// on success, else the reason.
std::string PutInPlace(const std::filesystem::path& temporary, const std::filesystem::path& path);

}  // namespace umnikon::results
