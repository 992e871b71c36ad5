// The progress stripe and the time bars: arrive with their own change.
#include "run/test_nach.h"
namespace umnikon {
void Test_Nach::StripeStep() {}
void Test_Nach::TimeBarStep() {}
void Test_Nach::TimeBarRestart() {}
void Test_Nach::ClosingBarStep() {}
}  // namespace umnikon
