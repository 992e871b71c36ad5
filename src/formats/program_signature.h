#pragma once
// The Authenticode signature of a Windows program. A signing tool appends the signature (the
// certificate table, named by the security entry of the PE header) after every byte of the
// file, a packed program's test included, after padding the file with zeros to a multiple of
// eight bytes. So a signed packed program no longer ends in its trailer: the test ends where the
// padding before the signature begins. And a test attached after a signature would break it,
// so the packer takes a runner's signature off before it attaches a test.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace umnikon {

struct ProgramSignature {
    std::uint64_t offset = 0;  // where the certificate table starts
    std::uint64_t size = 0;    // its length; it reaches the end of the file
    std::size_t entryAt = 0;   // where its entry in the PE header lies (8 bytes)
};

// The bytes of a program file that hold its PE headers: enough of its start for
// FindProgramSignature.
inline constexpr std::size_t kProgramHeadBytes = 4096;

// The signature at the end of a Windows program, from the start of its file (`head`, at least
// the PE headers) and its size; none for a file that is not a PE program, or whose security
// entry does not name a table that ends the file.
std::optional<ProgramSignature> FindProgramSignature(std::span<const std::uint8_t> head,
                                                     std::uint64_t fileSize);

// Where the signed content ends: the start of the table, less the zeros padded before it (at
// most seven). `file` is the whole file, or its end up to the table (then `fileStart` is the
// position of its first byte in the file).
std::uint64_t EndBeforeSignature(std::span<const std::uint8_t> file, std::uint64_t fileStart,
                                 const ProgramSignature& signature);

// A program's bytes without its signature: the table cut off and its entry in the header
// cleared, as before it was signed (the zeros of the padding stay). Bytes without a signature
// are returned as they are.
std::vector<std::uint8_t> WithoutSignature(std::vector<std::uint8_t> program);

}  // namespace umnikon
