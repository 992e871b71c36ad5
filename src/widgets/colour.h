#pragma once
// PROVISIONAL: replaced by the dialog change.
#include <QColor>
#include <cstdint>
namespace umnikon {
QColor QColorFromNumber(std::int32_t number);
}
