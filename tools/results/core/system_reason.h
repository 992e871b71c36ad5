#pragma once
// Why a file could not be read or written, in words for the teacher.

#include <string>

namespace umnikon::results {

std::string SystemReason(int error);

}  // namespace umnikon::results
