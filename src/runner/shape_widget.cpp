/*
 * Paints a shape: its rectangle filled with a colour and, unless the border is None or zero wide,
 * a solid or dotted black outline kept inside the widget; mouse presses pass through to whatever
 * lies beneath.
 */
#include "runner/shape_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "runner/colour.h"

namespace umnikon {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::SetLook(Colour fill, BorderStyle border, int borderWidth) {
    // An unchanged look skips update(), so repeated syncs cause no repaint.
    if (fill == fill_ && border == border_ && borderWidth == borderWidth_) return;
    fill_ = fill;
    border_ = border;
    borderWidth_ = borderWidth;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColorFromNumber(fill_));
    if (border_ == BorderStyle::None || borderWidth_ <= 0) return;
    QPen pen(Qt::black, borderWidth_);
    pen.setStyle(border_ == BorderStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // The pen is centred on the path, so it is inset: width 3 gives half 1, plus 1 more on the
    // right and bottom.
    const int half = borderWidth_ / 2;
    p.drawRect(rect().adjusted(half, half, -half - (borderWidth_ % 2 ? 1 : 0),
                               -half - (borderWidth_ % 2 ? 1 : 0)));
}

}  // namespace umnikon
