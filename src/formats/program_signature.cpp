/*
 * Locates the Authenticode certificate table of a Windows PE program from the headers at the start
 * of its file, and uses it to find where the signed bytes end or to strip the signature.
 * FindProgramSignature follows the DOS header to the PE header, picks the data-directory layout by
 * the optional header's magic and reads the security entry. It accepts the entry only when the
 * table reaches exactly to the end of the file. EndBeforeSignature and WithoutSignature both start
 * from its result: one backs over the zero padding, the other cuts the table off and zeroes the
 * entry.
 */
#include "formats/program_signature.h"

#include <algorithm>

namespace umnikon {

namespace {

// Reads `count` bytes at `at` as a little-endian number, e.g. 0x0B 0x01 gives 0x10B; the caller
// must have checked that they lie inside `bytes`.
std::uint64_t Little(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= static_cast<std::uint64_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return value;
}

constexpr std::uint64_t kPe32 = 0x10B;
constexpr std::uint64_t kPe32Plus = 0x20B;
constexpr std::uint64_t kSecurityEntry = 4;  // IMAGE_DIRECTORY_ENTRY_SECURITY

}  // namespace

std::optional<ProgramSignature> FindProgramSignature(std::span<const std::uint8_t> head,
                                                     std::uint64_t fileSize) {
    if (head.size() < 0x40 || head[0] != 'M' || head[1] != 'Z') return std::nullopt;
    const std::uint64_t pe = Little(head, 0x3C, 4);
    // "PE\0\0", the file header (20 bytes), then the optional header.
    if (pe + 24 + 2 > head.size() || Little(head, static_cast<std::size_t>(pe), 4) != 0x4550) {
        return std::nullopt;
    }
    const auto optional = static_cast<std::size_t>(pe + 24);
    const std::uint64_t optionalSize = Little(head, static_cast<std::size_t>(pe + 20), 2);
    const std::uint64_t magic = Little(head, optional, 2);
    // The data directories follow this 4-byte count, eight bytes each (position, then size).
    std::size_t counted = 0;  // where the number of data directory entries is
    if (magic == kPe32) {
        counted = optional + 92;
    } else if (magic == kPe32Plus) {
        counted = optional + 108;
    } else {
        return std::nullopt;
    }
    const std::size_t entries = counted + 4;
    const std::size_t entryAt = entries + kSecurityEntry * 8;
    // The entry must lie in the bytes given, inside the optional header the file header declares,
    // and among the entries the count says exist (more than four, since the security entry has
    // index 4).
    if (entryAt + 8 > head.size() || entryAt + 8 > optional + optionalSize ||
        Little(head, counted, 4) <= kSecurityEntry) {
        return std::nullopt;
    }
    ProgramSignature signature;
    signature.offset = Little(head, entryAt, 4);  // a file position, not an address
    signature.size = Little(head, entryAt + 4, 4);
    signature.entryAt = entryAt;
    // A table must end the file exactly: with fileSize 10000 and offset 9000, only size 1000 is
    // taken.
    if (signature.offset == 0 || signature.size == 0 || signature.offset > fileSize ||
        signature.size != fileSize - signature.offset) {
        return std::nullopt;
    }
    return signature;
}

std::uint64_t EndBeforeSignature(std::span<const std::uint8_t> file, std::uint64_t fileStart,
                                 const ProgramSignature& signature) {
    // Zero padding is at most seven bytes, since it only rounds the file up to a multiple of
    // eight; a packed trailer ends in a letter, so the walk stops at it.
    std::uint64_t end = signature.offset;
    for (int padding = 0; padding < 7 && end > fileStart && end - fileStart <= file.size() &&
                          file[static_cast<std::size_t>(end - fileStart - 1)] == 0;
         ++padding) {
        --end;
    }
    return end;
}

// The vector is taken by value and cut in place; an unsigned program comes back unchanged.
std::vector<std::uint8_t> WithoutSignature(std::vector<std::uint8_t> program) {
    const auto signature = FindProgramSignature(program, program.size());
    if (!signature) return program;
    program.resize(static_cast<std::size_t>(signature->offset));
    std::fill_n(program.begin() + static_cast<std::ptrdiff_t>(signature->entryAt), 8, 0);
    return program;
}

}  // namespace umnikon
