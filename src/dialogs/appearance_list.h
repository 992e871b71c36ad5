#pragma once

#include <string>
#include <vector>

namespace umnikon {

// The appearance rows of the main window (the hidden list `List_font(1)`):
// rows 0..18 hold the font, size and the four colours, rows 19.. font names.
using AppearanceList = std::vector<std::string>;

}  // namespace umnikon
