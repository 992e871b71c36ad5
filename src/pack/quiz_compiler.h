#pragma once
// A test source plus the shared defaults, checked and turned into the content bundle.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/quiz_content.h"
#include "pack/diagnostics.h"
#include "pack/sections.h"

namespace umnikon::pack {

struct QuizInputs {
    std::filesystem::path source;
    // Read in order: a section of a later file replaces that of an earlier one, and the test
    // source replaces them all.
    std::vector<std::filesystem::path> defaults;
};

// The text of a TOML file and the name messages give it.
struct SourceText {
    std::string name;
    std::string text;
};

// The content, or nothing when any error was reported.
std::optional<QuizContent> CompileQuiz(const QuizInputs& inputs, const PictureLoader& loadPicture,
                                       Diagnostics& diagnostics);

// The same on texts already read; pictures are taken relative to `folder`.
std::optional<QuizContent> CompileQuizTexts(const SourceText& source,
                                            const std::filesystem::path& folder,
                                            const std::vector<SourceText>& defaults,
                                            const PictureLoader& loadPicture,
                                            Diagnostics& diagnostics);

// Parses one TOML text. Letters outside ASCII that stand outside strings and comments are
// reported at their lines first, and such a text never reaches the parser.
std::optional<toml::table> ParseSource(const SourceText& source, Diagnostics& diagnostics);

}  // namespace umnikon::pack
