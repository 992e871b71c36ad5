#pragma once
// The result file: its name, the cleaning of the fields written into it, and
// appending whole blocks of lines so that a failure never leaves half of one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ui/messages.h"

namespace umnikon {

// 0 when a file exists at the path, 1 when none does (a folder of that name
// is not a file).
std::uint8_t ReportFileStatus(const std::filesystem::path& path);

// The result file number as it appears in the file name: the sign-position
// form with every blank but the last character made "0" (5 -> "05", -3 -> "-3").
std::string ResultFileNumberText(long long fileNumber);

// A registration text made safe for one field of a result line: the field
// separators and line ends become blanks, and a text a spreadsheet would take
// for a formula gets a leading apostrophe.
std::string CleanResultField(std::string text);

// Appends `bytes` to the file (creating it) in a single write, flushed to the
// disk. On failure the file is cut back to its earlier length and the reason
// is returned; empty on success.
std::string AppendWhole(const std::filesystem::path& path, std::string_view bytes);

// Appends as AppendWhole; when that fails the user is told why and asked
// whether to try again. False when the user gave up.
bool AppendWithRetry(Prompter& prompter, const std::filesystem::path& path, std::string_view bytes);

}  // namespace umnikon
