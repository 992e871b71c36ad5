// Contrast of text on its background, and the captions chosen for any button colour.

#include "runner/colour.h"

#include <gtest/gtest.h>

namespace umnikon {
namespace {

TEST(Contrast, KnownRatios) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(92, 69, 89), QColor(92, 69, 89)), 1.0, 1e-9);
    // The old look of the counter boxes: black on (92, 69, 89).
    EXPECT_NEAR(ContrastRatio(Qt::black, QColor(92, 69, 89)), 2.45, 0.01);
    // Grey 119 on white is the usual example of 4.5:1.
    EXPECT_NEAR(ContrastRatio(QColor(119, 119, 119), Qt::white), 4.48, 0.01);
}

TEST(Contrast, CaptionsForEveryButtonColour) {
    // A sweep over the colours the appearance dialog can give the buttons.
    for (int r = 0; r <= 255; r += 51) {
        for (int g = 0; g <= 255; g += 51) {
            for (int b = 0; b <= 255; b += 51) {
                const QColor back(r, g, b);
                const QColor enabled = CaptionColourOn(back);
                const QColor disabled = DisabledCaptionColourOn(back);
                EXPECT_GE(ContrastRatio(enabled, back), 4.5) << back.name().toStdString();
                EXPECT_GE(ContrastRatio(disabled, back), 3.0) << back.name().toStdString();
                EXPECT_LT(ContrastRatio(disabled, back), ContrastRatio(enabled, back))
                    << back.name().toStdString() << ": disabled stands out less";
            }
        }
    }
    // The design's button colour: white captions, and dark ones when disabled.
    EXPECT_EQ(CaptionColourOn(QColor(65, 128, 0)), QColor(Qt::white));
    EXPECT_LT(DisabledCaptionColourOn(QColor(65, 128, 0)).lightness(), 80);
}

TEST(Contrast, ReadableKeepsAGoodColourAndReplacesAPoorOne) {
    const QColor box(92, 69, 89);
    EXPECT_EQ(ReadableOn(QColor(239, 239, 239), box), QColor(239, 239, 239));
    EXPECT_EQ(ReadableOn(QColor(60, 60, 60), box), QColor(Qt::white));
}

}  // namespace
}  // namespace umnikon
