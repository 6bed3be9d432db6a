// 2D physics (Box2D) behind display objects.
//
// Scale: the world works in metres of kUnitsPerMetre design units each, the one place where the
// scale is set. Gravity is given in metres per second squared, so gravity (0, 4) speeds a free
// body up by 4 * kUnitsPerMetre = 120 units per second every second: a slow drift. Positions and
// linear velocities are in design units (per second), angles in degrees (clockwise, as rotation),
// angular velocities in degrees per second. Forces are in newtons and impulses in newton-seconds
// of the metre scale, where a body's mass is its density times its area in square metres.
//
// A body belongs to its display object and lives in the object's parent's coordinates (bodies
// that should meet belong in one group, or in groups that are not moved). After every step the
// object takes its body's position and angle. A change that code makes to the object's x, y or
// rotation between steps moves the body there before the next step (code may place a body every
// frame). The physics keeps its objects by weak reference: an object that is removed loses its
// body after the step (never inside one), and an object that is freed is never touched.
//
// Contact-began events are gathered during the step and delivered after it, once the objects
// have moved, to the global listeners and to the per-object listeners of both objects; a contact
// whose object was removed meanwhile is not delivered. A paused world neither moves nor reports.
#pragma once

#include <cstddef>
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
    float radius = 0;                   // circle, units; 0 takes half the object's scaled width
    float boxWidth = 0, boxHeight = 0;  // box, units; 0 takes the object's scaled size
    float density = 1, friction = 0.3f, bounce = 0.2f;
    bool sensor = false;  // reports contacts, pushes nothing
    // Two bodies collide when each one's category shares a bit with the other's mask.
    std::uint16_t category = 1, mask = 0xFFFF;
    float linearDamping = 0, angularDamping = 0;
    bool fixedRotation = false;
    bool bullet = false;
    float gravityScale = 1;
};

// Both objects of a contact. For a per-object listener, a is the listener's own object.
struct Contact {
    std::shared_ptr<Object> a, b;
};

class Physics {
  public:
    static constexpr float kUnitsPerMetre = 30.f;

    virtual ~Physics() = default;
    // The world exists from the start; start and resume let it run, pause holds it.
    virtual void start() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool running() const = 0;
    virtual void setGravity(float gx, float gy) = 0;  // metres per second squared
    virtual Point gravity() const = 0;

    // Gives the object a body at its present position and rotation (replacing one it had, whose
    // collision listener it keeps). False, with a log line, for an object that is removed or has
    // no size for its shape; a body it had then stays as it was.
    virtual bool addBody(const std::shared_ptr<Object>& object, const BodyDef& def) = 0;
    virtual void removeBody(const Object& object) = 0;
    virtual bool hasBody(const Object& object) const = 0;
    virtual std::size_t bodyCount() const = 0;
    virtual void setLinearVelocity(const Object& object, float vx, float vy) = 0;  // units/s
    virtual Point linearVelocity(const Object& object) const = 0;
    virtual void setAngularVelocity(const Object& object, float degreesPerSecond) = 0;
    virtual float angularVelocity(const Object& object) const = 0;
    virtual void applyForce(const Object& object, float fx, float fy) = 0;  // at the centre
    virtual void applyLinearImpulse(const Object& object, float ix, float iy) = 0;
    virtual void setAwake(const Object& object, bool awake) = 0;
    virtual void setActive(const Object& object, bool active) = 0;
    // Moves the body to the object's present x, y and rotation at once (the next step does it
    // by itself for any change).
    virtual void syncFromObject(const Object& object) = 0;

    // Contact-began events, for every contact (newest listener last), and per object (one each;
    // an empty function removes it).
    virtual ListenerId addCollisionListener(std::function<void(const Contact&)> listener) = 0;
    virtual void setCollisionListener(const Object& object,
                                      std::function<void(const Contact&)> listener) = 0;
    virtual void removeListener(ListenerId id) = 0;

    // Engine: one step of dt milliseconds when running; bodies of removed objects go either way.
    virtual void step(double dtMs) = 0;

    static std::unique_ptr<Physics> create();
};

}  // namespace eng
