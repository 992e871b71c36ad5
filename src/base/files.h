#pragma once
// Where the engine meets the file system beyond what the standard library does
// the same on every system. The engine's texts are UTF-8; on Windows a path is
// UTF-16 and std::filesystem turns narrow texts into paths (and back) through
// a code page that cannot hold every letter, so every text that becomes a path
// and every path that becomes a text goes through the two functions here, and
// files are opened with their wide names.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace umnikon {

// The path named by a UTF-8 text.
std::filesystem::path PathFromUtf8(std::string_view text);

// The UTF-8 text of a path, for messages and for anything built of texts.
std::string PathToUtf8(const std::filesystem::path& path);

// std::fopen for any file name (_wfopen on Windows). The file is never inherited
// by a program started meanwhile: a helper process Qt starts must not keep the
// restart guard or a result file open after the program has closed it.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// Deletes a file that may be marked read-only (on Windows also hidden, system
// or archive): the marks are cleared first. False when it could not be deleted.
bool RemoveMarkedFile(const std::filesystem::path& path);

}  // namespace umnikon
