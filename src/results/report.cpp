// The result report: arrives with its own change.
#include "run/test_nach.h"
namespace umnikon {
void Test_Nach::WriteReport() {}
}  // namespace umnikon
