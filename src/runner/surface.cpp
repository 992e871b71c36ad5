#include "runner/surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "runner/spots.h"

namespace umnikon {

void Surface::SetSpots(const PenaltySpots& spots) {
    spots_ = spots;
    flood_ = QImage();
    update();
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QColor background = palette().color(QPalette::Window);
    if (spots_.spots.empty()) {
        p.fillRect(event->rect(), background);
        return;
    }
    // One image of the whole flood, made at its first paint and kept while it is shown.
    if (flood_.isNull() || flood_.deviceIndependentSize() != QSizeF(size()) ||
        flood_.devicePixelRatio() != devicePixelRatioF() || floodBackground_ != background) {
        flood_ = QImage();
        flood_ = PaintSpots(spots_, size(), devicePixelRatioF(), background);
        floodBackground_ = background;
    }
    p.drawImage(QPointF(0, 0), flood_);
}

void Surface::mousePressEvent(QMouseEvent* event) {
    // A control that does not use the right button passes the press on to the surface;
    // only a press on the bare background (or a bar shape, which takes no mouse) counts.
    if (event->button() == Qt::RightButton && rightClicked &&
        childAt(event->position().toPoint()) == nullptr) {
        rightClicked();
    }
}

void Surface::resizeEvent(QResizeEvent*) {
    if (resized) resized();
}

}  // namespace umnikon
