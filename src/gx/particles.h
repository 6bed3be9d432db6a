// Short-lived decorations: bursts of particles that fly off under the physics world's gravity
// and fade, and paint splats that stay a moment and fade. Each removes itself when its fade ends.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/object.h"
#include "engine/physics.h"
#include "gx/palettes.h"

namespace app::gx {

// A colour given as red, green and blue from 0 to 255.
struct Rgb {
    float r = 255, g = 255, b = 255;
};
// No colour, a name of particlePalette(), or an RGB list.
using Tint = std::variant<std::monostate, std::string, Rgb>;

// The body of a particle and of every flying decoration: dynamic, a circle of radius, friction
// 0.3, bounce 0.2, and a collision category and mask that meet no body of the program.
eng::BodyDef particleBody(float radius, float density = 0.01f);

// Particle kinds: "dots" or "bubble" (circles of radius 4 to 12), "star" or "stars", "leaf" or
// "leafs", "butterfly", and any other kind a feather ("feathers" is the one in use).
//
// Makes count + 1 particles at (x, y) in group (on the stage, above every scene, when group is
// null). Colours: "feathers" keep their own; a list tints any other kind; "butterfly" and
// "feather" are not tinted by a name; a palette name tints; anything else gives each particle a
// random colour. "dots" fade after 1500 ms over 500 ms, the others after 2500 ms over 1500 ms.
// A given group is brought to the front of its parent.
void createParticles(const std::shared_ptr<eng::Group>& group, const std::string& kind,
                     const Tint& colour, int count, float x, float y);

// One splat "images/splatter_<1..3>.png" at 200 by 200, turned at random, at (x, y) in group (the
// stage when null), tinted by a list or a palette name (untinted otherwise); it fades after a
// random 1500 to 2000 ms over 1200 ms.
void createSplatter(const std::shared_ptr<eng::Group>& group, const Tint& colour, float x, float y);

}  // namespace app::gx
