// A signed Windows program: its signature (the certificate table) comes after the attached test,
// behind zeros that pad the file to a multiple of eight bytes; the runner finds its test before
// it, and the packer takes a runner's signature off before it attaches a test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/packed_program.h"
#include "formats/program_signature.h"
#include "support/harness.h"

namespace umnikon {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& bytes, std::size_t at, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The headers of a 64-bit Windows program as the linker writes them (MZ, PE, a PE32+ optional
// header with 16 data directories), followed by `code` bytes of its own.
constexpr std::size_t kPe = 0x80;
constexpr std::size_t kSecurityEntry = kPe + 24 + 112 + 4 * 8;
Bytes WindowsRunner(std::size_t code) {
    Bytes runner(0x200 + code, 0x90);
    runner[0] = 'M';
    runner[1] = 'Z';
    Put(runner, 0x3C, kPe, 4);
    Put(runner, kPe, 0x4550, 4);      // "PE\0\0"
    Put(runner, kPe + 4, 0x8664, 2);  // x86-64
    Put(runner, kPe + 20, 240, 2);    // the optional header's size
    Put(runner, kPe + 24, 0x20B, 2);  // PE32+
    Put(runner, kPe + 24 + 108, 16, 4);
    for (std::size_t at = kPe + 24 + 112; at < kPe + 24 + 240; ++at) runner[at] = 0;
    return runner;
}

Bytes Packed(const Bytes& runner, const Bytes& bundle) {
    Bytes file = runner;
    for (const Bytes& part : {PackHeader(bundle.size()), bundle, PackTrailer(bundle)}) {
        file.insert(file.end(), part.begin(), part.end());
    }
    return file;
}

// What a signing tool does: zeros up to a multiple of eight, the table, its entry in the header.
Bytes Signed(Bytes file) {
    file.resize((file.size() + 7) / 8 * 8, 0);
    const std::size_t table = file.size();
    const std::string certificate = "\x30\x82 a PKCS#7 signature with its certificates";
    file.insert(file.end(), certificate.begin(), certificate.end());
    Put(file, kSecurityEntry, table, 4);
    Put(file, kSecurityEntry + 4, file.size() - table, 4);
    return file;
}

PackedContent FromFile(const Bytes& bytes) {
    testing::TempFolder folder;
    const auto path = folder.path() / "PROBA.exe";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return LoadPackedContent(path);
}

TEST(SignedProgram, TheTestIsFoundBeforeTheSignatureWhateverThePadding) {
    const Bytes bundle = testing::MakeContent(7, 3, "PROBA").ToBundle();
    for (std::size_t code = 0; code < 8; ++code) {  // every padding from none to seven zeros
        const Bytes program = Signed(Packed(WindowsRunner(code), bundle));
        ASSERT_TRUE(FindProgramSignature(program, program.size())) << code;
        const PackedBundle found = FindPackedBundle(program);
        ASSERT_EQ(found.status, PackedStatus::Ok) << code;
        EXPECT_EQ(Bytes(found.bundle.begin(), found.bundle.end()), bundle) << code;
        EXPECT_EQ(found.runnerSize, 0x200 + code) << code;
        const PackedContent packed = FromFile(program);
        ASSERT_EQ(packed.status, PackedStatus::Ok) << code << ": " << packed.detail;
        EXPECT_EQ(packed.content.ShortName(), "PROBA");
    }
}

TEST(SignedProgram, OnlyATableThatEndsTheFileIsASignature) {
    const Bytes bundle = testing::MakeContent(7, 3, "PROBA").ToBundle();
    const Bytes program = Signed(Packed(WindowsRunner(3), bundle));
    const auto signature = FindProgramSignature(program, program.size());
    ASSERT_TRUE(signature);
    // Bytes after the table (a copy with something appended), a table that is said to be
    // longer, one said to start elsewhere: not a signature the test lies before.
    Bytes appended = program;
    appended.push_back(0);
    Bytes longer = program;
    Put(longer, kSecurityEntry + 4, signature->size + 1, 4);
    Bytes early = program;
    Put(early, kSecurityEntry, 0x10, 4);
    for (const Bytes& file : {appended, longer, early}) {
        EXPECT_FALSE(FindProgramSignature(file, file.size()));
        EXPECT_NE(FindPackedBundle(file).status, PackedStatus::Ok);
    }
    // A Linux runner, or any file that is not a Windows program, has none.
    const Bytes elf = Packed(Bytes{0x7F, 'E', 'L', 'F', 2, 1, 1, 0}, bundle);
    EXPECT_FALSE(FindProgramSignature(elf, elf.size()));
    EXPECT_EQ(FindPackedBundle(elf).status, PackedStatus::Ok);
}

TEST(SignedProgram, ASignedRunnerLosesItsSignatureBeforeATestIsAttached) {
    const Bytes runner = WindowsRunner(5);
    const Bytes signedRunner = Signed(runner);
    Bytes unsignedAgain = WithoutSignature(signedRunner);
    EXPECT_FALSE(FindProgramSignature(unsignedAgain, unsignedAgain.size()));
    // The runner as it was, with the padding's zeros the signing added.
    Bytes expected = runner;
    expected.resize((runner.size() + 7) / 8 * 8, 0);
    EXPECT_EQ(unsignedAgain, expected);
    EXPECT_EQ(WithoutSignature(runner), runner);
    // Attached to it, a test is found, with the runner unsigned and the program signed later.
    const Bytes bundle = testing::MakeContent(7, 3, "PROBA").ToBundle();
    const Bytes program = Packed(unsignedAgain, bundle);
    EXPECT_EQ(FindPackedBundle(program).status, PackedStatus::Ok);
    EXPECT_EQ(FindPackedBundle(Signed(program)).status, PackedStatus::Ok);
}

}  // namespace
}  // namespace umnikon
