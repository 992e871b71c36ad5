// Scoring and grading: arrives with its own change; until then nothing is scored.
#include "run/test_nach.h"
namespace umnikon {
void Test_Nach::Evaluate() {}
void Test_Nach::Score(int) {}
void Test_Nach::GradeText() {}
}  // namespace umnikon
