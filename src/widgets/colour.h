#pragma once
// Colour numbers (red + 256 * green + 65536 * blue) as Qt colours.

#include <QColor>
#include <cstdint>

namespace umnikon {

QColor QColorFromNumber(std::int32_t colour);

}  // namespace umnikon
