/*
 * These tests cover the conversion between cp1251 bytes and UTF-8. They check that all 256 bytes
 * make a lossless round trip, that chosen characters map to chosen bytes, that unmappable or
 * malformed input becomes '?', that upper-casing touches only ASCII and Cyrillic, and that length
 * and substring count characters rather than bytes.
 */
#include "base/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace umnikon {
namespace {

TEST(Cp1251, EveryByteSurvivesTheWayToUtf8AndBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1251ToUtf8(all);
    // Every byte becomes exactly one character, so the count is 256.
    EXPECT_EQ(Utf8Length(utf8), 256u);
    EXPECT_EQ(Utf8ToCp1251(utf8), all);
}

TEST(Cp1251, KnownCharactersMapToTheirBytes) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"Слаб (2.00)", "\xD1\xEB\xE0\xE1 (2.00)"},
        {"АЯаяЁё", "\xC0\xDF\xE0\xFF\xA8\xB8"},
        {"№ € „“ —", "\xB9 \x88 \x84\x93 \x97"},
        {"Ґґ Її Єє Ўў", "\xA5\xB4 \xAF\xBF \xAA\xBA \xA1\xA2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Cp1251ToUtf8(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Cp1251, CharactersWithoutAByteAndMalformedTextBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1251("日本 é"), "?? ?");
    EXPECT_EQ(Utf8ToCp1251("a\xFF"
                           "b"),
              "a?b");
    EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");            // cut short
    EXPECT_EQ(Utf8ToCp1251("\xC0\x80"), "??");       // overlong zero
    EXPECT_EQ(Utf8ToCp1251("\xED\xA0\x80"), "???");  // surrogate
}

TEST(UpperCaseUtf8, CoversAsciiAndCyrillicAndKeepsTheRest) {
    EXPECT_EQ(UpperCaseUtf8("qz_land 12"), "QZ_LAND 12");
    EXPECT_EQ(UpperCaseUtf8("тест ёж ґ ў џ ѝ"), "ТЕСТ ЁЖ Ґ Ў Џ Ѝ");
    EXPECT_EQ(UpperCaseUtf8("ТЕСТ"), "ТЕСТ");
    EXPECT_EQ(UpperCaseUtf8("é ß №"), "é ß №");
    // Upper-casing keeps an invalid byte as it is, whereas Utf8ToCp1251 turns it into '?'.
    EXPECT_EQ(UpperCaseUtf8("a\xFF"
                            "b"),
              "A\xFF"
              "B");
}

TEST(Utf8Text, CountsAndCutsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("Слаб (2.00)"), 11u);
    // An invalid byte and a cut-short lead byte each count as one character, so the total is 3.
    EXPECT_EQ(Utf8Length("a\xFF\xD0"), 3u);
    EXPECT_EQ(Utf8Substr("50 -  Добър", 0, 2), "50");
    // Without a length, the rest is taken. "50 -  " is 6 characters long.
    EXPECT_EQ(Utf8Substr("50 -  Добър", 6), "Добър");
    // A length past the end stops at the end, and a start past the end gives an empty string.
    EXPECT_EQ(Utf8Substr("Ая", 1, 5), "я");
    EXPECT_EQ(Utf8Substr("Ая", 7), "");
}

}  // namespace
}  // namespace umnikon
