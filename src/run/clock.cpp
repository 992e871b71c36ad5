// Time keeping: arrives with its own change.
#include "run/test_nach.h"
namespace umnikon {
void Test_Nach::Timer1_Timer() {}
void Test_Nach::TimeTextStep() {}
}  // namespace umnikon
