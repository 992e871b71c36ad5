// The serialised bundle. Little-endian throughout:
//   magic "UMQZ", u16 version (2), u16 reserved (0)
//   u32 list count, then per list: u8 family, i32 index, u32 row count,
//       per row: u32 byte length, UTF-8 bytes
//   u32 picture count, then per picture: u8 store, i32 slot, u32 width, u32 height,
//       u32 byte length, encoded bytes
// and nothing after. A reader never trusts a count or a length before checking it against
// the bytes that are left.

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "formats/quiz_content.h"

namespace umnikon {

namespace {

// It is not NUL-terminated, so it is always used together with its size of 4.
constexpr char kMagic[4] = {'U', 'M', 'Q', 'Z'};
// Version 2 added the pictures' text alternatives (Grafika_Alt); a version 1
// bundle is the same layout without them and still reads.
constexpr std::uint16_t kVersion = 2;
// FromBundle refuses any family or store byte greater than these values.
constexpr auto kLastList = static_cast<std::uint8_t>(ContentList::Grafika_Alt);
constexpr auto kLastStore = static_cast<std::uint8_t>(PictureStore::Test_GraO);

// Appends little-endian fields to a growing byte vector. Take moves the bytes out, so it is called
// once, at the end.
class Writer {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value) { Little(value, 2); }
    void U32(std::uint32_t value) { Little(value, 4); }
    // A negative int is written as its two's-complement bit pattern: -1 becomes FF FF FF FF, and
    // the reader's I32 turns it back.
    void I32(int value) { U32(static_cast<std::uint32_t>(value)); }
    // Counts and lengths are stored as u32. Anything larger throws std::length_error instead of
    // being truncated.
    void Size(std::size_t value) {
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("bundle: a list or picture is too large");
        }
        U32(static_cast<std::uint32_t>(value));
    }
    // Writes a u32 length prefix followed by the raw bytes. The same layout serves row text and
    // encoded pictures.
    void Bytes(const void* data, std::size_t size) {
        Size(size);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), begin, begin + size);
    }
    // Writes no length prefix, so it is used only for the magic, whose size the reader already
    // knows.
    void Raw(const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(data[i]));
        }
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    // Emits the lowest byte first: 0x0102 with count 2 gives the bytes 02 01.
    void Little(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }
    std::vector<std::uint8_t> bytes_;
};

// Every read failure goes through here, so FromBundle reports damage only as std::runtime_error.
[[noreturn]] void Corrupt(const std::string& why) {
    throw std::runtime_error("content bundle is damaged: " + why);
}

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Every read calls Need before advancing, so pos_ never passes the end and this subtraction
    // cannot wrap.
    std::size_t Left() const { return bytes_.size() - pos_; }
    void Need(std::size_t count, const char* what) const {
        if (count > Left()) {
            Corrupt(std::string("truncated in ") + what);
        }
    }
    std::uint8_t U8(const char* what) {
        Need(1, what);
        return bytes_[pos_++];
    }
    // Assembles count bytes, lowest first. Count is 2 or 4 at every call.
    std::uint32_t Little(int count, const char* what) {
        Need(static_cast<std::size_t>(count), what);
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
        }
        return value;
    }
    std::uint16_t U16(const char* what) { return static_cast<std::uint16_t>(Little(2, what)); }
    std::uint32_t U32(const char* what) { return Little(4, what); }
    // Going through int32_t makes a stored FF FF FF FF read back as -1.
    int I32(const char* what) { return static_cast<int>(static_cast<std::int32_t>(U32(what))); }
    // A count of items each at least minSize bytes long: never more than the bytes left allow,
    // so a damaged count cannot make the reader reserve gigabytes.
    std::size_t Count(std::size_t minSize, const char* what) {
        const std::size_t count = U32(what);
        // Dividing the bytes left, instead of multiplying the count, cannot overflow. For example,
        // with 100 bytes left and minSize 9, at most 11 entries are allowed.
        if (count > Left() / minSize) {
            Corrupt(std::string("impossible count in ") + what);
        }
        return count;
    }
    // Returns a view into the input, not a copy, so callers copy the bytes out.
    std::span<const std::uint8_t> Bytes(const char* what) {
        const std::size_t size = U32(what);
        Need(size, what);
        auto part = bytes_.subspan(pos_, size);
        pos_ += size;
        return part;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

// Each list is written as its key (family byte and index) and then its rows. Each picture is
// written as its key, its width and height, and its encoded bytes.
std::vector<std::uint8_t> QuizContent::ToBundle() const {
    Writer out;
    out.Raw(kMagic, sizeof kMagic);
    out.U16(kVersion);
    out.U16(0);
    out.Size(lists_.size());
    for (const auto& [key, rows] : lists_) {
        out.U8(static_cast<std::uint8_t>(key.first));
        out.I32(key.second);
        out.Size(rows.size());
        for (const std::string& row : rows) {
            out.Bytes(row.data(), row.size());
        }
    }
    out.Size(pictures_.size());
    for (const auto& [key, picture] : pictures_) {
        out.U8(static_cast<std::uint8_t>(key.first));
        out.I32(key.second);
        // Width and height are written as I32 and read back through I32, which is where FromBundle
        // refuses negative values.
        out.I32(picture.width);
        out.I32(picture.height);
        out.Bytes(picture.encoded.data(), picture.encoded.size());
    }
    return out.Take();
}

QuizContent QuizContent::FromBundle(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    // A file shorter than the magic is reported as truncated before any byte is compared.
    in.Need(sizeof kMagic, "the header");
    for (const char c : kMagic) {
        if (in.U8("the header") != static_cast<std::uint8_t>(c)) {
            Corrupt("not a content bundle");
        }
    }
    // Versions 1 and 2 are accepted and read the same way; 0 and anything above kVersion are
    // refused.
    if (const auto version = in.U16("the header"); version < 1 || version > kVersion) {
        Corrupt("unknown version " + std::to_string(version));
    }
    // The reserved field is read and ignored, whatever its value.
    in.U16("the header");

    QuizContent content;
    // 9 is the smallest list entry: the family byte, the index and the row count, 1 + 4 + 4. Each
    // row needs at least its 4-byte length.
    const std::size_t listCount = in.Count(9, "the list table");
    for (std::size_t l = 0; l < listCount; ++l) {
        const std::uint8_t family = in.U8("a list");
        if (family > kLastList) {
            Corrupt("unknown list family " + std::to_string(family));
        }
        const int index = in.I32("a list");
        Rows rows(in.Count(4, "a list"));
        for (std::string& row : rows) {
            const auto text = in.Bytes("a row");
            row.assign(text.begin(), text.end());
        }
        const auto key = std::pair{static_cast<ContentList>(family), index};
        // emplace leaves the map unchanged when the key is already present. A duplicate is
        // therefore reported instead of being dropped silently.
        if (!content.lists_.emplace(key, std::move(rows)).second) {
            Corrupt("a list appears twice");
        }
    }
    // 17 is the smallest picture entry: the store byte plus the slot, width, height and length, 1
    // + 4 × 4.
    const std::size_t pictureCount = in.Count(17, "the picture table");
    for (std::size_t p = 0; p < pictureCount; ++p) {
        const std::uint8_t store = in.U8("a picture");
        if (store > kLastStore) {
            Corrupt("unknown picture store " + std::to_string(store));
        }
        const int slot = in.I32("a picture");
        Picture picture;
        picture.width = in.I32("a picture");
        picture.height = in.I32("a picture");
        // Sizes are read through I32, so a stored value of 2^31 or more arrives here as negative.
        if (picture.width < 0 || picture.height < 0) {
            Corrupt("a picture has a negative size");
        }
        const auto encoded = in.Bytes("a picture");
        picture.encoded.assign(encoded.begin(), encoded.end());
        const auto key = std::pair{static_cast<PictureStore>(store), slot};
        if (!content.pictures_.emplace(key, std::move(picture)).second) {
            Corrupt("a picture slot appears twice");
        }
    }
    // Leftover bytes make the whole bundle count as damaged, even when everything before them was
    // read without error.
    if (in.Left() != 0) {
        Corrupt("bytes after the end");
    }
    return content;
}

}  // namespace umnikon
