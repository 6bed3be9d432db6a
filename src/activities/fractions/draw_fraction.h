// A fraction as the fractions race draws it: white shadowed numbers, the bar an underscore in the
// cartoon font "bdcartoonshout", the group centred on its own origin.
//
//   d divides n       the whole number n / d alone, size 128
//   n greater than d  a mixed number: the whole part (size 104) on the left, the remainder over d
//                     (size 80 each) on the right
//   otherwise         n over d, size 102 each, the bar at size 128 between them
#pragma once

#include <memory>

#include "engine/display.h"

namespace app::activities::fractions {

inline constexpr const char* kBarFont = "bdcartoonshout";

std::shared_ptr<eng::Group> drawFraction(eng::Parent parent, int n, int d);

}  // namespace app::activities::fractions
