// The level-up gate that every activity's nextGame asks first.
#pragma once

namespace app::gx {

// True when the current child has completed a level of experience points and the level-up
// reward is due instead of the next round. The reward screen does not exist yet, so for now no
// level is ever reported complete and this answers false.
bool checkLevelUp();

}  // namespace app::gx
