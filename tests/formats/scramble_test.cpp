/*
 * Checks the two 36-byte text fields: EncodeSettingText and DecodeSettingText handle texts of up
 * to 34 bytes, and Fn_Encrypt and Fn_Decrypt handle texts of up to 35. Each pair is tested for
 * round trips of chosen texts and of every byte value, for the exact bytes of known fields, and
 * for refusing texts one byte too long. The setting decoder is also fed fields whose length
 * markers are odd.
 */
#include "formats/scramble.h"

#include <gtest/gtest.h>

#include <string>

namespace umnikon {
namespace {

std::string Repeated(std::size_t count, int byte) {
    return std::string(count, static_cast<char>(byte));
}

TEST(SettingText, RoundTripsTexts) {
    const std::string texts[] = {
        "",
        "QZ_LAND",
        "1.27",
        "1.27 ",
        " a  b ",
        "\xD2\xE5\xF1\xF2 \xEF\xEE",  // "Тест по"
        std::string("a\0b", 3),
        Repeated(34, 'x'),
    };
    for (const auto& text : texts) {
        const auto field = EncodeSettingText(text);
        ASSERT_TRUE(field) << text;
        // The field is 36 bytes whatever the text, including the empty text and one with a zero
        // byte inside.
        EXPECT_EQ(field->size(), 36u);
        EXPECT_EQ(DecodeSettingText(*field), text) << text;
    }
}

// Each position has its own shift, so a run of 34 equal bytes tests that value at every position.
TEST(SettingText, EveryByteRoundTripsAtEveryPosition) {
    for (int b = 0; b < 256; ++b) {
        const std::string text = Repeated(34, b);
        EXPECT_EQ(DecodeSettingText(*EncodeSettingText(text)), text) << "byte " << b;
    }
}

TEST(SettingText, FieldLayoutStaysReadableByEarlierFiles) {
    // "AB" reversed is "BA": 'B' + 17 + 3 = 'V', 'A' + 17 + 6 = 'X'; marker 48 + 2 = '2'.
    const std::string field = "VX" + std::string(32, ' ') + "2 ";
    EXPECT_EQ(*EncodeSettingText("AB"), field);
    EXPECT_EQ(DecodeSettingText(field), "AB");
    // A payload byte below its shift wraps: 'я' (255) + 20 = 19.
    EXPECT_EQ(DecodeSettingText("\x13" + std::string(33, ' ') + "1 "), "\xFF");
}

TEST(SettingText, OddMarkersGiveEmptyOrBoundedText) {
    // An all-blank field has marker 32, which leaves no text, just as markers 47 and 48 do.
    EXPECT_EQ(DecodeSettingText(std::string(36, ' ')), "");
    EXPECT_EQ(DecodeSettingText(std::string(34, 'x') + "/x"), "");  // marker 47
    EXPECT_EQ(DecodeSettingText(std::string(34, 'x') + "0x"), "");  // marker 48
    // A marker that claims 206 characters reads the 36 there are.
    EXPECT_EQ(DecodeSettingText(std::string(34, 'x') + "\xFEx").size(), 36u);
    // A field shorter than 36 bytes decodes to empty text.
    EXPECT_EQ(DecodeSettingText("short"), "");
}

TEST(SettingText, RefusesTextsTooLongForTheField) {
    EXPECT_FALSE(EncodeSettingText(Repeated(35, 'x')));
}

TEST(GradeText, RoundTripsTexts) {
    const std::string texts[] = {
        "",
        "50 -  \xC4\xEE\xE1\xFA\xF0 (4.00)",
        " 5 -  a b  c",
        "trailing  ",
        "   lead",
        Repeated(35, 'z'),
        Repeated(35, ' '),
    };
    // Blanks round-trip because a blank XORed with 0x5A is 'z', so the encoded field holds no
    // blanks for the decoder to drop.
    for (const auto& text : texts) {
        const auto field = Fn_Encrypt(text);
        ASSERT_TRUE(field) << text;
        EXPECT_EQ(field->size(), 36u);
        EXPECT_EQ(Fn_Decrypt(*field), text) << text;
    }
}

TEST(GradeText, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const std::string text = Repeated(35, b);
        EXPECT_EQ(Fn_Decrypt(*Fn_Encrypt(text)), text) << "byte " << b;
    }
}

TEST(GradeText, ReadsFieldsByTheirLayout) {
    // 'A' ^ 0x5A = 0x1B, read from the end; before it one character that is
    // dropped, and blanks that are dropped first.
    EXPECT_EQ(Fn_Decrypt(std::string(34, ' ') + "#\x1B"), "A");
    EXPECT_EQ(Fn_Decrypt(std::string(30, ' ') + "?\x1B\x1B\x1B\x1B\x1B"), "AAAAA");
    EXPECT_EQ(Fn_Decrypt(std::string(36, ' ')), "");
    // Dropping the blanks leaves only 'x', which is the one character dropped, so nothing remains.
    EXPECT_EQ(Fn_Decrypt(std::string(35, ' ') + "x"), "");
}

TEST(GradeText, RefusesTextsTooLongForTheField) {
    EXPECT_FALSE(Fn_Encrypt(Repeated(36, 'x')));
}

}  // namespace
}  // namespace umnikon
