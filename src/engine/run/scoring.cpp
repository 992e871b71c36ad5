// Scoring and grading: the weighted percentage of right answers, the verbal
// grade, and "Оцени".

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "engine/run/quiz_run.h"

namespace umnikon {

void QuizRun::Evaluate() {
    if (state_.answers[state_.currentQuestion].answer < 1) {
        Greska_Otgowor1(24);
        return;
    }
    if (state_.maxPosition >= 2) Score(0);
}

void QuizRun::Score(int quiet) {
    auto& s = state_;
    if (s.position == 0) return;
    const int limit = std::max<int>(s.position, s.mandatoryCount);

    // The number types decide the last digit of a result, so they are kept
    // apart on purpose: the total in double, each question's points rounded
    // to float, the sum and the product by 100 in float.
    double total = 0;
    float points = 0;
    for (int k = 1; k <= limit; ++k) {
        const int q = QuestionAt(k);
        const double weight = content_.Number(ContentList::Otgowori, 1, q);
        total += weight;
        const auto& record = s.answers[q];
        if (record.answer != -1 && record.answer == record.rightPlace) {
            const double earned =
                weight * (1.0 - record.hintUsed * 0.01 * s.Get(Setting::HintPenaltyPercent));
            points += static_cast<float>(earned);
        }
    }
    const float hundredfold = points * 100.0f;
    // A total weight of 0 has no percentage; it counts as 0 rather than
    // dividing by zero.
    double quotient = total != 0 ? std::floor(static_cast<double>(hundredfold) / total) : 0.0;
    if (!std::isfinite(quotient)) quotient = 0;
    quotient = std::clamp<double>(quotient, std::numeric_limits<std::int16_t>::min(),
                                  std::numeric_limits<std::int16_t>::max());
    s.percent = static_cast<std::int16_t>(quotient);

    if (s.bars.stripeAdvanced() >= 1 || s.Get(Setting::ProgressStripe) < 1) {
        s.bars.stripeAdvanced() = 0;
    } else {
        s.bars.stripeAdvanced() = 1;
        StripeStep();
    }

    const bool shown = s.Get(Setting::Evaluation) >= 1;
    model_.Text_Dru[2].visible = shown;
    model_.Text_Dru[3].visible = shown;

    if (s.position < s.mandatoryCount && quiet == 0) Greska_Otgowor1(25);
    if (s.position >= s.mandatoryCount) {
        model_.Text_Dru[2].text = SignPosition(static_cast<long long>(s.percent)) + "%";
        GradeText();
    }
    if (s.answers[s.currentQuestion].answer >= 1) LockOptions();
}

void QuizRun::GradeText() {
    model_.Text_Dru[3].text = state_.settings.grades.GradeFor(state_.percent);
}

}  // namespace umnikon
