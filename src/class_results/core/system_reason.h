#pragma once
// Why a file could not be read or written, in words for the teacher.

#include <string>
#include <system_error>

namespace umnikon::results {

// From an errno value.
std::string SystemReason(int error);
// From the error of a std::filesystem call (on Windows a Windows error code, which is first
// taken to its errno meaning).
std::string SystemReason(const std::error_code& error);

}  // namespace umnikon::results
