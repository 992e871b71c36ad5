// Proportional layout: the geometry of every control is captured once as
// ratios of the client area and re-applied on every resize.

#include <cmath>

#include "base/numbers.h"
#include "engine/run/quiz_run.h"
#include "engine/window/picture_source.h"

namespace umnikon {

namespace {

std::array<float, 4> Ratios(const Rect& r, float w, float h) {
    return {w / static_cast<float>(r.left), h / static_cast<float>(r.top),
            w / static_cast<float>(r.width), h / static_cast<float>(r.height)};
}

// The controls in slot order; slot 39 and 43.. are not used.
std::vector<std::pair<int, Control*>> Slots(WindowModel& m) {
    std::vector<std::pair<int, Control*>> slots;
    int k = 0;
    for (auto& c : m.Text_otg) slots.emplace_back(k++, &c);
    for (auto& c : m.cmdTest) slots.emplace_back(k++, &c);
    for (int i = 1; i <= 6; ++i) slots.emplace_back(k++, &m.Otgowor[i]);
    for (auto& c : m.Label1) slots.emplace_back(k++, &c);
    for (auto& c : m.Text_Dru) slots.emplace_back(k++, &c);
    for (auto& c : m.klas) slots.emplace_back(k++, &c);
    for (auto& c : m.Shape_Lenta) slots.emplace_back(k++, &c);
    slots.emplace_back(38, &m.Frame1);
    slots.emplace_back(40, &m.Picture_T);
    slots.emplace_back(41, &m.HScroll_T);
    slots.emplace_back(42, &m.VScroll_T);
    return slots;
}

float Whole(float value) {
    return static_cast<float>(RoundHalfEven(value));
}

}  // namespace

void QuizRun::SizeOptionFrame() {
    const float step = std::fabs(static_cast<float>(model_.Text_otg[2].geometry.top) -
                                 static_cast<float>(model_.Text_otg[1].geometry.top));
    model_.Frame1.geometry.height = step * static_cast<float>(state_.optionCount);
}

void QuizRun::CaptureLayout() {
    // A window that has no client area yet is captured at its design size,
    // so that no ratio becomes infinite.
    if (model_.clientWidth <= 0 || model_.clientHeight <= 0) {
        model_.clientWidth = 11880;
        model_.clientHeight = 8310;
    }
    const float w = static_cast<float>(model_.clientWidth);
    const float h = static_cast<float>(model_.clientHeight);
    auto& table = state_.layout;
    for (auto& [slot, control] : Slots(model_)) table[slot] = Ratios(control->geometry, w, h);

    const Rect& six = model_.Text_otg[6].geometry;
    const Rect& info = model_.Text_otg[7].geometry;
    if (state_.optionCount < 6) {
        const Rect& from = state_.optionCount == 5 ? six : model_.Text_otg[5].geometry;
        table[7][1] = h / static_cast<float>(from.top);
        table[7][3] = h / static_cast<float>(six.height + info.height);
    }
    state_.firstShapeSlot = 31;

    // The bar measures, as the extent divided by the stored ratio.
    const int k = 38;  // one past the last shape slot
    auto top = [&](int slot) { return h / table[slot][1]; };
    auto height = [&](int slot) { return h / table[slot][3]; };
    auto left = [&](int slot) { return w / table[slot][0]; };
    auto width = [&](int slot) { return w / table[slot][2]; };
    auto& b = state_.bars.v;
    b = {};
    b[1] = top(k - 5);
    b[2] = top(k - 4);
    b[3] = top(k - 3);
    b[4] = height(k - 5);
    b[5] = height(k - 4);
    b[6] = height(k - 3);
    b[7] = std::trunc(Whole(b[6]) / static_cast<float>(state_.questionCount));
    b[11] = top(31);
    b[12] = top(32);
    b[15] = height(31);
    b[16] = height(32);
    b[20] = std::trunc(Whole(b[15]) / static_cast<float>(state_.limitSeconds));
    b[21] = left(k - 2);
    b[22] = left(k - 1);
    b[25] = width(k - 2);
    b[26] = width(k - 1);
    b[30] = std::trunc(Whole(b[25]) / static_cast<float>(state_.limitSeconds));
    state_.layoutCaptured = true;
}

void QuizRun::Form_Resize(double clientWidth, double clientHeight) {
    model_.clientWidth = clientWidth;
    model_.clientHeight = clientHeight;
    ApplyLayout();
    // The picture's visible part was copied for the area and bars of the old
    // size; copied again for the new ones, it stays whole and in its place. A
    // reveal finishes with the same step when it ends.
    if (state_.layoutCaptured && state_.pictureMode != kNoPicture && !model_.Timer2.enabled) {
        LoadAndSize();
        PaintVisiblePart();
    }
}

void QuizRun::ApplyLayout() {
    if (!state_.layoutCaptured) return;
    const float w = static_cast<float>(model_.clientWidth);
    const float h = static_cast<float>(model_.clientHeight);
    for (auto& [slot, control] : Slots(model_)) {
        const auto& r = state_.layout[slot];
        Rect& g = control->geometry;
        g.left = w / r[0];
        g.top = h / r[1];
        g.width = w / r[2];
        if (control->kind != ControlKind::ComboBox) g.height = h / r[3];
    }
}

}  // namespace umnikon
