// The pictures of Angles & Geometry: an angle made of two arms and a dot, and a turn picture.
#pragma once

#include <memory>
#include <string>

#include "engine/display.h"

namespace app::activities::geometry {

// Sizes in design units.
inline constexpr float kFixedArmW = 342, kTurningArmW = 334, kArmH = 34;
inline constexpr float kArmBehind = 2;  // how far the fixed arm reaches behind the vertex
inline constexpr float kDotSize = 24;
inline constexpr float kTurnW = 600, kTurnH = 372;
inline constexpr float kShadowOffset = 3;

enum class ArmColour { Black, Own };

// An angle of degrees in a new group of parent whose origin is the vertex: the fixed arm, the
// turning arm (pivoting at the vertex on its end) and the dot on the vertex. Side 1: the fixed
// arm lies to the right and the turning arm is turned counter-clockwise from it; side 2 is the
// mirror image (fixed arm to the left, turned clockwise). Either way the opening faces up, and
// 180 degrees lays both arms on one horizontal line. Black fills arms and dot black (a shadow);
// Own keeps the pictures' colours.
std::shared_ptr<eng::Group> drawAngle(eng::Parent parent, int degrees, ArmColour colour, int side);

// The turn picture "images/geometry/turn_<name>.png" (600 by 372) over a black copy of it 3 units
// right and down, in a new group of parent centred on the picture. "right" and "threequart" are
// mirrored left to right at even odds; "half" and "full" are tilted by a whole number of degrees
// from -30 to 30; the copy is mirrored and tilted alike.
std::shared_ptr<eng::Group> drawTurn(eng::Parent parent, const std::string& name);

}  // namespace app::activities::geometry
