// The picture reader on stb_image, for builds without Qt (the Windows tools built on Debian). It
// takes the formats the runner shows (PNG, JPEG, BMP, GIF), known by their first bytes as Qt
// knows them, and decodes the picture whole, so that a damaged file is refused as Qt refuses it.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "pack/picture_file.h"

#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace umnikon::pack {

namespace {

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char s, std::uint8_t b) { return static_cast<std::uint8_t>(s) == b; });
}

bool RunnerShowsFormat(const std::vector<std::uint8_t>& bytes) {
    using namespace std::string_view_literals;
    return StartsWith(bytes, "\x89PNG\r\n\x1a\n"sv) || StartsWith(bytes, "\xFF\xD8\xFF"sv) ||
           StartsWith(bytes, "BM"sv) || StartsWith(bytes, "GIF87a"sv) ||
           StartsWith(bytes, "GIF89a"sv);
}

}  // namespace

// Nothing to hold between pictures.
struct PictureReader::Library {};

PictureReader::PictureReader() : library_(std::make_unique<Library>()) {}

PictureReader::~PictureReader() = default;

LoadedPicture PictureReader::Load(const std::filesystem::path& file) const {
    LoadedPicture loaded;
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        loaded.problem = PictureProblem::CannotOpen;
        loaded.detail = "the file cannot be opened";
        return loaded;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(input),
                                    std::istreambuf_iterator<char>()};
    if (input.bad()) {
        loaded.problem = PictureProblem::CannotOpen;
        loaded.detail = "the file cannot be read";
        return loaded;
    }
    if (bytes.empty()) {
        loaded.problem = PictureProblem::Empty;
        return loaded;
    }
    if (!RunnerShowsFormat(bytes)) {
        loaded.problem = PictureProblem::NotAPicture;
        loaded.detail = "Unsupported image format";
        return loaded;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                            &height, &channels, 0);
    if (pixels == nullptr) {
        loaded.problem = PictureProblem::NotAPicture;
        loaded.detail = stbi_failure_reason() != nullptr ? stbi_failure_reason() : "";
        return loaded;
    }
    stbi_image_free(pixels);
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.encoded = std::move(bytes);
    loaded.picture = std::move(picture);
    return loaded;
}

}  // namespace umnikon::pack
