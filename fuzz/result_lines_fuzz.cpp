// Feeds arbitrary bytes to the result line reader, as the class results program meets them in
// files from anywhere. Whatever it takes for a line must be written back by the quiz program's
// own writer into a line that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/cp1251.h"
#include "formats/result_lines.h"

namespace {

using namespace umnikon;

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string Text(std::string_view bytes) {
    return Cp1251ToUtf8(std::string(bytes));
}

// Blanks around a field are not part of it when reading.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The line written again from what was read, without its line end.
std::string Rewritten(const ParsedLine& read) {
    const RunWho who{Text(read.test), Text(read.klass), Text(read.number), Text(read.name)};
    std::string line;
    switch (read.kind) {
        case LineKind::Start:
            line = FormatStartLine({who, read.when, std::string(read.optionOrder)}, read.separator);
            break;
        case LineKind::Summary:
            line = FormatSummaryLine({read.percent, Text(read.grade)}, read.separator);
            break;
        case LineKind::Question:
            line = FormatQuestionLine(who, read.question, read.separator);
            break;
        case LineKind::Unreadable:
            break;
    }
    Require(line.size() >= 2 && line.ends_with("\r\n"));
    line.resize(line.size() - 2);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ParsedLine read = ParseLine(bytes);
    if (read.kind == LineKind::Unreadable) return 0;
    Require(read.separator == SeparatorOf(bytes));

    const std::string again = Rewritten(read);
    const ParsedLine reread = ParseLine(again);
    Require(reread.kind == read.kind);
    Require(reread.separator == read.separator);
    Require(Trimmed(reread.test) == Trimmed(Utf8ToCp1251(Text(read.test))));
    Require(reread.when == read.when);
    Require(reread.optionOrder == read.optionOrder);
    Require(reread.percent == read.percent);
    Require(reread.question.question == read.question.question);
    Require(reread.question.chosen == read.question.chosen);
    Require(reread.question.validity == read.question.validity);
    Require(reread.question.seconds == read.question.seconds);
    Require(reread.question.attempts == read.question.attempts);
    Require(reread.question.aids == read.question.aids);
    return 0;
}
