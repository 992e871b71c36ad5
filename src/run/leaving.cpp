// Leaving the test: arrives with its own change. Until then closing the
// window ends the program in order, closing the restart guard.
#include "run/test_nach.h"
namespace umnikon {
void Test_Nach::mnuKrajtest_Click() {}
void Test_Nach::LeaveTest() {}
void Test_Nach::Form_Close() { EndProgram(); }
}  // namespace umnikon
