#pragma once
// Windows Cyrillic code page 1251, used where text meets a file, and a few
// helpers for UTF-8 text that work on characters rather than bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace umnikon {

// UTF-8 to code page 1251. A character the code page has no byte for, and a
// malformed UTF-8 sequence, become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// Code page 1251 to UTF-8. Every byte maps to a character (the one unassigned
// byte, 0x98, maps to U+0098), so nothing is lost either way.
std::string Cp1251ToUtf8(std::string_view cp1251);

// Upper-cases ASCII and Cyrillic letters; every other character is kept.
std::string UpperCaseUtf8(std::string_view utf8);

// The number of characters of a UTF-8 text (a malformed byte counts as one).
std::size_t Utf8Length(std::string_view utf8);

// The characters from `first` (0-based) on, at most `count` of them.
std::string_view Utf8Substr(std::string_view utf8, std::size_t first,
                            std::size_t count = std::string_view::npos);

}  // namespace umnikon
