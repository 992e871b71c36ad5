/*
 * Returns a copy of the text with ASCII a-z and the Cyrillic small letters U+0430..U+045F made
 * capitals by rewriting their UTF-8 bytes in place; the length never changes, since each such
 * capital also takes two bytes.
 */
#include "content/upper_case.h"

namespace umnikon {

std::string UpperCaseUtf8(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto byte = static_cast<unsigned char>(out[i]);
        if (byte >= 'a' && byte <= 'z') {
            out[i] = static_cast<char>(byte - ('a' - 'A'));
            continue;
        }
        // A lead byte at the very end has no byte after it and is left as it is.
        if ((byte != 0xD0 && byte != 0xD1) || i + 1 >= out.size()) {
            continue;
        }
        const auto next = static_cast<unsigned char>(out[i + 1]);
        if (byte == 0xD0 && next >= 0xB0 && next <= 0xBF) {
            // а..п (U+0430..U+043F) -> А..П (U+0410..U+041F)
            out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        } else if (byte == 0xD1 && next >= 0x80 && next <= 0x8F) {
            // р..я (U+0440..U+044F) -> Р..Я (U+0420..U+042F)
            out[i] = static_cast<char>(0xD0);
            // For example я, D1 8F, becomes D0 AF, which is Я.
            out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        } else if (byte == 0xD1 && next >= 0x90 && next <= 0x9F) {
            // ѐ..џ (U+0450..U+045F) -> Ѐ..Џ (U+0400..U+040F)
            out[i] = static_cast<char>(0xD0);
            out[i + 1] = static_cast<char>(next - 0x10);
            ++i;
        }
    }
    return out;
}

}  // namespace umnikon
