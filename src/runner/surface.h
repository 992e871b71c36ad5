#pragma once
// The main window's client area.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

#include "engine/window/window_model.h"

namespace umnikon {

// The client area of the main window: paints its background and the penalty
// spots, and reports right clicks that hit no control (a press on a control
// reaches it only when the control passes it on).
class Surface : public QWidget {
  public:
    explicit Surface(QWidget* parent) : QWidget(parent) {}
    // A flood of spots over the background, until it is set again (an empty one clears it).
    void SetSpots(const PenaltySpots& spots);
    std::function<void()> rightClicked;
    std::function<void()> resized;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    PenaltySpots spots_;
    QImage flood_;  // the spots over the background, drawn once for the size and colour
    QColor floodBackground_;
};

}  // namespace umnikon
