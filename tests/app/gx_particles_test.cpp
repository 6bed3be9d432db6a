// Particles and splats: how many, of which kind and size, their tint, their flight under the
// physics world, and that they remove themselves on time.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app.h"
#include "engine/engine.h"
#include "gx/particles.h"
#include "support/app_fixture.h"

namespace {

using app::gx::createParticles;
using app::gx::createSplatter;
using app::gx::Rgb;

// Runs each burst or splat in groups on the engine's stage and reads the resulting children
// directly: count, type, image, fill, position, velocity. The fixture starts physics with a known
// gravity and supplies a fresh group per test. Time moves only when a test calls advance or
// advanceTo, so values read right after a creation call are the starting values, before gravity or
// fading has acted. Random choices are checked through ranges or through the number of distinct
// values. Time limits that follow an end leave one extra frame of about 33.3 ms, since objects
// change on frames.
const eng::Color kWhite{1, 1, 1, 1};

class GxParticlesTest : public testing_support::AppTest {
  protected:
    // The base SetUp comes first because the lines after it already work through e(). The flight
    // test depends on the gravity of 4 set here: its expected gain in speed is computed from that
    // number.
    void SetUp() override {
        AppTest::SetUp();
        e().physics().start();
        e().physics().setGravity(0, 4);
        group = eng::newGroup(nullptr);
    }
    // Drops the fixture's own reference to the group before the base class takes down the rest.
    void TearDown() override {
        group.reset();
        AppTest::TearDown();
    }
    std::shared_ptr<eng::Group> group;
};

TEST_F(GxParticlesTest, CountPlusOneParticlesOfTheKindsShapeAndSize) {
    struct Case {
        const char* kind;
        const char* image;  // nullptr: a circle
        float w, h;
    };
    // Singular and plural names share an image and size here, and "confetti" looks just like
    // "feathers". The tint table further down shows that such a pair of names may still differ in
    // colour.
    const Case cases[] = {
        {"dots", nullptr, 0, 0},
        {"bubble", nullptr, 0, 0},
        {"star", "images/star_particle.png", 50, 50},
        {"stars", "images/star_particle.png", 50, 50},
        {"leaf", "images/farm/leaf.png", 37.5f, 48},
        {"leafs", "images/farm/leaf.png", 37.5f, 48},
        {"butterfly", "images/star.png", 40, 40},
        {"feathers", "images/feather.png", 40, 38.4f},
        {"confetti", "images/feather.png", 40, 38.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto g = eng::newGroup(nullptr);
        createParticles(g, c.kind, std::monostate{}, 15, 300, 400);
        // The count works as an inclusive upper bound: 15 gives 16 pieces.
        ASSERT_EQ(g->numChildren(), 16u);
        for (const auto& p : g->children()) {
            if (!c.image) {
                auto circle = std::dynamic_pointer_cast<eng::Circle>(p);
                ASSERT_TRUE(circle);
                EXPECT_GE(circle->radius, 4);
                EXPECT_LE(circle->radius, 12);
                // Equality with its own floor means that the radius is a whole number, so the
                // radii run through 4, 5 and so on up to 12.
                EXPECT_EQ(circle->radius, std::floor(circle->radius));
            } else {
                auto img = std::dynamic_pointer_cast<eng::Image>(p);
                ASSERT_TRUE(img);
                EXPECT_EQ(img->path(), c.image);
                EXPECT_FLOAT_EQ(img->width(), c.w);
                EXPECT_FLOAT_EQ(img->height(), c.h);
            }
            EXPECT_GE(p->rotation, 1);
            EXPECT_LE(p->rotation, 360);
        }
        // Takes this kind's pieces off the stage before the next kind is made.
        g->removeSelf();
    }

    // The lower end of the same rule: 0 + 1 = 1, so a count of 0 does not mean an empty burst.
    createParticles(group, "stars", std::string("yellow"), 0, 0, 0);
    EXPECT_EQ(group->numChildren(), 1u) << "count 0 makes one particle";
}

TEST_F(GxParticlesTest, WherePiecesStart) {
    // Dots start exactly on the given point; what spreads them is their velocity.
    createParticles(group, "dots", std::monostate{}, 9, 300, 400);
    for (const auto& p : group->children())
        EXPECT_EQ((eng::Point{p->x, p->y}), (eng::Point{300, 400}));
    auto leaves = eng::newGroup(nullptr);
    // 41 leaves are scattered by up to 75 units each way, so x lies in 225 to 375 and y in 325 to
    // 475.
    createParticles(leaves, "leaf", std::monostate{}, 40, 300, 400);
    std::set<float> xs;
    for (const auto& p : leaves->children()) {
        EXPECT_LE(std::fabs(p->x - 300), 75);
        EXPECT_LE(std::fabs(p->y - 400), 75);
        xs.insert(p->x);
    }
    // One shared offset for the burst would leave a single x in the set; more than ten distinct
    // values show that the offset is drawn per leaf.
    EXPECT_GT(xs.size(), 10u) << "each leaf is moved by its own amount";
    auto feathers = eng::newGroup(nullptr);
    createParticles(feathers, "feathers", std::monostate{}, 20, 300, 400);
    for (const auto& p : feathers->children()) {
        EXPECT_EQ(p->x, 300);
        // y grows downwards, so 400 - y is the height gained: a lift of 40 to 120 puts a feather
        // at y 280 to 360, while x stays at 300.
        EXPECT_GE(400 - p->y, 40) << "lifted before it drifts";
        EXPECT_LE(400 - p->y, 120);
    }
}

TEST_F(GxParticlesTest, TintRules) {
    struct Case {
        const char* kind;
        app::gx::Tint colour;
        std::optional<eng::Color> expected;  // none: each particle a random colour
    };
    // The result depends on the kind as well as the tint. "feathers" stays white even with an Rgb,
    // whereas "feather" and "butterfly" take an Rgb but turn white for a name. "dots" and "stars"
    // look names up, and a name they don't know, such as "teal", gives random colours, as does no
    // tint.
    const Case cases[] = {
        {"feathers", Rgb{255, 0, 0}, kWhite},
        {"feather", Rgb{255, 0, 0}, eng::Color::rgb255(255, 0, 0)},
        {"butterfly", std::string("red"), kWhite},
        {"butterfly", Rgb{255, 0, 0}, eng::Color::rgb255(255, 0, 0)},
        {"feather", std::string("red"), kWhite},
        {"stars", std::string("orange"), eng::Color::rgb255(255, 127.5f, 0)},
        {"dots", std::string("white"), kWhite},
        {"dots", std::string("balloon_purple"), eng::Color::rgb255(197, 141, 232)},
        {"dots", Rgb{10, 20, 30}, eng::Color::rgb255(10, 20, 30)},
        {"dots", std::string("teal"), std::nullopt},
        {"stars", std::monostate{}, std::nullopt},
        {"confetti", std::string("teal"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto g = eng::newGroup(nullptr);
        createParticles(g, c.kind, c.colour, 11, 0, 0);
        // Collects distinct colours over the 12 pieces of a burst. More than 8 must differ in the
        // random case, which leaves room for a few chance repeats.
        std::set<std::tuple<float, float, float>> colours;
        for (const auto& p : g->children()) {
            colours.insert({p->fill.r, p->fill.g, p->fill.b});
            if (c.expected) {
                EXPECT_EQ(p->fill, *c.expected);
            } else {
                EXPECT_GT(p->fill.g, 0);  // green and blue of a random colour are never 0
                EXPECT_GT(p->fill.b, 0);
            }
        }
        if (!c.expected) {
            EXPECT_GT(colours.size(), 8u) << "a colour of its own per particle";
        }
        g->removeSelf();
    }
}

TEST_F(GxParticlesTest, ParticlesFadeAndRemoveThemselves) {
    auto stars = eng::newGroup(nullptr);
    // Both bursts are made at time 0, so the times below are also their ages. A count of 4 gives
    // the 5 children expected later.
    createParticles(group, "dots", std::string("red"), 4, 300, 300);
    createParticles(stars, "stars", std::monostate{}, 4, 300, 300);
    advanceTo(1499);
    EXPECT_FLOAT_EQ(group->child(0)->alpha, 1);
    advanceTo(1750);
    // Halfway through the fade: (1750 - 1500) / 500 = 0.5. The last frame may lie up to 33.3 ms
    // back, worth 0.067 of alpha, which the tolerance of 0.08 covers.
    EXPECT_NEAR(group->child(0)->alpha, 0.5, 0.08) << "dots fade from 1500 ms over 500 ms";
    advanceTo(1999);
    EXPECT_EQ(group->numChildren(), 5u);
    // 2000 ms plus one frame of 33.3 ms, rounded up, so the removal has had its frame.
    advanceTo(2034);
    EXPECT_EQ(group->numChildren(), 0u) << "dots live 2000 ms";
    EXPECT_EQ(stars->numChildren(), 5u);
    EXPECT_FLOAT_EQ(stars->child(0)->alpha, 1);
    advanceTo(3250);
    // (3250 - 2500) / 1500 = 0.5. With this longer fade a frame is worth only about 0.022, hence
    // the tighter tolerance.
    EXPECT_NEAR(stars->child(0)->alpha, 0.5, 0.05) << "others fade from 2500 ms over 1500 ms";
    advanceTo(3999);
    EXPECT_EQ(stars->numChildren(), 5u);
    advanceTo(4034);
    EXPECT_EQ(stars->numChildren(), 0u) << "other kinds live 4000 ms";
}

TEST_F(GxParticlesTest, WithoutAGroupTheyLieAboveEveryScene) {
    // The fixture's group is already on the stage, so counts are compared with this starting
    // value, not with zero.
    std::size_t before = e().stage().numChildren();
    createParticles(nullptr, "feathers", std::monostate{}, 3, 500, 300);
    // With a null group the pieces become direct children of the stage, 3 + 1 = 4 of them, and no
    // wrapping group is added.
    EXPECT_EQ(e().stage().numChildren(), before + 4);
    advance(4050);
    EXPECT_EQ(e().stage().numChildren(), before);
}

TEST_F(GxParticlesTest, AGivenGroupComesToTheFront) {
    auto parent = eng::newGroup(nullptr);
    auto burst = eng::newGroup(parent);
    auto above = eng::newRect(parent, 0, 0, 10, 10);
    // The burst's group was created first and sat at index 0 below the rectangle. The call moves
    // it to the end of its parent, so whatever was drawn over it is now beneath it.
    createParticles(burst, "stars", std::string("yellow"), 2, 0, 0);
    EXPECT_EQ(parent->indexOf(burst.get()), 1);
    EXPECT_EQ(parent->indexOf(above.get()), 0);
}

TEST_F(GxParticlesTest, RemovingTheGroupFirstTakesTheParticlesWithIt) {
    createParticles(group, "stars", std::monostate{}, 5, 0, 0);
    advance(500);
    group->removeSelf();
    // Runs to 5000 ms, past the 4000 ms life of a star. A tween that outlived its removed target
    // would still be counted below.
    advance(4500);
    EXPECT_EQ(e().tweens().size(), 0u);
}

TEST_F(GxParticlesTest, ParticlesFlyUnderGravityAndThroughOtherBodies) {
    // A floor right under the burst: particles pass through it and through each other.
    auto floor = eng::newRect(group, 300, 330, 600, 20);
    eng::BodyDef solid;
    solid.type = eng::BodyType::Static;
    ASSERT_TRUE(e().physics().addBody(floor, solid));

    auto burst = eng::newGroup(nullptr);
    createParticles(burst, "dots", std::monostate{}, 19, 300, 300);
    for (const auto& p : burst->children()) {
        ASSERT_TRUE(e().physics().hasBody(*p));
        eng::Point v = e().physics().linearVelocity(*p);
        // Speeds are drawn up to 250 either way; the extra 0.001 absorbs float rounding.
        EXPECT_LE(std::fabs(v.x), 250 + 1e-3);
        EXPECT_LE(std::fabs(v.y), 250 + 1e-3);
        float w = e().physics().angularVelocity(*p);
        EXPECT_LE(std::fabs(w), 150 + 1e-3);
    }
    // Starting speeds are random, so they are kept for comparison. Index i still means the same
    // particle after 1000 ms because dots live 2000 ms and none has gone yet.
    std::vector<eng::Point> v0;
    for (const auto& p : burst->children()) v0.push_back(e().physics().linearVelocity(*p));
    advance(1000);
    // Each has gained 4 m/s, 120 units per second, downwards and kept its sideways speed.
    for (std::size_t i = 0; i < burst->numChildren(); ++i) {
        eng::Point v = e().physics().linearVelocity(*burst->child(i));
        EXPECT_NEAR(v.x, v0[i].x, 1);
        // Gravity adds about 4 units per second on each frame, so a tolerance of 6 allows one
        // frame more or less.
        EXPECT_NEAR(v.y - v0[i].y, 4 * eng::Physics::kUnitsPerMetre, 6);
    }
    // A particle falling straight through the floor.
    auto g2 = eng::newGroup(nullptr);
    createParticles(g2, "stars", std::string("white"), 0, 300, 250);
    // Replaces the random starting velocity so that the path is known. Without a contact, 600 ms
    // at 200 units per second cover 120 units, from y 250 to 370, and gravity adds more. The
    // floor's lower edge is at 340.
    e().physics().setLinearVelocity(*g2->child(0), 0, 200);
    advance(600);
    EXPECT_GT(g2->child(0)->y, 360) << "no contact with the floor";
}

TEST_F(GxParticlesTest, FeathersAndLeavesDriftTheirOwnWays) {
    createParticles(group, "feathers", std::monostate{}, 30, 300, 300);
    auto leaves = eng::newGroup(nullptr);
    createParticles(leaves, "leaf", std::monostate{}, 30, 300, 300);
    for (const auto& p : group->children()) {
        eng::Point v = e().physics().linearVelocity(*p);
        EXPECT_LE(std::fabs(v.x), 160 + 1e-3);
        // Positive y is downwards, so a feather may start at rest or sink at up to 25, but never
        // rises. Leaves follow the same rule with a limit of 150.
        EXPECT_GE(v.y, -1e-3);
        EXPECT_LE(v.y, 25 + 1e-3);
    }
    for (const auto& p : leaves->children()) {
        eng::Point v = e().physics().linearVelocity(*p);
        EXPECT_LE(std::fabs(v.x), 150 + 1e-3);
        EXPECT_GE(v.y, -1e-3) << "never upwards";
        EXPECT_LE(v.y, 150 + 1e-3);
    }
}

TEST_F(GxParticlesTest, ASplatStaysAMomentThenFades) {
    struct Case {
        app::gx::Tint colour;
        eng::Color expected;
    };
    // Unlike particles, a splat without a usable tint is plain white: neither an unknown name nor
    // a missing tint gives a random colour.
    const Case cases[] = {
        {Rgb{0, 255, 0}, eng::Color::rgb255(0, 255, 0)},
        {std::string("candy_blue"), eng::Color::rgb255(78, 187, 207)},
        {std::string("teal"), kWhite},
        {std::monostate{}, kWhite},
    };
    // Gathers the images of 32 splats, 8 for each of 4 tints; together they must show exactly the
    // three files.
    std::set<std::string> paths;
    for (const auto& c : cases) {
        for (int i = 0; i < 8; ++i) {
            auto g = eng::newGroup(nullptr);
            createSplatter(g, c.colour, 120, 240);
            ASSERT_EQ(g->numChildren(), 1u);
            auto splat = std::dynamic_pointer_cast<eng::Image>(g->child(0));
            ASSERT_TRUE(splat);
            paths.insert(splat->path());
            EXPECT_FLOAT_EQ(splat->width(), 200);
            EXPECT_FLOAT_EQ(splat->height(), 200);
            EXPECT_EQ(splat->fill, c.expected);
            EXPECT_EQ((eng::Point{splat->x, splat->y}), (eng::Point{120, 240}));
            EXPECT_GE(splat->rotation, 1);
            EXPECT_LE(splat->rotation, 360);
            // A splat has no physics body, so gravity cannot move it while it rests and fades.
            EXPECT_FALSE(e().physics().hasBody(*splat));
            g->removeSelf();
        }
    }
    EXPECT_EQ(paths, (std::set<std::string>{"images/splatter_1.png", "images/splatter_2.png",
                                            "images/splatter_3.png"}));

    // Lifetime: a random 1500 to 2000 ms, then a fade of 1200 ms.
    std::vector<std::shared_ptr<eng::Group>> groups;
    // One group per splat, so that every random lifetime can be followed separately.
    for (int i = 0; i < 30; ++i) {
        groups.push_back(eng::newGroup(nullptr));
        createSplatter(groups.back(), std::monostate{}, 0, 0);
    }
    double t0 = e().now();
    advanceTo(t0 + 1499);
    for (auto& g : groups) EXPECT_FLOAT_EQ(g->child(0)->alpha, 1);
    // One millisecond before the earliest possible end: 1500 + 1200 = 2700.
    advanceTo(t0 + 2699);
    for (auto& g : groups) ASSERT_EQ(g->numChildren(), 1u);
    bool someFading = false;
    for (auto& g : groups) someFading = someFading || g->child(0)->alpha < 0.9f;
    EXPECT_TRUE(someFading);
    // The latest possible end is 2000 + 1200 = 3200; one more frame makes 3233.3, rounded up.
    advanceTo(t0 + 3234);
    for (auto& g : groups) EXPECT_EQ(g->numChildren(), 0u);
}

TEST_F(GxParticlesTest, ASplatWithoutAGroupLiesOnTheStage) {
    std::size_t before = e().stage().numChildren();
    createSplatter(nullptr, std::string("red"), 10, 10);
    ASSERT_EQ(e().stage().numChildren(), before + 1);
    // The splat is added last and therefore lies on top of what the stage already held.
    EXPECT_EQ(e().stage().children().back()->fill, eng::Color::rgb255(255, 0, 0));
    advance(3300);
    EXPECT_EQ(e().stage().numChildren(), before);
}

}  // namespace
