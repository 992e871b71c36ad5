/*
 * Finds, checks and unpacks a quiz bundle appended to the runner program. The file holds the
 * runner bytes, then a header (magic, format, a zero field and the bundle length), then the
 * bundle, then a trailer (length, CRC-32, format and end magic). The trailer sits at the end of
 * the file or just before a program signature. FindPackedBundle works on bytes in memory and sets
 * a status; LoadPackedContent turns that status into a message and parses the bundle. The path
 * version of LoadPackedContent reads only the tail of the file first and falls back to the whole
 * file.
 */
#include "formats/packed_program.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <string_view>
#include <system_error>

#include "base/files.h"
#include "formats/program_signature.h"

namespace umnikon {

namespace {

constexpr std::string_view kHeaderMagic = "UMNIKON!";
constexpr std::string_view kTrailerMagic = "UMQZ-END";
constexpr std::string_view kBundleMagic = "UMQZ";

// Writes count bytes of value, lowest first; higher bits are dropped.
void PutLittle(std::vector<std::uint8_t>& out, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t GetLittle(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= static_cast<std::uint64_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return value;
}

// Checks the bounds before comparing, written so that neither at nor the text length can overflow
// past the end.
bool HasText(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text) {
    return at <= bytes.size() && text.size() <= bytes.size() - at &&
           std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// A header at `at` that is followed by the start of a bundle. The runner's own bytes hold the
// header magic as a constant, but never followed by the fields and the bundle magic.
bool IsHeader(std::span<const std::uint8_t> file, std::size_t at) {
    // The format must be at least 1 and the zero field must be 0, which keeps a stray copy of the
    // magic from counting. The format is at +8, the zero field at +12 and the length at +16.
    if (!HasText(file, at, kHeaderMagic) || file.size() - at < kPackHeaderSize) return false;
    const auto format = GetLittle(file, at + 8, 4);
    return format >= 1 && GetLittle(file, at + 12, 4) == 0 &&
           HasText(file, at + kPackHeaderSize, kBundleMagic);
}

// The first header in the file, or npos. Only used when the trailer is missing.
std::size_t FindHeader(std::span<const std::uint8_t> file) {
    const std::uint8_t first = static_cast<std::uint8_t>(kHeaderMagic[0]);
    // Each occurrence of the magic's first byte is tried in turn, and the full check runs only at
    // those places.
    for (auto it = std::find(file.begin(), file.end(), first); it != file.end();
         it = std::find(it + 1, file.end(), first)) {
        const auto at = static_cast<std::size_t>(it - file.begin());
        if (IsHeader(file, at)) return at;
    }
    return std::string_view::npos;
}

// The standard reflected CRC-32 table, built once on first use and shared by every call.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    const auto& table = CrcTable();
    // Starting from all ones and inverting at the end give the usual CRC-32; an empty span gives
    // 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Writes the magic, kPackFormat, a zero u32 and the bundle size as a u64. FindPackedBundle checks
// each of these fields against the trailer.
std::vector<std::uint8_t> PackHeader(std::size_t bundleSize) {
    std::vector<std::uint8_t> out(kHeaderMagic.begin(), kHeaderMagic.end());
    PutLittle(out, kPackFormat, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, bundleSize, 8);
    return out;
}

// Ends in the trailer magic, so the last 8 bytes mark a packed program. The CRC covers only the
// bundle, not the header.
std::vector<std::uint8_t> PackTrailer(std::span<const std::uint8_t> bundle) {
    std::vector<std::uint8_t> out;
    PutLittle(out, bundle.size(), 8);
    PutLittle(out, Crc32(bundle), 4);
    PutLittle(out, kPackFormat, 4);
    out.insert(out.end(), kTrailerMagic.begin(), kTrailerMagic.end());
    return out;
}

PackedBundle FindPackedBundle(std::span<const std::uint8_t> file) {
    if (const auto signature = FindProgramSignature(file, file.size())) {
        // The file is cut where EndBeforeSignature says, so that the trailer is looked for at the
        // end of the cut bytes.
        file = file.first(static_cast<std::size_t>(EndBeforeSignature(file, 0, *signature)));
    }
    PackedBundle found;
    // When no test is found, the whole file counts as runner and the status stays as PackedBundle
    // sets it.
    found.runnerSize = file.size();
    const bool hasTrailer = file.size() >= kPackTrailerSize &&
                            HasText(file, file.size() - kTrailerMagic.size(), kTrailerMagic);
    if (!hasTrailer) {
        // No end: either nothing was ever attached, or the copy stopped part-way.
        const std::size_t header = FindHeader(file);
        if (header != std::string_view::npos) {
            // A header with no trailer after it means the copy stopped part-way. The runner then
            // ends at that header.
            found.status = PackedStatus::Cut;
            found.runnerSize = header;
        }
        return found;
    }
    const std::size_t trailer = file.size() - kPackTrailerSize;
    const std::uint64_t length = GetLittle(file, trailer, 8);
    const auto crc = static_cast<std::uint32_t>(GetLittle(file, trailer + 8, 4));
    const auto format = GetLittle(file, trailer + 12, 4);
    // A newer format is reported without checking its length, header or CRC.
    if (format > kPackFormat) {
        found.status = PackedStatus::NewerFormat;
        return found;
    }
    found.status = PackedStatus::Damaged;
    // The last condition rules out a bundle that would start before the file. For example, in a
    // 100-byte file with the trailer at 76, at most 52 bytes of bundle fit.
    if (format != kPackFormat || length > kMaxBundleBytes || length + kPackHeaderSize > trailer) {
        return found;
    }
    const std::size_t bundleAt = trailer - static_cast<std::size_t>(length);
    const std::size_t headerAt = bundleAt - kPackHeaderSize;
    // The header must repeat the trailer's format and length, so a trailer whose length points
    // into other bytes is caught.
    if (!HasText(file, headerAt, kHeaderMagic) || GetLittle(file, headerAt + 8, 4) != format ||
        GetLittle(file, headerAt + 12, 4) != 0 || GetLittle(file, headerAt + 16, 8) != length) {
        return found;
    }
    const auto bundle = file.subspan(bundleAt, static_cast<std::size_t>(length));
    // Only when the CRC matches does the status become Ok and the runner end at the header.
    if (Crc32(bundle) != crc) return found;
    found.status = PackedStatus::Ok;
    found.bundle = bundle;
    found.runnerSize = headerAt;
    return found;
}

PackedContent LoadPackedContent(std::span<const std::uint8_t> file) {
    PackedContent result;
    const PackedBundle found = FindPackedBundle(file);
    result.status = found.status;
    // Only Ok goes on to the parse. Every other status returns here, and Unreadable gets no detail
    // at this point.
    switch (found.status) {
        case PackedStatus::Ok:
            break;
        case PackedStatus::NoTest:
            result.detail = "no test is attached to this program";
            return result;
        case PackedStatus::Cut:
            result.detail = "the file ends inside the attached test";
            return result;
        case PackedStatus::Damaged:
            result.detail = "the attached test does not match its checksum or length";
            return result;
        case PackedStatus::NewerFormat:
            result.detail = "the test was packed in a newer format";
            return result;
        case PackedStatus::Unreadable:
            return result;
    }
    try {
        result.content = QuizContent::FromBundle(found.bundle);
    } catch (const std::exception& error) {
        // A sound checksum over a bundle this runner cannot read: a packer of another version.
        result.status = PackedStatus::Damaged;
        // The parser's message becomes the detail, for example "content bundle is damaged: bytes
        // after the end".
        result.detail = error.what();
    }
    return result;
}

namespace {

bool ReadAt(std::ifstream& in, std::uint64_t at, std::size_t count,
            std::vector<std::uint8_t>& out) {
    out.resize(count);
    // Clears a failed or end-of-file state from an earlier read so the seek can work. A short read
    // returns false because the full count is required.
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    return in && static_cast<std::size_t>(in.gcount()) == count;
}

}  // namespace

PackedContent LoadPackedContent(const std::filesystem::path& program) {
    std::ifstream in(program, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(program, error);
    if (!in || error) {
        PackedContent result;
        result.status = PackedStatus::Unreadable;
        result.detail =
            PathToUtf8(program) + ": " + (error ? error.message() : std::strerror(errno));
        return result;
    }
    // A program with its test ends in the trailer, which gives the test's length: only the test
    // with its header and trailer is read, not the runner before it. Whatever that does not
    // show to be a sound test (no trailer, a length that does not fit, damage) is judged on the
    // whole file, as before, so that a cut or damaged program is told apart the same way.
    // A signed program's test ends where the signature's padding begins.
    std::vector<std::uint8_t> bytes;
    std::uint64_t end = size;
    // Only the first kProgramHeadBytes, or the whole file if it is smaller, are read to look for a
    // signature.
    if (ReadAt(in, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size, kProgramHeadBytes)),
               bytes)) {
        if (const auto signature = FindProgramSignature(bytes, size)) {
            // Reads up to 8 bytes before the signature, fewer when it starts nearer the beginning.
            // EndBeforeSignature gets them together with from, their offset in the file.
            const std::uint64_t from =
                signature->offset - std::min<std::uint64_t>(8, signature->offset);
            if (ReadAt(in, from, static_cast<std::size_t>(signature->offset - from), bytes)) {
                end = EndBeforeSignature(bytes, from, *signature);
            }
        }
    }
    // Only the trailer is read at first, and its magic must be at its end before its length is
    // used.
    if (end >= kPackTrailerSize && ReadAt(in, end - kPackTrailerSize, kPackTrailerSize, bytes) &&
        HasText(bytes, kPackTrailerSize - kTrailerMagic.size(), kTrailerMagic)) {
        const std::uint64_t length = GetLittle(bytes, 0, 8);
        // tail covers the bundle plus its header and trailer, and it is read from end - tail.
        const std::uint64_t tail = length + kPackHeaderSize + kPackTrailerSize;
        if (length <= kMaxBundleBytes && tail <= end &&
            ReadAt(in, end - tail, static_cast<std::size_t>(tail), bytes)) {
            PackedContent packed = LoadPackedContent(bytes);
            // Any status other than Ok is dropped here, so that the whole-file pass below decides
            // between Cut and Damaged.
            if (packed.status == PackedStatus::Ok) return packed;
        }
    }
    // Releases the tail buffer before the whole file is read into the same vector.
    bytes.clear();
    bytes.shrink_to_fit();
    // A file that got shorter after file_size was taken gives a short read and is reported as
    // Unreadable.
    if (!ReadAt(in, 0, static_cast<std::size_t>(size), bytes)) {
        PackedContent result;
        result.status = PackedStatus::Unreadable;
        result.detail = PathToUtf8(program) + ": the file could not be read to its end";
        return result;
    }
    return LoadPackedContent(bytes);
}

}  // namespace umnikon
