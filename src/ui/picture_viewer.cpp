// The picture viewer of the main window.

#include "run/test_nach.h"

namespace umnikon {

namespace {
bool Flagged(const TestContent& c, ContentList flags, int q) {
    return c.Number(flags, 0, q) > 0;
}
}  // namespace

void Test_Nach::ShowQuestionPicture() {
    model_.Picture_T.visible = false;
    state_.pictureMode = 0;
    const int q = state_.currentQuestion;
    if (Flagged(content_, ContentList::Grafika_Spi_W, q) &&
        content_.PictureAt(PictureStore::Test_GraW, q) != nullptr) {
        state_.pictureMode = 1;
        model_.canvas = {};
        model_.canvas.background = {static_cast<int>(PictureStore::Test_GraW), q};
        model_.Picture_T.visible = true;
    }
}

}  // namespace umnikon

// The rest of the viewer arrives with its own change.
namespace umnikon {
void Test_Nach::ShowExplanationPicture() {}
void Test_Nach::LoadAndSize() {}
void Test_Nach::PaintVisiblePart() {}
void Test_Nach::Picture_T_Click() {}
void Test_Nach::HScroll_T_Change(int) {}
void Test_Nach::VScroll_T_Change(int) {}
}  // namespace umnikon
