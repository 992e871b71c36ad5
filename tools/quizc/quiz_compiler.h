#pragma once
// A test source plus the shared defaults, checked and turned into the content bundle.

#include <filesystem>
#include <optional>
#include <vector>

#include "content/test_content.h"
#include "diagnostics.h"
#include "sections.h"

namespace umnikon::quizc {

struct QuizInputs {
    std::filesystem::path source;
    // Read in order: a section of a later file replaces that of an earlier one, and the test
    // source replaces them all.
    std::vector<std::filesystem::path> defaults;
};

// The content, or nothing when any error was reported.
std::optional<TestContent> CompileQuiz(const QuizInputs& inputs, const PictureLoader& loadPicture,
                                       Diagnostics& diagnostics);

}  // namespace umnikon::quizc
