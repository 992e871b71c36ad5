// The packer's judgement of a test source beyond what the fixtures show: the size guard, the
// picture warnings, and a short name no settings file could match. Pictures come from a loader
// that makes them up, so that a 40 MB picture needs no 40 MB file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "formats/packed_program.h"
#include "pack/quiz_compiler.h"
#include "support/harness.h"

namespace umnikon::pack {
namespace {

// A test source of five questions; question n may carry the picture "pN.png".
std::string Source(const std::string& shortName, const std::map<int, std::string>& pictures) {
    std::string text =
        "[test]\ntitle = \"Проба\"\nshort_name = \"" + shortName + "\"\noptions = 2\n";
    for (int n = 1; n <= 5; ++n) {
        text += "\n[[question]]\ntext = \"Въпрос\"\noptions = [\"а\", \"б\"]\nright = 1\n";
        if (const auto found = pictures.find(n); found != pictures.end()) {
            text += "picture = \"" + found->second + "\"\n";
        }
    }
    return text;
}

const char* const kDefaults =
    "[appearance]\nrows = [\"a\",\"\",\"12\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
    "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]\n"
    "[classes]\nnumbers = [\" 1\"]\nclasses = [\"10а\"]\n"
    "[reveal]\ncount = 1\n[[reveal.effect]]\ngrid = [[1,2,3,4,5,6,7,8,9,10],"
    "[11,12,13,14,15,16,17,18,19,20],[21,22,23,24,25,26,27,28,29,30],"
    "[31,32,33,34,35,36,37,38,39,40],[41,42,43,44,45,46,47,48,49,50],"
    "[51,52,53,54,55,56,57,58,59,60],[61,62,63,64,65,66,67,68,69,70],"
    "[71,72,73,74,75,76,77,78,79,80],[81,82,83,84,85,86,87,88,89,90],"
    "[91,92,93,94,95,96,97,98,99,100]]\n";

// Made-up pictures: the name "W_H_MB.png" gives a picture of W x H pixels and MB megabytes.
LoadedPicture MadeUp(const std::filesystem::path& file) {
    int width = 0, height = 0, megabytes = 0;
    char tail[8] = {};
    std::sscanf(file.filename().string().c_str(), "%d_%d_%d%7s", &width, &height, &megabytes, tail);
    LoadedPicture loaded;
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.encoded.assign(static_cast<std::size_t>(megabytes) * 1024 * 1024 + 100, 0x42);
    loaded.picture = std::move(picture);
    return loaded;
}

struct Outcome {
    bool compiled;
    std::string messages;
};

Outcome Compile(const std::string& source, const std::filesystem::path& folder = ".") {
    std::ostringstream out;
    Diagnostics diagnostics(out, Language::English);
    const auto content =
        CompileQuizTexts({"t.toml", source}, folder, {{"d.toml", kDefaults}}, MadeUp, diagnostics);
    return {content.has_value(), out.str()};
}

TEST(PackCompile, ASmallTestCompilesWithoutMessages) {
    const Outcome outcome = Compile(Source("PROBA", {{1, "200_150_0.png"}}));
    EXPECT_TRUE(outcome.compiled);
    EXPECT_EQ(outcome.messages, "");
}

// The limit is named at the picture that crosses it, with the size the test reached.
TEST(PackCompile, TheSizeGuardStandsAtThePictureThatCrossesTheLimit) {
    const Outcome outcome = Compile(Source("PROBA", {{1, "200_150_30.png"},
                                                     {2, "200_150_30.png"},
                                                     {3, "200_150_5.png"},
                                                     {4, "200_150_5.png"}}));
    EXPECT_FALSE(outcome.compiled);
    EXPECT_NE(outcome.messages.find("t.toml:22:11: error: picture \"200_150_5.png\" brings the "
                                    "test to 65.0 MB; a test may hold at most 64.0 MB"),
              std::string::npos)
        << outcome.messages;
    // One error: the pictures after the crossing one are not blamed again.
    EXPECT_EQ(outcome.messages.find("error", outcome.messages.find("error") + 1), std::string::npos)
        << outcome.messages;
}

TEST(PackCompile, JustUnderTheLimitPacks) {
    const Outcome outcome = Compile(
        Source("PROBA", {{1, "200_150_30.png"}, {2, "200_150_30.png"}, {3, "200_150_3.png"}}));
    EXPECT_TRUE(outcome.compiled) << outcome.messages;
}

TEST(PackCompile, LargePicturesAreWarnedAboutWithTheirSize) {
    const Outcome outcome = Compile(
        Source("PROBA", {{1, "4000_3000_0.png"}, {2, "1920_1080_0.png"}, {3, "800_600_2.png"}}));
    EXPECT_TRUE(outcome.compiled);
    EXPECT_NE(outcome.messages.find("warning: picture \"4000_3000_0.png\" is 4000 x 3000 pixels "
                                    "(1 KB): larger than the program ever shows it (at most "
                                    "1920 x 1080 pixels"),
              std::string::npos)
        << outcome.messages;
    EXPECT_EQ(outcome.messages.find("1920_1080_0.png"), std::string::npos) << outcome.messages;
    EXPECT_NE(outcome.messages.find("warning: picture \"800_600_2.png\" takes 2.0 MB for 800 x "
                                    "600 pixels"),
              std::string::npos)
        << outcome.messages;
}

// A file too large for any test is refused before anything reads it.
TEST(PackCompile, AHugePictureFileIsRefusedUnread) {
    testing::TempFolder folder;
    const auto huge = folder.path() / "100_100_0.png";
    { std::ofstream(huge).put('x'); }
    std::filesystem::resize_file(huge, kMaxBundleBytes + 1);  // sparse: no 64 MB written
    const Outcome outcome = Compile(Source("PROBA", {{2, "100_100_0.png"}}), folder.path());
    EXPECT_FALSE(outcome.compiled);
    EXPECT_NE(outcome.messages.find("error: picture \"100_100_0.png\" is 64.0 MB; a whole test "
                                    "may hold at most 64.0 MB"),
              std::string::npos)
        << outcome.messages;
}

TEST(PackCompile, AShortNameNoSettingsFileCouldMatchIsRefusedAtItsLine) {
    const std::string longest(34, 'A');
    EXPECT_TRUE(Compile(Source(longest, {})).compiled);
    // 35 bytes in code page 1251, be they Latin or Cyrillic letters.
    for (const std::string& name :
         {std::string(35, 'A'), std::string("ГЕОГРАФИЯ_НА_БЪЛГАРИЯ_РЕЛЕФИ_И_ВОДИ")}) {
        const Outcome outcome = Compile(Source(name, {}));
        EXPECT_FALSE(outcome.compiled) << name;
        EXPECT_NE(outcome.messages.find("t.toml:3:14: error: `short_name` \"" + name +
                                        "\" takes 35 bytes in code page 1251"),
                  std::string::npos)
            << outcome.messages;
    }
    const Outcome foreign = Compile(Source("QZ_日本", {}));
    EXPECT_NE(foreign.messages.find("outside the Cyrillic code page 1251"), std::string::npos)
        << foreign.messages;
}

// toml++ never sees a source with a key in Cyrillic; every such line is reported.
TEST(PackCompile, KeysInCyrillicAreReportedBeforeParsing) {
    const Outcome outcome = Compile("[test]\nзаглавие = \"Проба\"\nкратко_име = \"P\"\n");
    EXPECT_FALSE(outcome.compiled);
    EXPECT_NE(outcome.messages.find("t.toml:2:1: error: `заглавие` stands outside quotes"),
              std::string::npos)
        << outcome.messages;
    EXPECT_NE(outcome.messages.find("t.toml:3:1: error: `кратко_име` stands outside quotes"),
              std::string::npos)
        << outcome.messages;
}

}  // namespace
}  // namespace umnikon::pack
