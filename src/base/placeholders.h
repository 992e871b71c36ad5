#pragma once
// Filling the values into a message: every program's texts mark them {1}, {2}, …

#include <initializer_list>
#include <string>
#include <string_view>

namespace umnikon {

// The text with {1}, {2}, … replaced by the values in order; a placeholder without a value
// stays as it is, so a missing one shows in the message instead of vanishing.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

}  // namespace umnikon
