// The picture viewer of the main window: the question or explanation picture at its own size
// in the picture area, two scroll bars over it, and the full-size window on a click.

#include <algorithm>

#include "engine/run/quiz_run.h"
#include "engine/window/picture_source.h"
#include "engine/window/spoken_names.h"

namespace umnikon {

namespace {

bool Flagged(const QuizContent& c, ContentList flags, int q) {
    return c.Number(flags, 0, q) > 0;
}

// A bar over a picture `extra` twips larger than the area: it moves over the whole picture in
// ten large steps; a picture that (nearly) fits gets a token range of 10.
void SizeBar(Control& bar, double extra) {
    if (extra > 10) {
        bar.max = WholeUnits(extra);
        bar.smallChange = bar.max / 10;
        bar.largeChange = bar.max / 10;
    } else {
        bar.max = 10;
        bar.smallChange = 1;
        bar.largeChange = 1;
    }
    bar.value = std::clamp(bar.value, bar.min, bar.max);
}

}  // namespace

void QuizRun::ShowQuestionPicture() {
    model_.Picture_T.visible = false;
    state_.pictureMode = kNoPicture;
    const int q = state_.currentQuestion;
    // A flag without a picture behind it (hand-made content) counts as no picture.
    if (Flagged(content_, ContentList::Grafika_Spi_W, q) &&
        ModePicture(content_, kQuestionPicture, q) != nullptr) {
        state_.pictureMode = kQuestionPicture;
        LoadAndSize();
        PaintVisiblePart();
        model_.Picture_T.visible = true;
    }
    NamePicture();
}

void QuizRun::NamePicture() {
    const int q = state_.currentQuestion;
    const std::string& question = content_.Row(ContentList::Text_wyp, q, 1);
    std::string& name = model_.Picture_T.accessibleName;
    if (state_.pictureMode == kNoPicture) {
        name = kNoPictureName;
        return;
    }
    // The author's text alternative of the picture shown, if any.
    const std::string& alt = content_.Row(ContentList::Grafika_Alt,
                                          static_cast<int>(StoreOfMode(state_.pictureMode)), q);
    if (q == 0) {
        name = StartPictureName(alt, content_.Row(ContentList::List_awtori, 0, 0));
    } else if (state_.pictureMode == kExplanationPicture) {
        name = ExplanationPictureName(state_.position, alt, question);
    } else {
        name = QuestionPictureName(state_.position, alt, question);
    }
}

void QuizRun::ShowExplanationPicture() {
    const int q = state_.currentQuestion;
    state_.pictureMode = kNoPicture;
    if (Flagged(content_, ContentList::Grafika_Spi_W, q) &&
        ModePicture(content_, kQuestionPicture, q) != nullptr) {
        state_.pictureMode = kQuestionPicture;
    }
    // Row 0 of the explanation flags is a note, never a picture.
    if (q >= 1 && Flagged(content_, ContentList::Grafika_Spi_O, q) &&
        ModePicture(content_, kExplanationPicture, q) != nullptr) {
        state_.pictureMode = kExplanationPicture;
    }
    NamePicture();
    if (state_.pictureMode == kNoPicture) {
        model_.Picture_T.visible = false;
        return;
    }
    if (state_.pictureMode == kQuestionPicture) return;  // the question's picture stays
    // Without reveal effects in the content there is nothing to reveal with: show it at once.
    if (state_.Get(Setting::RevealPictures) > 0 && state_.revealEffectCount > 0) {
        StartReveal();
        return;
    }
    LoadAndSize();
    PaintVisiblePart();
    model_.Picture_T.visible = true;
}

void QuizRun::LoadAndSize() {
    const int q = state_.currentQuestion;
    model_.canvas = {};
    const Picture* picture = ModePicture(content_, state_.pictureMode, q);
    if (picture == nullptr) return;
    model_.canvas.background = ModePictureRef(state_.pictureMode, q);
    const double tpp = ports_.twipsPerPixel;
    SizeBar(model_.HScroll_T, picture->width * tpp - model_.Picture_T.geometry.width);
    SizeBar(model_.VScroll_T, picture->height * tpp - model_.Picture_T.geometry.height);
}

void QuizRun::PaintVisiblePart() {
    if (state_.pictureMode == kNoPicture) return;
    const Rect& area = model_.Picture_T.geometry;
    PictureCopy copy;
    copy.source = ModePictureRef(state_.pictureMode, state_.currentQuestion);
    copy.from = {static_cast<double>(model_.HScroll_T.value),
                 static_cast<double>(model_.VScroll_T.value), area.width, area.height};
    copy.toLeft = model_.VScroll_T.geometry.width;
    copy.toTop = model_.HScroll_T.geometry.height;
    // The copy covers the whole visible part, so it replaces every earlier one.
    model_.canvas.copies = {copy};
}

void QuizRun::Picture_T_Click() {
    // A hidden or disabled area (no picture, or a reveal running) takes no clicks.
    if (state_.pictureMode == kNoPicture || !model_.Picture_T.enabled) return;
    const int q = state_.currentQuestion;
    const Picture* picture = ModePicture(content_, state_.pictureMode, q);
    if (picture == nullptr) return;
    const double width = picture->width * ports_.twipsPerPixel;
    const double height = picture->height * ports_.twipsPerPixel;
    const Rect& area = model_.Picture_T.geometry;
    if (area.width > width && area.height > height) return;  // it fits already
    auto& full = model_.fullSize;
    full.picture = ModePictureRef(state_.pictureMode, q);
    full.pictureWidth = width;
    full.pictureHeight = height;
    full.width = width + 150;
    full.height = height + 350;
    full.visible = true;
    PaintVisiblePart();
}

void QuizRun::HScroll_T_Change(int value) {
    auto& bar = model_.HScroll_T;
    if (!bar.enabled) return;  // a disabled bar raises no events
    bar.value = std::clamp(value, bar.min, bar.max);
    if (state_.pictureMode != kNoPicture) PaintVisiblePart();
}

void QuizRun::VScroll_T_Change(int value) {
    auto& bar = model_.VScroll_T;
    if (!bar.enabled) return;
    bar.value = std::clamp(value, bar.min, bar.max);
    if (state_.pictureMode != kNoPicture) PaintVisiblePart();
}

}  // namespace umnikon
