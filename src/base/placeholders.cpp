/*
 * Replaces the single-digit placeholders {1} to {9} in a message with the given values.
 */
#include "base/placeholders.h"

#include <vector>

namespace umnikon {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    const std::vector<std::string> list(values);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
            // Only one digit is read, so {10} is never a placeholder; with the values {"a"},
            // "{1}{2}" gives "a{2}".
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < list.size()) {
                out += list[n];
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace umnikon
