/*
 * Starts tweens on objects, moves the engine's time on and compares the properties with values
 * worked out by hand. A TweenProps names the targets, time, delay, passes and completion callback,
 * and to() starts a tween from it, after which the test may change and reuse it. Checks partway
 * allow a tolerance because time moves in frames, while a finished tween must sit on its target.
 * Tweens can be paused or cancelled by id, by object or by tag.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

class Tween : public EngineTest {
  protected:
    std::shared_ptr<eng::Rect> obj() { return eng::newRect(nullptr, 0, 0, 10, 10); }
};

// A plain TEST, since ease() needs no engine. ContinuousLoop is left out of the list because it
// goes out and back: 1 at the middle, 0 at the end.
TEST(Easing, EveryEasingStartsAtZeroAndEndsAtOne) {
    for (auto e :
         {eng::Easing::Linear, eng::Easing::InQuad, eng::Easing::OutQuad, eng::Easing::InOutQuad,
          eng::Easing::OutBack, eng::Easing::InOutBack, eng::Easing::OutQuart}) {
        EXPECT_NEAR(eng::ease(e, 0), 0, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(eng::ease(e, 1), 1, 1e-5) << static_cast<int>(e);
    }
    EXPECT_GT(eng::ease(eng::Easing::OutBack, 0.8f), 1.0f);    // overshoots, settles back
    EXPECT_LT(eng::ease(eng::Easing::InOutBack, 0.1f), 0.0f);  // swings back first
    EXPECT_NEAR(eng::ease(eng::Easing::ContinuousLoop, 0.5f), 1, 1e-5);
    EXPECT_NEAR(eng::ease(eng::Easing::ContinuousLoop, 1), 0, 1e-5);
    EXPECT_NEAR(eng::ease(eng::Easing::InQuad, 0.5f), 0.25f, 1e-5);
}

TEST_F(Tween, ReachesItsTargetsAtItsTimeAndCompletesOnce) {
    auto r = obj();
    int done = 0;
    eng::TweenProps p;
    p.x = 300;
    p.alpha = 0;
    p.time = 1000;
    p.onComplete = [&] { ++done; };
    e().tweens().to(r, p);
    advance(500);
    EXPECT_NEAR(r->x, 150, 1);
    EXPECT_EQ(done, 0);
    advance(500);
    EXPECT_FLOAT_EQ(r->x, 300);
    EXPECT_FLOAT_EQ(r->alpha, 0);
    EXPECT_EQ(done, 1);
    advance(2000);
    EXPECT_EQ(done, 1);
}

TEST_F(Tween, AFinishedTweenLandsExactlyOnItsTarget) {
    // start + (target - start) * 1 misses some targets by a rounding step in floats.
    auto r = obj();
    r->x = -8.1f;
    r->y = 3.3f;
    eng::TweenProps p;
    p.x = -40.7f;
    p.y = 1e6f + 0.5f;
    p.time = 300;
    p.easing = eng::Easing::OutBack;
    e().tweens().to(r, p);
    advance(400);
    // EXPECT_EQ on purpose: EXPECT_FLOAT_EQ accepts values up to 4 rounding steps apart and would
    // hide the very error this test is after.
    EXPECT_EQ(r->x, -40.7f);
    EXPECT_EQ(r->y, 1e6f + 0.5f);
}

TEST_F(Tween, DelayTakesStartValuesWhenTheTweenBegins) {
    auto r = obj();
    eng::TweenProps p;
    p.x = 100;
    p.time = 300;
    p.delay = 600;
    e().tweens().to(r, p);
    advance(400);
    r->x = 50;  // moved before the delay ends: the tween starts from here
    // 400 + 300 = 700, which is 100 into the 300 ms after the delay: 50 + 50 / 3 = 66.7. Had the
    // start value been taken when to() was called, x would be 33.3.
    advance(200 + 100);
    EXPECT_NEAR(r->x, 50 + 50.0 / 3, 0.5);
    advance(200);
    EXPECT_FLOAT_EQ(r->x, 100);
}

TEST_F(Tween, DeltaIterationsAndThereAndBack) {
    auto r = obj();
    r->x = 10;
    eng::TweenProps d;
    d.x = 5;
    d.delta = true;
    d.time = 100;
    d.iterations = 3;
    int done = 0;
    d.onComplete = [&] { ++done; };
    e().tweens().to(r, d);
    // Three passes of 100 ms end at 300. With delta the target is 10 + 5 = 15, and passes that
    // added up would reach 25.
    advance(334);
    EXPECT_FLOAT_EQ(r->x, 15);  // each pass runs from the start values to the targets
    EXPECT_EQ(done, 1);

    auto b = obj();
    eng::TweenProps loop;
    loop.y = 40;
    loop.time = 1000;
    loop.easing = eng::Easing::ContinuousLoop;
    loop.iterations = 0;  // endless
    bool never = false;
    loop.onComplete = [&] { never = true; };
    e().tweens().to(b, loop);
    advance(500);
    EXPECT_NEAR(b->y, 40, 2);
    advance(500);
    EXPECT_NEAR(b->y, 0, 2);
    // 500 + 500 + 10250 = 11250 ms, so eleven whole passes and a quarter of the twelfth, where the
    // loop is halfway out: 20 of 40.
    advance(10250);
    EXPECT_NEAR(b->y, 20, 2);
    EXPECT_FALSE(never);
    EXPECT_EQ(e().tweens().countFor(b.get()), 1u);
}

TEST_F(Tween, RemovingTheObjectDropsItsTweensWithoutCompletionPausedOrNot) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        auto r = obj();
        bool fired = false;
        eng::TweenProps p;
        p.x = 100;
        p.time = 200;
        p.onComplete = [&] { fired = true; };
        e().tweens().to(r, p);
        e().tweens().to(r, p);
        advance(100);
        if (paused) e().tweens().pause(r.get());
        r->removeSelf();
        // Checked before any frame has run: the count must drop at the removal itself, not at the
        // next update.
        EXPECT_EQ(e().tweens().countFor(r.get()), 0u) << "a removed object has no tweens";
        const eng::Object* raw = r.get();
        r.reset();  // freed too: nothing may touch it
        advance(eng::Engine::kFrameMs);
        EXPECT_EQ(e().tweens().size(), 0u);
        // By now raw is only an address that matches no tween, so this must not bring the paused
        // ones back.
        e().tweens().resume(raw);
        advance(500);
        EXPECT_FALSE(fired);
    }
}

TEST_F(Tween, CancelAndPauseByHandleObjectAndTag) {
    auto a = obj(), b = obj(), c = obj();
    eng::TweenProps p;
    p.x = 100;
    p.time = 1000;
    auto ida = e().tweens().to(a, p);
    e().tweens().to(b, p);
    p.tag = "group";
    e().tweens().to(c, p);
    eng::TweenProps q = p;
    q.tag = "";
    q.y = 50;
    // Leaves q with y alone; otherwise both tweens of c would drive x, and pausing one would not
    // hold it still.
    q.x.reset();
    e().tweens().to(c, q);

    advance(200);
    e().tweens().pause(ida);
    e().tweens().pause(b.get());
    e().tweens().pauseTag("group");
    float ax = a->x, bx = b->x, cx = c->x, cy = c->y;
    advance(500);
    EXPECT_FLOAT_EQ(a->x, ax);
    EXPECT_FLOAT_EQ(b->x, bx);
    EXPECT_FLOAT_EQ(c->x, cx);
    EXPECT_GT(c->y, cy);  // the untagged tween of c runs on
    e().tweens().resume(ida);
    e().tweens().resume(b.get());
    e().tweens().resumeTag("group");
    advance(800);  // 200 before the pause + 800 after: all done
    EXPECT_FLOAT_EQ(a->x, 100);
    EXPECT_FLOAT_EQ(b->x, 100);
    EXPECT_FLOAT_EQ(c->x, 100);

    auto d = obj();
    eng::TweenProps s;
    s.x = 100;
    s.time = 1000;
    bool fired = false;
    s.onComplete = [&] { fired = true; };
    auto id = e().tweens().to(d, s);
    e().tweens().to(d, s);
    s.tag = "t";
    e().tweens().to(d, s);
    e().tweens().cancel(id);
    // Three tweens were started: the id takes out the first and the tag the third, which leaves
    // the second. That one was started before s.tag was set, so a later change to s does not reach
    // it. No time has passed yet, which is why x is still 0 at the end.
    EXPECT_EQ(e().tweens().countFor(d.get()), 2u);
    e().tweens().cancelTag("t");
    EXPECT_EQ(e().tweens().countFor(d.get()), 1u);
    e().tweens().cancel(d.get());
    advance(1500);
    EXPECT_FALSE(fired);
    EXPECT_FLOAT_EQ(d->x, 0);
}

TEST_F(Tween, ChainsStartedFromCompletionsKeepTheirExactTotalTime) {
    // Eight legs of 200 ms chained from completions end at 1600 ms, not a frame later per leg.
    auto r = obj();
    int legs = 0;
    // Each completion calls this again, so it must outlive the tweens that refer to it. The first
    // call comes from the test and starts leg 1; the end of leg 8 makes the ninth call, which only
    // counts. So legs turns 9 at 8 * 200 = 1600, between the checks at 1590 and 1610.
    std::function<void()> leg = [&] {
        if (++legs > 8) return;
        eng::TweenProps p;
        p.rotation = legs % 2 ? -5.f : 5.f;
        p.time = 200;
        p.onComplete = leg;
        e().tweens().to(r, p);
    };
    leg();
    advance(1590);
    EXPECT_LE(legs, 8);
    advance(20);
    EXPECT_EQ(legs, 9);
}

TEST_F(Tween, WidthAndHeightTween) {
    auto img = eng::newImage(nullptr, "nothing.png", 30, 30);
    eng::TweenProps p;
    p.width = 0;
    p.height = 0;
    p.time = 1000;
    e().tweens().to(img, p);
    advance(500);
    EXPECT_NEAR(img->width(), 15, 1);
    advance(500);
    EXPECT_FLOAT_EQ(img->height(), 0);
}

TEST_F(Tween, AnEndlessTweenOfNoTimeHoldsItsTargetAndNeverCompletes) {
    auto r = obj();
    bool fired = false;
    eng::TweenProps p;
    p.x = 40;
    p.time = 0;
    p.iterations = 0;
    p.onComplete = [&] { fired = true; };
    auto id = e().tweens().to(r, p);
    // A pass of 0 ms has no length to measure progress against, and with endless passes there is
    // no last one to complete. The tween has to stay active and hold x at 40.
    advance(1000);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(e().tweens().active(id));
    EXPECT_FLOAT_EQ(r->x, 40);
    // One pass of no time completes at once.
    p.iterations = 1;
    bool once = false;
    p.onComplete = [&] { once = true; };
    e().tweens().to(obj(), p);
    advance(eng::Engine::kFrameMs);
    EXPECT_TRUE(once);
}

TEST_F(Tween, WidthAndHeightLeaveTextsAndGroupsAsTheyAre) {
    // Their size follows their content; the other properties of the same tween still run.
    auto text = eng::newText(nullptr, "Hello", 0, 0, "PoetsenOne-Regular", 40);
    auto group = eng::newGroup();
    eng::newRect(group, 0, 0, 50, 30);
    // Measured, not written as numbers, because a text's size depends on its font.
    const float tw = text->width(), th = text->height();
    int done = 0;
    // ObjectPtr gives both kinds one type to loop over. The completions must still come, so done
    // ends at 2 although the width and height had no effect.
    for (eng::ObjectPtr o : {eng::ObjectPtr(text), eng::ObjectPtr(group)}) {
        eng::TweenProps p;
        p.width = 500;
        p.height = 500;
        p.x = 100;
        p.time = 300;
        p.onComplete = [&] { ++done; };
        e().tweens().to(o, p);
    }
    advance(400);
    EXPECT_FLOAT_EQ(text->width(), tw);
    EXPECT_FLOAT_EQ(text->height(), th);
    EXPECT_FLOAT_EQ(group->width(), 50);
    EXPECT_FLOAT_EQ(group->height(), 30);
    EXPECT_FLOAT_EQ(text->x, 100);
    EXPECT_FLOAT_EQ(group->x, 100);
    EXPECT_EQ(done, 2);
}

}  // namespace
