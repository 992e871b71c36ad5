#pragma once
// The two scramblings of the settings file's 36-byte text fields and their
// inverses. Every function works on raw code page 1251 bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace umnikon {

// The constants shared by the settings tool that writes the files and the
// program that reads them. The base offset plus the position factor times the
// longest payload (17 + 3 * 34 = 119) stays below the wrap, and the wrap is a
// full byte, so every byte value of every position survives a round trip.
struct ScrambleConstants {
    static constexpr int kFieldSize = 36;
    static constexpr int kLengthOffset = 48;  // length marker = offset + payload length
    static constexpr int kBaseOffset = 17;
    static constexpr int kPositionFactor = 3;
    static constexpr int kWrap = 256;
    static constexpr unsigned char kKey = 0x5A;  // exclusive-or key of the grade fields
    // Written after the text of a grade field so that the reader, which drops
    // trailing blanks and then one more character, stops right at the text.
    // Any byte but a blank does; the reader never looks at its value.
    static constexpr char kGradeEndMark = '#';
    static constexpr std::size_t kMaxSettingText = 34;  // position 35 holds the marker
    static constexpr std::size_t kMaxGradeText = 35;    // one byte for the end mark
};

// Records 54 and 58. A marker below the length offset, or a field of blanks
// only, gives an empty text; a marker beyond the field reads the whole field.
std::string DecodeSettingText(std::string_view field36);

// Records 71..83.
std::string Fn_Decrypt(std::string_view field36);

// The inverses used by the writer: a 36-byte field, or nothing when the text
// is too long for the field (34 bytes for setting texts, 35 for grade texts).
std::optional<std::string> EncodeSettingText(std::string_view cp1251Text);
std::optional<std::string> Fn_Encrypt(std::string_view cp1251Text);

}  // namespace umnikon
