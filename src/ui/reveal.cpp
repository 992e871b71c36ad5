// The picture reveal: arrives with its own change.
#include "run/test_nach.h"
namespace umnikon {
void Test_Nach::Timer2_Timer() {}
void Test_Nach::StartReveal() {}
void Test_Nach::DrawRevealStep(int) {}
}  // namespace umnikon
