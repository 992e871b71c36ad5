#pragma once
// Reading a picture file for the bundle: it must decode, its pixel size is recorded, and the
// file's own bytes are kept so that nothing is lost to re-encoding.

#include <filesystem>
#include <optional>
#include <string>

#include "content/test_content.h"

namespace umnikon::quizc {

std::optional<Picture> LoadPictureFile(const std::filesystem::path& file, std::string& why);

}  // namespace umnikon::quizc
