// Feeds arbitrary bytes to the content bundle reader. Whatever it accepts must write back into
// a bundle that reads the same, and every access the program makes must stay inside it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "formats/quiz_content.h"

namespace {

using namespace umnikon;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuizContent content;
    try {
        content = QuizContent::FromBundle(std::span<const std::uint8_t>(data, size));
    } catch (const std::runtime_error&) {
        return 0;  // refused, as it should be for most inputs
    }
    const auto written = content.ToBundle();
    Require(QuizContent::FromBundle(written) == content);
    Require(content.QuestionCount() >= 5 && content.QuestionCount() <= 70);
    Require(content.OptionCount() >= 2 && content.OptionCount() <= 6);
    content.ShortName();
    for (int n = 0; n <= 71; ++n) {
        for (int row = -1; row <= 3; ++row) {
            content.Number(ContentList::Distrak, n, row);
            content.Row(ContentList::Text_Opis, n, row);
        }
        content.PictureAt(PictureStore::Test_GraW, n);
        content.PictureAt(PictureStore::Test_GraO, n);
    }
    return 0;
}
