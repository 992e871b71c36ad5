// The packer's picture reader without Qt (stb_image), which the Windows packer uses: it must
// take exactly what the runner shows, keep the file's own bytes, and refuse what is damaged. The
// packer with Qt's reader packs the same fixtures in the pack tests; the engine tests check the
// sizes that land in the bundle, so both readers are held to the same figures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/files.h"
#include "pack/picture_file.h"
#include "support/harness.h"

namespace umnikon::pack {
namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path Fixture(const std::string& name) {
    return PathFromUtf8(std::string(UMNIKON_SOURCE_DIR) + "/tests/fixtures/quizzes/" + name);
}

TEST(StbPictureReader, ReadsTheFormatsTheRunnerShowsAndKeepsTheirBytes) {
    const struct {
        const char* file;
        int width;
        int height;
    } cases[] = {{"good/pictures/start.png", 40, 30},
                 {"good/pictures/q2.jpg", 64, 48},
                 {"good/pictures/q5.bmp", 5, 9},
                 {"good/pictures/e3.gif", 12, 7}};
    const PictureReader reader;
    for (const auto& c : cases) {
        const LoadedPicture loaded = reader.Load(Fixture(c.file));
        ASSERT_TRUE(loaded.picture.has_value()) << c.file << ": " << loaded.detail;
        EXPECT_EQ(loaded.problem, PictureProblem::None) << c.file;
        EXPECT_EQ(loaded.picture->width, c.width) << c.file;
        EXPECT_EQ(loaded.picture->height, c.height) << c.file;
        const std::string original = Bytes(Fixture(c.file));
        EXPECT_EQ(std::string(loaded.picture->encoded.begin(), loaded.picture->encoded.end()),
                  original)
            << c.file;
    }
}

TEST(StbPictureReader, RefusesWhatTheRunnerCouldNotShow) {
    testing::TempFolder folder;
    const std::string png = Bytes(Fixture("good/pictures/start.png"));
    const struct {
        const char* name;
        std::string bytes;
        PictureProblem problem;
    } cases[] = {
        {"empty.png", "", PictureProblem::Empty},
        {"text.png", "not a picture\n", PictureProblem::NotAPicture},
        {"cut.png", png.substr(0, 60), PictureProblem::NotAPicture},
        // A format stb_image could read but the runner's Qt does not: refused by its first bytes.
        {"picture.psd", std::string("8BPS\0\1", 6) + std::string(40, '\0'),
         PictureProblem::NotAPicture},
        {"picture.pnm", "P6\n1 1\n255\n\xff\xff\xff", PictureProblem::NotAPicture},
    };
    const PictureReader reader;
    for (const auto& c : cases) {
        const auto file = folder.path() / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        const LoadedPicture loaded = reader.Load(file);
        EXPECT_FALSE(loaded.picture.has_value()) << c.name;
        EXPECT_EQ(loaded.problem, c.problem) << c.name;
    }
    EXPECT_EQ(reader.Load(folder.path() / "missing.png").problem, PictureProblem::CannotOpen);
}

TEST(StbPictureReader, ReadsAPictureWhoseNameIsCyrillic) {
    testing::TempFolder folder;
    const auto file = folder.path() / PathFromUtf8("карта на България.png");
    std::filesystem::copy_file(Fixture("good/pictures/start.png"), file);
    const LoadedPicture loaded = PictureReader().Load(file);
    ASSERT_TRUE(loaded.picture.has_value()) << loaded.detail;
    EXPECT_EQ(loaded.picture->width, 40);
}

}  // namespace
}  // namespace umnikon::pack
