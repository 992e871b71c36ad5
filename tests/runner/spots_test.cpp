// The penalty flood drawn at once into one image is the same, pixel for pixel, as every spot
// drawn as a point by QPainter with the flood's round pen; and the window shows it under its
// controls until it is cleared.

#include "runner/spots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QTest>
#include <random>

#include "engine/pictures/picture_content.h"
#include "runner/main_window.h"
#include "support/qt_app.h"
#include "support/quiz_run_probe.h"

namespace umnikon {
namespace {

using testing::Harness;
using testing::MakeContent;

// The flood as QPainter draws it point by point.
QImage PointByPoint(const PenaltySpots& spots, QSize pixels, qreal ratio, const QColor& back) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(back);
    QPainter p(&image);
    for (const auto& spot : spots.spots) {
        QPen pen(SpotColour(static_cast<int>(spot[2])), spots.penWidth * ratio);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawPoint(QPointF(SpotPixel(spot, pixels)) + QPointF(0.5, 0.5));
    }
    return image;
}

PenaltySpots RandomSpots(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> fraction(0, 1);
    PenaltySpots spots;
    for (int i = 0; i < count; ++i)
        spots.spots.push_back(
            {fraction(random), fraction(random), std::round(fraction(random) * 15)});
    // Spots on the edges and corners, cut by them.
    for (double x : {0.0, 0.5, 0.99999}) {
        for (double y : {0.0, 0.5, 0.99999}) spots.spots.push_back({x, y, 12});
    }
    return spots;
}

struct FloodCase {
    int width, height;
    qreal ratio;  // device pixels per logical pixel
    int penWidth;
};

class Flood : public ::testing::TestWithParam<FloodCase> {};

TEST_P(Flood, IsThePointsQPainterDraws) {
    testing::App();
    const FloodCase c = GetParam();
    PenaltySpots spots = RandomSpots(3000, 5);
    spots.penWidth = c.penWidth;
    const QColor back(65, 0, 0);
    const QImage fast = PaintSpots(spots, QSize(c.width, c.height), c.ratio, back);
    const QSize pixels(qRound(c.width * c.ratio), qRound(c.height * c.ratio));
    ASSERT_EQ(fast.size(), pixels);
    EXPECT_EQ(fast.devicePixelRatio(), c.ratio);
    const QImage slow = PointByPoint(spots, pixels, c.ratio, back);
    EXPECT_TRUE(fast == slow);
    // The flood is not the background alone.
    QImage empty(pixels, QImage::Format_RGB32);
    empty.fill(back);
    EXPECT_FALSE(fast == empty);
}

INSTANTIATE_TEST_SUITE_P(Spots, Flood,
                         ::testing::Values(FloodCase{792, 554, 1.0, 15},  // the design size
                                           FloodCase{300, 200, 2.0, 15},  // QT_SCALE_FACTOR=2
                                           FloodCase{301, 199, 1.5, 15}, FloodCase{120, 90, 1.0, 1},
                                           FloodCase{120, 90, 1.0, 16}));

// A hold floods the window's background, under the controls, and 300 ms later it is gone.
TEST(FloodOnTheWindow, ShowsUnderTheControlsAndGoes) {
    testing::App();
    // A steady text cursor, so that the pictures differ by the flood alone.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    Harness h(MakeContent(20, 4));
    auto& e = h.Start({});
    MainWindow w(e);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget* surface = w.centralWidget();
    const QImage before = surface->grab().toImage();

    PenaltySpots& flood = Probe(e).model().penaltySpots;
    flood.spots = RandomSpots(30000, 9).spots;
    ++flood.generation;
    w.SyncFromModel();
    const QImage during = surface->grab().toImage();
    EXPECT_FALSE(during == before);
    // The spots lie under the controls: a control's own pixels are unchanged.
    QWidget* box = w.findChild<QWidget*>("Text_otg_7");
    ASSERT_NE(box, nullptr);
    const QRect inside = box->geometry().adjusted(4, 4, -4, -4);
    EXPECT_TRUE(during.copy(inside) == before.copy(inside));

    QTest::qWait(450);
    EXPECT_TRUE(surface->grab().toImage() == before);
    QApplication::setCursorFlashTime(flashTime);
}

}  // namespace
}  // namespace umnikon
