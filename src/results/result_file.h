#pragma once
// The result file: its name, the cleaning of the fields written into it, and
// appending whole blocks of lines so that a failure never leaves half of one.

#include <cstdint>
#include <filesystem>
#include <functional>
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

enum class WriteMode : std::uint8_t {
    Append,   // the file keeps what it holds and gains the new lines
    Replace,  // the file holds the new lines alone (results are not kept)
};

// Adds `bytes` to the file (creating it) so that the file holds either all of
// them or none, whatever happens meanwhile, even a kill; the new state is on
// the disk when this returns. On failure the file is as it was and the reason
// is returned, in Bulgarian; empty on success.
std::string AppendWhole(const std::filesystem::path& path, std::string_view bytes,
                        WriteMode mode = WriteMode::Append);

// Writes as AppendWhole; when that fails the user is told why and asked,
// Yes being the default, whether to try again. `onNo`, when not empty, is
// one more line telling what "No" will do. False when the user gave up.
bool AppendWithRetry(const std::function<Answer(const Message&)>& ask,
                     const std::filesystem::path& path, std::string_view bytes, WriteMode mode,
                     const std::string& onNo = {});

}  // namespace umnikon
