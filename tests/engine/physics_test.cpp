// Physics: the scale, collision filters, sensors, pausing, bodies that follow or are placed by
// code, contacts and the lifetime of bodies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

class PhysicsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        e().physics().start();
        contacts = 0;
        e().physics().addCollisionListener([this](const eng::Contact& c) {
            ++contacts;
            // Box2D may name either body first: keep each pair in the order of the names.
            std::string a = name(*c.a), b = name(*c.b);
            pairs.push_back(a < b ? a + "+" + b : b + "+" + a);
        });
    }
    static std::string name(const eng::Object& o) { return o.fields.text("name"); }

    std::shared_ptr<eng::Rect> body(const std::string& nm, float x, float y, float w, float h,
                                    eng::BodyDef def = {}) {
        auto r = eng::newRect(nullptr, x, y, w, h);
        r->fields.set("name", nm);
        EXPECT_TRUE(e().physics().addBody(r, def)) << nm;
        return r;
    }
    static eng::BodyDef kind(eng::BodyType t) {
        eng::BodyDef d;
        d.type = t;
        return d;
    }

    int contacts = 0;
    std::vector<std::string> pairs;
};

TEST_F(PhysicsTest, GravityIsInMetresAtThirtyUnitsEach) {
    EXPECT_FLOAT_EQ(eng::Physics::kUnitsPerMetre, 30.f);
    e().physics().setGravity(0, 4);
    auto b = body("b", 600, 100, 20, 20);
    advance(1000);
    // 4 m/s² for a second: 4 m/s = 120 units/s, and about half of that in distance.
    EXPECT_NEAR(e().physics().linearVelocity(*b).y, 120, 1);
    EXPECT_NEAR(b->y - 100, 60, 3);
    EXPECT_NEAR(b->x, 600, 0.01);
}

TEST_F(PhysicsTest, VelocitiesAreInUnitsAndDegreesPerSecond) {
    e().physics().setGravity(0, 0);
    auto b = body("b", 100, 100, 20, 20);
    e().physics().setLinearVelocity(*b, 300, -150);
    e().physics().setAngularVelocity(*b, 90);
    advance(1000);
    EXPECT_NEAR(b->x, 400, 1);
    EXPECT_NEAR(b->y, -50, 1);
    EXPECT_NEAR(b->rotation, 90, 1);
    EXPECT_NEAR(e().physics().angularVelocity(*b), 90, 0.01);
    auto v = e().physics().linearVelocity(*b);
    EXPECT_NEAR(v.x, 300, 0.01);
    EXPECT_NEAR(v.y, -150, 0.01);
}

TEST_F(PhysicsTest, ForcesAndImpulsesActOnTheMassOfTheMetreScale) {
    e().physics().setGravity(0, 0);
    // 30 by 30 units is one square metre: density 2 gives 2 kg.
    eng::BodyDef d;
    d.density = 2;
    auto pushed = body("pushed", 100, 100, 30, 30, d);
    auto kicked = body("kicked", 100, 400, 30, 30, d);
    e().physics().applyLinearImpulse(*kicked, 4, 0);  // 4 N·s on 2 kg: 2 m/s
    for (int i = 0; i < 30; ++i) {
        e().physics().applyForce(*pushed, 4, 0);  // 4 N on 2 kg: 2 m/s² for a second
        advance(eng::Engine::kFrameMs);
    }
    EXPECT_NEAR(e().physics().linearVelocity(*pushed).x, 60, 1);
    EXPECT_NEAR(e().physics().linearVelocity(*kicked).x, 60, 0.5);
}

TEST_F(PhysicsTest, DampingSlowsABodyDown) {
    e().physics().setGravity(0, 0);
    eng::BodyDef damped;
    damped.linearDamping = 4;
    auto a = body("a", 100, 100, 20, 20, damped);
    auto b = body("b", 100, 300, 20, 20);
    e().physics().setLinearVelocity(*a, 300, 0);
    e().physics().setLinearVelocity(*b, 300, 0);
    advance(1000);
    EXPECT_LT(e().physics().linearVelocity(*a).x, 30);
    EXPECT_NEAR(e().physics().linearVelocity(*b).x, 300, 0.01);
}

struct FilterCase {
    std::uint16_t category, mask;
    bool landsOnTheFloor;
};

TEST_F(PhysicsTest, CategoryAndMaskBitsDecideWhatTouches) {
    e().physics().setGravity(0, 4);
    // The floor is an ordinary static body: category 1, every mask bit.
    auto still = kind(eng::BodyType::Static);
    still.bounce = 0;
    auto floor = body("floor", 600, 700, 1200, 40, still);
    const std::vector<FilterCase> cases = {
        {4, 8, false},      // the particles: they meet only category 8, which nothing is
        {1, 0xFFFF, true},  // the default
        {8, 0xFFFF, true},
        {2, 0xFFFE, false},  // its mask leaves out the floor's category
    };
    std::vector<std::shared_ptr<eng::Circle>> drops;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto c = eng::newCircle(nullptr, 100 + 150 * static_cast<float>(i), 600, 10);
        c->fields.set("name", "drop" + std::to_string(i));
        eng::BodyDef d;
        d.shape = eng::BodyShape::Circle;
        d.density = 0.01f;
        d.bounce = 0;  // one landing, one contact
        d.category = cases[i].category;
        d.mask = cases[i].mask;
        ASSERT_TRUE(e().physics().addBody(c, d));
        drops.push_back(c);
    }
    // Two particles thrown through each other meet nothing either.
    eng::BodyDef particle;
    particle.shape = eng::BodyShape::Circle;
    particle.category = 4;
    particle.mask = 8;
    auto p1 = eng::newCircle(nullptr, 900, 400, 12);
    auto p2 = eng::newCircle(nullptr, 1000, 400, 12);
    e().physics().addBody(p1, particle);
    e().physics().addBody(p2, particle);
    e().physics().setLinearVelocity(*p1, 250, 0);
    e().physics().setLinearVelocity(*p2, -250, 0);
    advance(2000);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        bool onFloor = drops[i]->y < 700;
        EXPECT_EQ(onFloor, cases[i].landsOnTheFloor)
            << "category " << cases[i].category << " mask " << cases[i].mask;
    }
    EXPECT_GT(p1->x, 1000);  // passed straight through
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, (std::vector<std::string>{"drop1+floor", "drop2+floor"}));
}

TEST_F(PhysicsTest, ASensorReportsAContactAndPushesNothing) {
    e().physics().setGravity(0, 0);
    eng::BodyDef sensor;
    sensor.sensor = true;
    auto gate = body("gate", 600, 400, 40, 200, sensor);
    auto wall = body("wall", 900, 400, 40, 200);
    auto car = body("car", 300, 400, 40, 40);
    std::vector<std::string> mine;
    e().physics().setCollisionListener(
        *gate, [&](const eng::Contact& c) { mine.push_back(name(*c.a) + " met " + name(*c.b)); });
    e().physics().setLinearVelocity(*car, 300, 0);
    advance(1000);  // through the gate, not yet at the wall
    EXPECT_EQ(mine, (std::vector<std::string>{"gate met car"}));
    EXPECT_NEAR(e().physics().linearVelocity(*car).x, 300, 0.01);
    EXPECT_NEAR(gate->x, 600, 0.01);
    EXPECT_NEAR(e().physics().linearVelocity(*gate).x, 0, 0.01);
    // A solid body in the way is pushed.
    advance(1000);
    EXPECT_GT(wall->x, 900.5f);
    EXPECT_EQ(contacts, 2);
}

TEST_F(PhysicsTest, APausedWorldNeitherMovesNorReports) {
    e().physics().setGravity(0, 4);
    // No bounce on either side: a bounce would begin a second contact.
    auto still = kind(eng::BodyType::Static);
    still.bounce = 0;
    eng::BodyDef dull;
    dull.bounce = 0;
    auto floor = body("floor", 600, 500, 1200, 40, still);
    auto ball = body("ball", 600, 440, 40, 40, dull);
    e().physics().pause();
    EXPECT_FALSE(e().physics().running());
    advance(2000);
    EXPECT_FLOAT_EQ(ball->y, 440);
    EXPECT_EQ(contacts, 0);
    e().physics().resume();
    advance(1000);
    EXPECT_GT(ball->y, 450);
    EXPECT_EQ(contacts, 1);
}

TEST_F(PhysicsTest, CodeMayPlaceABodyEveryFrameAndTheBodyGoesOnFromThere) {
    e().physics().setGravity(0, 0);
    auto car = body("car", 300, 600, 40, 60);
    e().physics().setLinearVelocity(*car, 90, -300);
    auto frame = e().runtime().addFrameListener([&](const eng::FrameEvent&) { car->y = 600; });
    advance(1000);
    // The physics moved it sideways; the code put it back on its line before every step, so it
    // is one step (10 units) off the line, not 300.
    EXPECT_NEAR(car->x, 390, 1);
    EXPECT_NEAR(car->y, 590, 0.01);
    e().runtime().removeListener(frame);
    // A jump made by code between steps: the body continues from the new place.
    car->x = 100;
    car->rotation = 45;
    advance(eng::Engine::kFrameMs);
    EXPECT_NEAR(car->x, 103, 0.01);
    EXPECT_NEAR(car->rotation, 45, 0.01);
    // A static body moved by code moves too, and others meet it where it now is.
    auto post = body("post", 900, 100, 40, 40, kind(eng::BodyType::Static));
    post->x = 130;
    post->y = 480;
    advance(500);
    EXPECT_FLOAT_EQ(post->x, 130);
    EXPECT_EQ(pairs, (std::vector<std::string>{"car+post"}));  // the car, sliding up into it
}

TEST_F(PhysicsTest, AKinematicBodyMovesByItsVelocityAlone) {
    e().physics().setGravity(0, 9.8f);
    auto k = body("k", 100, 100, 40, 40, kind(eng::BodyType::Kinematic));
    e().physics().setLinearVelocity(*k, 60, 0);
    advance(1000);
    EXPECT_NEAR(k->x, 160, 0.5);
    EXPECT_FLOAT_EQ(k->y, 100);
}

TEST_F(PhysicsTest, ContactsComeAfterTheStepWithBothObjectsAndSurviveRemovals) {
    e().physics().setGravity(0, 0);
    auto a = body("a", 100, 100, 40, 40);
    auto b = body("b", 170, 100, 40, 40);
    auto c = body("c", 100, 300, 40, 40);
    auto d = body("d", 170, 300, 40, 40);
    std::vector<std::string> seen;
    // a's handler removes its partner: b's own handler must not run, and nothing of b is used.
    e().physics().setCollisionListener(*a, [&](const eng::Contact& ct) {
        seen.push_back("a: " + name(*ct.a) + "/" + name(*ct.b));
        ct.b->removeSelf();
    });
    e().physics().setCollisionListener(*b, [&](const eng::Contact&) { seen.push_back("b"); });
    // c's handler removes c itself, adds a body and destroys d's: none of it inside the step.
    std::shared_ptr<eng::Rect> extra;
    e().physics().setCollisionListener(*c, [&](const eng::Contact& ct) {
        seen.push_back("c: x " + std::to_string(static_cast<int>(ct.a->x)));
        ct.a->removeSelf();
        e().physics().removeBody(*ct.b);
        extra = body("extra", 900, 700, 10, 10);
    });
    e().physics().setLinearVelocity(*a, 300, 0);
    e().physics().setLinearVelocity(*c, 300, 0);
    std::size_t before = e().physics().bodyCount();
    advance(500);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "a: a/b");
    // The object had moved to the contact before the handler ran.
    EXPECT_EQ(seen[1].substr(0, 5), "c: x ");
    EXPECT_GT(std::stoi(seen[1].substr(5)), 120);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "b"), 0);
    EXPECT_FALSE(e().physics().hasBody(*b));
    EXPECT_FALSE(e().physics().hasBody(*c));
    EXPECT_FALSE(e().physics().hasBody(*d));
    EXPECT_TRUE(e().physics().hasBody(*extra));
    EXPECT_EQ(e().physics().bodyCount(), before - 3 + 1);
    // The global listener saw both contacts with both objects.
    EXPECT_EQ(contacts, 2);
}

TEST_F(PhysicsTest, ABodyGoesWithItsObjectAndAFreedObjectIsNeverTouched) {
    e().physics().setGravity(0, 4);
    auto kept = body("kept", 100, 100, 20, 20);
    {
        auto gone = body("gone", 300, 100, 20, 20);
        gone->removeSelf();
        EXPECT_TRUE(e().physics().hasBody(*gone));  // until the step
    }                                               // freed here
    {
        auto group = eng::newGroup(nullptr);
        auto inner = eng::newRect(group, 0, 0, 10, 10);
        e().physics().addBody(inner, {});
        group->removeSelf();  // the body goes with the group's child
    }
    EXPECT_EQ(e().physics().bodyCount(), 3u);
    advance(eng::Engine::kFrameMs);
    EXPECT_EQ(e().physics().bodyCount(), 1u);
    // A new object at a freed one's address gets no stale body.
    auto fresh = eng::newRect(nullptr, 0, 0, 10, 10);
    EXPECT_FALSE(e().physics().hasBody(*fresh));
    // Bodies of removed objects also go while the world is paused.
    e().physics().pause();
    kept->removeSelf();
    advance(eng::Engine::kFrameMs);
    EXPECT_EQ(e().physics().bodyCount(), 0u);
}

TEST_F(PhysicsTest, ABodyNeedsALiveObjectWithASize) {
    auto& ph = e().physics();
    auto none = eng::newImage(nullptr, "images/no-such-picture.png");  // 0 by 0
    EXPECT_FALSE(ph.addBody(none, {}));
    eng::BodyDef circle;
    circle.shape = eng::BodyShape::Circle;
    EXPECT_FALSE(ph.addBody(none, circle));
    circle.radius = 5;
    EXPECT_TRUE(ph.addBody(none, circle));  // a given radius needs no picture
    auto r = eng::newRect(nullptr, 0, 0, 10, 10);
    r->removeSelf();
    EXPECT_FALSE(ph.addBody(r, {}));
    EXPECT_FALSE(ph.addBody(nullptr, {}));
    // A second body replaces the first.
    auto s = eng::newRect(nullptr, 0, 0, 10, 10);
    ph.addBody(s, {});
    ph.addBody(s, circle);
    EXPECT_EQ(ph.bodyCount(), 2u);
}

TEST_F(PhysicsTest, ANewBodyKeepsTheObjectsCollisionListener) {
    e().physics().setGravity(0, 0);
    auto a = body("a", 100, 100, 40, 40);
    body("b", 170, 100, 40, 40);
    int heard = 0;
    e().physics().setCollisionListener(*a, [&](const eng::Contact&) { ++heard; });
    eng::BodyDef circle;
    circle.shape = eng::BodyShape::Circle;
    ASSERT_TRUE(e().physics().addBody(a, circle));  // replaces the box
    e().physics().setLinearVelocity(*a, 300, 0);
    advance(500);
    EXPECT_EQ(heard, 1);

    // A replacement that cannot be made leaves the body as it was.
    auto none = eng::newImage(nullptr, "images/no-such-picture.png");  // 0 by 0
    circle.radius = 5;
    ASSERT_TRUE(e().physics().addBody(none, circle));
    EXPECT_FALSE(e().physics().addBody(none, {}));
    EXPECT_TRUE(e().physics().hasBody(*none));
}

}  // namespace
