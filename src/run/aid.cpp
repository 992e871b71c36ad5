// The remove-a-wrong-answer aid: arrives with its own change.
#include "run/test_nach.h"
namespace umnikon {
void Test_Nach::RemoveWrongAnswer() {}
}  // namespace umnikon
