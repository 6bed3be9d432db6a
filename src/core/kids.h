// The child's corner. For now only the backgrounds that level-up rewards unlock.
#pragma once

#include <array>
#include <string_view>

namespace app::core::kids {

// Background n is "images/bg/<name>.jpg", in unlock order.
inline constexpr std::array<std::string_view, 16> unlockable_backgrounds{
    "wood",  "candy",  "fade_green",  "brick",  "fade_orange", "fair", "fall",   "forest",
    "grass", "jungle", "lights_blue", "ocean2", "rainbow",     "rays", "space3", "stone_trees"};

void load();

}  // namespace app::core::kids
