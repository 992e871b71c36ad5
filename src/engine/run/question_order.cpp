// The run's question order (an affine map, two small numbers) and its option
// order (a string of digits), drawn once at the start of the run.

#include "engine/run/quiz_run.h"

namespace umnikon {

namespace {

constexpr int kMultipliers[12] = {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
// A real uniform source ends each loop after a few draws; a source stuck on
// one value must not hang the program.
constexpr int kMaxDraws = 10000;

int Draw10(RandomSource& r) {
    return static_cast<int>(r.Next() * 10 + 1);
}
int Draw100(RandomSource& r) {
    return static_cast<int>(r.Next() * 100 + 1);
}

}  // namespace

void QuizRun::GenerateOrders() {
    RandomSource& random = *ports_.random;
    random.Randomize();
    const int discard = Draw10(random);
    for (int i = 0; i < discard; ++i) random.Next();

    const int k = state_.optionCount;
    std::string work = std::string("123456789").substr(0, k);
    if (state_.Get(Setting::RandomOptions) == 0) {
        state_.OptionOrder = work;
    } else {
        std::string order;
        for (int draws = 0; static_cast<int>(order.size()) < k; ++draws) {
            if (draws >= kMaxDraws) {
                for (char& c : work) {
                    if (c != '0') order += c;
                }
                break;
            }
            const int d = Draw100(random) % (k + 1);
            if (d >= 1 && work[d - 1] != '0') {
                order += static_cast<char>('0' + d);
                work[d - 1] = '0';
            }
        }
        state_.OptionOrder = order;
    }

    auto& order = state_.order;
    const int n = state_.questionCount;
    if (state_.Get(Setting::RandomQuestions) != 0) {
        order.orderOffset = kMultipliers[Draw10(random) % 12];
        order.orderStep = n;
        for (int draws = 0; n % order.orderStep == 0; ++draws) {
            if (draws >= kMaxDraws) {
                for (int m : {2, 3, 5, 7}) {
                    if (n % m != 0) {
                        order.orderStep = m;
                        break;
                    }
                }
                break;
            }
            order.orderStep = kMultipliers[Draw10(random) % 12];
        }
    } else {
        order.orderOffset = 0;
        order.orderStep = 1;
    }
    if (state_.Get(Setting::FirstQuestion) >= 2) {
        order.orderOffset = state_.Get(Setting::FirstQuestion) - 1;
        order.orderStep = 1;
    }
}

int QuizRun::QuestionAt(int position) const {
    const int n = state_.questionCount;
    if (state_.Get(Setting::RandomQuestions) == 0 && state_.Get(Setting::FirstQuestion) < 2)
        return position;
    const int q = (state_.order.orderStep * position + state_.order.orderOffset) % n;
    return q == 0 ? n : q;
}

}  // namespace umnikon
