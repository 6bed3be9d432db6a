// The motions: endless loops (pulse, spinWheel, rock) and one-shot gestures (spin, shake, jump),
// their legs' times, their refusals, and the end of a loop when its object goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "gx/motion.h"
#include "support/app_fixture.h"

namespace {

using namespace app::gx;

// Every motion is started on a plain rectangle and then sampled by moving the engine's clock by
// hand. advance steps by a duration, while advanceTo goes to an absolute time. A motion started
// first in a test can therefore be checked at bare times such as 600, and one started later is
// timed from a saved t0.
class GxMotionTest : public testing_support::AppTest {
  protected:
    // Only the jump tests pass y, because the other motions are judged by scale or rotation.
    std::shared_ptr<eng::Rect> object(float y = 400) {
        return eng::newRect(nullptr, 600, y, 100, 100);
    }
};

// With an amount of 0.06 the scale runs between 1 and 1 - 0.06 = 0.94. It is sampled on each
// frame, so a swing above 1 between the ends of the legs would show up in hi.
TEST_F(GxMotionTest, PulseBreathesBelowItsScale) {
    auto o = object();
    pulse(o, 0.06f, 300);
    float lo = 1, hi = 1;
    for (int i = 0; i < 60; ++i) {  // six legs
        advance(eng::Engine::kFrameMs);
        lo = std::min(lo, o->yScale);
        hi = std::max(hi, o->yScale);
        EXPECT_FLOAT_EQ(o->xScale, o->yScale);
    }
    EXPECT_NEAR(lo, 0.94f, 1e-4);
    EXPECT_LE(hi, 1.f + 1e-4f);

    // Legs of exactly the given time: down at 300, up at 600.
    auto p = object();
    // The first half has already moved the clock, so these legs are counted from now.
    double t0 = e().now();
    pulse(p, 0.2f, 300);
    advanceTo(t0 + 300);
    EXPECT_NEAR(p->yScale, 0.8f, 1e-4);
    advanceTo(t0 + 600);
    EXPECT_NEAR(p->yScale, 1.f, 1e-4);
    advanceTo(t0 + 900);
    EXPECT_NEAR(p->yScale, 0.8f, 1e-4);
}

TEST_F(GxMotionTest, SpinWheelTurnsOnceEveryLeg) {
    auto o = object();
    o->rotation = 90;
    spinWheel(o, 600);
    advanceTo(600);
    // The first leg ran from 90 to 360 and the wheel jumped back to 0; the next is a whole turn.
    EXPECT_NEAR(o->rotation, 0, 1e-3);
    // Halfway through the 600 ms leg that began at 600, an even turn stands at 180 degrees.
    advanceTo(900);
    EXPECT_NEAR(o->rotation, 180, 1e-3);
    advanceTo(1200);
    EXPECT_NEAR(o->rotation, 0, 1e-3);
    // Each leg takes the place of the finished one, so tweens do not pile up on the object.
    EXPECT_EQ(e().tweens().countFor(o.get()), 1u);
}

TEST_F(GxMotionTest, RockSwingsBetweenItsAnglesStartingWhereAsked) {
    auto o = object();
    // Zero jitter makes the times exact: the first leg goes from 0 to 3 in 1200 ms, and each later
    // one crosses the full 6 degrees in the same time.
    rock(o, 3, 1200, 2, 0);
    advanceTo(100);
    EXPECT_GT(o->rotation, 0) << "startDirection 2 swings towards +3 first";
    advanceTo(1200);
    EXPECT_NEAR(o->rotation, 3, 1e-4);
    advanceTo(2400);
    EXPECT_NEAR(o->rotation, -3, 1e-4);
    advanceTo(3600);
    EXPECT_NEAR(o->rotation, 3, 1e-4);

    auto a = object();
    double t0 = e().now();
    rock(a, 1, 600, 1, 0);
    advanceTo(t0 + 600);
    EXPECT_NEAR(a->rotation, -1, 1e-4) << "startDirection 1 swings towards -1 first";
}

TEST_F(GxMotionTest, RockWithoutADirectionPicksEitherSide) {
    int towardsMinus = 0, towardsPlus = 0;
    std::vector<std::shared_ptr<eng::Rect>> objects;
    for (int i = 0; i < 200; ++i) {
        objects.push_back(object());
        rock(objects.back(), 5, 1000);
    }
    // All angles are 0 at the start, so the side shows only after some movement. An object that
    // had not moved would count as plus and upset the balance.
    advance(100);
    for (auto& o : objects) (o->rotation < 0 ? towardsMinus : towardsPlus)++;
    // For 200 even choices the standard deviation is about 7, so a margin of 30 lets chance fail
    // the test only very rarely.
    EXPECT_NEAR(towardsMinus, 100, 30);
    EXPECT_NEAR(towardsPlus, 100, 30);
}

TEST_F(GxMotionTest, RockJitterVariesEachLegAndNeverGoesBelowOneMillisecond) {
    // ms 1000, jitter 200: each leg lasts from 800 to 1200 ms. A swing crosses 0 halfway through
    // each leg, so two crossings lie half a leg plus half the next apart.
    auto o = object();
    rock(o, 5, 1000, 1, 200);
    std::vector<double> crossings;
    float last = 0;
    for (int i = 0; i < 450; ++i) {
        advance(eng::Engine::kFrameMs);
        // last starts at 0, which makes the first product 0, so leaving rest is not taken for a
        // crossing.
        if (last * o->rotation < 0) crossings.push_back(e().now());
        last = o->rotation;
    }
    // This stops the test before crossings[1] is read from a list that is too short.
    ASSERT_GE(crossings.size(), 8u);
    bool varied = false;
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        double between = crossings[i] - crossings[i - 1];
        // The shortest gap is 400 + 400 = 800 ms and the longest 600 + 600 = 1200. A crossing is
        // noticed only at the next frame, hence the slack.
        EXPECT_GE(between, 800 - 2 * eng::Engine::kFrameMs);
        EXPECT_LE(between, 1200 + 2 * eng::Engine::kFrameMs);
        // Sampling by frames alone can shift a gap slightly, so only a difference of more than two
        // frames counts as jitter.
        if (std::fabs(between - (crossings[1] - crossings[0])) > 2 * eng::Engine::kFrameMs)
            varied = true;
    }
    EXPECT_TRUE(varied) << "each leg draws its own jitter";

    // A jitter larger than the time, or no time at all: the loop still runs frame by frame.
    auto fast = object();
    // Here 10 - 500 would allow a leg of -490 ms, which is why the length needs a lower bound.
    rock(fast, 5, 10, 1, 500);
    auto none = object();
    rock(none, 5, 0, 1, 0);
    advance(500);  // returns: no leg of no time chains without end
    EXPECT_LE(std::fabs(fast->rotation), 5 + 1e-3f);
    EXPECT_LE(std::fabs(none->rotation), 5 + 1e-3f);
    EXPECT_EQ(e().tweens().countFor(none.get()), 1u);
}

TEST_F(GxMotionTest, RemovingTheObjectEndsEveryLoop) {
    auto a = object(), b = object(), c = object();
    pulse(a, 0.1f, 200);
    rock(b, 5, 200, 1, 0);
    spinWheel(c, 200);
    advance(300);
    a->removeSelf();
    b->removeSelf();
    c->removeSelf();
    // The test's own pointers keep the removed objects alive, so their last values can be compared
    // after another second.
    float scale = a->yScale, angle = b->rotation;
    advance(1000);
    EXPECT_EQ(e().tweens().size(), 0u);
    EXPECT_FLOAT_EQ(a->yScale, scale);
    EXPECT_FLOAT_EQ(b->rotation, angle);

    // So does cancelling its tweens; the object stays where it was.
    auto d = object();
    rock(d, 5, 200, 1, 0);
    advance(100);
    e().tweens().cancel(d.get());
    angle = d->rotation;
    advance(1000);
    EXPECT_FLOAT_EQ(d->rotation, angle);
}

TEST_F(GxMotionTest, LoopsAndShakeAcceptNoObject) {
    pulse(nullptr, 0.1f, 100);
    spinWheel(nullptr);
    rock(nullptr);
    shake(nullptr, true);
    EXPECT_EQ(e().tweens().size(), 0u);
}

TEST_F(GxMotionTest, SpinTurnsOnlyFromRestUnlessForced) {
    auto o = object();
    o->rotation = 12;
    spin(o, "cw");
    EXPECT_EQ(e().tweens().countFor(o.get()), 0u);
    advance(1500);
    EXPECT_FLOAT_EQ(o->rotation, 12);

    double t0 = e().now();
    spin(o, "cw", true);
    advance(eng::Engine::kFrameMs);
    EXPECT_GT(o->rotation, 12) << "a forced turn starts from where the object is";
    advanceTo(t0 + 1350);
    EXPECT_GT(o->rotation, 300);
    // The full turn ends at 0 and not at 360, which leaves the object at rest so that the unforced
    // spin below is accepted.
    advanceTo(t0 + 1400 + 1);
    EXPECT_FLOAT_EQ(o->rotation, 0);

    // "ccw" turns the other way and overshoots the full turn before settling.
    t0 = e().now();
    spin(o, "ccw");
    float least = 0;
    // The overshoot is looked for on each frame, since its peak has no fixed time here.
    while (e().now() < t0 + 1390) {
        advance(eng::Engine::kFrameMs);
        least = std::min(least, o->rotation);
    }
    EXPECT_LT(least, -360);
    advanceTo(t0 + 1401);
    EXPECT_FLOAT_EQ(o->rotation, 0);
}

TEST_F(GxMotionTest, ShakeWobblesFor1600MsAndRefusesATurnedObject) {
    auto o = object();
    shake(o);
    advanceTo(200);
    EXPECT_NEAR(o->rotation, -5, 1e-4);
    advanceTo(400);
    EXPECT_NEAR(o->rotation, 5, 1e-4);
    shake(o);  // refused: the object is turned
    EXPECT_EQ(e().tweens().countFor(o.get()), 1u);
    // The swings alternate every 200 ms, so the seventh ends at -5 at 1400. The last 200 ms lead
    // back to 0.
    advanceTo(1400);
    EXPECT_NEAR(o->rotation, -5, 1e-4);
    advanceTo(1560);
    EXPECT_LT(o->rotation, 0);
    advanceTo(1601);
    EXPECT_FLOAT_EQ(o->rotation, 0);
    EXPECT_EQ(e().tweens().countFor(o.get()), 0u);

    auto turned = object();
    turned->rotation = 20;
    shake(turned);
    advance(500);
    EXPECT_FLOAT_EQ(turned->rotation, 20);
}

TEST_F(GxMotionTest, AForcedShakeCancelsWhatRunsOnTheObject) {
    auto o = object();
    spinWheel(o, 1000);
    advance(300);
    double t0 = e().now();
    // After 300 ms the wheel stands near 108 degrees, where an unforced shake would be refused.
    shake(o, true);
    advanceTo(t0 + 1601);
    EXPECT_FLOAT_EQ(o->rotation, 0);
    advance(500);
    EXPECT_FLOAT_EQ(o->rotation, 0) << "the wheel no longer turns";
    EXPECT_EQ(e().tweens().countFor(o.get()), 0u);
}

TEST_F(GxMotionTest, JumpHopsTwiceAndComesBackToOrigY) {
    auto owl = object(500);
    owl->fields.set("origY", 500.0);
    owl->rotation = 7;
    jump(owl);
    // The old tilt of 7 is dropped at once, before any time passes.
    EXPECT_FLOAT_EQ(owl->rotation, 0);
    EXPECT_TRUE(owl->fields.flag("dancing"));
    advanceTo(200);
    EXPECT_NEAR(owl->y, 475, 1e-3);
    EXPECT_NEAR(owl->rotation, 3, 1e-4);
    advanceTo(400);
    EXPECT_NEAR(owl->y, 475, 1e-3);
    EXPECT_NEAR(owl->rotation, -3, 1e-4);
    advanceTo(500);
    // A restart here would be only 100 ms into its first rise at 600, so the 450 checked next
    // shows that the first jump went on undisturbed.
    jump(owl);  // refused while dancing
    advanceTo(600);
    EXPECT_NEAR(owl->y, 450, 1e-3);
    advanceTo(800);
    EXPECT_NEAR(owl->rotation, -3, 1e-4);
    advanceTo(1049);
    EXPECT_TRUE(owl->fields.flag("dancing"));
    advanceTo(1084);
    EXPECT_NEAR(owl->y, 500, 1e-3);
    EXPECT_FLOAT_EQ(owl->rotation, 0);
    EXPECT_FALSE(owl->fields.flag("dancing"));
    EXPECT_EQ(e().tweens().countFor(owl.get()), 0u);

    // After the end it jumps again.
    double t0 = e().now();
    // This call is accepted only because the end of the first jump cleared the dancing flag.
    jump(owl);
    advanceTo(t0 + 634);
    EXPECT_NEAR(owl->y, 450, 1e-3);
}

TEST_F(GxMotionTest, JumpWithoutOrigYReturnsToWhereItBegan) {
    auto o = object(321);
    jump(o);
    // 1100 ms is just past the 1084 by which the jump above had ended.
    advance(1100);
    EXPECT_NEAR(o->y, 321, 1e-3);
    EXPECT_FALSE(o->fields.flag("dancing"));
}

TEST_F(GxMotionTest, ARemovedJumperStaysDancingAndNothingRuns) {
    auto o = object(300);
    jump(o);
    // This stops in mid-jump with later legs still to come. The final check covers the whole
    // engine, not just this object.
    advance(300);
    o->removeSelf();
    advance(1000);
    EXPECT_EQ(e().tweens().size(), 0u);
}

}  // namespace
