// The activity scene frame: the order of the scene handlers and of the duties of show "did", the
// round driver's gates, the leaving flag, the delayed steps that hold the scene weakly, the
// activity's own sounds and frame listeners, the teaching panel's calls, the option reads at load,
// the type pick and the 1-in-3 rule. A probe activity records what the frame asks of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "activities/frame/options.h"
#include "app.h"
#include "core/lesson.h"
#include "edu/edu.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "support/activity_fixture.h"

namespace {

using app::activities::ActivityScene;
using app::activities::Answer;
using app::activities::DidStep;
using app::activities::FrameFacts;
using app::activities::PanelAtRound;
using testing_support::Rows;
namespace edu = app::edu;
namespace lesson = app::core::lesson;

// Both lists are at namespace scope, so their texts outlast any scene whose facts refer to them.
constexpr std::string_view kCreateSounds[] = {"sounds/pop.mp3"};
constexpr std::string_view kWillSounds[] = {"sounds/click.mp3"};

// An activity whose hooks write what they were asked into a log. Each round adds one rectangle, a
// round object.
class Probe : public ActivityScene {
  public:
    // The log is borrowed from the fixture, so several probes in one test write into the same
    // list, in the order of their calls.
    Probe(const FrameFacts& facts, std::vector<std::string>& log)
        : ActivityScene(facts), log_(log) {}

    // Replaced at each buildRound. A test that wants to look at an earlier round's rectangle must
    // keep its own pointer before the next round starts.
    std::shared_ptr<eng::Rect> mark;  // the current round's rectangle

  protected:
    void created() override { log_.push_back("created"); }
    void drawStatic() override { log_.push_back("drawStatic"); }
    void shownExtras() override {
        // Whether the exit button exists at this moment tells if the Exit step, or show will, came
        // before the Own step.
        log_.push_back(std::string("shownExtras exit=") + (exitButton() ? "1" : "0"));
    }
    void hiding() override { log_.push_back("hiding"); }
    void panelOpened() override { log_.push_back("panelOpened"); }
    void panelClosed() override { log_.push_back("panelClosed"); }
    void roundCleared() override { log_.push_back("roundCleared"); }
    void buildRound() override {
        log_.push_back("buildRound " + std::to_string(round()));
        // roundObject enters the rectangle among the round's objects, and that is what gets it
        // removed when the round is cleared.
        mark = roundObject(eng::newRect(view(), 600, 400, 100, 100));
    }

  private:
    std::vector<std::string>& log_;
};

class FrameTest : public testing_support::ActivityTest {
  protected:
    // The probe plays the scene of facts.key from now on.
    void useProbe(FrameFacts facts) {
        // The factory captures only the fixture and reads facts_ when a scene is made, not here.
        // Calling useProbe again therefore changes what the next visit gets.
        facts_ = facts;
        e().scenes().registerScene(std::string(facts.key), [this] {
            auto p = std::make_shared<Probe>(facts_, log);
            // Kept weakly, so that the fixture does not hold a scene that has been removed; the
            // test that expects its probe to expire depends on this.
            probes.push_back(p);
            return p;
        });
    }
    std::shared_ptr<Probe> enter(const std::string& key, double fade = 0) {
        return go<Probe>(key, fade);
    }
    // The index of an object among the view's children (-1 when it is not one).
    int depth(const std::shared_ptr<Probe>& p, const std::shared_ptr<eng::Object>& o) {
        // A higher index lies further in front. -1 is below any real index, so a missing object
        // compares as lying beneath; assert that it exists where that matters.
        return o ? p->view()->indexOf(o.get()) : -1;
    }
    bool logged(const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    FrameFacts facts_;
    std::vector<std::string> log;
    std::vector<std::weak_ptr<Probe>> probes;
};

FrameFacts probeFacts(std::string_view key = "magnets") {
    FrameFacts f;
    f.key = key;
    f.background = "images/bg/chalkboard.jpg";
    f.nextGameDelay = 1000;
    return f;
}

// ---- Entering ---------------------------------------------------------------------------------

TEST_F(FrameTest, AVisitRunsTheHandlersInTheirOrderAndRecordsItsSession) {
    useProbe(probeFacts());
    auto p = enter("magnets", 500);
    ASSERT_TRUE(p);
    // roundCleared comes before the first buildRound too, when there is no earlier round, so an
    // activity's hook must cope with having nothing to clear.
    EXPECT_EQ(log, (std::vector<std::string>{"created", "drawStatic", "shownExtras exit=1",
                                             "roundCleared", "buildRound 1"}));
    // The session row exists from entry, with zero right and zero wrong answers.
    EXPECT_EQ(sessions(), (Rows{"magnets|0|0"}));
    EXPECT_TRUE(p->playing());
    EXPECT_EQ(p->roundState(), ActivityScene::RoundState::Asking);
    ASSERT_TRUE(testing_support::imageOf(*p->view(), "images/bg/chalkboard.jpg"));
    EXPECT_EQ(depth(p, testing_support::imageOf(*p->view(), "images/bg/chalkboard.jpg")), 0)
        << "the background lies beneath everything";

    log.clear();
    e().scenes().gotoScene("selectLevel", {eng::Effect::CrossFade, 500});
    // No time has been advanced since the change was asked for, so the stage must turn to Leaving
    // and hiding must run at the start of the fade, not at its end.
    EXPECT_EQ(p->stage(), ActivityScene::Stage::Leaving);
    EXPECT_TRUE(p->isShown()) << "isShown is cleared only when the scene has hidden";
    EXPECT_FALSE(p->playing());
    EXPECT_EQ(log, (std::vector<std::string>{"hiding"}));
    advance(520);
    EXPECT_FALSE(e().scenes().isLoaded("magnets"));
}

TEST_F(FrameTest, TheDutiesOfShowDidFollowTheActivitysOrder) {
    struct Case {
        // The steps are carried out in the order of the array; Nothing fills a place that has no
        // duty.
        std::array<DidStep, 4> did;
        bool exitOnWill;
        bool exitAboveRound;  // made after the first round's objects
        const char* own;      // what shownExtras saw
    } cases[] = {
        {{DidStep::Exit, DidStep::Panel, DidStep::Own, DidStep::FirstRound},
         false,
         false,
         "shownExtras exit=1"},
        {{DidStep::Own, DidStep::FirstRound, DidStep::Panel, DidStep::Exit},
         false,
         true,
         "shownExtras exit=0"},
        {{DidStep::FirstRound, DidStep::Exit, DidStep::Own, DidStep::Nothing},
         true,
         false,
         "shownExtras exit=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitOnWill);
        FrameFacts f = probeFacts();
        f.did = c.did;
        f.exitOnWill = c.exitOnWill;
        useProbe(f);
        log.clear();
        // The scene is asked for directly instead of through enter, so that the test can look at
        // it inside the fade, after show will and before show did.
        e().scenes().gotoScene("magnets", {eng::Effect::CrossFade, 500});
        auto p = std::dynamic_pointer_cast<Probe>(e().scenes().current());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->exitButton() != nullptr, c.exitOnWill) << "made in show will";
        advance(520);
        ASSERT_TRUE(p->exitButton());
        // In the second case the exit button is the last step and lies above the round's
        // rectangle. In the third the round comes first among the steps, yet the button was
        // already made in show will and lies beneath.
        EXPECT_EQ(depth(p, p->exitButton()) > depth(p, p->mark), c.exitAboveRound);
        EXPECT_TRUE(logged(c.own));
        // The third case asks for the button twice, in show will and by an Exit step. Counting it
        // among the view's children proves that it stands there once.
        int exits = 0;
        for (auto& o : p->view()->children()) exits += o == p->exitButton();
        EXPECT_EQ(exits, 1);
        e().scenes().gotoScene("selectLevel");
    }
}

TEST_F(FrameTest, AStepLeftOutOfShowDidIsTheActivitysOwn) {
    FrameFacts f = probeFacts();
    f.did = {DidStep::Exit, DidStep::Nothing, DidStep::Nothing, DidStep::Nothing};
    useProbe(f);
    auto p = enter("magnets");
    advance(2000);
    EXPECT_EQ(p->round(), 0) << "no first round";
    EXPECT_FALSE(edu::isBuilt()) << "no panel";
    // Without a FirstRound step the activity has to call nextGame itself; that call then starts
    // round 1.
    p->nextGame();
    EXPECT_EQ(p->round(), 1);
}

TEST_F(FrameTest, TheFirstRoundWaitsForItsDelay) {
    FrameFacts f = probeFacts();
    f.firstRoundDelay = 100;
    useProbe(f);
    auto p = enter("magnets");
    EXPECT_EQ(p->round(), 0);
    // 80 ms and then 120 ms after entry, one check on each side of the 100 ms delay.
    advance(80);
    EXPECT_EQ(p->round(), 0);
    advance(40);
    EXPECT_EQ(p->round(), 1);
}

// ---- The round driver and the leaving flag ----------------------------------------------------

TEST_F(FrameTest, ARoundTimerInTheFadeToTheMenuDoesNothing) {
    // A complete level and a running plan: a call of nextGame would open the reward screen over
    // the menu and count a round of the plan.
    useProbe(probeFacts());
    auto p = enter("magnets");
    // An entry holds the activity, the rounds planned and the rounds started. The index counts
    // from 1, so 1 points at plan()[0].
    lesson::plan() = {{"magnets", 5, 1}};
    lesson::idx() = 1;
    app::fileHandler::setValue("exp_1", 13);
    // The round is decided first, so that roundOver still being true at the end shows that no new
    // round has reset it.
    p->decideRound();
    p->nextGameAfter(200);
    e().scenes().gotoScene("selectLevel", {eng::Effect::CrossFade, 500});
    advance(300);
    // Without this the checks below could pass for the wrong reason, with the fade already over or
    // the timer not yet due.
    ASSERT_TRUE(e().scenes().changing()) << "the timer fired inside the fade";
    EXPECT_FALSE(rewardScreen());
    EXPECT_DOUBLE_EQ(points(), 13) << "the level-up gate was not asked";
    EXPECT_EQ(lesson::plan()[0].started, 1);
    EXPECT_EQ(p->round(), 1);
    EXPECT_TRUE(p->roundOver());
    advance(300);
    EXPECT_FALSE(rewardScreen());
    app::g().nextGame();  // the global hook of the scene that has gone
    EXPECT_FALSE(rewardScreen());
}

TEST_F(FrameTest, NextGameAsksTheLevelUpGateThenTheLessonPlanGate) {
    useProbe(probeFacts());
    startPlan({{"magnets", 2, 0}, {"moon", 1, 0}});
    advance(250);
    auto p = std::dynamic_pointer_cast<Probe>(e().scenes().current());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->round(), 1);
    EXPECT_EQ(lesson::plan()[0].started, 1) << "the first call counts";

    // The order of the gates matters. If the plan were asked first, the call that opens the reward
    // would already count a round, and the call made when the reward closes would count it again.
    app::fileHandler::setValue("exp_1", 12.5);
    p->nextGame();
    EXPECT_TRUE(rewardScreen());
    EXPECT_EQ(p->round(), 1);
    EXPECT_EQ(lesson::plan()[0].started, 1) << "the call that opens the reward counts nothing";
    takeASticker();
    EXPECT_EQ(p->round(), 2) << "the reward's close calls nextGame";
    EXPECT_EQ(lesson::plan()[0].started, 2);

    p->nextGame();
    EXPECT_EQ(p->round(), 2) << "the entry is used up: no round";
    EXPECT_EQ(e().scenes().currentName(), "moon");
    // The test still holds the old scene, though the current entry is already moon's. A late call
    // from it must not use up a round of moon.
    p->nextGame();
    EXPECT_EQ(lesson::plan()[1].started, 0) << "the leaving scene counts nothing more";
    advance(250);
    EXPECT_EQ(lesson::plan()[1].started, 1) << "moon's first round";
}

TEST_F(FrameTest, SkippingThePlanGateStartsARoundWithoutCountingIt) {
    useProbe(probeFacts());
    auto p = enter("magnets");
    // The entry's single round is already started, so a call through the plan gate would leave the
    // activity. With Skip round 2 starts and the count stays at 1.
    lesson::plan() = {{"magnets", 1, 1}};
    lesson::idx() = 1;
    p->nextGame(ActivityScene::PlanGate::Skip);
    EXPECT_EQ(p->round(), 2);
    EXPECT_EQ(lesson::plan()[0].started, 1);
}

TEST_F(FrameTest, ClearRoundRemovesTheRoundsObjectsAndTheStateFollowsTheRound) {
    useProbe(probeFacts());
    auto p = enter("magnets");
    // This pointer keeps the first rectangle alive, so that it can still be asked whether it was
    // removed after the round has let go of it.
    auto first = p->mark;
    EXPECT_EQ(p->roundObjects().size(), 1u);
    p->record(Answer::Wrong);
    p->record(Answer::Right);
    p->decideRound();
    EXPECT_TRUE(p->roundOver());
    // Without an argument the wait is the facts' nextGameDelay, here 1000 ms; the checks follow at
    // 960 and 1040 ms.
    p->nextGameAfter();
    advance(1000 - 40);
    EXPECT_FALSE(first->removed());
    advance(80);
    EXPECT_TRUE(first->removed());
    EXPECT_FALSE(p->roundOver());
    EXPECT_EQ(p->round(), 2);
    EXPECT_EQ(p->roundObjects(), (std::vector<std::shared_ptr<eng::Object>>{p->mark}));
    EXPECT_EQ(sessions(), (Rows{"magnets|1|1"}));
}

// ---- Delayed steps ----------------------------------------------------------------------------

TEST_F(FrameTest, DelayedStepsRunOnlyWhileTheScenePlaysAndNeverAfterItHasGone) {
    useProbe(probeFacts());
    auto p = enter("magnets");
    int ran = 0;
    p->after(100, [&ran] { ++ran; });
    advance(120);
    EXPECT_EQ(ran, 1);

    // A timer, a tween's completion and a frame listener, pending when the scene is removed.
    p->after(300, [&ran] { ++ran; });
    eng::TweenProps t;
    t.x = 10;
    t.time = 300;
    // A tween takes a plain callback, so guarded wraps it to tie it to the scene. The rectangle is
    // not in the scene's view, so removing the view does not settle what happens to this callback.
    t.onComplete = p->guarded([&ran] { ++ran; });
    eng::tweens().to(eng::newRect(nullptr, 0, 0, 5, 5), std::move(t));
    int frames = 0;
    p->onEachFrame([&frames](const eng::FrameEvent&) { ++frames; });
    advance(100);
    EXPECT_GT(frames, 0);
    const int before = frames;
    std::weak_ptr<Probe> weak = p;
    // The test's own pointer has to go first, or the weak one could never expire.
    p.reset();
    e().scenes().gotoScene("selectLevel");
    EXPECT_TRUE(weak.expired()) << "nothing pending holds the scene";
    // 700 ms after the steps were set, well past the 300 ms when the timer and the tween were due.
    // The count of 1 comes from the first step alone.
    advance(600);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(frames, before);
}

TEST_F(FrameTest, TheActivitysSoundsAndFrameListenersGoWhenItBeginsToHide) {
    FrameFacts f = probeFacts();
    f.createSounds = kCreateSounds;
    f.willSounds = kWillSounds;
    useProbe(f);
    auto p = enter("magnets");
    auto pop = p->ownSound("sounds/pop.mp3");
    auto click = p->ownSound("sounds/click.mp3");
    ASSERT_TRUE(pop && click);
    // play returns a number above 0 when the sound starts and 0 when it does not, as the checks
    // after the release show.
    EXPECT_GT(e().audio().play(click), 0);
    int frames = 0;
    p->onEachFrame([&frames](const eng::FrameEvent&) { ++frames; });

    e().scenes().gotoScene("moon", {eng::Effect::CrossFade, 500});
    // Read straight after the change begins, with the 500 ms fade still ahead, so any later rise
    // would mean that the listener outlived the start of hiding.
    const int atHide = frames;
    EXPECT_FALSE(p->ownSound("sounds/pop.mp3"));
    EXPECT_EQ(e().audio().play(pop), 0) << "released";
    EXPECT_EQ(e().audio().play(click), 0);
    advance(600);
    EXPECT_EQ(frames, atHide) << "the listener was removed";
}

// ---- The teaching panel -----------------------------------------------------------------------

TEST_F(FrameTest, ThePanelIsBuiltAfterItsDelayWithTheActivitysHooks) {
    FrameFacts f = probeFacts();
    f.panelDelay = 1000;
    useProbe(f);
    auto p = enter("magnets");
    advance(960);
    EXPECT_FALSE(edu::isBuilt());
    advance(80);
    ASSERT_TRUE(edu::isBuilt());
    EXPECT_EQ(edu::group()->parent(), p->view().get());
    EXPECT_EQ(edu::current()->key, "magnets");
    // The hooks are called directly, as the panel would, to show that they lead to this activity.
    edu::current()->onOpen();
    edu::current()->onClose();
    EXPECT_TRUE(logged("panelOpened") && logged("panelClosed"));

    e().scenes().gotoScene("selectLevel");
    EXPECT_FALSE(edu::isBuilt()) << "cleaned up on hide";
}

TEST_F(FrameTest, APanelHiddenWhenBuiltComesBackWithTheFirstRound) {
    FrameFacts f = probeFacts("remainders");
    f.panelDelay = 50;
    f.hidePanelWhenBuilt = true;
    f.firstRoundDelay = 100;
    f.roundPanelDelay = 100;
    useProbe(f);
    auto p = enter("remainders");
    // At 60 ms the panel has been built, at 50, but the round due at 100 has not begun. At 120 ms
    // it has, and the panel is visible again.
    advance(60);
    ASSERT_TRUE(edu::group());
    EXPECT_FALSE(edu::group()->isVisible);
    advance(60);
    EXPECT_EQ(p->round(), 1);
    EXPECT_TRUE(edu::group()->isVisible);
    p->hidePanel();
    EXPECT_FALSE(edu::group()->isVisible);
}

TEST_F(FrameTest, TheRoundShowsThePanelBeforeOrAfterItIsBuilt) {
    for (PanelAtRound at : {PanelAtRound::BeforeBuild, PanelAtRound::AfterBuild}) {
        FrameFacts f = probeFacts();
        f.panelAtRound = at;
        useProbe(f);
        auto p = enter("magnets");
        advance(600);
        ASSERT_TRUE(edu::group());
        p->nextGame();
        // Brought forward before the build, the panel is covered by the new rectangle; brought
        // forward after it, the panel ends on top. The second round is used because the panel
        // exists by then.
        const bool panelOnTop = depth(p, edu::group()) > depth(p, p->mark);
        EXPECT_EQ(panelOnTop, at == PanelAtRound::AfterBuild);
        e().scenes().gotoScene("selectLevel");
    }
}

TEST_F(FrameTest, TheExitButtonComesToTheFrontAtEveryRoundAfterTheFirstWhereAsked) {
    for (bool toFront : {false, true}) {
        FrameFacts f = probeFacts("earth");
        f.exitToFrontEachRound = toFront;
        useProbe(f);
        auto p = enter("earth");
        // In the first round the button lies beneath the rectangle whatever the setting; the
        // setting takes effect from the second round on.
        EXPECT_LT(depth(p, p->exitButton()), depth(p, p->mark));
        p->nextGame();
        EXPECT_EQ(depth(p, p->exitButton()) > depth(p, p->mark), toFront);
        e().scenes().gotoScene("selectLevel");
    }
}

// ---- Options, the type pick and the 1-in-3 rule -----------------------------------------------

TEST_F(FrameTest, OptionsAreReadWhenTheSceneLoadsAndTheirDefaultsStored) {
    useProbe(probeFacts("fractions"));
    EXPECT_FALSE(std::filesystem::exists(docs_ / "fractions_type11.txt"));
    enter("fractions");
    for (const char* key :
         {"fractions_type11", "fractions_type21", "fractions_type31", "fractions_type41"})
        EXPECT_EQ(app::fileHandler::getValue(key, "unset"), app::Value(true)) << key;
    EXPECT_EQ(app::fileHandler::getValue("fractions_difficulty1", "unset"), app::Value("normal"));
}

TEST_F(FrameTest, TheTypePickDrawsOnlyTypesSwitchedOnAndAllWhenNoneIs) {
    struct Case {
        // The switches are stored as text. The last case shows that a word such as "no" does not
        // count as on, and the case before it that four switches turned off mean all types, not
        // none.
        std::vector<const char*> stored;  // the four switches
        std::set<int> allowed;
    } cases[] = {
        {{"true", "true", "true", "true"}, {1, 2, 3, 4}},
        {{"false", "true", "false", "false"}, {2}},
        {{"false", "true", "false", "true"}, {2, 4}},
        {{"false", "false", "false", "false"}, {1, 2, 3, 4}},
        {{"no", "false", "", "true"}, {4}},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 4; ++n)
            app::fileHandler::setValue("graphs_type" + std::to_string(n) + "1",
                                       c.stored[static_cast<std::size_t>(n - 1)]);
        std::set<int> seen;
        // With an even pick among four types, the chance that 200 draws miss one of them is
        // negligible, so the sets can be compared exactly.
        for (int i = 0; i < 200; ++i) seen.insert(app::activities::pickType("graphs", 4));
        EXPECT_EQ(seen, c.allowed) << c.stored[0] << c.stored[1] << c.stored[2] << c.stored[3];
    }
}

TEST_F(FrameTest, OneInThreeSolvedRoundsCelebrateAndWaitLonger) {
    for (bool rule : {true, false}) {
        SCOPED_TRACE(rule);
        FrameFacts f = probeFacts();
        f.oneInThree = rule;
        useProbe(f);
        auto p = enter("magnets");
        int celebrations = 0;
        // About 50 celebrations are expected, with a standard deviation near 6, so the margin of
        // 20 lets chance through but not a different rate.
        const int rounds = 150;
        for (int i = 0; i < rounds; ++i) {
            // A celebration puts its flock into the view.
            const std::size_t before = p->view()->numChildren();
            const double wait = p->oneInThree(3500);
            const bool cheered = p->view()->numChildren() > before;
            ASSERT_TRUE(wait == 3500 || wait == app::activities::kCelebrationWait);
            EXPECT_EQ(cheered, wait == app::activities::kCelebrationWait);
            celebrations += cheered;
        }
        if (rule)
            EXPECT_NEAR(celebrations, rounds / 3, 20);
        else
            EXPECT_EQ(celebrations, 0) << "an activity without the rule never celebrates";
        e().scenes().gotoScene("selectLevel");
    }
}

TEST_F(FrameTest, EarningAddsTheActivitysPoints) {
    FrameFacts f = probeFacts();
    f.exp = 0.5;
    useProbe(f);
    auto p = enter("magnets");
    p->earn();
    p->earn();
    // The child starts with 10 points, and two times 0.5 makes 11.
    EXPECT_DOUBLE_EQ(points(), 11);
}

}  // namespace
