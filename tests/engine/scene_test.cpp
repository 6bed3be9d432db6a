/*
 * Checks the order in which scenes are created, shown, hidden and destroyed, with and without a
 * cross-fade. Scenes registered by the fixture write a line for each phase into a log shared
 * through a global pointer, and the tests compare that log with the expected sequence. After a
 * line is logged an optional global hook runs, which lets a test look at the scene manager, or ask
 * for another change, from inside a phase. Time moves when a test calls advance(), so a cross-fade
 * stays unfinished until the test steps past its length or asks for another change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

// Null outside the Scenes fixture's set-up and tear-down, in which case note() records nothing.
std::vector<std::string>* g_log = nullptr;
// Called after every logged phase with its line ("b#2 show will").
std::function<void(const std::string&)> g_hook;

class Logged : public eng::Scene {
  public:
    // The serial tells two instances of one scene name apart: "a#1" and "a#3" are both scene a,
    // made at different times.
    explicit Logged(int serial) : serial_(serial) {}
    void create() override { note("create"); }
    void show(eng::ScenePhase p) override {
        note(p == eng::ScenePhase::Will ? "show will" : "show did");
    }
    void hide(eng::ScenePhase p) override {
        note(p == eng::ScenePhase::Will ? "hide will" : "hide did");
    }
    void destroy() override { note("destroy"); }
    int serial_;

  private:
    // The line is stored before the hook runs, so phases that the hook sets off are logged after
    // the one that caused them.
    void note(const std::string& what) {
        std::string line = name() + "#" + std::to_string(serial_) + " " + what;
        if (g_log) g_log->push_back(line);
        if (g_hook) g_hook(line);
    }
};

class Scenes : public EngineTest {
  protected:
    // The base set-up has to come first, since registering scenes needs the engine.
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
        // One counter serves the three names, so serials follow the order of creation: going to a,
        // then b, then a again after its removal gives a#1, b#2, a#3.
        for (const char* n : {"a", "b", "c"})
            e().scenes().registerScene(n, [this] { return std::make_shared<Logged>(++made); });
    }
    // Hooks set in test bodies capture locals that are gone by now, so both globals are cleared
    // before the base tear-down, where a late phase could still call them.
    void TearDown() override {
        g_log = nullptr;
        g_hook = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> log;
    int made = 0;
};

TEST_F(Scenes, PhaseOrderWithoutEffect) {
    e().scenes().gotoScene("a");
    e().scenes().gotoScene("b");
    // The new scene is created before the old one hears that it will hide. Both "will" phases then
    // come before both "did" phases, with the old scene first in each pair.
    EXPECT_EQ(log, (std::vector<std::string>{"a#1 create", "a#1 show will", "a#1 show did",
                                             "b#2 create", "a#1 hide will", "b#2 show will",
                                             "a#1 hide did", "b#2 show did"}));
    EXPECT_EQ(e().scenes().currentName(), "b");
    EXPECT_EQ(e().scenes().previousName(), "a");
    EXPECT_TRUE(e().scenes().isLoaded("a"));  // hidden, still loaded
    EXPECT_FALSE(e().scenes().get("a")->view()->isVisible);
}

TEST_F(Scenes, CrossFadeKeepsBothViewsLiveUntilItsEnd) {
    e().scenes().gotoScene("a");
    log.clear();
    e().scenes().gotoScene("b", {eng::Effect::CrossFade, 500});
    // The "did" phases are still missing, because they wait for the fade to end.
    EXPECT_EQ(log, (std::vector<std::string>{"b#2 create", "a#1 hide will", "b#2 show will"}));
    advance(250);
    auto a = e().scenes().get("a"), b = e().scenes().get("b");
    EXPECT_TRUE(a->view()->isVisible);
    EXPECT_TRUE(b->view()->isVisible);
    // Halfway through 500 ms both views are near half opacity. The tolerance covers steps that do
    // not land exactly on 250 ms.
    EXPECT_NEAR(a->view()->alpha, 0.5, 0.1);
    EXPECT_NEAR(b->view()->alpha, 0.5, 0.1);
    EXPECT_TRUE(e().scenes().changing());
    // 250 + 260 = 510 ms, just past the end of the fade.
    advance(260);
    EXPECT_EQ(log.back(), "b#2 show did");
    EXPECT_FALSE(a->view()->isVisible);
    EXPECT_FLOAT_EQ(b->view()->alpha, 1);
    EXPECT_FALSE(e().scenes().changing());
}

TEST_F(Scenes, TheStageLiesAboveEveryScene) {
    e().scenes().gotoScene("a");
    auto catcher = eng::newRect(nullptr, 600, 400, 200, 200);
    int caught = 0;
    catcher->onTouch = [&](eng::TouchEvent&) { return ++caught, true; };
    e().scenes().gotoScene("b", {eng::Effect::CrossFade, 400});
    // Larger than the catcher, with the same centre and added later, so the touch at 600, 400 lies
    // inside both. Just the stage's place above the scenes decides who gets it.
    auto sceneRect = eng::newRect(e().scenes().get("b")->view(), 600, 400, 400, 400);
    bool sceneHit = false;
    sceneRect->onTouch = [&](eng::TouchEvent&) { return sceneHit = true; };
    advance(100);
    e().touch(0, eng::Phase::Began, 600, 400);
    EXPECT_EQ(caught, 1);
    EXPECT_FALSE(sceneHit);
    EXPECT_EQ(e().root().child(1).get(), &e().stage());
    advance(400);
    EXPECT_EQ(catcher->parent(), &e().stage());  // scene changes never reach it
}

TEST_F(Scenes, RemovalDestroysAndTheNextVisitIsFresh) {
    e().scenes().gotoScene("a");
    e().scenes().gotoScene("b");
    e().scenes().removeScene("a");
    EXPECT_EQ(log.back(), "a#1 destroy");
    EXPECT_FALSE(e().scenes().isLoaded("a"));
    e().scenes().removeScene("a");  // not loaded: nothing
    e().scenes().gotoScene("a");
    // The cast holds because the fixture's factory for "a" makes Logged scenes. Serial 3 shows a
    // new instance, after a#1 and b#2.
    EXPECT_EQ(std::static_pointer_cast<Logged>(e().scenes().get("a"))->serial_, 3);
}

TEST_F(Scenes, GoingToTheCurrentSceneMakesAFreshInstance) {
    e().scenes().gotoScene("a");
    // Holding the old instance keeps its address from being reused, so the pointer comparison
    // below means something, and its view can still be queried after the destroy.
    auto old = e().scenes().get("a");
    log.clear();
    e().scenes().gotoScene("a", {eng::Effect::CrossFade, 200});
    advance(300);
    EXPECT_EQ(log, (std::vector<std::string>{"a#2 create", "a#1 hide will", "a#2 show will",
                                             "a#1 hide did", "a#1 destroy", "a#2 show did"}));
    EXPECT_NE(e().scenes().get("a"), old);
    EXPECT_TRUE(old->view()->removed());
}

TEST_F(Scenes, RemovalFromInsideAHandlerWaitsForTheChange) {
    class SelfRemoving : public eng::Scene {
      public:
        // Runs while the change to "a" is still in progress. The removal has to be done by the
        // time gotoScene("a") returns.
        void hide(eng::ScenePhase p) override {
            if (p == eng::ScenePhase::Did) eng::scenes().removeScene("splash");
        }
    };
    e().scenes().registerScene("splash", [] { return std::make_shared<SelfRemoving>(); });
    e().scenes().gotoScene("splash");
    e().scenes().gotoScene("a");
    EXPECT_FALSE(e().scenes().isLoaded("splash"));
    EXPECT_EQ(e().scenes().currentName(), "a");
}

TEST_F(Scenes, AGotoDuringACrossFadeCompletesTheRunningChangeFirst) {
    e().scenes().gotoScene("a");
    e().scenes().gotoScene("b", {eng::Effect::CrossFade, 500});
    advance(100);
    log.clear();
    // At 100 of 500 ms the fade is cut short: its two "did" phases come first, then the change
    // back runs in full. There is no create for a, which is still loaded, and its alpha must
    // return to 1 from partway through the fade.
    e().scenes().gotoScene("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a#1 hide did", "b#2 show did", "b#2 hide will",
                                             "a#1 show will", "b#2 hide did", "a#1 show did"}));
    EXPECT_FLOAT_EQ(e().scenes().get("a")->view()->alpha, 1);
}

TEST_F(Scenes, DuringCreateTheNewSceneIsAlreadyCurrent) {
    std::vector<std::string> seen;
    g_hook = [&](const std::string& line) {
        if (line.ends_with(" create"))
            seen.push_back(line + " current=" + e().scenes().currentName() +
                           " previous=" + e().scenes().previousName());
    };
    e().scenes().gotoScene("a");
    e().scenes().gotoScene("b", {eng::Effect::CrossFade, 300});
    advance(400);
    // Going to the current scene makes it its own predecessor, so both names read b while b#3 is
    // created.
    e().scenes().gotoScene("b");  // the current scene again: a fresh instance
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "a#1 create current=a previous=", "b#2 create current=b previous=a",
                        "b#3 create current=b previous=b"}));
}

// A change asked for from inside another change's phases waits until that change is complete,
// then runs with every phase of its own, in order.
struct NestedGoto {
    const char* askedIn;  // the phase that asks for scene c
    double fade;          // the running change's cross-fade (0: none)
};

class ScenesNested : public Scenes, public testing::WithParamInterface<NestedGoto> {};

TEST_P(ScenesNested, AChangeAskedForDuringAChangeRunsAfterIt) {
    const NestedGoto& n = GetParam();
    e().scenes().gotoScene("a");
    log.clear();
    bool asked = false;
    g_hook = [&](const std::string& line) {
        // The flag limits the hook to one request, and the assertion on it further down fails the
        // test if the named phase never came.
        if (line == n.askedIn && !asked) {
            asked = true;
            e().scenes().gotoScene("c");
        }
    };
    e().scenes().gotoScene("b", {eng::Effect::CrossFade, n.fade});
    // The extra 100 ms takes the clock past the end of the fade. The change to c has no effect of
    // its own, so it needs no further time.
    advance(n.fade + 100);
    ASSERT_TRUE(asked);
    // The same log is expected whichever phase asked: even a request made in "b#2 create" leaves
    // c#3 uncreated until "b#2 show did".
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "b#2 create", "a#1 hide will", "b#2 show will", "a#1 hide did", "b#2 show did",
                  "c#3 create", "b#2 hide will", "c#3 show will", "b#2 hide did", "c#3 show did"}));
    EXPECT_EQ(e().scenes().currentName(), "c");
    EXPECT_EQ(e().scenes().previousName(), "b");
    EXPECT_FALSE(e().scenes().changing());
    EXPECT_FALSE(e().scenes().get("a")->view()->isVisible);
    EXPECT_FALSE(e().scenes().get("b")->view()->isVisible);
    EXPECT_TRUE(e().scenes().get("c")->view()->isVisible);
    EXPECT_FLOAT_EQ(e().scenes().get("c")->view()->alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ScenesNested,
    testing::Values(NestedGoto{"b#2 create", 0}, NestedGoto{"b#2 show will", 0},
                    NestedGoto{"a#1 hide will", 0}, NestedGoto{"a#1 hide did", 0},
                    NestedGoto{"b#2 show did", 0}, NestedGoto{"b#2 create", 300},
                    NestedGoto{"b#2 show will", 300}, NestedGoto{"a#1 hide will", 300},
                    NestedGoto{"a#1 hide did", 300}),
    [](const testing::TestParamInfo<NestedGoto>& info) {
        std::string s = info.param.askedIn;
        std::string name;
        // Drops the scene and serial and replaces spaces, because test names may hold just
        // letters, digits and underscores. "a#1 hide did" with a 300 ms fade becomes
        // "hide_did_fading"; the suffix keeps it distinct from the case without a fade.
        for (char c : s.substr(s.find(' ') + 1)) name += c == ' ' ? '_' : c;
        return name + (info.param.fade > 0 ? "_fading" : "");
    });

}  // namespace
