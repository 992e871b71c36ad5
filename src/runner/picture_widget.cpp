#include "runner/picture_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "runner/twips.h"

namespace umnikon {

PictureWidget::PictureWidget(QWidget* parent, PictureCache& cache, double dpi)
    : QWidget(parent), cache_(cache), dpi_(dpi) {}

void PictureWidget::SetCanvas(const PictureCanvas& canvas) {
    if (canvas.background == canvas_.background && canvas.copies == canvas_.copies) return;
    canvas_ = canvas;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background is the source the visible part is copied from; under the copy it would
    // show as a second, offset fragment wherever the copy does not cover it (a picture
    // smaller than the area, bars that grew with the window).
    if (canvas_.copies.empty()) {
        if (const QPixmap* background = cache_.Get(canvas_.background))
            p.drawPixmap(0, 0, *background);
    }
    for (const auto& copy : canvas_.copies) {
        const QPixmap* source = cache_.Get(copy.source);
        if (source == nullptr) continue;
        const QRect wanted(TwipsToPixels(copy.from.left, dpi_), TwipsToPixels(copy.from.top, dpi_),
                           TwipsToPixels(copy.from.width, dpi_),
                           TwipsToPixels(copy.from.height, dpi_));
        // A rectangle reaching past the picture copies only the part the picture has.
        const QRect from = wanted.intersected(source->rect());
        if (from.isEmpty()) continue;
        const QPoint to(TwipsToPixels(copy.toLeft, dpi_) + from.left() - wanted.left(),
                        TwipsToPixels(copy.toTop, dpi_) + from.top() - wanted.top());
        p.drawPixmap(to, *source, from);
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clicked) clicked();
}

void PictureWidget::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto scroll = [this](Qt::Orientation o, Scroll how, int steps) {
        if (scrolled) scrolled(o, how, steps);
    };
    switch (event->key()) {
        case Qt::Key_Left:
            scroll(Qt::Horizontal, Scroll::Step, -1);
            break;
        case Qt::Key_Right:
            scroll(Qt::Horizontal, Scroll::Step, 1);
            break;
        case Qt::Key_Up:
            scroll(Qt::Vertical, Scroll::Step, -1);
            break;
        case Qt::Key_Down:
            scroll(Qt::Vertical, Scroll::Step, 1);
            break;
        case Qt::Key_Home:
            scroll(Qt::Horizontal, Scroll::ToStart, 0);
            scroll(Qt::Vertical, Scroll::ToStart, 0);
            break;
        case Qt::Key_End:
            scroll(Qt::Horizontal, Scroll::ToEnd, 0);
            scroll(Qt::Vertical, Scroll::ToEnd, 0);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (clicked) clicked();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace umnikon
