#pragma once
// What the picture area shows in each picture mode, and whole numbers of twips for the
// scroll bars and the reveal grid.

#include "engine/window/window_model.h"
#include "formats/quiz_content.h"

namespace umnikon {

// Picture modes: nothing shown, the question's picture, the explanation's picture.
constexpr int kNoPicture = 0;
constexpr int kQuestionPicture = 1;
constexpr int kExplanationPicture = 2;

// The store a mode draws from; only meaningful for modes 1 and 2.
PictureStore StoreOfMode(int mode);
// The picture of a question in a mode; nullptr for mode 0 or an empty slot.
const Picture* ModePicture(const QuizContent& content, int mode, int question);
PictureRef ModePictureRef(int mode, int question);
// Rounded half to even, as the old runtime did, and kept inside the range of int.
int WholeUnits(double value);

}  // namespace umnikon
