#pragma once
// The picture area of the main window and of the full-size window.

#include <QWidget>
#include <cstdint>
#include <functional>

#include "engine/window/window_model.h"
#include "runner/picture_cache.h"

namespace umnikon {

// Paints a picture canvas: the rectangles copied onto it, unscaled, or its
// background picture at the top-left corner while nothing is copied. From the
// keyboard the arrow keys (with Home and End) scroll and Enter or Space opens,
// as a click does.
class PictureWidget : public QWidget {
  public:
    PictureWidget(QWidget* parent, PictureCache& cache, double dpi);
    void SetCanvas(const PictureCanvas& canvas);
    std::function<void()> clicked;
    // A key asks to scroll: dx, dy are -1, 0 or 1 steps; a home or end key
    // moves to the start or the end of the bar.
    enum class Scroll : std::uint8_t { Step, ToStart, ToEnd };
    std::function<void(Qt::Orientation, Scroll, int)> scrolled;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    PictureCache& cache_;
    double dpi_;
    PictureCanvas canvas_;
};

}  // namespace umnikon
