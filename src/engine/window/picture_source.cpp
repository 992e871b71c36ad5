/*
 * Chooses the picture store for a picture mode and turns twip values into ints. ModePicture and
 * ModePictureRef refuse every mode but 1 and 2 before asking StoreOfMode. Without that check,
 * StoreOfMode's fallback would send mode 0 to Test_GraW.
 */
#include "engine/window/picture_source.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"

namespace umnikon {

PictureStore StoreOfMode(int mode) {
    return mode == kExplanationPicture ? PictureStore::Test_GraO : PictureStore::Test_GraW;
}

const Picture* ModePicture(const QuizContent& content, int mode, int question) {
    if (mode != kQuestionPicture && mode != kExplanationPicture) return nullptr;
    return content.PictureAt(StoreOfMode(mode), question);
}

PictureRef ModePictureRef(int mode, int question) {
    if (mode != kQuestionPicture && mode != kExplanationPicture) return {};
    return {static_cast<int>(StoreOfMode(mode)), question};
}

int WholeUnits(double value) {
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    const double whole = RoundHalfEven(value);
    // A NaN would pass through std::clamp unchanged, so it is caught here and gives 0.
    if (whole != whole) return 0;  // not a number
    // Infinities and values beyond int's range are pinned to its ends first, so the cast cannot
    // overflow.
    return static_cast<int>(std::clamp(whole, kLow, kHigh));
}

}  // namespace umnikon
