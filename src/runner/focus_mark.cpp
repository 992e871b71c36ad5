/*
 * Draws a ring over the surface around the focused control and keeps it in place. Follow swaps the
 * followed control. Watch puts the mark's event filter on that control and each container up to
 * the surface. Any move, resize, show or hide among them runs Place, which sets the geometry and
 * mask anew or hides the mark.
 */
#include "runner/focus_mark.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

namespace umnikon {

FocusMark::FocusMark(QWidget* surface) : QWidget(surface) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::Follow(QWidget* control) {
    // A push button becomes null, so it hides the mark just as a focus outside every control does.
    if (qobject_cast<QPushButton*>(control) != nullptr) control = nullptr;
    if (control == control_) return;
    // The filters come off the old chain before control_ changes, because Watch walks up from
    // control_.
    Watch(false);
    control_ = control;
    Watch(true);
    Place();
}

void FocusMark::Watch(bool on) {
    // The control and its containers up to the surface: any of them moving moves the control.
    for (QWidget* w = control_; w != nullptr && w != parentWidget(); w = w->parentWidget()) {
        if (on)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
}

void FocusMark::Place() {
    if (control_ == nullptr || !control_->isVisibleTo(parentWidget())) {
        hide();
        return;
    }
    constexpr int kWidth = 4;
    // A 100×20 control at (10,10) on the surface gives a 108×28 mark at (6,6); the mask then keeps
    // only its outer 4 pixels.
    const QRect inner(control_->mapTo(parentWidget(), QPoint(0, 0)), control_->size());
    setGeometry(inner.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    // Only the ring belongs to the mark; the control stays visible and usable inside it.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    raise();
    show();
    update();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Place();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A 1-pixel dark edge, a 2-pixel yellow band, then dark from 3 pixels in, which the mask cuts
    // to a single pixel.
    p.fillRect(rect(), QColor(0, 0, 0));
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(255, 255, 128));
    p.fillRect(rect().adjusted(3, 3, -3, -3), QColor(0, 0, 0));
}

}  // namespace umnikon
