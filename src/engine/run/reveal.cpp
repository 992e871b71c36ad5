// The picture reveal: an explanation picture uncovered cell by cell over a 10 x 10 grid, in the
// order of one of the reveal effects, on a timer that slows down towards the middle.

#include <algorithm>

#include "engine/run/quiz_run.h"
#include "engine/window/picture_source.h"

namespace umnikon {

namespace {

constexpr int kGrid = 10;
constexpr int kLastStep = kGrid * kGrid;

// The cell uncovered at step k: the last row of the effect list holding k; the top-left cell
// when no row holds it.
int CellOfStep(const QuizContent& content, int effect, int k) {
    int cell = 0;
    for (int row = 0; row < kLastStep; ++row) {
        if (content.Number(ContentList::Rev_Graf, effect, row) == k) cell = row;
    }
    return cell;
}

}  // namespace

void QuizRun::StartReveal() {
    const int effects = state_.revealEffectCount;
    if (effects <= 0) {
        // No effects to choose from: the picture is shown at once.
        LoadAndSize();
        PaintVisiblePart();
        model_.Picture_T.visible = true;
        return;
    }
    const long long q = state_.currentQuestion;
    const long long chosen =
        ((state_.order.orderStep * q + state_.order.orderOffset) % effects + effects) % effects;
    state_.revealEffect = static_cast<std::int16_t>(chosen == 0 ? effects : chosen);

    model_.canvas = {};
    model_.Timer1.enabled = false;
    model_.Timer2.enabled = true;
    state_.revealStep = 0;
    Timer2_Timer();
    model_.Picture_T.visible = true;
}

void QuizRun::Timer2_Timer() {
    if (!model_.Timer2.enabled) return;
    model_.cmdTest[4].enabled = false;
    model_.HScroll_T.enabled = false;
    model_.VScroll_T.enabled = false;
    model_.Picture_T.enabled = false;
    if (state_.revealStep > 0) DrawRevealStep(state_.revealStep);
    ++state_.revealStep;
    // Slower towards the middle of the reveal, faster again towards its end.
    model_.Timer2.interval += state_.revealStep < 52 ? 2 : -2;
}

void QuizRun::DrawRevealStep(int k) {
    const int q = state_.currentQuestion;
    const Picture* picture = ModePicture(content_, kExplanationPicture, q);
    // Only while the explanation picture is still the one shown: a student who went back to
    // another question meanwhile keeps that question's picture.
    if (picture != nullptr && state_.pictureMode == kExplanationPicture) {
        const Rect& area = model_.Picture_T.geometry;
        const double tpp = ports_.twipsPerPixel;
        const int cw = WholeUnits(std::min(area.width, picture->width * tpp)) / kGrid;
        const int ch = WholeUnits(std::min(area.height, picture->height * tpp)) / kGrid;
        const int cell = CellOfStep(content_, state_.revealEffect, k);
        const int col = cell % kGrid;
        const int row = cell / kGrid;
        PictureCopy copy;
        copy.source = ModePictureRef(kExplanationPicture, q);
        copy.from = {static_cast<double>(col * cw), static_cast<double>(row * ch),
                     static_cast<double>(cw), static_cast<double>(ch)};
        copy.toLeft = model_.VScroll_T.geometry.width + col * cw;
        copy.toTop = model_.HScroll_T.geometry.height + row * ch;
        model_.canvas.copies.push_back(copy);
    }
    if (k != kLastStep) return;
    model_.Timer2.enabled = false;
    model_.Timer1.enabled = true;
    model_.HScroll_T.enabled = true;
    model_.VScroll_T.enabled = true;
    model_.Picture_T.enabled = true;
    LoadAndSize();
    PaintVisiblePart();
}

}  // namespace umnikon
