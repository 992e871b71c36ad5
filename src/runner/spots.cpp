/*
 * Paints the penalty flood into an image. SpotShape rasterises one round point once with QPainter
 * and keeps the covered pixels as row runs around its centre pixel; PaintSpots then stamps that
 * shape at each spot's pixel in its palette colour, writing straight into the image's bits.
 * SpotPixel and SpotColour turn a spot's fractions and index into that pixel and colour.
 */
#include "runner/spots.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace umnikon {

namespace {

// One row of the spot's shape: the pixels from `first` to `last` (inclusive), relative to the
// centre pixel.
struct Run {
    int row;
    int first;
    int last;
};

// The shape of a point drawn by QPainter with a round-ended pen `width` pixels wide, centred on
// a pixel: the rows of pixels it covers.
std::vector<Run> SpotShape(qreal width) {
    // Two pixels of margin beyond half the pen keep antialiased edges inside the image: width 5
    // gives reach 5 and side 11.
    const int reach = static_cast<int>(std::ceil(width / 2)) + 2;
    const int side = 2 * reach + 1;
    QImage shape(side, side, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        QPen pen(Qt::black, width);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // The extra 0.5 centres the point on pixel (reach, reach), which the run offsets below are
        // measured from.
        p.drawPoint(QPointF(reach + 0.5, reach + 0.5));
    }
    std::vector<Run> runs;
    for (int y = 0; y < side; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        int x = 0;
        while (x < side) {
            // Any non-zero alpha counts, so faint antialiased edge pixels become solid pixels of
            // the spot.
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < side && qAlpha(line[x]) != 0) ++x;
            // A row may yield several runs; each keeps both inclusive ends relative to the centre.
            runs.push_back({y - reach, first - reach, x - 1 - reach});
        }
    }
    return runs;
}

}  // namespace

QColor SpotColour(int index) {
    static const QColor kPalette[16] = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    // The mask wraps any index into 0..15: 17 uses 1, and -1 uses 15.
    return kPalette[index & 15];
}

QPoint SpotPixel(const std::array<double, 3>& spot, QSize pixels) {
    // Rounding down: a fraction of 0.5 across 801 pixels gives x 400; a fraction of 1.0 lands one
    // past the edge and is clipped later.
    return QPoint(static_cast<int>(std::floor(spot[0] * pixels.width())),
                  static_cast<int>(std::floor(spot[1] * pixels.height())));
}

QImage PaintSpots(const PenaltySpots& spots, QSize size, qreal devicePixelRatio,
                  const QColor& background) {
    // The image is sized in device pixels: 300 logical pixels at ratio 1.5 give 450.
    const QSize pixels(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(size.height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    // An empty size returns the bare image with no spots stamped.
    if (pixels.isEmpty()) return image;
    // The pen is scaled to device pixels, so spots keep their logical size on high-density
    // screens.
    const std::vector<Run> shape = SpotShape(spots.penWidth * devicePixelRatio);
    QRgb colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = SpotColour(i).rgb();
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    // The stride is counted in pixels rather than bytes, because rows may be padded past their
    // width.
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const int width = pixels.width();
    const int height = pixels.height();
    for (const auto& spot : spots.spots) {
        const QRgb colour = colours[static_cast<int>(spot[2]) & 15];
        const QPoint centre = SpotPixel(spot, pixels);
        for (const Run& run : shape) {
            const int y = centre.y() + run.row;
            // Rows outside the image are skipped and columns clamped, so a spot near an edge is
            // drawn only in part.
            if (y < 0 || y >= height) continue;
            const int first = std::max(centre.x() + run.first, 0);
            const int last = std::min(centre.x() + run.last, width - 1);
            QRgb* line = bits + y * stride;
            // Later spots overwrite earlier ones where they overlap.
            for (int x = first; x <= last; ++x) line[x] = colour;
        }
    }
    return image;
}

}  // namespace umnikon
