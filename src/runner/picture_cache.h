#pragma once
// The content's pictures, decoded once by the reader their first bytes name.

#include <QPixmap>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/window/window_model.h"
#include "formats/quiz_content.h"

namespace umnikon {

// The image format of an encoded picture by its first bytes ("PNG", "JPG", "GIF", "BMP"), or
// nullptr when it is none of them.
const char* EncodedPictureFormat(const std::vector<std::uint8_t>& bytes);

// Decodes content pictures once and keeps them.
class PictureCache {
  public:
    explicit PictureCache(const QuizContent& content) : content_(content) {}
    const QPixmap* Get(const PictureRef& ref);

  private:
    const QuizContent& content_;
    std::map<std::pair<int, int>, QPixmap> pixmaps_;
};

}  // namespace umnikon
