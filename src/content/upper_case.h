#pragma once
// Upper-casing of UTF-8 text for names that become file names: ASCII and Cyrillic letters.

#include <string>
#include <string_view>

namespace umnikon {

// ASCII a-z and the Cyrillic small letters U+0430..U+045F become capitals; everything else,
// including malformed bytes, is copied unchanged.
std::string UpperCaseUtf8(std::string_view text);

}  // namespace umnikon
