// The menu's hold and press buttons and its playful reactions: the 2600 ms hold with its hint,
// the shrunk rectangle and the sideways drift that end a hold, a fired hold keeping the tiles
// shut for a moment, a hold whose button goes meanwhile, the press button's margin, the review
// action, the logo under the tile strip and the owl.
#include <gtest/gtest.h>

#include <string>

#include "app.h"
#include "core/core.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "fileHandler.h"
#include "gx/credits.h"
#include "menu_actions.h"
#include "support/parents_fixture.h"

namespace {

namespace sl = app::selectLevel;
using testing_support::findAll;
using testing_support::imagesIn;
using testing_support::tagged;

// Splits touches into began, moved and ended with time advanced between them, because a hold is
// decided while the finger is down. Outcomes are read from the open screens, the links opened, the
// sounds played and the longPressFired() flag that the tiles also obey.
class HoldTest : public testing_support::ParentsFixture {
  protected:
    std::shared_ptr<eng::Object> hint() {
        // Null if the image is not on the stage. Most tests dereference the result directly, so
        // they must call this after the menu is up.
        auto all = imagesIn(eng::stage(), "images/ui/threeseconds.png");
        return all.empty() ? nullptr : all.front();
    }
    void touch(eng::Phase p, float x, float y) { e().touch(0, p, x, y); }
    std::shared_ptr<eng::Object> promoButton() {
        // Looked up afresh at each call, and null once the promotion is closed, so a test that
        // needs the button's place must take it before the close.
        auto promo = screen("promo");
        if (!promo) return nullptr;
        auto all = tagged(*promo, "openPromoted");
        return all.empty() ? nullptr : all.front();
    }
};

TEST_F(HoldTest, AHoldOf2600msRunsTheActionWhileTheFingerIsStillDown) {
    toMenu();
    auto button = inMenu("parents");
    auto p = parentsButton();
    touch(eng::Phase::Began, p.x, p.y);
    EXPECT_FLOAT_EQ(button->xScale, 0.95f);
    EXPECT_FLOAT_EQ(hint()->alpha, 1);
    // Children are drawn in order, so the last one lies on top.
    EXPECT_EQ(eng::stage().children().back(), hint()) << "the hint is in front of everything";
    // 2500 ms is 100 short of the hold, and the next 150 make 2650.
    advance(2500);
    EXPECT_FALSE(screen("parents"));
    advance(150);
    ASSERT_TRUE(screen("parents")) << "opened with the finger still down";
    EXPECT_FLOAT_EQ(hint()->alpha, 0) << "the hint vanishes at once";
    EXPECT_FLOAT_EQ(button->xScale, 1);
    EXPECT_EQ(plays("sounds/pop.mp3"), 1);
    EXPECT_TRUE(sl::longPressFired());
    // The action ran at about 2600 ms and the clock now stands at 3650, so the 1000 ms of the flag
    // are over.
    advance(1000);
    EXPECT_FALSE(sl::longPressFired()) << "cleared 1000 ms after the action";
    touch(eng::Phase::Ended, p.x, p.y);
    EXPECT_TRUE(screen("parents")) << "the lifting finger closes nothing";
}

TEST_F(HoldTest, LiftingEarlyOnlyFadesTheHint) {
    toMenu();
    auto p = parentsButton();
    touch(eng::Phase::Began, p.x, p.y);
    // 200 ms short of the hold.
    advance(2400);
    touch(eng::Phase::Ended, p.x, p.y);
    advance(90);
    EXPECT_FLOAT_EQ(hint()->alpha, 1) << "the fade waits 100 ms";
    // 490 ms after the lift the fade is under way, and 300 ms later it has ended.
    advance(400);
    EXPECT_GT(hint()->alpha, 0);
    EXPECT_LT(hint()->alpha, 1);
    advance(300);
    EXPECT_FLOAT_EQ(hint()->alpha, 0);
    // Far beyond the moment the hold would have fired, which shows that lifting cancelled it and
    // did not merely hide the hint.
    advance(3000);
    EXPECT_FALSE(screen("parents"));
    EXPECT_EQ(app::core::backDepth(), 0u);
}

TEST_F(HoldTest, TheFingerMayMoveOnlyInsideTheButtonShrunkByTenUnits) {
    // The parents button: 150 by 183 around its centre. Edges: x from -65 to +65 included, y
    // from -81.5 included to below +81.5.
    struct Case {
        const char* where;
        // Offsets from the button's centre. The limits are half the size less 10: 75 - 10 = 65
        // across and 91.5 - 10 = 81.5 down.
        float dx, dy;
        bool fires;
    };
    const Case cases[] = {
        {"stays put", 0, 0, true},
        {"to the left limit", -65, 0, true},
        {"past the left limit", -66, 0, false},
        {"to the right limit", 65, 0, true},
        {"to the top limit", 0, -81.5f, true},
        {"past the top limit", 0, -82.5f, false},
        {"onto the bottom limit", 0, 81.5f, false},
        {"just above it", 0, 80.5f, true},
        {"off the button", 200, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        freshInstall();
        toMenu();
        auto p = parentsButton();
        touch(eng::Phase::Began, p.x, p.y);
        advance(500);
        touch(eng::Phase::Moved, p.x + c.dx, p.y + c.dy);
        // 2800 ms in all since the touch began. The move does not restart the count, so a hold
        // that survived it has fired by now.
        advance(2300);
        EXPECT_EQ(static_cast<bool>(screen("parents")), c.fires);
        if (!c.fires) {
            // The finger is still down here: leaving the rectangle ends the press at once, without
            // waiting for the lift.
            EXPECT_FLOAT_EQ(inMenu("parents")->xScale, 1);
        }
        touch(eng::Phase::Ended, p.x + c.dx, p.y + c.dy);
    }
}

TEST_F(HoldTest, OnThePromotionButtonASidewaysDriftPast140UnitsEndsTheHold) {
    for (const float drift : {139.f, 141.f}) {
        SCOPED_TRACE(drift);
        freshInstall();
        toMenu("ios");
        app::gx::showPromo();
        auto button = promoButton();
        ASSERT_TRUE(button);
        const auto c = testing_support::centreOf(*button);
        // Starting 70 left of the centre leaves room for the drift. A move of 141 ends 71 right of
        // it, well within the limit of 158.4 - 10 = 148.4, so only the sideways rule can end the
        // hold.
        touch(eng::Phase::Began, c.x - 70, c.y);
        advance(300);
        // Still well inside the 316.8-unit button either way.
        touch(eng::Phase::Moved, c.x - 70 + drift, c.y);
        // 2700 ms since the touch began, enough for a surviving hold to fire.
        advance(2400);
        const bool fired = drift < 140;
        EXPECT_EQ(opened().size(), fired ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(screen("promo")), !fired);
        touch(eng::Phase::Ended, c.x - 70 + drift, c.y);
    }
}

TEST_F(HoldTest, OnIosAShortTapOnThePromotionDoesNothingAndAHoldOpensItsPageAndClosesIt) {
    toMenu("ios");
    app::gx::showPromo();
    ASSERT_EQ(app::core::backDepth(), 1u);
    tapObject(*promoButton());
    // Waits longer than a full hold, so a timer left running by the short tap would show.
    advance(3000);
    EXPECT_TRUE(opened().empty());
    const auto c = testing_support::centreOf(*promoButton());
    touch(eng::Phase::Began, c.x, c.y);
    advance(2700);
    EXPECT_EQ(opened(), (std::vector<std::string>{app::g().promotedAppLink}));
    EXPECT_FALSE(screen("promo"));
    EXPECT_EQ(app::core::backDepth(), 0u) << "as if closed by its own exit";
    EXPECT_EQ(plays("sounds/pop.mp3"), 1) << "one pop: the overlay's close adds none";
    touch(eng::Phase::Ended, c.x, c.y);
    // Puts the app in its menu state for the back call. With the promotion gone from the history
    // there is nothing to close, and back() returns false.
    app::g().onSelectLevel = true;
    EXPECT_FALSE(app::core::back()) << "the back key on the menu acts as if it never was";
}

TEST_F(HoldTest, AHoldWhoseButtonHasGoneMeanwhileDoesNothing) {
    toMenu("android");
    app::gx::showPromo();
    const auto c = testing_support::centreOf(*promoButton());
    touch(eng::Phase::Began, c.x, c.y);
    advance(1000);
    back();  // closes the promotion under the finger
    EXPECT_FALSE(screen("promo"));
    // Closing the promotion may itself make a sound, so the record is emptied before checking that
    // the hold makes none.
    e().audio().clearPlayed();
    // 3000 ms after the touch began, past the time at which the hold would have fired.
    advance(2000);
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(plays("sounds/pop.mp3"), 0);
    EXPECT_FALSE(sl::longPressFired());
    touch(eng::Phase::Ended, c.x, c.y);
}

TEST_F(HoldTest, AFiredHoldKeepsTheTilesShutUntilTheFirstEventThatReachesOne) {
    toMenu();
    holdParents();
    ASSERT_TRUE(screen("parents"));
    back();
    ASSERT_FALSE(screen("parents"));
    // A precondition: the flag clears itself after 1000 ms, so the overlay has to be closed before
    // then or the tap below would prove nothing.
    ASSERT_TRUE(sl::longPressFired());
    // A tap on a tile: its first event clears the flag and opens nothing.
    auto tile = imagesIn(menu(), "images/ui/fractions.png").at(0);
    tapObject(*tile);
    EXPECT_FALSE(sl::longPressFired());
    // The same wait is enough to open the activity after the second tap, so staying on the menu
    // means the first tap was swallowed.
    advance(1200);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    tapObject(*tile);
    advance(1200);
    EXPECT_EQ(e().scenes().currentName(), "fractions");
}

TEST_F(HoldTest, ThePressButtonActsOnAReleaseThatNeverLeftItsShrunkRectangle) {
    // The review button on a build without a hold for it; counted shows reveal it.
    put("timesopened", "20");
    toMenu("android");
    auto review = inMenu("review");
    ASSERT_TRUE(review->isVisible);
    const auto c = testing_support::centreOf(*review);
    // Half the button is 41.765, so the limit is 33.765 from the centre. half - 7 gives 34.765,
    // just outside, and half - 9 gives 32.765, just inside.
    const float half = 83.53f / 2;
    // Out past the 8-unit margin and back: disarmed, nothing runs.
    touch(eng::Phase::Began, c.x, c.y);
    EXPECT_FLOAT_EQ(review->xScale, 0.95f);
    touch(eng::Phase::Moved, c.x + half - 7, c.y);
    EXPECT_FLOAT_EQ(review->xScale, 1);
    // Coming back does not arm the button again; only a new touch does.
    touch(eng::Phase::Moved, c.x, c.y);
    touch(eng::Phase::Ended, c.x, c.y);
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(hint()->alpha, 0) << "a press button shows no hint";
    // Within the margin: the review page opens and the review prompting ends for good.
    touch(eng::Phase::Began, c.x, c.y);
    touch(eng::Phase::Moved, c.x + half - 9, c.y);
    touch(eng::Phase::Ended, c.x + half - 9, c.y);
    EXPECT_EQ(opened(), (std::vector<std::string>{app::g().reviewLink}));
    EXPECT_EQ(stored("timesopened"), "-1");
    EXPECT_FALSE(review->isVisible);
    // The label is an image of its own, kept in the button's fields, so hiding the button does not
    // prove that the label went with it.
    auto* label = review->fields.ptr<std::shared_ptr<eng::Image>>("txt");
    ASSERT_TRUE(label);
    EXPECT_FALSE((*label)->isVisible);
    EXPECT_FALSE(sl::longPressFired()) << "only a hold sets it";
}

TEST_F(HoldTest, ATapOnTheLogoThroughTheStripsEmptyAreaSpinsItEveryTime) {
    toMenu();
    auto logo = imagesIn(menu(), "images/splash.png").at(0);
    const auto c = testing_support::centreOf(*logo);
    // The count before the tap is the baseline for the stars, which are added as children of the
    // menu.
    const std::size_t before = menu().numChildren();
    tap(c.x, c.y);
    advance(300);
    EXPECT_NE(logo->rotation, 0) << "it turns";
    EXPECT_EQ(played("sounds/bonus"), 1);
    EXPECT_GT(menu().numChildren(), before) << "its stars fly in the menu's view";
    // A tap in the middle of the turn starts another.
    const float mid = logo->rotation;
    tap(c.x, c.y);
    advance(100);
    EXPECT_EQ(played("sounds/bonus"), 2);
    EXPECT_NE(logo->rotation, mid);
    // However far the first turn had got when the second began, the logo must end upright and not
    // at a leftover angle.
    advance(3000);
    EXPECT_FLOAT_EQ(logo->rotation, 0);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
}

TEST_F(HoldTest, TheOwlReactsOnceIn1100msAndEachReactionComesAround) {
    toMenu();
    auto owl = imagesIn(menu(), "images/owl.png").at(0);
    const float restY = owl->y;
    // Compared again after the loop, so that small shifts adding up over many reactions would
    // show.
    const auto foot = owl->localToContent(0, 0);
    int rustles = 0, hoots = 0;
    // Which reaction comes varies, so the owl is tapped until there have been one rustle and two
    // hoots, with 30 rounds as the limit.
    for (int i = 0; i < 30 && (rustles == 0 || hoots < 2); ++i) {
        e().audio().clearPlayed();
        // The centre is taken anew in each round, so the tap follows the owl to wherever it
        // stands.
        const auto c = testing_support::centreOf(*owl);
        tap(c.x, c.y);
        tap(c.x, c.y);  // within 1100 ms: ignored
        const int r = plays("sounds/rustle.mp3"), h1 = plays("sounds/owl1.mp3"),
                  h2 = plays("sounds/owl2.mp3");
        EXPECT_EQ(r + h1 + h2, 1) << "one reaction for two taps";
        if (r) {
            ++rustles;
            auto feathers = imagesIn(eng::stage(), "images/feather.png");
            // The upper bound holds only if no feathers of an earlier round are left, which is why
            // each round ends with a long wait.
            ASSERT_GE(feathers.size(), 4u);
            ASSERT_LE(feathers.size(), 6u);
        }
        hoots += h1 + h2;
        // Past the 1100 ms in which taps are ignored, so the next round's first tap counts.
        advance(1200);
        EXPECT_FLOAT_EQ(owl->y, restY) << "back on its tile";
        advance(3000);  // the feathers fade
    }
    EXPECT_GT(rustles, 0);
    EXPECT_GE(hoots, 2);
    EXPECT_NEAR(foot.y, owl->localToContent(0, 0).y, 0.01);
}

}  // namespace
