#pragma once
// The result file as the run meets it: whether it is there, and writing to it
// with the student asked to retry when it cannot be written.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/whole_file.h"
#include "engine/run/ports.h"

namespace umnikon {

// 0 when a file exists at the path, 1 when none does (a folder of that name
// is not a file).
std::uint8_t ReportFileStatus(const std::filesystem::path& path);

// Writes as AppendWhole; when that fails the user is told why and asked,
// Yes being the default, whether to try again. `onNo`, when not empty, is
// one more line telling what "No" will do. False when the user gave up.
bool AppendWithRetry(const std::function<Answer(const Message&)>& ask,
                     const std::filesystem::path& path, std::string_view bytes, WriteMode mode,
                     const std::string& onNo = {});

}  // namespace umnikon
