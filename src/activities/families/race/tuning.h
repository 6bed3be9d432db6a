// How the race's vehicles feel under the finger: the one place where the steering and the
// vehicles' bodies are tuned for the physics world's scale (eng::Physics::kUnitsPerMetre).
//
// A held steer pushes the player's vehicle sideways with a force of its mass times
// kSteerAcceleration, against the linear damping of every vehicle, so cars and boats (of different
// sizes, so different masses) steer alike: from a standstill a held steer crosses one lane of 200
// units in about half a second (16 frames) and tops out near 675 units per second. The vehicles'
// bodies keep a fixed rotation, so a knock from a truck or an opponent moves them but never turns
// them; their tilt while steering (kSteerTilt) and the hazard's spin are set by the race itself.
#pragma once

#include "engine/physics.h"

namespace app::activities::race {

inline constexpr float kSteerAcceleration = 90;  // metres per second squared
inline constexpr float kSteerTilt = 7;           // degrees, to the side steered
inline constexpr float kVehicleDamping = 4;      // linear damping of every vehicle
inline constexpr float kDensity = 1, kFriction = 1, kBounce = 0.5f;

// The body of the player's vehicle and of each opponent.
inline eng::BodyDef vehicleBody() {
    eng::BodyDef d;
    d.type = eng::BodyType::Dynamic;
    d.density = kDensity;
    d.friction = kFriction;
    d.bounce = kBounce;
    d.linearDamping = kVehicleDamping;
    d.fixedRotation = true;
    return d;
}

// The sideways force (newtons, at the physics world's scale) of a held steer on a vehicle body of
// w by h design units.
inline float steerForce(float w, float h) {
    constexpr float u = eng::Physics::kUnitsPerMetre;
    const float mass = kDensity * (w / u) * (h / u);
    return mass * kSteerAcceleration;
}

}  // namespace app::activities::race
