#pragma once
// A filled rectangle with a border: the shapes of the main window.

#include <QWidget>

#include "engine/window/window_model.h"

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

}  // namespace umnikon
