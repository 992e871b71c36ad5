/*
 * Converts text between UTF-8 and the Windows-1251 code page, upper-cases UTF-8, and counts or
 * slices UTF-8 by characters. Every walk over UTF-8 goes through DecodeOne, which treats a
 * malformed byte as a one-byte unit, so each loop moves forward at least one byte and always ends.
 * Encoding looks each character up in the high-half table, and characters not found there become
 * '?'.
 */
#include "base/cp1251.h"

#include <array>
#include <cstdint>

namespace umnikon {
namespace {

// The characters of bytes 0x80..0xFF; below 0x80 the code page is ASCII.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// A marker above the Unicode range, so it never equals a decoded character (at most 0x10FFFF).
constexpr char32_t kMalformed = 0xFFFFFFFF;

struct Decoded {
    char32_t character;
    std::size_t length;  // bytes used; 1 for a malformed byte
};

// Decodes the UTF-8 character at the start of `text` (not empty).
Decoded DecodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {kMalformed, 1};
    }
    // A sequence cut short is malformed and uses only its lead byte, so the bytes after it are
    // examined again as new characters.
    if (text.size() < length) return {kMalformed, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {kMalformed, 1};
        value = (value << 6) | (next & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // `smallest` rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it is
    // refused.
    if (value < smallest || value > 0x10FFFF || surrogate) return {kMalformed, 1};
    return {value, length};
}

// Expects c to be at most 0x10FFFF, as decoded values and table entries are. For example, 0x0410
// gives 0xC0|0x10 and 0x80|0x10, that is D0 90.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Searches the table linearly: 0x0410 is found at index 0x40 and gives byte 0xC0.
char ToCp1251(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Shifts Latin a..z and Cyrillic а..я down by 0x20, and ѐ..џ down by 0x50 into 0x0400..0x040F, so
// ё (0x0451) becomes 0x0401. Any other character is returned unchanged.
char32_t UpperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;  // а..я
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;  // ѐ..џ
    if (c == 0x0491) return 0x0490;                   // ґ
    return c;
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded d = DecodeOne(utf8);
        // Both malformed bytes and characters with no code-page byte become '?', one output byte
        // for each.
        out += d.character == kMalformed ? '?' : ToCp1251(d.character);
        utf8.remove_prefix(d.length);
    }
    return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    // Most of the high half takes two UTF-8 bytes; entries at 0x2000 and above take three, so the
    // string may still grow past this.
    out.reserve(cp1251.size() * 2);
    for (const char ch : cp1251) {
        const auto byte = static_cast<unsigned char>(ch);
        // Every byte has a character, so this direction never fails.
        AppendUtf8(out, byte < 0x80 ? char32_t{byte} : kHighHalf[byte - 0x80]);
    }
    return out;
}

std::string UpperCaseUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded d = DecodeOne(utf8);
        if (d.character == kMalformed) {
            // A malformed byte is copied as it is, so invalid input passes through byte for byte.
            out += utf8[0];
        } else {
            AppendUtf8(out, UpperCase(d.character));
        }
        utf8.remove_prefix(d.length);
    }
    return out;
}

// Counts each malformed byte as one character.
std::size_t Utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    while (!utf8.empty()) {
        utf8.remove_prefix(DecodeOne(utf8).length);
        ++count;
    }
    return count;
}

// Skips `first` characters, then takes `count` characters; both walks stop at the end of the text.
// A `first` past the end gives an empty view, and the result points into `utf8`, so it is valid
// only while `utf8` is.
std::string_view Utf8Substr(std::string_view utf8, std::size_t first, std::size_t count) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < first && begin < utf8.size(); ++i) {
        begin += DecodeOne(utf8.substr(begin)).length;
    }
    std::size_t end = begin;
    for (std::size_t i = 0; i < count && end < utf8.size(); ++i) {
        end += DecodeOne(utf8.substr(end)).length;
    }
    return utf8.substr(begin, end - begin);
}

}  // namespace umnikon
