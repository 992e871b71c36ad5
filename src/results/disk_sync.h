#pragma once
// Forcing an open file's written data onto the disk, the one platform call
// the result file needs beyond the standard library.

#include <cstdio>

namespace umnikon {

// True when the data reached the disk (or the platform offers no such call).
bool SyncToDisk(std::FILE* file);

}  // namespace umnikon
