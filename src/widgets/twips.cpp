// PROVISIONAL: replaced by the dialog change.
#include "widgets/twips.h"
#include <cmath>
namespace umnikon {
int TwipsToPixels(double twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }
}
