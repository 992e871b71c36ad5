#pragma once
// Reading a number from the start of a text, as every numeric row of a test and every record of
// a settings file is read.

#include <string_view>

namespace umnikon {

// Leading-number conversion: skip leading blanks, take the longest leading
// decimal number (sign, digits, one decimal point); 0 when there is none.
double LeadingNumber(std::string_view text);

}  // namespace umnikon
