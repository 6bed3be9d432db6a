/*
 * Sends touches and keys into the engine and compares the order in which listeners hear them with
 * an expected log. A touch without a focus is hit-tested from the top down at each phase, and a
 * listener that returns true ends the search. A focus ties one touch id to one object until that
 * touch ends, wherever the finger goes. The last part covers what a touch does when its focus
 * object is hidden or removed halfway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

class Touch : public EngineTest {
  protected:
    // A 100 by 100 square at (x, y) that logs "name:phase" and answers with consume.
    std::shared_ptr<eng::Rect> square(const std::string& name, float x, float y, bool consume,
                                      eng::Parent parent = nullptr) {
        auto r = eng::newRect(parent, x, y, 100, 100);
        // The name and answer are copied into the listener, so it outlives this call. The
        // parameter e hides the fixture's e() inside the lambda.
        r->onTouch = [this, name, consume](eng::TouchEvent& e) {
            log.push_back(name + ":" + eng::phaseName(e.phase));
            return consume;
        };
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(Touch, TopMostFirstAndAConsumedEventGoesNoFurther) {
    square("under", 500, 500, true);
    // Made later, so it lies above "under". It answers false, which lets the same event go on
    // down; the listener set below answers true and keeps "under" from hearing the end.
    auto over = square("over", 500, 500, false);
    e().touch(0, eng::Phase::Began, 500, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"over:began", "under:began"}));
    log.clear();
    over->onTouch = [this](eng::TouchEvent& ev) {
        log.push_back(std::string("over2:") + eng::phaseName(ev.phase));
        return true;
    };
    EXPECT_TRUE(e().touch(0, eng::Phase::Ended, 500, 500));
    EXPECT_EQ(log, (std::vector<std::string>{"over2:ended"}));
}

TEST_F(Touch, EachPhaseIsHitTestedAfreshWithoutFocus) {
    square("a", 100, 100, true);
    square("b", 400, 100, true);
    e().touch(0, eng::Phase::Began, 100, 100);
    e().touch(0, eng::Phase::Moved, 400, 100);
    e().touch(0, eng::Phase::Ended, 400, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:moved", "b:ended"}));
}

TEST_F(Touch, FocusHoldsEveryLaterPhaseOfThatTouchOnly) {
    auto a = square("a", 100, 100, true);
    square("b", 400, 100, true);
    e().touch(0, eng::Phase::Began, 100, 100);
    // The focus is given for touch id 0 alone, so touch 1 is still hit-tested and finds b. With no
    // focus, the end at (900, 700) would reach nobody.
    e().input().setFocus(a, 0);
    e().touch(0, eng::Phase::Moved, 400, 100);  // over b, but a has the focus
    e().touch(1, eng::Phase::Began, 400, 100);  // another finger is free
    e().touch(0, eng::Phase::Ended, 900, 700);  // over nothing at all
    e().touch(1, eng::Phase::Ended, 400, 100);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:began", "a:moved", "b:began", "a:ended", "b:ended"}));
    // The touch has ended: its focus is gone.
    log.clear();
    e().touch(0, eng::Phase::Began, 400, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"b:began"}));
}

TEST_F(Touch, TheEventCarriesWhereTheTouchBegan) {
    auto a = eng::newRect(nullptr, 600, 400, 1200, 800);
    eng::TouchEvent last;
    a->onTouch = [&](eng::TouchEvent& ev) {
        // Copied because ev is a reference to the event being delivered, and the checks run after
        // the call has returned.
        last = ev;
        return true;
    };
    e().touch(3, eng::Phase::Began, 100, 200);
    e().touch(3, eng::Phase::Moved, 150, 260);
    EXPECT_EQ(last.id, 3);
    EXPECT_FLOAT_EQ(last.xStart, 100);
    EXPECT_FLOAT_EQ(last.yStart, 200);
    EXPECT_FLOAT_EQ(last.x, 150);
    EXPECT_EQ(last.target, a.get());
}

TEST_F(Touch, HiddenTransparentRemovedAndListenerlessObjectsAreNotHit) {
    square("bottom", 500, 500, true);
    auto hidden = square("hidden", 500, 500, true);
    hidden->isVisible = false;
    auto clear = square("clear", 500, 500, true);
    clear->alpha = 0;
    auto removed = square("removed", 500, 500, true);
    // The test still holds a pointer to this square, so it is leaving the stage, not being freed,
    // that takes it out of the hit test.
    removed->removeSelf();
    eng::newRect(nullptr, 500, 500, 100, 100);  // no listener: not hit, does not block
    // The child keeps its own full alpha; the group's alpha of 0 is enough to take it out of the
    // hit test.
    auto g = eng::newGroup();
    g->alpha = 0;
    square("inFadedGroup", 500, 500, true, g);
    e().touch(0, eng::Phase::Began, 500, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"bottom:began"}));
    // A catcher at alpha 0.01 still catches.
    log.clear();
    auto catcher = square("catcher", 500, 500, true);
    catcher->alpha = 0.01f;
    e().touch(0, eng::Phase::Began, 500, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"catcher:began"}));
}

TEST_F(Touch, HitAreasFollowRotationMirroringAndScale) {
    auto r = square("r", 600, 400, true);
    r->setSize(200, 20);
    r->rotation = 90;  // now 20 wide and 200 tall
    e().touch(0, eng::Phase::Began, 600, 480);
    // This point lies in the unrotated shape, x 500 to 700, but outside the turned one, x 590 to
    // 610. The touch before it is the reverse case: 80 below the centre, where the unrotated shape
    // reaches only 10. One log entry therefore proves the rotation.
    e().touch(0, eng::Phase::Began, 680, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"r:began"}));

    log.clear();
    auto m = square("m", 200, 200, true);
    m->setSize(100, 20);
    m->anchorX = 0;  // extends to the right of its position...
    m->xScale = -2;  // ...mirrored and doubled: now from x = 0 to x = 200, to the left
    e().touch(0, eng::Phase::Began, 20, 200);
    // Without the mirroring the square would run from x = 200 to 400 and catch this touch.
    e().touch(0, eng::Phase::Began, 250, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"m:began"}));
}

TEST_F(Touch, AGroupListenerCoversItsChildrenAndHearsAfterThem) {
    auto g = eng::newGroup();
    g->onTouch = [this](eng::TouchEvent& ev) {
        log.push_back(std::string("group:") + eng::phaseName(ev.phase));
        return true;
    };
    // The child answers false, or the group would not hear the event. The group has no area of its
    // own, so the second touch, away from the child, finds nothing.
    square("child", 300, 300, false, g);
    e().touch(0, eng::Phase::Began, 300, 300);
    e().touch(0, eng::Phase::Began, 700, 700);  // outside every child
    EXPECT_EQ(log, (std::vector<std::string>{"child:began", "group:began"}));
}

TEST_F(Touch, AListenerRemovingTheObjectBelowIsSafe) {
    auto below = square("below", 500, 500, true);
    auto above = eng::newRect(nullptr, 500, 500, 100, 100);
    // Runs while the event is being handed down. It takes away the object that would be next and
    // then itself, and answers false so that delivery has to go on past both. The test's own
    // pointer keeps "above" alive while its listener is running.
    above->onTouch = [&](eng::TouchEvent&) {
        below->removeSelf();
        below.reset();
        above->removeSelf();
        return false;
    };
    EXPECT_FALSE(e().touch(0, eng::Phase::Began, 500, 500));
    EXPECT_TRUE(log.empty());
}

TEST_F(Touch, ClippedGroupsAreNotHitOutsideTheirClip) {
    auto g = eng::newGroup();
    g->clip = eng::Bounds{0, 0, 100, 100};
    square("inside", 150, 50, true, g);  // spans 100..200, half of it clipped away
    e().touch(0, eng::Phase::Began, 150, 50);
    e().touch(0, eng::Phase::Began, 120, 50);
    // Inside the clip but left of the square, which starts at x = 100. The two touches before it
    // are on the square but outside the clip, so a hit needs both.
    e().touch(0, eng::Phase::Began, 80, 50);
    EXPECT_EQ(log, (std::vector<std::string>{}));
    g->clip = eng::Bounds{0, 0, 300, 100};
    e().touch(0, eng::Phase::Began, 150, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"inside:began"}));
}

TEST_F(Touch, KeyListenersNewestFirstAndUnconsumedBackQuits) {
    std::vector<std::string> keys;
    e().input().addKeyListener([&](const eng::KeyEvent& k) {
        keys.push_back("old:" + k.keyName);
        return false;
    });
    // Added last, so it hears first. It consumes "back", which keeps the older listener from
    // hearing it and the engine from quitting. Once it is removed, the older one answers false,
    // and the quit request and the exit event follow.
    auto id = e().input().addKeyListener([&](const eng::KeyEvent& k) {
        keys.push_back("new:" + k.keyName + ":" + k.phase);
        return k.keyName == "back";
    });
    bool exitSeen = false;
    e().runtime().addSystemListener(
        [&](const eng::SystemEvent& s) { exitSeen |= s.type == "applicationExit"; });
    EXPECT_TRUE(e().key("back"));
    EXPECT_FALSE(e().quitRequested());
    e().input().removeListener(id);
    EXPECT_FALSE(e().key("back"));
    EXPECT_TRUE(e().quitRequested());
    EXPECT_TRUE(exitSeen);
    EXPECT_EQ(keys, (std::vector<std::string>{"new:back:down", "old:back"}));
}

TEST_F(Touch, WhereThePlatformHasNoBackActionAnUnconsumedBackDoesNothing) {
    e().setBackKeyLeaves(false);
    EXPECT_FALSE(e().key("back"));
    EXPECT_FALSE(e().quitRequested());
    e().setBackKeyLeaves(true);
    // Letting the key go does not quit, even with the setting back on; the press further down
    // does.
    EXPECT_FALSE(e().key("back", "up"));
    EXPECT_FALSE(e().quitRequested());
    EXPECT_FALSE(e().key("back"));
    EXPECT_TRUE(e().quitRequested());
}

// A touch whose focus object leaves the stage: hidden, it hears "cancelled" once; removed, it
// hears nothing. Either way the rest of that touch reaches nothing else, and the next touch is
// free again.
struct LostFocus {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    std::function<void(eng::Rect& focused, eng::Group& scene)> lose;
    // What the focus object logs after "held:began", in order; empty when it is to hear nothing
    // more.
    std::vector<std::string> focusedHears;
};

// Touch already brings in testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second copy of that base.
class TouchLostFocus : public Touch, public testing::WithParamInterface<LostFocus> {};

TEST_P(TouchLostFocus, TheRestOfTheTouchReachesNothing) {
    const LostFocus& c = GetParam();
    auto scene = eng::newGroup();
    auto held = square("held", 100, 100, true, scene);
    square("beneath", 400, 100, true);
    e().touch(0, eng::Phase::Began, 100, 100);
    e().input().setFocus(held, 0);
    c.lose(*held, *scene);
    // The first event after the loss, and the one on which a hidden focus hears "cancelled". The
    // second move shows that this is not repeated. All three events lie over "beneath", which must
    // stay silent, and the last still counts as consumed.
    e().touch(0, eng::Phase::Moved, 400, 100);  // over another object
    e().touch(0, eng::Phase::Moved, 410, 100);
    EXPECT_TRUE(e().touch(0, eng::Phase::Ended, 400, 100)) << "swallowed";
    std::vector<std::string> expected{"held:began"};
    for (auto& h : c.focusedHears) expected.push_back(h);
    EXPECT_EQ(log, expected);

    log.clear();
    e().touch(0, eng::Phase::Began, 400, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"beneath:began"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TouchLostFocus,
    testing::Values(LostFocus{"ItsSceneHidden",
                              [](eng::Rect&, eng::Group& g) { g.isVisible = false; },
                              {"held:cancelled"}},
                    LostFocus{"ItselfHidden",
                              [](eng::Rect& r, eng::Group&) { r.isVisible = false; },
                              {"held:cancelled"}},
                    LostFocus{"Removed", [](eng::Rect& r, eng::Group&) { r.removeSelf(); }, {}},
                    LostFocus{
                        "ItsSceneRemoved", [](eng::Rect&, eng::Group& g) { g.removeSelf(); }, {}}),
    [](const testing::TestParamInfo<LostFocus>& info) { return info.param.name; });

TEST_F(Touch, AFocusHiddenBeforeTheTouchEndsHearsCancelledNotEnded) {
    auto held = square("held", 100, 100, true);
    square("other", 700, 100, true);
    e().touch(0, eng::Phase::Began, 100, 100);
    e().input().setFocus(held, 0);
    e().touch(1, eng::Phase::Began, 700, 100);  // another finger, unaffected
    held->isVisible = false;
    // The loss is noticed here, on delivery, so "held:cancelled" comes after "other:began" in the
    // log and takes the place of "held:ended". Showing the object again afterwards brings nothing
    // back.
    e().touch(0, eng::Phase::Ended, 100, 100);
    held->isVisible = true;
    e().touch(1, eng::Phase::Ended, 700, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"held:began", "other:began", "held:cancelled",
                                             "other:ended"}));
}

TEST_F(Touch, AFocusThatIsShownAgainBeforeTheNextPhaseKeepsTheTouch) {
    auto held = square("held", 100, 100, true);
    e().touch(0, eng::Phase::Began, 100, 100);
    e().input().setFocus(held, 0);
    held->isVisible = false;
    held->isVisible = true;  // nothing was delivered meanwhile
    // Far outside the square, so only a focus that is still in force can bring this event to it.
    e().touch(0, eng::Phase::Ended, 500, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"held:began", "held:ended"}));
}

}  // namespace
