// Start-up of the program on an engine that already exists.
#pragma once

#include "options.h"

namespace app {

void startUp(const Options& options);

}  // namespace app
