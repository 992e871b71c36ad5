// The progress stripe, the time bar and the closing bar. Each moves by fixed
// steps from the measures captured at start-up, never redrawn from scratch;
// only the time bar restart measures the window again.

#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "engine/run/quiz_run.h"

namespace umnikon {

namespace {

// The shapes of the bars.
enum Shape {
    kRemaining = 0,
    kElapsed = 1,
    kRed = 2,
    kGreen = 3,
    kWhite = 4,
    kToWrite = 5,
    kWritten = 6
};

float WholeStep(float extent, int count) {
    return std::trunc(static_cast<float>(RoundHalfEven(extent)) / static_cast<float>(count));
}

}  // namespace

void QuizRun::StripeStep() {
    auto& s = state_;
    auto& b = s.bars;
    auto& shapes = model_.Shape_Lenta;
    // One step per position reached at most; the counter is never reset.
    if (s.stripeCalls < INT16_MAX) ++s.stripeCalls;
    if (s.stripeCalls > s.position) return;

    const bool shown = s.position >= s.mandatoryCount;
    for (int k : {kRed, kGreen, kWhite}) shapes[k].visible = shown;
    if (shown) model_.Label1[2].visible = true;

    int right = 0;
    for (int q = 1; q <= s.questionCount; ++q) {
        const auto& a = s.answers[q];
        if (a.answer == a.rightPlace && a.answer != -1) ++right;
    }
    const bool rightStep = static_cast<float>(right) > b.rightDrawn();
    if (rightStep) b.rightDrawn() += 1;

    if (b.redHeight() < b.rightDrawn()) {
        b.redTop() += b.redHeight();
        b.redHeight() = 0;
    }
    if (b.greenHeight() < b.rightDrawn()) {
        b.greenTop() += b.greenHeight();
        b.greenHeight() = 0;
    }

    const float step = b.stripeStep();
    b.greenTop() -= step;
    b.greenHeight() += step;
    shapes[kGreen].geometry.top = b.greenTop();
    shapes[kGreen].geometry.height = b.greenHeight();

    b.whiteHeight() -= step;
    if (b.whiteHeight() >= 0) shapes[kWhite].geometry.height = b.whiteHeight();

    if (!rightStep) {
        // The green part is pushed up one step and the red part grows under it.
        b.greenHeight() -= step;
        shapes[kGreen].geometry.height = b.greenHeight();
        b.redTop() -= step;
        b.redHeight() += step;
        shapes[kRed].geometry.top = b.redTop();
        shapes[kRed].geometry.height = b.redHeight();
    }
}

void QuizRun::TimeBarStep() {
    auto& s = state_;
    auto& b = s.bars;
    auto& shapes = model_.Shape_Lenta;
    const bool limited = s.limitSeconds >= 3;
    shapes[kRemaining].visible = limited;
    shapes[kElapsed].visible = limited;
    if (b.timeSteps() > static_cast<float>(s.limitSeconds - 1)) return;

    b.timeSteps() += 1;
    b.elapsedTop() -= b.timeStep();
    b.remainingHeight() -= b.timeStep();
    if (b.remainingHeight() < 1) b.remainingHeight() = 0;
    b.elapsedHeight() += b.timeStep();
    shapes[kRemaining].geometry.height = b.remainingHeight();
    shapes[kElapsed].geometry.top = b.elapsedTop();
    shapes[kElapsed].geometry.height = b.elapsedHeight();
}

void QuizRun::TimeBarRestart() {
    auto& s = state_;
    // With a test limit the bar measures the whole test and never restarts.
    if (s.Get(Setting::TestTimeLimit) > 0 || !s.layoutCaptured) return;
    const float h = static_cast<float>(model_.clientHeight);
    const auto& remaining = s.layout[s.firstShapeSlot + kRemaining];
    const auto& elapsed = s.layout[s.firstShapeSlot + kElapsed];
    auto& b = s.bars;
    b.elapsedTop() = h / elapsed[1];
    b.elapsedHeight() = h / elapsed[3];
    b.remainingHeight() = h / remaining[3];
    b.timeSteps() = 0;
    b.timeStep() = WholeStep(b.remainingHeight(), s.limitSeconds);
}

void QuizRun::ClosingBarStep() {
    auto& s = state_;
    auto& b = s.bars;
    auto& shapes = model_.Shape_Lenta;
    shapes[kToWrite].visible = true;
    shapes[kWritten].visible = true;
    if (b.closeSteps() > static_cast<float>(s.limitSeconds - 1)) return;

    b.closeSteps() += 1;
    b.closeLeft() += b.closeStep();
    b.closeWidth() -= b.closeStep();
    if (b.closeWidth() < 1) b.closeWidth() = 0;
    b.closeDoneWidth() += b.closeStep();
    shapes[kToWrite].geometry.left = b.closeLeft();
    shapes[kToWrite].geometry.width = b.closeWidth();
    shapes[kWritten].geometry.width = b.closeDoneWidth();
}

}  // namespace umnikon
