// Handlers whose behaviour arrives with later changes; until then they do
// nothing, so the window can be built and started.

#include "run/test_nach.h"

namespace umnikon {

void Test_Nach::cmdTest_Click(int) {}
void Test_Nach::Otgowor_Click(int) {}
void Test_Nach::Timer1_Timer() {}
void Test_Nach::Timer2_Timer() {}
void Test_Nach::Picture_T_Click() {}
void Test_Nach::HScroll_T_Change(int) {}
void Test_Nach::VScroll_T_Change(int) {}
void Test_Nach::mnuKrajtest_Click() {}
bool Test_Nach::AfterSettingsRead() { return true; }
void Test_Nach::Form_Close() { EndProgram(); }

}  // namespace umnikon
