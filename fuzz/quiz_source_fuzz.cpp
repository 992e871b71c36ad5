// Feeds arbitrary text to the packer as a test source (with the compiler tests' small shared
// sections as defaults): the check before parsing, the TOML parser and every section compiler.
// A source it accepts must give a bundle that reads back the same; one it refuses must say why.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "pack/quiz_compiler.h"

namespace {

using namespace umnikon;
using namespace umnikon::pack;

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string Defaults() {
    std::ifstream in(UMNIKON_FUZZ_DEFAULTS);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Any picture name loads as a small picture, but for names with "broken" in them.
LoadedPicture FakePicture(const std::filesystem::path& file) {
    LoadedPicture loaded;
    if (file.string().find("broken") != std::string::npos) {
        loaded.problem = PictureProblem::NotAPicture;
        return loaded;
    }
    Picture picture;
    picture.width = static_cast<int>(file.string().size());
    picture.height = 10;
    picture.encoded.assign(16, 0x89);
    loaded.picture = picture;
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string defaults = Defaults();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Language language : {Language::English, Language::Bulgarian}) {
        std::ostringstream messages;
        Diagnostics diagnostics(messages, language);
        const auto content =
            CompileQuizTexts({"fuzz.toml", text}, "/nonexistent", {{"defaults.toml", defaults}},
                             FakePicture, diagnostics);
        if (content) {
            Require(!diagnostics.Failed());
            Require(QuizContent::FromBundle(content->ToBundle()) == *content);
        } else {
            Require(diagnostics.Failed() && !messages.str().empty());
        }
    }
    return 0;
}
