#pragma once
// The parts of a test source and of the shared defaults, each turned into the bundle lists it
// fills. Problems go to the diagnostics; the content is only used when there were none.

#include <toml++/toml.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "formats/quiz_content.h"
#include "pack/diagnostics.h"

namespace umnikon::pack {

enum class PictureProblem { None, CannotOpen, Empty, NotAPicture };

struct LoadedPicture {
    std::optional<Picture> picture;  // when it loaded
    PictureProblem problem = PictureProblem::None;
    std::string detail;  // the reader's own words on a failure, for the message
};

// Loads a picture file: it must decode, and its pixel size is recorded. The one place that
// needs an image library (src/pack/picture_file_qt.cpp).
using PictureLoader = std::function<LoadedPicture(const std::filesystem::path& file)>;

// The picture sizes the packer judges.
struct PictureLimits {
    // The largest picture the program ever shows whole: the full-size window on a Full HD screen.
    static constexpr int kUsefulWidth = 1920;
    static constexpr int kUsefulHeight = 1080;
    // A picture file above this is worth saving smaller.
    static constexpr std::uintmax_t kHeavyBytes = 1024 * 1024;
};

// [test] and every [[question]]: description, texts, key, weights, flags and pictures. Picture
// paths are taken relative to `folder`.
void CompileTest(const toml::table& root, const std::filesystem::path& folder,
                 const PictureLoader& loadPicture, Diagnostics& diagnostics, QuizContent& content);

// [appearance]: List_font(1) rows 0..18.
void CompileAppearance(const toml::table& section, Diagnostics& diagnostics, QuizContent& content);
// [classes]: klas(0) and klas(1).
void CompileClasses(const toml::table& section, Diagnostics& diagnostics, QuizContent& content);
// [reveal]: Rev_Graf(0) and one Rev_Graf(e) per effect.
void CompileReveal(const toml::table& section, Diagnostics& diagnostics, QuizContent& content);

}  // namespace umnikon::pack
