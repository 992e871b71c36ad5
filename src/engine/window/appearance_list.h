#pragma once
// The main window's appearance values as rows of text: rows 0 to 18 hold the
// font and colour settings of the main window, rows 19 onwards the display's
// font names. The main window owns the list; the appearance dialog edits it.

#include <string>
#include <vector>

namespace umnikon {

using AppearanceList = std::vector<std::string>;

}  // namespace umnikon
