// Temporary: a physics service that holds no bodies until the Box2D world lands.
#include "engine/physics.h"

namespace eng {

namespace {
// Remembers only the running flag and gravity. Bodies are refused, queries answer zero or false,
// and the other calls do nothing, so callers need no special case, but no object is ever moved by
// it.
class NoPhysics : public Physics {
public:
    void start() override { running_ = true; }
    void pause() override { running_ = false; }
    void resume() override { running_ = true; }
    bool running() const override { return running_; }
    void setGravity(float gx, float gy) override { g_ = {gx, gy}; }
    Point gravity() const override { return g_; }
    // The same answer the Box2D service gives when it cannot make a body.
    bool addBody(const std::shared_ptr<Object>&, const BodyDef&) override { return false; }
    void removeBody(const Object&) override {}
    bool hasBody(const Object&) const override { return false; }
    void setLinearVelocity(const Object&, float, float) override {}
    Point linearVelocity(const Object&) const override { return {}; }
    void setAngularVelocity(const Object&, float) override {}
    float angularVelocity(const Object&) const override { return 0; }
    void applyForce(const Object&, float, float) override {}
    void applyLinearImpulse(const Object&, float, float) override {}
    void setAwake(const Object&, bool) override {}
    void setActive(const Object&, bool) override {}
    void syncFromObject(const Object&) override {}
    // Drops the callback. The Box2D service numbers its listeners from 1, so 0 matches none of its
    // ids.
    ListenerId addCollisionListener(std::function<void(const Contact&)>) override { return 0; }
    void setCollisionListener(const Object&, std::function<void(const Contact&)>) override {}
    void removeListener(ListenerId) override {}
    void step(double) override {}

private:
    bool running_ = false;
    Point g_{0, 9.8f};
};
}  // namespace

// Box2dPhysics has its own definition of this function, so a program can link only one of the two.
std::unique_ptr<Physics> Physics::create() { return std::make_unique<NoPhysics>(); }

}  // namespace eng
