#pragma once
// Colour numbers (red + 256 * green + 65536 * blue) as Qt colours, and the
// contrast of text on its background.

#include <QColor>
#include <cstdint>

namespace umnikon {

QColor QColorFromNumber(std::int32_t colour);

// The contrast ratio of two colours, 1 to 21, from their relative luminance
// (the formula of the Web Content Accessibility Guidelines).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on `back` (never below 4.5:1).
QColor CaptionColourOn(const QColor& back);

// The caption of a disabled control on `back`: plainly unlike the enabled
// caption, yet readable at about 3.2:1. It is the other of black and white,
// toned down towards the background, where that one reaches 3:1; otherwise
// the enabled caption toned down.
QColor DisabledCaptionColourOn(const QColor& back);

// `text` itself when it stands out on `back` by `ratio`, else the caption
// colour of `back`.
QColor ReadableOn(const QColor& text, const QColor& back, double ratio = 4.5);

}  // namespace umnikon
