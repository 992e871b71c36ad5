#pragma once
// Design geometry is in twips, 1440 to the inch.

namespace umnikon {

// Pixels for a length in twips at dpi dots per inch, rounded to the nearest pixel.
int TwipsToPixels(double twips, double dpi);

}  // namespace umnikon
