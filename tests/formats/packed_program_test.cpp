// A packed program: the runner's bytes, the test attached after them, and what the runner makes
// of a file that has no test, a cut one or a damaged one.

#include "formats/packed_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/window/message_catalogue.h"
#include "support/harness.h"

namespace umnikon {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A stand-in runner: some bytes that, like the real runner, hold the header and trailer magic
// as constants among other data.
Bytes FakeRunner() {
    Bytes runner =
        Of("\x7f"
           "ELF runner code ... UMNIKON! constants ... UMQZ-END ... UMQZ more");
    runner.resize(runner.size() + 300, 0x90);
    return runner;
}

Bytes Pack(const Bytes& runner, const Bytes& bundle) {
    Bytes file = runner;
    const Bytes header = PackHeader(bundle.size());
    const Bytes trailer = PackTrailer(bundle);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), bundle.begin(), bundle.end());
    file.insert(file.end(), trailer.begin(), trailer.end());
    return file;
}

class PackedProgramTest : public ::testing::Test {
  protected:
    const Bytes runner_ = FakeRunner();
    const Bytes bundle_ = testing::MakeContent(7, 3, "PROBA").ToBundle();
    const Bytes program_ = Pack(runner_, bundle_);
};

TEST(Crc32Test, KnownValues) {
    EXPECT_EQ(Crc32(Of("")), 0x00000000u);
    EXPECT_EQ(Crc32(Of("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Of("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST_F(PackedProgramTest, TheTestIsFoundBehindTheRunner) {
    const PackedBundle found = FindPackedBundle(program_);
    ASSERT_EQ(found.status, PackedStatus::Ok);
    EXPECT_EQ(Bytes(found.bundle.begin(), found.bundle.end()), bundle_);
    EXPECT_EQ(found.runnerSize, runner_.size());
    const PackedContent packed = LoadPackedContent(program_);
    ASSERT_EQ(packed.status, PackedStatus::Ok);
    EXPECT_EQ(packed.content, QuizContent::FromBundle(bundle_));
    EXPECT_EQ(packed.content.ShortName(), "PROBA");
}

TEST_F(PackedProgramTest, AnEmptyBundleAndAnEmptyRunnerStillPack) {
    const PackedBundle found = FindPackedBundle(Pack({}, Of("UMQZ")));
    ASSERT_EQ(found.status, PackedStatus::Ok);
    EXPECT_EQ(found.runnerSize, 0u);
    EXPECT_EQ(found.bundle.size(), 4u);
}

TEST_F(PackedProgramTest, ARunnerWithoutATestHasNone) {
    EXPECT_EQ(FindPackedBundle(runner_).status, PackedStatus::NoTest);
    EXPECT_EQ(FindPackedBundle(Bytes{}).status, PackedStatus::NoTest);
    EXPECT_EQ(FindPackedBundle(Of("UMQZ-END")).status, PackedStatus::NoTest);
    EXPECT_EQ(LoadPackedContent(runner_).status, PackedStatus::NoTest);
}

// A copy that stopped part-way: from just after the header to one byte short of the end, the
// program is either cut (the header is still there) or never found to hold a test; it is never
// taken for a good one.
TEST_F(PackedProgramTest, EveryCutIsTold) {
    for (std::size_t size = runner_.size(); size < program_.size(); ++size) {
        const Bytes cut(program_.begin(), program_.begin() + static_cast<std::ptrdiff_t>(size));
        const PackedStatus status = LoadPackedContent(cut).status;
        if (size >= runner_.size() + kPackHeaderSize + 4) {
            EXPECT_EQ(status, PackedStatus::Cut) << "cut at " << size;
        } else {
            EXPECT_EQ(status, PackedStatus::NoTest) << "cut at " << size;
        }
    }
}

// One changed byte anywhere in the test, its header or its trailer is noticed.
TEST_F(PackedProgramTest, EveryDamagedByteIsTold) {
    for (std::size_t at = runner_.size(); at < program_.size(); ++at) {
        Bytes damaged = program_;
        damaged[at] ^= 0x5A;
        const PackedStatus status = LoadPackedContent(damaged).status;
        EXPECT_NE(status, PackedStatus::Ok) << "damage at " << at;
        EXPECT_NE(status, PackedStatus::Unreadable) << "damage at " << at;
    }
}

TEST_F(PackedProgramTest, ALengthBeyondTheFileIsDamageNotARead) {
    Bytes damaged = program_;
    const std::size_t trailer = damaged.size() - kPackTrailerSize;
    damaged[trailer + 3] = 0x7F;  // a length of about 2 GB
    EXPECT_EQ(FindPackedBundle(damaged).status, PackedStatus::Damaged);
    damaged = program_;
    for (int i = 0; i < 8; ++i) damaged[trailer + static_cast<std::size_t>(i)] = 0xFF;
    EXPECT_EQ(FindPackedBundle(damaged).status, PackedStatus::Damaged);
}

TEST_F(PackedProgramTest, ANewerPackFormatIsToldApart) {
    Bytes newer = program_;
    newer[newer.size() - kPackTrailerSize + 12] = 2;  // the format in the trailer
    EXPECT_EQ(FindPackedBundle(newer).status, PackedStatus::NewerFormat);
}

// The checksum is sound but the bundle inside is not one this runner can read.
TEST_F(PackedProgramTest, AnUnreadableBundleIsDamage) {
    Bytes broken = bundle_;
    broken[4] = 9;  // the bundle's own version
    const PackedContent packed = LoadPackedContent(Pack(runner_, broken));
    EXPECT_EQ(packed.status, PackedStatus::Damaged);
    EXPECT_NE(packed.detail.find("version"), std::string::npos) << packed.detail;
}

TEST_F(PackedProgramTest, ProgramFilesAreReadWhole) {
    testing::TempFolder folder;
    const auto path = folder.path() / "PROBA";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(program_.data()),
                  static_cast<std::streamsize>(program_.size()));
    }
    const PackedContent packed = LoadPackedContent(path);
    ASSERT_EQ(packed.status, PackedStatus::Ok) << packed.detail;
    EXPECT_EQ(packed.content.ShortName(), "PROBA");

    const PackedContent missing = LoadPackedContent(folder.path() / "NONE");
    EXPECT_EQ(missing.status, PackedStatus::Unreadable);
    EXPECT_NE(missing.detail.find("NONE"), std::string::npos);
    EXPECT_EQ(LoadPackedContent(folder.path()).status, PackedStatus::Unreadable);
}

// The runner reads only the end of its file, where the test is; a file that is not a sound
// packed program is still judged on all its bytes, so nothing is told otherwise than before.
TEST_F(PackedProgramTest, AProgramFileIsJudgedAsItsBytes) {
    testing::TempFolder folder;
    const std::size_t end = program_.size();
    const std::size_t trailer = end - kPackTrailerSize;
    auto damaged = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = program_;
        bytes[at] = value;
        return bytes;
    };
    auto cut = [&](std::size_t size) {
        return Bytes(program_.begin(), program_.begin() + static_cast<std::ptrdiff_t>(size));
    };
    const std::vector<std::pair<const char*, Bytes>> files = {
        {"whole", program_},
        {"runner alone", runner_},
        {"test alone", Pack({}, bundle_)},
        {"cut after the header", cut(runner_.size() + kPackHeaderSize + 10)},
        {"cut before the last byte", cut(end - 1)},
        {"a bundle byte", damaged(runner_.size() + kPackHeaderSize + 5, 0x00)},
        {"the header's length", damaged(runner_.size() + 16, 0x01)},
        {"a length longer than the file", damaged(trailer + 2, 0x7F)},
        {"a length of zero",
         [&] {
             Bytes bytes = program_;
             for (int i = 0; i < 8; ++i) bytes[trailer + static_cast<std::size_t>(i)] = 0;
             return bytes;
         }()},
        {"a newer format", damaged(trailer + 12, 2)},
        {"only a trailer", PackTrailer(bundle_)},
    };
    for (const auto& [what, bytes] : files) {
        const auto path = folder.path() / "PROBA";
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
        const PackedContent fromFile = LoadPackedContent(path);
        const PackedContent fromBytes = LoadPackedContent(bytes);
        EXPECT_EQ(fromFile.status, fromBytes.status) << what;
        EXPECT_EQ(fromFile.detail, fromBytes.detail) << what;
        EXPECT_EQ(fromFile.content, fromBytes.content) << what;
    }
}

struct MessageCase {
    PackedStatus status;
    const char* firstLine;
};

class PackedMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(PackedMessage, SaysWhatIsWrongAndWhatToDo) {
    const Message message = PackedContentMessage(GetParam().status, "/media/USB/QZ_LAND");
    EXPECT_EQ(message.title, "Умникон");
    EXPECT_EQ(message.style, MessageStyle::Stop);
    EXPECT_EQ(message.code, 0);
    ASSERT_GE(message.lines.size(), 3u);
    EXPECT_EQ(message.lines.front(), GetParam().firstLine);
    EXPECT_EQ(message.lines.back(), "Програма: /media/USB/QZ_LAND");
    if (GetParam().status != PackedStatus::Unreadable) {
        EXPECT_NE(message.Text().find("umnikon-pack"), std::string::npos) << message.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, PackedMessage,
    ::testing::Values(
        MessageCase{PackedStatus::NoTest,
                    "В тази програма няма тест, затова тя не може да започне."},
        MessageCase{PackedStatus::Cut, "Файлът на програмата е непълен: тестът в него е отрязан."},
        MessageCase{PackedStatus::Damaged, "Тестът в програмата е повреден и не може да започне."},
        MessageCase{PackedStatus::NewerFormat, "Тестът в програмата е записан във формат, който"},
        MessageCase{PackedStatus::Unreadable,
                    "Програмата не може да прочете собствения си файл, затова"}));

}  // namespace
}  // namespace umnikon
