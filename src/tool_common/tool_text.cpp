/*
 * Formats error counts and byte sizes for messages in either language, and takes the --english
 * flag out of a tool's arguments.
 */
#include "tool_common/tool_text.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace umnikon::tools {

std::string ErrorCount(int count, Language language) {
    if (language == Language::English) {
        return std::to_string(count) + (count == 1 ? " error" : " errors");
    }
    return std::to_string(count) + (count == 1 ? " грешка" : " грешки");
}

std::string ByteSize(std::uintmax_t bytes, Language language) {
    constexpr std::uintmax_t kKilo = 1024;
    if (bytes < kKilo * kKilo) {
        // Below 1 MiB the size is given in kilobytes, rounded up: 0 bytes give "0 KB", 1 byte
        // gives "1 KB", and 1025 bytes give "2 KB".
        return std::to_string((bytes + kKilo - 1) / kKilo) + " KB";
    }
    // The size is counted in tenths of a MiB, rounded half up: 1 572 864 bytes gives (15 728 640 +
    // 524 288) / 1 048 576 = 15, which prints as "1.5 MB".
    const std::uintmax_t tenths = (bytes * 10 + kKilo * kKilo / 2) / (kKilo * kKilo);
    return std::to_string(tenths / 10) + (language == Language::Bulgarian ? "," : ".") +
           std::to_string(tenths % 10) + " MB";
}

bool TakeEnglishFlag(int& argc, char** argv) {
    bool found = false;
    int kept = 1;
    // Every --english is dropped. The other arguments move down over it in their order, and
    // argv[0] stays where it is.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--english") == 0) {
            found = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // The shortened list ends with a null pointer, as argv does.
    argv[argc] = nullptr;
    return found;
}

}  // namespace umnikon::tools
