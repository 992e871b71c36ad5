/*
 * Shows the model's picture in a window of its own, at its twip size, inside a scroll area. Sync
 * sets the title apart from the rest. It redoes the picture and window size only when the picture,
 * size or visibility differs from what was last shown. Closing by the frame records the window as
 * hidden and calls closed.
 */
#include "runner/full_size_picture_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "runner/twips.h"

namespace umnikon {

FullSizePictureWindow::FullSizePictureWindow(QWidget* owner, PictureCache& cache, double dpi)
    : QWidget(owner, Qt::Window), cache_(cache), dpi_(dpi) {
    setObjectName("Test_GraO");
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The picture keeps the size it is given rather than the viewport's, so a larger one scrolls.
    scroll->setWidgetResizable(false);
    picture_ = new PictureWidget(scroll, cache_, dpi_);
    picture_->setObjectName("Grafika_0");
    scroll->setWidget(picture_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void FullSizePictureWindow::Sync(const FullSizeWindow& model) {
    if (!titled_ || model.caption != shown_.caption)
        setWindowTitle(QString::fromStdString(model.caption));
    titled_ = true;
    const bool changed = model.picture != shown_.picture || model.width != shown_.width ||
                         model.height != shown_.height || model.visible != shown_.visible;
    // Remembered before the early returns, so a hidden model is not handled again on the next
    // Sync.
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
        // A 1920×1080 available area caps the window at 1728×972, and the scroll area shows bars
        // for the rest.
        client = client.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(client);
    show();
    raise();
}

void FullSizePictureWindow::closeEvent(QCloseEvent* event) {
    // Marking it hidden makes the next Sync with a visible model count as a change and show the
    // window again.
    shown_.visible = false;
    event->accept();
    if (closed) closed();
}

}  // namespace umnikon
