#pragma once
// Writing the compiler's outputs so that a failed run leaves none behind: each is written next
// to its final place and renamed over it only when all of them are complete.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace umnikon::quizc {

struct OutputFile {
    std::filesystem::path path;
    std::string bytes;
};

// True when every file was written; otherwise `why` names the file and the reason, and none of
// the files is left in place (neither a new one nor a stale one from an earlier run).
bool WriteOutputs(const std::vector<OutputFile>& outputs, std::string& why);

// Removes earlier outputs so that a failed compilation cannot leave a stale bundle in use.
void RemoveOutputs(const std::vector<std::filesystem::path>& paths);

}  // namespace umnikon::quizc
