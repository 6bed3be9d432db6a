// The stand-in activities: what each of the eighteen scenes does for the shell (the session, the
// title, the rounds and their answers, the round driver nextGame, the exit button, the teaching
// panel it hosts, the clean-up).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "core/lesson.h"
#include "core/stats.h"
#include "edu/edu.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/reward.h"
#include "gx/text.h"
#include "gx/voice.h"
#include "selectLevel.h"
#include "support/activity_fixture.h"
#include "support/standin.h"

namespace {

using app::activities::ActivityScene;
using app::activities::StandIn;
using testing_support::Rows;
namespace edu = app::edu;

class StandInTest : public testing_support::ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        testing_support::playWithStandIn({"earth", "life", "weather"});
    }
    // Set in the constructor, which runs before SetUp(), so the base set-up already finds this
    // seed.
    StandInTest() { seed_ = 41; }
    std::shared_ptr<StandIn> go(const std::string& activity) {
        return ActivityTest::go<StandIn>(activity);
    }
    // Any activity, a stand-in or one that is built.
    std::shared_ptr<ActivityScene> goAny(const std::string& activity) {
        return ActivityTest::go(activity);
    }
    // Compares whole texts, so "Round 1" is not found inside a longer label.
    bool shows(const eng::Group& g, const std::string& text) {
        for (auto& t : testing_support::textsOf(g))
            if (t == text) return true;
        return false;
    }
};

TEST_F(StandInTest, EveryActivityKeyHasAScene) {
    // Keys and titles are two lists matched by position, so index i must mean the same activity in
    // both.
    const auto& keys = app::core::stats::reportLessons;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string key(keys[i]);
        SCOPED_TRACE(key);
        auto a = goAny(key);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->activityKey(), key);
        // Only the session count at the end covers the built activities as well.
        if (!std::dynamic_pointer_cast<StandIn>(a)) continue;  // a built activity
        EXPECT_TRUE(shows(*a->view(), std::string(app::core::stats::reportLessonTitles[i])))
            << "its title";
        // These three begin their first round 100 ms later, so no round label is there yet.
        EXPECT_TRUE(shows(*a->view(), "Round 1") || key == "remainders" || key == "synonyms" ||
                    key == "vowels");
    }
    EXPECT_EQ(query("SELECT count(*) FROM stats").front(), "18") << "a session each";
}

TEST_F(StandInTest, ATapFinishesTheRoundAndTheNextOneFollows) {
    const std::string key = "earth";
    auto a = go(key);
    ASSERT_TRUE(a);
    // The row reads key, right answers, wrong answers. It exists with zeros before anything is
    // tapped.
    EXPECT_EQ(sessions(), (Rows{key + "|0|0"})) << "played on create";
    EXPECT_EQ(a->round(), 1);
    EXPECT_TRUE(a->isShown());

    e().audio().clearPlayed();
    press(*a->rightButton());
    EXPECT_EQ(sessions(), (Rows{key + "|1|0"}));
    EXPECT_TRUE(a->roundOver());
    ASSERT_FALSE(e().audio().played().empty());
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(e().audio().played().back().path.rfind("voices/", 0), 0u)
        << "answered with a praise clip";
    press(*a->wrongButton());  // the round is decided: nothing
    press(*a->rightButton());
    EXPECT_EQ(sessions(), (Rows{key + "|1|0"}));

    // Subtracting the 160 ms already spent on taps and 60 more stops 60 ms before the next round.
    // The 100 ms after it goes 40 ms past the start.
    advance(StandIn::kAnswerPause - 160 - 60);  // the two taps took 160 ms
    EXPECT_EQ(a->round(), 1);
    advance(100);
    EXPECT_EQ(a->round(), 2);
    EXPECT_TRUE(shows(*a->view(), "Round 2"));
    press(*a->wrongButton());
    EXPECT_EQ(sessions(), (Rows{key + "|1|1"}));
}

TEST_F(StandInTest, NextGameBelongsToTheActivityShownLastAndDiesWithIt) {
    const std::string key = "earth", other = "life";
    auto first = go(key);
    press(*first->rightButton());  // its next round is due in 1500 ms
    auto second = go(other);       // the first hides but stays loaded
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(e().scenes().isLoaded(key));
    // One plan step for the second activity, with no round started. idx counts from 1, so 1 points
    // at plan()[0].
    app::core::lesson::plan() = {{other, 5, 0}};
    app::core::lesson::idx() = 1;

    app::g().nextGame();
    EXPECT_EQ(second->round(), 2);
    EXPECT_EQ(app::core::lesson::plan()[0].started, 1);
    // Lets the first activity's own timer run out while it is hidden, and then calls its
    // nextGame() directly. Neither way may start a round or touch the plan.
    advance(StandIn::kAnswerPause + 100);
    first->nextGame();
    EXPECT_EQ(first->round(), 1) << "the hidden one starts no round";
    EXPECT_EQ(app::core::lesson::plan()[0].started, 1) << "and counts none for the plan";

    press(*second->rightButton());
    app::core::lesson::plan().clear();
    e().scenes().gotoScene("selectLevel");  // left during the pause: the menu removes both
    EXPECT_FALSE(e().scenes().isLoaded(key));
    EXPECT_FALSE(e().scenes().isLoaded(other));
    advance(StandIn::kAnswerPause + 100);  // the pending timer finds the scene gone
    app::g().nextGame();                   // and the hook does nothing
    // The test's own pointer keeps the removed scene's object alive, so its round can still be
    // read: 2, although an answer was given and the pause has passed.
    EXPECT_EQ(second->round(), 2);
    EXPECT_FALSE(second->isShown());
}

TEST_F(StandInTest, TheFirstRoundStartsAtOnceOrAfterOneHundredMilliseconds) {
    for (auto key : app::selectLevel::games) {
        const std::string k(key);
        SCOPED_TRACE(k);
        auto a = goAny(k);
        if (!std::dynamic_pointer_cast<StandIn>(a)) continue;  // a built activity
        const bool later = k == "remainders" || k == "synonyms" || k == "vowels";
        EXPECT_EQ(a->round(), later ? 0 : 1);
        advance(120);
        EXPECT_EQ(a->round(), 1);
    }
}

// (Spelling, which makes its exit button in show "will", is built: its own test checks that.)
TEST_F(StandInTest, TheExitButtonComesInShowDid) {
    // The 500 ms cross-fade holds the two show events apart: the new scene is already current
    // while the fade runs, but show did comes at its end. Without a fade there would be no moment
    // at which to see the button missing.
    e().scenes().gotoScene("earth", {eng::Effect::CrossFade, 500});
    auto other = std::dynamic_pointer_cast<StandIn>(e().scenes().current());
    EXPECT_FALSE(other->exitButton()) << "the others make it in show did";
    advance(520);
    auto exit = other->exitButton();
    ASSERT_TRUE(exit);
    int count = 0;
    // Adds the comparison itself, 1 for a match, so a button inserted twice would count as 2.
    for (auto& c : other->view()->children()) count += c == exit;
    EXPECT_EQ(count, 1) << "one exit button in the view";
}

TEST_F(StandInTest, LeavingStopsEveryClipButTheMusic) {
    auto a = go("earth");
    press(*a->rightButton());
    // The latest clip is the praise for the right answer. Music plays on channel 1, so a voice
    // must be on 2 or higher.
    int voice = e().audio().played().back().channel;
    ASSERT_GE(voice, 2);
    // Shows that the clip was still sounding, as otherwise finding it silent after leaving would
    // prove nothing.
    ASSERT_TRUE(e().audio().isActive(voice));
    e().scenes().gotoScene("selectLevel");
    EXPECT_FALSE(e().audio().isActive(voice));
    EXPECT_TRUE(e().audio().isPlaying(1)) << "the music plays on";
}

TEST_F(StandInTest, TheTeachingPanelComesHalfASecondAfterShowAndPausesTheAnswers) {
    const std::string key = "weather";
    auto a = go(key);
    ASSERT_TRUE(a);
    // Looks 40 ms before the panel is due and then 40 ms after. The 600 ms further on give it time
    // to settle before its tab is pressed.
    advance(StandIn::kPanelDelay - 40);
    EXPECT_FALSE(edu::isBuilt());
    advance(80);
    ASSERT_TRUE(edu::isBuilt());
    EXPECT_EQ(edu::group()->parent(), a->view().get());
    advance(600);

    press(*edu::current()->tab.get());
    EXPECT_TRUE(a->panelDown());
    advance(320);
    // The board swallows the tap where the right answer is, and the answer itself is paused.
    press(*a->rightButton());
    // Still no answer counted, though the tap was made at the right button's place. Once the panel
    // is hidden the same tap counts.
    EXPECT_EQ(sessions(), (Rows{key + "|0|0"}));
    press(*edu::current()->hideLabel.get());
    EXPECT_FALSE(a->panelDown());
    advance(320);
    press(*a->rightButton());
    EXPECT_EQ(sessions(), (Rows{key + "|1|0"}));

    // Leaving cleans the panel up; the scene's removal by the menu leaves nothing to act on.
    press(*edu::current()->tab.get());
    // The scene is left with the panel down and not folded away, so the clean-up has to work from
    // that state.
    EXPECT_TRUE(a->panelDown());
    e().scenes().gotoScene("selectLevel");
    EXPECT_FALSE(edu::isBuilt());
    EXPECT_FALSE(e().scenes().isLoaded(key));
    EXPECT_FALSE(edu::group());
    // With the panel gone, show and hide must do nothing, and the 2000 ms let anything they might
    // have scheduled run.
    edu::show(50);
    edu::hide();
    advance(2000);
}

TEST_F(StandInTest, OnlyTheFifteenActivitiesWithSlidesBuildATeachingPanel) {
    struct Case {
        const char* key;
        bool panel;
    };
    // Two activities without a panel and two with one stand for both kinds. Each is left before
    // the next opens, so a panel left behind would show up.
    for (const Case c : {Case{"reading", false}, Case{"wordprobs", false}, Case{"spelling", true},
                         Case{"weather", true}}) {
        SCOPED_TRACE(c.key);
        auto a = goAny(c.key);  // a built activity or the stand-in
        ASSERT_TRUE(a);
        advance(StandIn::kPanelDelay + 100);
        EXPECT_EQ(edu::isBuilt(), c.panel);
        // The null check comes first, so where no panel is built the expression is simply false
        // and the parent is not asked for.
        EXPECT_EQ(edu::group() != nullptr && edu::group()->parent() == a->view().get(), c.panel);
        e().scenes().gotoScene("selectLevel");
        EXPECT_FALSE(edu::isBuilt()) << "every activity's hide cleans up";
    }
}

TEST_F(StandInTest, AnActivityLeftBeforeItsTeachingPanelIsDueBuildsNone) {
    go("earth");
    // Leaves at 200 ms, well before the half second at which the panel is due, and then waits the
    // whole delay so that a timer left running would have fired.
    advance(200);
    e().scenes().gotoScene("selectLevel");
    advance(StandIn::kPanelDelay);
    EXPECT_FALSE(edu::isBuilt());
    EXPECT_FALSE(edu::group());
}

}  // namespace

namespace {

// Adds nothing to its base; it gives the reward tests a suite name of their own with the same
// set-up.
class StandInRewardTest : public StandInTest {};

// A new child's 10 points need three right answers to reach 13. The wrong answer uses up round 1
// and the right ones rounds 2, 3 and 4, so the reward appears with the round still at 4.
TEST_F(StandInRewardTest, RightAnswersEarnPointsAndAFullLevelBringsTheRewardFirst) {
    auto a = go("earth");
    ASSERT_EQ(a->round(), 1);
    EXPECT_DOUBLE_EQ(points(), 10) << "a new child";
    press(*a->wrongButton());
    // The pause has to pass before the next tap, since a decided round ignores its buttons.
    advance(StandIn::kAnswerPause);
    EXPECT_DOUBLE_EQ(points(), 10) << "nothing for a wrong answer";
    for (int i = 1; i <= 3; ++i) {
        press(*a->rightButton());
        EXPECT_DOUBLE_EQ(points(), 10 + i);
        advance(StandIn::kAnswerPause);
    }
    EXPECT_TRUE(rewardScreen()) << "the reward instead of the next round";
    EXPECT_EQ(a->round(), 4);
    // The points are already back at 0 while the reward is open, before a sticker is taken.
    EXPECT_DOUBLE_EQ(points(), 0);
    takeASticker();
    EXPECT_EQ(a->round(), 5) << "the reward's close starts the round";
    EXPECT_EQ(query("SELECT count(*) FROM stickers"), (Rows{"1"}));
}

TEST_F(StandInRewardTest, PointsLeftAboveALevelGiveTheRewardOnEnteringAndCountNoPlanRound) {
    // In the test above 12 points still led to an ordinary round; 12.5 are enough for the reward,
    // here on the first call of nextGame as the activity opens. All of the points are used up,
    // with no half carried over.
    app::fileHandler::setValue("exp_1", "12.5");
    app::core::lesson::plan() = {{"weather", 5, 0}};
    app::core::lesson::idx() = 1;
    auto a = go("weather");
    EXPECT_TRUE(rewardScreen());
    EXPECT_EQ(a->round(), 0);
    EXPECT_DOUBLE_EQ(points(), 0);
    // The plan counts rounds that really start, so the call that opened the reward leaves it at 0
    // and the one made when the reward closes brings it to 1.
    EXPECT_EQ(app::core::lesson::plan()[0].started, 0) << "the call that led to the reward";
    takeASticker();
    EXPECT_EQ(a->round(), 1);
    EXPECT_EQ(app::core::lesson::plan()[0].started, 1) << "the call after it counts";
    app::core::lesson::plan().clear();
}

}  // namespace
