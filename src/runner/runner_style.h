#pragma once
// The runner's look: the platform's own style, with the icons it needs drawn rather than read
// from files.

#include <QPixmap>

namespace umnikon {

// Puts the runner's style on the running application, once. Call before the first window is
// made.
void InstallRunnerStyle();

// The 42 x 23 arrow pictures of the previous and next buttons.
QPixmap ArrowPixmap(bool pointsLeft);

}  // namespace umnikon
