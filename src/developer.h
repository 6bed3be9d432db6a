// Developer tooling: the actions a replay script can call by name ("call NAME"): shortcuts to
// screens of the parents' area, without the hold, the PIN and the area's buttons on the way.
#pragma once

#include "engine/replay.h"

namespace app {

// "report": the Progress Report; "manageUsers": Manage Users; "switchUsers": Switch Users;
// "shootRight", "shootWrong": a touch on a target of a shooting activity that its question takes,
// or not; "panel": a touch on the teaching panel's tab (or hide label).
eng::ReplayActions developerActions();

}  // namespace app
