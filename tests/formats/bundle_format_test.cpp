/*
 * Checks that QuizContent survives ToBundle and FromBundle unchanged, and that FromBundle throws
 * std::runtime_error on truncated, damaged, duplicate or negative input rather than reading on.
 * SmallContent covers an empty list, a row with a NUL byte, index 70 and a picture with no encoded
 * bytes. The damage cases patch fields at byte offsets worked out for a one-list bundle, using the
 * little-endian PutU32. A bundle marked version 1 still reads and is written back as version 2.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "formats/quiz_content.h"

namespace umnikon {
namespace {

QuizContent SmallContent() {
    QuizContent content;
    content.SetList(ContentList::List_awtori, 0,
                    {"Земя", "География", "Автор", "qz_land", "20", "4"});
    content.SetList(ContentList::Text_wyp, 1, {"", "Коя е най-високата планина?"});
    content.SetList(ContentList::Distrak, 1, {"", "Рила", "Пирин", "", "Стара планина"});
    content.SetList(ContentList::Otgowori, 0, {"", "1"});
    content.SetList(ContentList::Rev_Graf, 0, {});  // an empty list survives as well
    content.SetList(ContentList::klas, 1, {" 9а", "12е"});
    content.SetList(ContentList::Grafika_Spi_W, 0, {"1", "", "1"});
    content.SetList(ContentList::Grafika_Alt, 1, {"", "Върховете на Рила"});  // the last family
    // The string is built with its length so the NUL byte is kept; the row must come back as 3
    // bytes.
    std::string binaryRow("a\0b", 3);
    content.SetList(ContentList::Text_Opis, 70, {binaryRow});
    content.SetPicture(PictureStore::Test_GraW, 0, Picture{640, 480, {0x89, 'P', 'N', 'G', 0}});
    content.SetPicture(PictureStore::Test_GraO, 70, Picture{1, 2, {}});
    return content;
}

TEST(BundleFormatTest, RoundTripKeepsListsAndPictures) {
    const QuizContent original = SmallContent();
    const std::vector<std::uint8_t> bytes = original.ToBundle();
    const QuizContent read = QuizContent::FromBundle(bytes);
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.Row(ContentList::Distrak, 1, 4), "Стара планина");
    EXPECT_EQ(read.Row(ContentList::Grafika_Alt, 1, 1), "Върховете на Рила");
    EXPECT_EQ(read.RowCount(ContentList::Distrak, 1), 5);
    EXPECT_EQ(read.Row(ContentList::Text_Opis, 70, 0).size(), 3u);
    ASSERT_NE(read.PictureAt(PictureStore::Test_GraW, 0), nullptr);
    EXPECT_EQ(read.PictureAt(PictureStore::Test_GraW, 0)->width, 640);
    EXPECT_EQ(read.PictureAt(PictureStore::Test_GraW, 0)->height, 480);
    EXPECT_EQ(read.PictureAt(PictureStore::Test_GraW, 0)->encoded.size(), 5u);
    EXPECT_EQ(read.ShortName(), "QZ_LAND");
}

TEST(BundleFormatTest, EmptyContentRoundTrips) {
    const QuizContent empty;
    EXPECT_EQ(QuizContent::FromBundle(empty.ToBundle()), empty);
}

// Every proper prefix of a valid bundle is refused, never read past its end.
TEST(BundleFormatTest, EveryTruncationIsRefused) {
    const std::vector<std::uint8_t> bytes = SmallContent().ToBundle();
    // Sizes run from 0 to one short of the whole, so even empty input must throw.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        // A copy of exactly `size` bytes, so that the sanitizer sees a read past the end.
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + size);
        EXPECT_THROW(QuizContent::FromBundle(cut), std::runtime_error) << "size " << size;
    }
}

// Writes little-endian: value 2 at offset 8 becomes bytes 2, 0, 0, 0 at offsets 8 to 11.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

struct Damage {
    const char* what;
    void (*apply)(std::vector<std::uint8_t>&);
};

// Lets gtest print a failing case by its description instead of the struct's raw bytes.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.what;
}

// Offsets in a bundle holding one list (family klas, index 0, rows "ab") and no pictures:
// header 0..7, list count 8, family 12, index 13, row count 17, row length 21, row text 25,
// picture count 27.
std::vector<std::uint8_t> OneListBundle() {
    QuizContent content;
    content.SetList(ContentList::klas, 0, {"ab"});
    return content.ToBundle();
}

class DamagedBundleTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedBundleTest, IsRefused) {
    std::vector<std::uint8_t> bytes = OneListBundle();
    // 8 header bytes, 4 for the list count, 1 for the family, 4 for the index, 4 for the row
    // count, 4 for the length, 2 of text and 4 for the picture count make 31. The offsets in the
    // table below depend on this layout.
    ASSERT_EQ(bytes.size(), 31u);
    GetParam().apply(bytes);
    EXPECT_THROW(QuizContent::FromBundle(bytes), std::runtime_error) << GetParam().what;
}

// Each case breaks one field of that layout. Names go by index because the descriptions hold
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedBundleTest,
    testing::Values(Damage{"foreign magic", [](auto& b) { b[0] = 'X'; }},
                    Damage{"newer version", [](auto& b) { b[4] = 3; }},
                    Damage{"version 0", [](auto& b) { b[4] = 0; }},
                    Damage{"huge list count", [](auto& b) { PutU32(b, 8, 0xFFFFFFFFu); }},
                    Damage{"one list too many", [](auto& b) { PutU32(b, 8, 2); }},
                    Damage{"unknown family", [](auto& b) { b[12] = 200; }},
                    Damage{"huge row count", [](auto& b) { PutU32(b, 17, 0x40000000u); }},
                    Damage{"row longer than the rest", [](auto& b) { PutU32(b, 21, 0xFFFFFFF0u); }},
                    Damage{"phantom picture", [](auto& b) { PutU32(b, 27, 1); }},
                    Damage{"bytes after the end", [](auto& b) { b.push_back(0); }}),
    [](const auto& info) { return "Damage" + std::to_string(info.index); });

TEST(BundleFormatTest, ABundleOfTheFirstVersionStillReads) {
    std::vector<std::uint8_t> bytes = OneListBundle();
    // Byte 4 is the version. Reading a version 1 bundle and writing it again yields the same bytes
    // as the version 2 bundle.
    ASSERT_EQ(bytes[4], 2);
    bytes[4] = 1;  // the same layout, written before pictures had text alternatives
    EXPECT_EQ(QuizContent::FromBundle(bytes).ToBundle(), OneListBundle());
}

TEST(BundleFormatTest, DuplicateAndNegativeEntriesAreRefused) {
    QuizContent content;
    content.SetPicture(PictureStore::Test_GraW, 1, Picture{2, 2, {7}});
    content.SetPicture(PictureStore::Test_GraW, 2, Picture{2, 2, {7}});
    std::vector<std::uint8_t> bytes = content.ToBundle();
    // Pictures start at 16: store 16, slot 17, width 21, height 25, length 29, byte 33.
    std::vector<std::uint8_t> duplicate = bytes;
    // The first picture spans bytes 16 to 33, so the second starts at 34 and its slot at 35.
    PutU32(duplicate, 34 + 1, 1);  // second picture's slot becomes 1
    EXPECT_THROW(QuizContent::FromBundle(duplicate), std::runtime_error);
    std::vector<std::uint8_t> negative = bytes;
    // 0x80000000 sets the top bit of the first picture's width, which is read as negative and
    // refused.
    PutU32(negative, 21, 0x80000000u);
    EXPECT_THROW(QuizContent::FromBundle(negative), std::runtime_error);
    std::vector<std::uint8_t> store = bytes;
    // Store value 2 is refused as well.
    store[16] = 2;
    EXPECT_THROW(QuizContent::FromBundle(store), std::runtime_error);
    // The unpatched bytes still read, so each refusal above comes from its one change.
    EXPECT_EQ(QuizContent::FromBundle(bytes), content);
}

}  // namespace
}  // namespace umnikon
