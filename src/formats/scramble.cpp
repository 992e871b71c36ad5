/*
 * Two reversible scramblings of 36-byte text fields. A setting text is stored reversed, each byte
 * raised by a shift that grows with its 1-based position modulo the wrap, with a length marker at
 * index 34. A grade text is exclusive-or'd with the key, followed by the end mark, padded with
 * blanks, and then the whole field is reversed. Each decoder undoes its encoder, and the encoders
 * refuse texts that do not fit.
 */
#include "formats/scramble.h"

#include <algorithm>

namespace umnikon {
namespace {

using C = ScrambleConstants;

// Position 1 gives 17 + 3 = 20 and position 34 gives 119, so one subtraction or one added wrap
// undoes the shift.
int Shift(std::size_t position) {  // position is 1-based
    return C::kBaseOffset + C::kPositionFactor * static_cast<int>(position);
}

bool AllBlanks(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

std::string DecodeSettingText(std::string_view field36) {
    const std::string_view field = field36.substr(0, C::kFieldSize);
    // Index 34 must exist for the marker to be read.
    if (field.size() < 35 || AllBlanks(field)) return {};
    // For example, marker '5' (53) minus 48 gives 5. Positions 35 and 36 also decode when the
    // marker exceeds 34.
    const int length = static_cast<unsigned char>(field[34]) - C::kLengthOffset;
    if (length <= 0) return {};
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(length), field.size());
    std::string text;
    text.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) {
        int code = static_cast<unsigned char>(field[i - 1]) - Shift(i);
        // For example, stored byte 10 at position 1 gives 10 - 20 = -10, and adding 256 gives 246.
        if (code < 0) code += C::kWrap;
        text += static_cast<char>(static_cast<unsigned char>(code));
    }
    std::reverse(text.begin(), text.end());
    return text;
}

std::string Fn_Decrypt(std::string_view field36) {
    std::string text(field36.substr(0, C::kFieldSize));
    // After reversing, the field holds the scrambled text, the end mark, then blanks. Dropping the
    // blanks and then one character leaves only the text.
    std::reverse(text.begin(), text.end());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) text.pop_back();
    // Applying the same key a second time gives back the original byte.
    for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) ^ C::kKey);
    return text;
}

std::optional<std::string> EncodeSettingText(std::string_view cp1251Text) {
    if (cp1251Text.size() > C::kMaxSettingText) return std::nullopt;
    std::string field(C::kFieldSize, ' ');
    const std::string reversed(cp1251Text.rbegin(), cp1251Text.rend());
    for (std::size_t i = 1; i <= reversed.size(); ++i) {
        // For example, byte 250 at position 3 gives (250 + 26) % 256 = 20.
        const int code = (static_cast<unsigned char>(reversed[i - 1]) + Shift(i)) % C::kWrap;
        field[i - 1] = static_cast<char>(static_cast<unsigned char>(code));
    }
    // The marker is 48 plus the length, so 5 bytes give 53. Index 35 stays blank.
    field[34] = static_cast<char>(C::kLengthOffset + static_cast<int>(cp1251Text.size()));
    return field;
}

std::optional<std::string> Fn_Encrypt(std::string_view cp1251Text) {
    if (cp1251Text.size() > C::kMaxGradeText) return std::nullopt;
    // Read back to front: the text, the end mark, then blanks.
    std::string reversed;
    reversed.reserve(C::kFieldSize);
    for (const char c : cp1251Text) {
        reversed += static_cast<char>(static_cast<unsigned char>(c) ^ C::kKey);
    }
    reversed += C::kGradeEndMark;
    reversed.resize(C::kFieldSize, ' ');
    // Reversal puts the blanks first, then the end mark, then the text back to front.
    return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace umnikon
