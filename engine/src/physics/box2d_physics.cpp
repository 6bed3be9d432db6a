// The physics world on Box2D 2.4.
//
// Each body carries the number of its record as user data; records keep their object by weak
// reference. Contacts are only noted inside b2World::Step and handled after it, so nothing that
// a listener does (removing objects, adding or destroying bodies) can happen inside a step.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
// Positions, sizes and linear velocities are divided by this on the way into Box2D and multiplied
// on the way out. Gravity, forces and impulses pass through unscaled, in Box2D's own units.
constexpr float kUnits = Physics::kUnitsPerMetre;

float toRadians(float degrees) {
    return degrees * kPi / 180.f;
}
float toDegrees(float radians) {
    return radians * 180.f / kPi;
}

void note(const std::string& line) {
    if (hasEngine()) engine().log("physics: " + line);
}

// Keeps one record per body, keyed by a number that is never reused, and an index from object
// address to that number. Between steps the object's position and rotation lead and the body
// follows; after a step the body leads and the object follows.
class Box2dPhysics : public Physics, private b2ContactListener {
  public:
    Box2dPhysics() : world_(std::make_unique<b2World>(b2Vec2(0, 9.8f))) {
        // The world stores this pointer without owning it; the world is a member, so it cannot
        // outlive its listener.
        world_->SetContactListener(this);
    }

    ~Box2dPhysics() override {
        // The world frees every body with it.
        records_.clear();
        index_.clear();
        world_.reset();
    }

    void start() override { running_ = true; }
    void pause() override { running_ = false; }
    void resume() override { running_ = true; }
    bool running() const override { return running_; }

    void setGravity(float gx, float gy) override {
        world_->SetGravity(b2Vec2(gx, gy));
        // Resting bodies wake up to feel the change.
        for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
    }
    Point gravity() const override {
        b2Vec2 g = world_->GetGravity();
        return {g.x, g.y};
    }

    // Returns false, leaving any existing body in place, when the object is gone or no usable size
    // results; the old body is replaced only after these checks have passed.
    bool addBody(const std::shared_ptr<Object>& object, const BodyDef& def) override {
        if (!object || object->removed()) {
            note("no body for an object that is gone");
            return false;
        }
        b2BodyDef bd;
        bd.type = def.type == BodyType::Static      ? b2_staticBody
                  : def.type == BodyType::Kinematic ? b2_kinematicBody
                                                    : b2_dynamicBody;
        bd.position.Set(object->x / kUnits, object->y / kUnits);
        bd.angle = toRadians(object->rotation);
        bd.linearDamping = def.linearDamping;
        bd.angularDamping = def.angularDamping;
        bd.fixedRotation = def.fixedRotation;
        bd.bullet = def.bullet;
        bd.gravityScale = def.gravityScale;

        b2FixtureDef fd;
        fd.density = def.density;
        fd.friction = def.friction;
        fd.restitution = def.bounce;
        fd.isSensor = def.sensor;
        fd.filter.categoryBits = def.category;
        fd.filter.maskBits = def.mask;

        b2CircleShape circle;
        b2PolygonShape box;
        // A mirrored object has a negative scale, which must not give a negative size: width 50 at
        // xScale -2 makes a box 100 wide. Sizes given in def are used as they are, without the
        // scale.
        float sx = std::fabs(object->xScale), sy = std::fabs(object->yScale);
        if (def.shape == BodyShape::Circle) {
            float r = def.radius > 0 ? def.radius : object->width() * sx / 2;
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // values.
            if (!(r > 0)) {
                note("a circle body needs a radius");
                return false;
            }
            circle.m_radius = r / kUnits;
            fd.shape = &circle;
        } else {
            float w = def.boxWidth > 0 ? def.boxWidth : object->width() * sx;
            float h = def.boxHeight > 0 ? def.boxHeight : object->height() * sy;
            if (!(w > 0 && h > 0)) {
                note("a box body needs a width and a height");
                return false;
            }
            // SetAsBox takes half extents, hence the division by 2 before the change to metres.
            box.SetAsBox(w / 2 / kUnits, h / 2 / kUnits);
            fd.shape = &box;
        }

        // A body that replaces one keeps the object's collision listener.
        std::function<void(const Contact&)> listener;
        // The listener has to be moved out before removeBody erases the record that holds it. find
        // ignores a record left by a freed object at this address, so a new object does not
        // inherit a stranger's listener.
        if (auto* old = find(*object)) listener = std::move(old->listener);
        // Goes by address alone, so it also clears such a leftover record, which find would not
        // report.
        removeBody(*object);

        std::uint64_t id = next_++;
        bd.userData.pointer = static_cast<uintptr_t>(id);
        b2Body* body = world_->CreateBody(&bd);
        // Box2D clones the shape, so the local circle or box may go out of scope afterwards.
        body->CreateFixture(&fd);
        Record r;
        r.object = object;
        r.raw = object.get();
        r.body = body;
        // Starting from the object's present values keeps the next pullObjects from taking the new
        // body as moved.
        r.x = object->x;
        r.y = object->y;
        r.rotation = object->rotation;
        r.listener = std::move(listener);
        records_.emplace(id, std::move(r));
        index_[object.get()] = id;
        return true;
    }

    void removeBody(const Object& object) override {
        auto it = index_.find(&object);
        if (it == index_.end()) return;
        destroy(it->second);
    }

    bool hasBody(const Object& object) const override { return find(object) != nullptr; }
    // Bodies of objects already removed or freed still count until the next sweep.
    std::size_t bodyCount() const override { return records_.size(); }

    void setLinearVelocity(const Object& o, float vx, float vy) override {
        if (auto* r = find(o)) r->body->SetLinearVelocity(b2Vec2(vx / kUnits, vy / kUnits));
    }
    Point linearVelocity(const Object& o) const override {
        if (auto* r = find(o)) {
            b2Vec2 v = r->body->GetLinearVelocity();
            return {v.x * kUnits, v.y * kUnits};
        }
        return {};
    }
    void setAngularVelocity(const Object& o, float dps) override {
        if (auto* r = find(o)) r->body->SetAngularVelocity(toRadians(dps));
    }
    float angularVelocity(const Object& o) const override {
        if (auto* r = find(o)) return toDegrees(r->body->GetAngularVelocity());
        return 0;
    }
    void applyForce(const Object& o, float fx, float fy) override {
        if (auto* r = find(o)) r->body->ApplyForceToCenter(b2Vec2(fx, fy), true);
    }
    void applyLinearImpulse(const Object& o, float ix, float iy) override {
        if (auto* r = find(o)) r->body->ApplyLinearImpulseToCenter(b2Vec2(ix, iy), true);
    }
    void setAwake(const Object& o, bool awake) override {
        if (auto* r = find(o)) r->body->SetAwake(awake);
    }
    void setActive(const Object& o, bool active) override {
        if (auto* r = find(o)) r->body->SetEnabled(active);
    }
    void syncFromObject(const Object& o) override {
        // Moves the body at once instead of at the next step, and wakes it even if nothing
        // changed.
        if (auto* r = find(o)) place(*r, o);
    }

    ListenerId addCollisionListener(std::function<void(const Contact&)> listener) override {
        ListenerId id = nextListener_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void setCollisionListener(const Object& o,
                              std::function<void(const Contact&)> listener) override {
        // Without a body there is no record to hold the listener, so the call has no effect; add
        // the body first.
        if (auto* r = find(o)) r->listener = std::move(listener);
    }
    void removeListener(ListenerId id) override {
        std::erase_if(listeners_, [&](auto& e) { return e.first == id; });
    }

    void step(double dtMs) override {
        // Runs even while paused, so bodies of removed objects do not wait for the simulation to
        // resume.
        sweep();
        if (!running_ || !(dtMs > 0)) return;
        pullObjects();
        // A long frame is split so that no step is much longer than a frame at 30 per second.
        int n = std::clamp(static_cast<int>(std::ceil(dtMs / (1000.0 / 30.0) - 1e-6)), 1, 4);
        // A frame of 50 ms gives 2 steps of 25 ms. One of 500 ms is capped at 4 steps of about
        // 33.3 ms, and the remaining time is dropped, so the simulation slows down instead of
        // taking ever more steps.
        float dt = static_cast<float>(std::min(dtMs, 4000.0 / 30.0) / 1000.0 / n);
        for (int i = 0; i < n; ++i) world_->Step(dt, 8, 3);
        // Comes before the contacts are delivered, so that listeners see objects where the step
        // left them.
        pushObjects();
        deliverContacts();
        // Drops the bodies of objects that listeners have just removed.
        sweep();
    }

  private:
    struct Record {
        std::weak_ptr<Object> object;
        // Used only as the key into index_, never dereferenced, because the object may already be
        // freed.
        const Object* raw = nullptr;
        b2Body* body = nullptr;
        float x = 0, y = 0, rotation = 0;  // what the object was given after the last step
        std::function<void(const Contact&)> listener;
    };

    // The record of a live object (a record left by a freed object at the same address is not).
    Record* find(const Object& o) const {
        auto it = index_.find(&o);
        if (it == index_.end()) return nullptr;
        auto rec = records_.find(it->second);
        if (rec == records_.end()) return nullptr;
        auto p = rec->second.object.lock();
        if (p.get() != &o) return nullptr;
        // The const_cast lets const queries and the setters share one lookup; records_ itself is
        // const only through this method.
        return const_cast<Record*>(&rec->second);
    }

    void destroy(std::uint64_t id) {
        auto it = records_.find(id);
        if (it == records_.end()) return;
        // The body pointer lives in the record, so the body must go before the record is erased.
        world_->DestroyBody(it->second.body);
        auto ix = index_.find(it->second.raw);
        if (ix != index_.end() && ix->second == id) index_.erase(ix);
        records_.erase(it);
    }

    // Bodies whose object was removed or freed.
    void sweep() {
        // Numbers are collected first because destroy erases from records_, which would invalidate
        // the loop's iterator.
        std::vector<std::uint64_t> gone;
        for (auto& [id, r] : records_) {
            auto p = r.object.lock();
            if (!p || p->removed()) gone.push_back(id);
        }
        for (auto id : gone) destroy(id);
    }

    void place(Record& r, const Object& o) {
        // Sets the position outright and leaves the velocity alone, so a moving body carries on
        // from its new place.
        r.body->SetTransform(b2Vec2(o.x / kUnits, o.y / kUnits), toRadians(o.rotation));
        r.body->SetAwake(true);
        r.x = o.x;
        r.y = o.y;
        r.rotation = o.rotation;
    }

    // Changes that code made to objects since the last step move their bodies.
    void pullObjects() {
        for (auto& [id, r] : records_) {
            auto p = r.object.lock();
            if (!p) continue;
            // Exact comparison works because pushObjects stores the same floats in the record as
            // in the object; any difference comes from other code.
            if (p->x != r.x || p->y != r.y || p->rotation != r.rotation) place(r, *p);
        }
    }

    // Objects follow their bodies.
    void pushObjects() {
        for (auto& [id, r] : records_) {
            auto p = r.object.lock();
            if (!p || p->removed()) continue;
            b2Vec2 pos = r.body->GetPosition();
            p->x = pos.x * kUnits;
            p->y = pos.y * kUnits;
            p->rotation = toDegrees(r.body->GetAngle());
            // Copied from the object rather than converted again from the body, so both sides hold
            // identical values.
            r.x = p->x;
            r.y = p->y;
            r.rotation = p->rotation;
        }
    }

    void BeginContact(b2Contact* c) override {
        auto a = static_cast<std::uint64_t>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        auto b = static_cast<std::uint64_t>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        // Stores numbers instead of body pointers, since a listener may destroy either body before
        // its pair is delivered.
        began_.emplace_back(a, b);
    }

    // Needs both the record and a live object. If a listener replaces body 3 with body 7, pending
    // pairs that name 3 are skipped. The returned pointer keeps the object alive during the calls.
    std::shared_ptr<Object> alive(std::uint64_t id) const {
        auto it = records_.find(id);
        if (it == records_.end()) return nullptr;
        auto p = it->second.object.lock();
        return (p && !p->removed()) ? p : nullptr;
    }

    void deliverContacts() {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> began;
        // Takes the whole list, leaving began_ empty for the next step whatever the listeners do.
        began.swap(began_);
        for (auto [ia, ib] : began) {
            auto a = alive(ia), b = alive(ib);
            if (!a || !b) continue;  // removed by an earlier handler
            Contact ab{a, b};
            // Listeners may add or remove listeners, so the loop runs over copied ids and looks
            // each up again: one removed meanwhile is not called, and one added waits for the next
            // pair.
            std::vector<ListenerId> ids;
            for (auto& l : listeners_) ids.push_back(l.first);
            for (ListenerId lid : ids) {
                auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                       [&](auto& e) { return e.first == lid; });
                if (it == listeners_.end() || !it->second) continue;
                // A copy, because a listener that removes itself would otherwise destroy the
                // function while it runs.
                auto fn = it->second;
                fn(ab);
            }
            // Each object's own listener gets its object first in the Contact, so the pair is
            // delivered once in each order.
            for (auto [self, other] : {std::pair{ia, ib}, std::pair{ib, ia}}) {
                // Checked again for each order, since the global listeners or the first object's
                // own may have removed either object.
                auto s = alive(self), o = alive(other);
                if (!s || !o) break;
                auto rec = records_.find(self);
                if (rec == records_.end() || !rec->second.listener) continue;
                auto fn = rec->second.listener;
                fn(Contact{s, o});
            }
        }
    }

    std::unique_ptr<b2World> world_;
    bool running_ = false;
    std::map<std::uint64_t, Record> records_;
    std::unordered_map<const Object*, std::uint64_t> index_;
    std::uint64_t next_ = 1;
    std::vector<std::pair<ListenerId, std::function<void(const Contact&)>>> listeners_;
    ListenerId nextListener_ = 1;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> began_;
};

}  // namespace

std::unique_ptr<Physics> Physics::create() {
    return std::make_unique<Box2dPhysics>();
}

}  // namespace eng
