// 2D physics (Box2D) behind display objects.
//
// Positions and velocities are in design units (per second); the world works in metres at
// kUnitsPerMetre units each, and gravity is given in metres per second squared, so gravity
// (0, 4) moves a free body 4 * kUnitsPerMetre units per second faster every second. A body
// belongs to its display object: the object follows the body after every step, and the body is
// destroyed (after the step, never inside one) when the object is removed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/object.h"

namespace eng {

enum class BodyType { Static, Dynamic, Kinematic };
enum class BodyShape { Box, Circle };

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    BodyShape shape = BodyShape::Box;
    float radius = 0;            // circle; 0 takes half the object's width
    float boxWidth = 0, boxHeight = 0;  // box; 0 takes the object's size
    float density = 1, friction = 0.3f, bounce = 0.2f;
    bool sensor = false;
    std::uint16_t category = 1, mask = 0xFFFF;
    float linearDamping = 0, angularDamping = 0;
    bool fixedRotation = false;
    bool bullet = false;
    float gravityScale = 1;
};

struct Contact {
    std::shared_ptr<Object> a, b;
};

class Physics {
public:
    static constexpr float kUnitsPerMetre = 30.f;

    virtual ~Physics() = default;
    virtual void start() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool running() const = 0;
    virtual void setGravity(float gx, float gy) = 0;  // metres per second squared
    virtual Point gravity() const = 0;

    virtual bool addBody(const std::shared_ptr<Object>& object, const BodyDef& def) = 0;
    virtual void removeBody(const Object& object) = 0;
    virtual bool hasBody(const Object& object) const = 0;
    virtual void setLinearVelocity(const Object& object, float vx, float vy) = 0;  // units/s
    virtual Point linearVelocity(const Object& object) const = 0;
    virtual void setAngularVelocity(const Object& object, float degreesPerSecond) = 0;
    virtual float angularVelocity(const Object& object) const = 0;
    virtual void applyForce(const Object& object, float fx, float fy) = 0;  // at the centre
    virtual void applyLinearImpulse(const Object& object, float ix, float iy) = 0;
    virtual void setAwake(const Object& object, bool awake) = 0;
    virtual void setActive(const Object& object, bool active) = 0;
    // Moves the body to the object's present x, y and rotation (code that places a dynamic body
    // itself calls this, or sets the object's position and lets the next step pick it up).
    virtual void syncFromObject(const Object& object) = 0;

    // Contact-began events with both objects; for every contact, and per object.
    virtual ListenerId addCollisionListener(std::function<void(const Contact&)> listener) = 0;
    virtual void setCollisionListener(const Object& object,
                                      std::function<void(const Contact&)> listener) = 0;
    virtual void removeListener(ListenerId id) = 0;

    // Engine: one step of dt milliseconds when running.
    virtual void step(double dtMs) = 0;

    static std::unique_ptr<Physics> create();
};

}  // namespace eng
