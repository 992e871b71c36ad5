#pragma once
// Small widgets the main window needs beyond Qt's own: filled rectangles with
// a border, the picture area, and the window's background surface.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "content/test_content.h"
#include "ui/window_model.h"

namespace umnikon {

class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(QWidget* parent);
    void SetLook(Colour fill, BorderStyle border, int borderWidth);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Colour fill_ = 0;
    BorderStyle border_ = BorderStyle::None;
    int borderWidth_ = 0;
};

// The image format of an encoded picture by its first bytes ("PNG", "JPG", "GIF", "BMP"), or
// nullptr when it is none of them.
const char* EncodedPictureFormat(const std::vector<std::uint8_t>& bytes);

// Decodes content pictures once and keeps them.
class PictureCache {
  public:
    explicit PictureCache(const TestContent& content) : content_(content) {}
    const QPixmap* Get(const PictureRef& ref);

  private:
    const TestContent& content_;
    std::map<std::pair<int, int>, QPixmap> pixmaps_;
};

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

// The full-size picture window: the whole picture at its own size, with scroll bars only when
// the screen is too small for it. Closing it by its frame is reported through `closed`.
class FullSizePictureWindow : public QWidget {
  public:
    FullSizePictureWindow(QWidget* owner, PictureCache& cache, double dpi);
    void Sync(const FullSizeWindow& model);
    std::function<void()> closed;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    PictureCache& cache_;
    double dpi_;
    PictureWidget* picture_ = nullptr;
    FullSizeWindow shown_;
    bool titled_ = false;
};

// A frame around the control that has the keyboard focus, drawn over the
// controls: yellow between two dark lines, so that it shows on light and dark
// colours alike. Push buttons draw their own frame and get none.
class FocusMark : public QWidget {
  public:
    explicit FocusMark(QWidget* surface);
    // Frames `control` (nullptr: hides the mark) and follows it while it moves.
    void Follow(QWidget* control);

  protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();
    void Watch(bool on);
    QPointer<QWidget> control_;
};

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

// The 42 x 23 arrow pictures of the previous and next buttons.
QPixmap ArrowPixmap(bool pointsLeft);

}  // namespace umnikon
