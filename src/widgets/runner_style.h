#pragma once
// The runner's look: the platform's own style, with one icon drawn rather than read from a file.

namespace umnikon {

// Puts the runner's style on the running application, once. Call before the first window is
// made.
void InstallRunnerStyle();

}  // namespace umnikon
