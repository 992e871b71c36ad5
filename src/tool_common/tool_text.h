#pragma once
// The language of a tool's messages. Teachers read Bulgarian; `--english` is for developers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace umnikon::tools {

enum class Language { Bulgarian, English };

// "1 грешка", "3 грешки" / "1 error", "3 errors".
std::string ErrorCount(int count, Language language);

// A size in bytes for a person: "850 KB", "12.4 MB" (with a decimal comma in Bulgarian).
std::string ByteSize(std::uintmax_t bytes, Language language);

// Takes `--english` out of the arguments; true when it was there.
bool TakeEnglishFlag(int& argc, char** argv);

// One message of a tool in both languages.
template <typename Say>
struct TextEntry {
    Say what;
    std::string_view english;
    std::string_view bulgarian;
};

// A tool's messages, found by their `Say` value (an enum that ends with Count_).
template <typename Say, std::size_t N>
class TextCatalogue {
  public:
    constexpr explicit TextCatalogue(const TextEntry<Say> (&entries)[N]) {
        for (const auto& entry : entries) index_[static_cast<std::size_t>(entry.what)] = &entry;
    }
    // Every message has its texts in both languages.
    constexpr bool Complete() const {
        for (const TextEntry<Say>* entry : index_) {
            if (entry == nullptr || entry->english.empty() || entry->bulgarian.empty())
                return false;
        }
        return true;
    }
    std::string_view Pattern(Language language, Say what) const {
        const TextEntry<Say>& entry = *index_[static_cast<std::size_t>(what)];
        return language == Language::English ? entry.english : entry.bulgarian;
    }

  private:
    std::array<const TextEntry<Say>*, static_cast<std::size_t>(Say::Count_)> index_{};
};

}  // namespace umnikon::tools
