/*
 * Turns a colour number into a QColor: the low byte is red, the next is green and the third is
 * blue, and the top byte is dropped.
 */
#include "widgets/colour.h"

namespace umnikon {

QColor QColorFromNumber(std::int32_t colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    return QColor(static_cast<int>(bits & 0xFFU), static_cast<int>((bits >> 8) & 0xFFU),
                  static_cast<int>((bits >> 16) & 0xFFU));
}

}  // namespace umnikon
