// PROVISIONAL: replaced by the dialog change.
#include "widgets/colour.h"
namespace umnikon {
QColor QColorFromNumber(std::int32_t n) { return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }
}
