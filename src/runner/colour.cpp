/*
 * Turns packed colour numbers into QColor values and picks readable text colours by WCAG contrast.
 * ContrastRatio linearises each sRGB channel and weights them into a luminance; caption colours
 * choose between black and white by that ratio; disabled captions binary-search a blend towards
 * the background that still meets the target ratio.
 */
#include "runner/colour.h"

#include <cmath>

namespace umnikon {

namespace {

double Linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

QColor Mix(const QColor& from, const QColor& to, double t) {
    // Each channel moves linearly and rounds; from 0 to 255 at t = 0.5 gives lround(127.5) = 128.
    auto at = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(at(from.red(), to.red()), at(from.green(), to.green()),
                  at(from.blue(), to.blue()));
}

// `from` moved towards `back` as far as its contrast stays at `ratio` or more.
QColor TonedDown(const QColor& from, const QColor& back, double ratio) {
    double low = 0;  // always meets the ratio (the caller checks `from`)
    double high = 1;
    // Twenty halvings leave low within 1/2^20 of the furthest blend that still meets the ratio,
    // and low never moves onto a failing blend.
    for (int i = 0; i < 20; ++i) {
        const double mid = (low + high) / 2;
        (ContrastRatio(Mix(from, back, mid), back) >= ratio ? low : high) = mid;
    }
    return Mix(from, back, low);
}

}  // namespace

QColor QColorFromNumber(std::int32_t colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    // Red sits in the low byte: 255 gives red 255, 65280 gives green 255.
    return QColor(static_cast<int>(bits & 0xFFU), static_cast<int>((bits >> 8) & 0xFFU),
                  static_cast<int>((bits >> 16) & 0xFFU));
}

double ContrastRatio(const QColor& a, const QColor& b) {
    double la = Luminance(a);
    double lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    // Pure white on pure black gives (1 + 0.05) / (0 + 0.05) = 21, the top of the range.
    return (la + 0.05) / (lb + 0.05);
}

QColor CaptionColourOn(const QColor& back) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // On a tie, white is chosen.
    return ContrastRatio(white, back) >= ContrastRatio(black, back) ? white : black;
}

QColor DisabledCaptionColourOn(const QColor& back) {
    constexpr double kTarget = 3.2;
    const QColor enabled = CaptionColourOn(back);
    const QColor other = enabled == QColor(0, 0, 0) ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // The other colour is preferred so that disabled text stays plainly unlike the enabled
    // caption; only when it cannot reach the target is the enabled caption toned down instead.
    if (ContrastRatio(other, back) >= kTarget) return TonedDown(other, back, kTarget);
    return TonedDown(enabled, back, kTarget);
}

QColor ReadableOn(const QColor& text, const QColor& back, double ratio) {
    return ContrastRatio(text, back) >= ratio ? text : CaptionColourOn(back);
}

}  // namespace umnikon
