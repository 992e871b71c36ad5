/*
 * Converts twips to whole pixels with lround: at 96 dpi, 15 twips is 1 pixel and 720 twips is 48.
 */
#include "runner/twips.h"

#include <cmath>

namespace umnikon {

int TwipsToPixels(double twips, double dpi) {
    constexpr double kTwipsPerInch = 1440.0;
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

}  // namespace umnikon
