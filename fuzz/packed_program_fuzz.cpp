// Feeds arbitrary bytes to the runner's reading of its own file, as if they were a program file.
// It must never read outside them nor take them for a good test unless they end in a sound
// trailer; and the same bytes attached to a runner as a bundle must be found again exactly,
// while a copy of that program cut short is refused.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "formats/packed_program.h"

namespace {

using namespace umnikon;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const PackedBundle found = FindPackedBundle(file);
    if (found.status == PackedStatus::Ok) {
        Require(found.bundle.data() >= data &&
                found.bundle.data() + found.bundle.size() <= data + size);
        Require(found.runnerSize + kPackHeaderSize + found.bundle.size() + kPackTrailerSize ==
                size);
    } else {
        Require(found.bundle.empty());
    }
    LoadPackedContent(file);

    // The input as the bundle of a packed program.
    std::vector<std::uint8_t> program = {'E', 'L', 'F', 'U', 'M', 'N', 'I', 'K', 'O', 'N', '!'};
    const auto header = PackHeader(size);
    const auto trailer = PackTrailer(file);
    program.insert(program.end(), header.begin(), header.end());
    program.insert(program.end(), file.begin(), file.end());
    program.insert(program.end(), trailer.begin(), trailer.end());
    const PackedBundle packed = FindPackedBundle(program);
    Require(packed.status == PackedStatus::Ok && packed.runnerSize == 11);
    Require(std::vector<std::uint8_t>(packed.bundle.begin(), packed.bundle.end()) ==
            std::vector<std::uint8_t>(file.begin(), file.end()));
    // A copy cut short is never taken for a good program; only when the input is itself a
    // packed program can losing exactly the outer trailer leave the input's own one at the end.
    const bool inputIsAProgram = found.status == PackedStatus::Ok;
    for (std::size_t cut = 1; cut <= kPackTrailerSize + 1 && cut <= program.size(); ++cut) {
        const auto shorter = std::span<const std::uint8_t>(program).first(program.size() - cut);
        Require(FindPackedBundle(shorter).status != PackedStatus::Ok ||
                (inputIsAProgram && cut == kPackTrailerSize));
    }
    return 0;
}
