#pragma once
// The penalty flood: tens of thousands of round spots in the colours of the standard 16-colour
// palette, over the window's background. Each spot is a point drawn with a pen of the flood's
// width and round ends, centred on a whole pixel. Its shape is drawn once with QPainter and then
// filled in each spot's colour row by row, which gives the same pixels as drawing every point
// with QPainter, about a hundred times faster.

#include <QColor>
#include <QImage>
#include <QSize>

#include "engine/window/window_model.h"

namespace umnikon {

// The colour of a spot's palette index (0..15).
QColor SpotColour(int index);

// The pixel whose centre a spot is drawn on, in an image of `pixels`: the spot's fractions of
// the width and the height, rounded down to a whole pixel.
QPoint SpotPixel(const std::array<double, 3>& spot, QSize pixels);

// The flood over `background`, as an image of `size` logical pixels at `devicePixelRatio`.
QImage PaintSpots(const PenaltySpots& spots, QSize size, qreal devicePixelRatio,
                  const QColor& background);

}  // namespace umnikon
