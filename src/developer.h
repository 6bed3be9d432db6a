// Developer tooling: the actions a replay script can call by name ("call NAME"), which open the
// screens that no button reaches yet.
#pragma once

#include "engine/replay.h"

namespace app {

// "report": the Progress Report; "manageUsers": Manage Users; "switchUsers": Switch Users.
eng::ReplayActions developerActions();

}  // namespace app
