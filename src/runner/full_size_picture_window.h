#pragma once
// The second window of the runner: a picture at its own size.

#include <QWidget>
#include <functional>

#include "engine/window/window_model.h"
#include "runner/picture_cache.h"
#include "runner/picture_widget.h"

namespace umnikon {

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

}  // namespace umnikon
