#pragma once

#include <filesystem>

namespace umnikon {

// The folder TEST at the root of the file system that holds the current
// directory: on Windows \TEST\ of the current drive, elsewhere TEST at the
// mount point of the current directory (for a program started from a USB
// stick, the stick).
std::filesystem::path PlatformResultsFolder();

}  // namespace umnikon
