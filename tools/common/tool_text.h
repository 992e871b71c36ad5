#pragma once
// The language of a tool's messages. Teachers read Bulgarian; `--english` is for developers.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace umnikon::tools {

enum class Language { Bulgarian, English };

// The text with {1}, {2}, … replaced by the arguments in order; a placeholder without an
// argument stays as it is, so a missing one shows in the message instead of vanishing.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> args);

// "1 грешка", "3 грешки" / "1 error", "3 errors".
std::string ErrorCount(int count, Language language);

// A size in bytes for a person: "850 KB", "12.4 MB" (with a decimal comma in Bulgarian).
std::string ByteSize(std::uintmax_t bytes, Language language);

// Takes `--english` out of the arguments; true when it was there.
bool TakeEnglishFlag(int& argc, char** argv);

}  // namespace umnikon::tools
