#pragma once
// The parts of a test source and of the shared defaults, each turned into the bundle lists it
// fills. Problems go to the diagnostics; the content is only used when there were none.

#include <toml++/toml.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "content/test_content.h"
#include "diagnostics.h"

namespace umnikon::quizc {

// Loads a picture file; on failure leaves the reason in `why` and returns nothing.
using PictureLoader =
    std::function<std::optional<Picture>(const std::filesystem::path& file, std::string& why)>;

// [test] and every [[question]]: description, texts, key, weights, flags and pictures. Picture
// paths are taken relative to `folder`.
void CompileTest(const toml::table& root, const std::filesystem::path& folder,
                 const PictureLoader& loadPicture, Diagnostics& diagnostics, TestContent& content);

// [appearance]: List_font(1) rows 0..18.
void CompileAppearance(const toml::table& section, Diagnostics& diagnostics, TestContent& content);
// [classes]: klas(0) and klas(1).
void CompileClasses(const toml::table& section, Diagnostics& diagnostics, TestContent& content);
// [reveal]: Rev_Graf(0) and one Rev_Graf(e) per effect.
void CompileReveal(const toml::table& section, Diagnostics& diagnostics, TestContent& content);

}  // namespace umnikon::quizc
