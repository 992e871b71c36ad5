// The result file: arrives with its own change; until then nothing is written.
#include "run/test_nach.h"
namespace umnikon {
std::filesystem::path Test_Nach::ResultPath() const { return {}; }
char Test_Nach::Separator() const { return ','; }
void Test_Nach::ResolveResultFile() {}
void Test_Nach::CleanRegistrationFields() {}
void Test_Nach::WriteStartLine() {}
}  // namespace umnikon
