/*
 * These are the Qt widgets the main window draws with. PictureCache decodes each content picture
 * once per (store, slot) pair. PictureWidget and FullSizePictureWindow paint from that cache,
 * turning twip rectangles into pixels at their dpi. ShapeWidget and FocusMark draw over the
 * Surface and let mouse presses through, so Surface can tell a press on the bare background by
 * finding no child under it. Clicks, keys, scroll requests, closes, right clicks and resizes reach
 * their owner only through the std::function members, and only when those members are set.
 */
#include "widgets/parts.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "widgets/colour.h"
#include "widgets/spots.h"
#include "widgets/twips.h"

namespace umnikon {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    // Presses pass through the shape, so Surface's childAt finds no child at a shape and counts
    // the press as one on the background.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::SetLook(Colour fill, BorderStyle border, int borderWidth) {
    // If the look has not changed, there is no repaint.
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
    // QPainter centres the stroke on the rectangle's edge, so the rectangle is pulled in by half
    // the pen width to keep the stroke inside the widget. Odd widths lose one more pixel on the
    // right and bottom. Width 3 gives adjusted(1, 1, -2, -2), and width 4 gives (2, 2, -2, -2).
    const int half = borderWidth_ / 2;
    p.drawRect(rect().adjusted(half, half, -half - (borderWidth_ % 2 ? 1 : 0),
                               -half - (borderWidth_ % 2 ? 1 : 0)));
}

// Only the leading bytes are compared. An empty vector, or one shorter than every signature, gives
// nullptr.
const char* EncodedPictureFormat(const std::vector<std::uint8_t>& bytes) {
    auto starts = [&bytes](std::initializer_list<std::uint8_t> magic) {
        // The size check comes first, so std::equal never reads past the end of a short vector.
        return bytes.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    if (starts({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return "PNG";
    if (starts({0xFF, 0xD8, 0xFF})) return "JPG";
    if (starts({'G', 'I', 'F', '8'})) return "GIF";
    if (starts({'B', 'M'})) return "BMP";
    return nullptr;
}

// A negative store means no picture. Every lookup result is stored under its (store, slot) key,
// including a null pixmap for a missing or undecodable picture. Later calls therefore return
// nullptr for it without decoding again. The returned pointer points into the std::map, whose
// nodes stay where they are when other keys are added.
const QPixmap* PictureCache::Get(const PictureRef& ref) {
    if (ref.store < 0) return nullptr;
    auto key = std::make_pair(ref.store, ref.slot);
    auto it = pixmaps_.find(key);
    if (it == pixmaps_.end()) {
        const Picture* picture = content_.PictureAt(static_cast<PictureStore>(ref.store), ref.slot);
        QPixmap pixmap;
        if (picture != nullptr) {
            // Named by its first bytes, a picture is decoded by its own reader alone; left to
            // guess, even with the format named, Qt first loads every image plugin installed
            // to ask it whether it knows the bytes.
            const auto* data = picture->encoded.data();
            const auto size = static_cast<uint>(picture->encoded.size());
            const char* format = EncodedPictureFormat(picture->encoded);
            if (format != nullptr) {
                QBuffer buffer;
                buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
                QImageReader reader(&buffer, format);
                // Without autodetection, only the reader for the format named from the bytes tries
                // to decode them.
                reader.setAutoDetectImageFormat(false);
                pixmap = QPixmap::fromImage(reader.read());
            }
            // This fallback runs when the format is not recognised or the named reader produced
            // nothing. In that case Qt is left to guess the format.
            if (pixmap.isNull()) pixmap.loadFromData(data, size);
        }
        // A failed decode is stored as well, as a null pixmap.
        it = pixmaps_.emplace(key, pixmap).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

PictureWidget::PictureWidget(QWidget* parent, PictureCache& cache, double dpi)
    : QWidget(parent), cache_(cache), dpi_(dpi) {}

void PictureWidget::SetCanvas(const PictureCanvas& canvas) {
    // If the background and the copies are the same as before, there is nothing to repaint.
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
        // The source rectangle is kept in twips. At dpi 96, 1440 twips become 96 pixels.
        const QRect wanted(TwipsToPixels(copy.from.left, dpi_), TwipsToPixels(copy.from.top, dpi_),
                           TwipsToPixels(copy.from.width, dpi_),
                           TwipsToPixels(copy.from.height, dpi_));
        // A rectangle reaching past the picture copies only the part the picture has.
        const QRect from = wanted.intersected(source->rect());
        if (from.isEmpty()) continue;
        // The target is shifted by as much as the source was clipped. For example, a wanted
        // rectangle (-10, 0, 50, 50) on a 40 x 40 picture gives from = (0, 0, 40, 40) and x =
        // toLeft + 10.
        const QPoint to(TwipsToPixels(copy.toLeft, dpi_) + from.left() - wanted.left(),
                        TwipsToPixels(copy.toTop, dpi_) + from.top() - wanted.top());
        p.drawPixmap(to, *source, from);
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    // Only the left button counts, and nothing happens if `clicked` is unset.
    if (event->button() == Qt::LeftButton && clicked) clicked();
}

void PictureWidget::keyPressEvent(QKeyEvent* event) {
    // A key with any modifier other than the keypad one goes to the base class. Ctrl or Shift with
    // an arrow therefore does not scroll, while the keypad's own arrows still do.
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
            // Home sends both bars to their start. End does the same for their end.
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
        // Keys not handled here go back to the base class unaccepted, so a parent may still use
        // them.
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Accepting the event keeps a handled key from reaching the parent.
    event->accept();
}

// The mark is a child of the surface. It takes no focus, so it never takes the focus from the
// control it frames, and it stays hidden until Follow places it.
FocusMark::FocusMark(QWidget* surface) : QWidget(surface) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::Follow(QWidget* control) {
    // Push buttons are handled as if nothing had the focus, so the mark hides.
    if (qobject_cast<QPushButton*>(control) != nullptr) control = nullptr;
    if (control == control_) return;
    // The filters come off the old control's chain before control_ changes, and go onto the new
    // chain after it. Otherwise the old containers would keep calling Place.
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
    // A control that is hidden, or that sits in a hidden container, hides the mark.
    if (control_ == nullptr || !control_->isVisibleTo(parentWidget())) {
        hide();
        return;
    }
    constexpr int kWidth = 4;
    const QRect inner(control_->mapTo(parentWidget(), QPoint(0, 0)), control_->size());
    // The ring is 4 pixels wide and lies just outside the control, mapped into the surface's
    // coordinates.
    setGeometry(inner.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    // Only the ring belongs to the mark; the control stays visible and usable inside it.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    // Raising the mark puts it above the controls it overlaps, so the ring shows over them.
    raise();
    show();
    update();
}

// Any move, resize, show or hide of the control or one of its containers places the mark again.
// The base result lets the event go on to its widget.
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
    // The three fills are cut down by the 4-pixel mask to a 1-pixel dark line, a 2-pixel yellow
    // band and a 1-pixel dark line at the inner edge.
    p.fillRect(rect(), QColor(0, 0, 0));
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(255, 255, 128));
    p.fillRect(rect().adjusted(3, 3, -3, -3), QColor(0, 0, 0));
}

FullSizePictureWindow::FullSizePictureWindow(QWidget* owner, PictureCache& cache, double dpi)
    : QWidget(owner, Qt::Window), cache_(cache), dpi_(dpi) {
    setObjectName("Test_GraO");
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Because the scroll area does not resize the picture widget, the widget keeps the picture's
    // size and bars appear only when it is larger than the window.
    scroll->setWidgetResizable(false);
    picture_ = new PictureWidget(scroll, cache_, dpi_);
    picture_->setObjectName("Grafika_0");
    scroll->setWidget(picture_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void FullSizePictureWindow::Sync(const FullSizeWindow& model) {
    // titled_ makes sure the first Sync sets the title even when the caption equals the default
    // one in shown_.
    if (!titled_ || model.caption != shown_.caption)
        setWindowTitle(QString::fromStdString(model.caption));
    titled_ = true;
    // The caption is left out of this check, so a caption change alone retitles the window without
    // touching the picture.
    const bool changed = model.picture != shown_.picture || model.width != shown_.width ||
                         model.height != shown_.height || model.visible != shown_.visible;
    // shown_ is stored before the early returns, so the next call compares against this model.
    shown_ = model;
    if (!changed) return;
    if (!model.visible) {
        hide();
        return;
    }
    PictureCanvas canvas;
    canvas.background = model.picture;
    picture_->SetCanvas(canvas);
    const QSize size(TwipsToPixels(model.pictureWidth, dpi_),
                     TwipsToPixels(model.pictureHeight, dpi_));
    picture_->resize(size);
    // The window manager draws the frame; the client area is the picture area, kept on screen.
    QSize client = size;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size is capped at nine tenths of the free screen. An available 1920 x 1040 caps the
        // client area at 1728 x 936.
        client = client.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(client);
    show();
    raise();
}

void FullSizePictureWindow::closeEvent(QCloseEvent* event) {
    // Marking the copy hidden makes the next Sync with visible set count as a change, so the
    // window opens again.
    shown_.visible = false;
    event->accept();
    if (closed) closed();
}

void Surface::SetSpots(const PenaltySpots& spots) {
    spots_ = spots;
    // Dropping the cached image makes the next paint build it again from the new spots.
    flood_ = QImage();
    update();
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QColor background = palette().color(QPalette::Window);
    // With no spots, only the damaged part is filled with the palette's window colour.
    if (spots_.spots.empty()) {
        p.fillRect(event->rect(), background);
        return;
    }
    // One image of the whole flood, made at its first paint and kept while it is shown.
    if (flood_.isNull() || flood_.deviceIndependentSize() != QSizeF(size()) ||
        flood_.devicePixelRatio() != devicePixelRatioF() || floodBackground_ != background) {
        // The old image is released before the new one is made, so the two are never held
        // together.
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

QPixmap ArrowPixmap(bool pointsLeft) {
    // The picture is a fixed 42 x 23 white pixmap. The polygon coordinates below assume this size.
    QPixmap pixmap(42, 23);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygon arrow;
    // A right-pointing arrow: shaft from x 3 to 24, head to x 38.
    arrow << QPoint(3, 8) << QPoint(24, 8) << QPoint(24, 2) << QPoint(38, 11) << QPoint(24, 20)
          << QPoint(24, 14) << QPoint(3, 14);
    if (pointsLeft) {
        // Mirroring uses x' = 41 - x. The tip at 38 moves to 3, and the shaft's start at 3 moves
        // to 38.
        for (auto& pt : arrow) pt.setX(41 - pt.x());
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(pointsLeft ? QColor(204, 153, 255) : QColor(153, 204, 0));
    p.drawPolygon(arrow);
    return pixmap;
}

}  // namespace umnikon
