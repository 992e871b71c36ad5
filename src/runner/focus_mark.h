#pragma once
// The focus frame of the main window.

#include <QPointer>
#include <QWidget>

namespace umnikon {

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

}  // namespace umnikon
