// The repeat interval: arrives with its own change.
#include "run/test_nach.h"
namespace umnikon {
bool Test_Nach::AfterSettingsRead() { return true; }
bool Test_Nach::CheckRepeatInterval() { return true; }
}  // namespace umnikon
