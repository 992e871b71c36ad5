// The two languages of the teacher's tools: every message exists in both with the same
// placeholders, so that no value is lost in one of them.

#include "pack/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/placeholders.h"
#include "settings_tool/messages.h"
#include "tool_common/tool_text.h"

namespace umnikon {
namespace {

// Collects every placeholder of the form {1} to {9}, with a single digit only. The multiset keeps
// repeats, so "{1} and {1}" gives two entries.
std::multiset<std::string> Placeholders(std::string_view text) {
    std::multiset<std::string> found;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') {
            found.insert(std::string(text.substr(i, 3)));
        }
    }
    return found;
}

// Repeats are dropped before comparing. Each language may use a placeholder a different number of
// times, as long as both use the same set.
std::set<std::string> Distinct(const std::multiset<std::string>& all) {
    return {all.begin(), all.end()};
}

TEST(ToolMessages, PackerSaysTheSameInBothLanguages) {
    using pack::Say;
    // Walks every message up to the Count_ sentinel, so a message added before it is checked
    // without changing this test.
    for (int i = 0; i < static_cast<int>(Say::Count_); ++i) {
        const auto what = static_cast<Say>(i);
        const auto english = pack::Pattern(tools::Language::English, what);
        const auto bulgarian = pack::Pattern(tools::Language::Bulgarian, what);
        EXPECT_EQ(Distinct(Placeholders(english)), Distinct(Placeholders(bulgarian)))
            << english << "\n"
            << bulgarian;
        // Only the packer's messages must also differ between the two languages; the settings
        // tool's are checked for placeholders alone.
        EXPECT_NE(english, bulgarian) << "message " << i << " is not translated";
    }
}

TEST(ToolMessages, SettingsToolSaysTheSameInBothLanguages) {
    using settings_tool::Say;
    for (int i = 0; i < static_cast<int>(Say::Count_); ++i) {
        const auto what = static_cast<Say>(i);
        const auto english = settings_tool::Pattern(tools::Language::English, what);
        const auto bulgarian = settings_tool::Pattern(tools::Language::Bulgarian, what);
        EXPECT_EQ(Distinct(Placeholders(english)), Distinct(Placeholders(bulgarian)))
            << english << "\n"
            << bulgarian;
    }
}

TEST(ToolText, FillPutsEachArgumentInItsPlace) {
    // Arguments fill by number: {2} takes the second argument, and {1} used twice repeats the
    // first.
    EXPECT_EQ(FillPlaceholders("{2} и {1}, {1}", {"а", "б"}), "б и а, а");
    // A placeholder with no matching argument stays as written.
    EXPECT_EQ(FillPlaceholders("{1} {3}", {"а"}), "а {3}");
    // Braces around something other than a digit, and a lone brace at the end, pass through
    // unchanged.
    EXPECT_EQ(FillPlaceholders("{x} {", {"а"}), "{x} {");
}

TEST(ToolText, CountsAndSizes) {
    using tools::Language;
    EXPECT_EQ(tools::ErrorCount(1, Language::Bulgarian), "1 грешка");
    EXPECT_EQ(tools::ErrorCount(3, Language::Bulgarian), "3 грешки");
    EXPECT_EQ(tools::ErrorCount(1, Language::English), "1 error");
    EXPECT_EQ(tools::ByteSize(1, Language::English), "1 KB");
    // One byte already shows as 1 KB, and one byte short of a megabyte shows as 1024 KB rather
    // than in megabytes.
    EXPECT_EQ(tools::ByteSize(1024 * 1024 - 1, Language::English), "1024 KB");
    EXPECT_EQ(tools::ByteSize(64ull * 1024 * 1024, Language::Bulgarian), "64,0 MB");
    // 0.05 MB is 52428.8 bytes, so 52428 extra bytes stays at 100.0 MB and 52429 rounds up to
    // 100.1 MB.
    EXPECT_EQ(tools::ByteSize(100ull * 1024 * 1024 + 52428, Language::English), "100.0 MB");
    EXPECT_EQ(tools::ByteSize(100ull * 1024 * 1024 + 52429, Language::English), "100.1 MB");
}

}  // namespace
}  // namespace umnikon
