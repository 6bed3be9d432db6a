// The ranking at the finish line: the vehicle furthest up the screen (smallest y) is first,
// wherever it is, on screen or off; a vehicle level with the player ranks behind the player.
#pragma once

#include <cstddef>
#include <vector>

namespace app::activities::race {

// The indexes of ys in ranking order; index 0 is the player's vehicle.
std::vector<std::size_t> rankByY(const std::vector<float>& ys);

}  // namespace app::activities::race
