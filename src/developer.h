// Developer tooling: the actions a replay script can call by name ("call NAME"): shortcuts to
// screens of the parents' area, without the hold, the PIN and the area's buttons on the way.
#pragma once

#include "engine/replay.h"

namespace app {

// "report": the Progress Report; "manageUsers": Manage Users; "switchUsers": Switch Users.
eng::ReplayActions developerActions();

}  // namespace app
