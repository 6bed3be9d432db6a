// Start-up of the program on an engine that already exists.
#pragma once

#include "options.h"

namespace app {

// Brings the modules up in order, sets the build settings and the screen metrics, reserves the
// audio channels, installs the key and resize listeners and goes to the scene "splash".
void startUp(const Options& options);

}  // namespace app
