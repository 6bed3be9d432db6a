// Celebrations: the even pick of the seven effects and the cheer, each effect's objects and their
// lifetimes, the touches they swallow, what a tap does to each, and a scene removed in the middle.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "gx/celebrations.h"
#include "gx/palettes.h"
#include "support/app_fixture.h"
#include "support/display_find.h"

namespace {

using testing_support::centreOf;
using testing_support::imagesOf;
using Effect = std::function<void(const std::shared_ptr<eng::Group>&)>;

// Which effect made the objects of a group, told by what they show.
std::string effectOf(const eng::Group& g) {
    // An empty group is answered first, because the next line reads child 0.
    if (g.numChildren() == 0) return "none";
    auto first = g.child(0);
    // The type tests come before the path test: a butterfly is a sprite and a hot-air balloon is a
    // group, while the other five effects use plain images, told apart by their paths.
    if (std::dynamic_pointer_cast<eng::Sprite>(first)) return "butterflies";
    if (std::dynamic_pointer_cast<eng::Group>(first)) return "hot-air balloons";
    auto img = std::dynamic_pointer_cast<eng::Image>(first);
    if (!img) return "?";
    // With start position 0, rfind can match just at the beginning, so this is a prefix test:
    // "images/bubble_" followed by anything counts as bubbles.
    for (auto [prefix, name] :
         std::map<std::string, std::string>{{"images/rocket.png", "rockets"},
                                            {"images/bubble_", "bubbles"},
                                            {"images/balloon/", "balloons"},
                                            {"images/candy/", "candy"},
                                            {"images/alphabet/star_", "stars"}})
        if (img->path().rfind(prefix, 0) == 0) return name;
    // An unknown picture is returned as its own path, so a failing comparison shows which picture
    // it was.
    return img->path();
}

// One row per effect. The name must equal what effectOf returns, count is the number of objects
// right after the start, life is in milliseconds from the start to the removal, and falls chooses
// between the checks for falling and for rising objects.
struct EffectCase {
    const char* name;
    Effect run;
    std::size_t count;
    double life;
    bool falls;
};
// The order matters to the last test, which runs the table backwards so that the rockets are made
// last and lie on top.
const EffectCase kEffects[] = {
    {"rockets", app::gx::launchRockets, 12, app::gx::kRocketLifeMs, false},
    {"bubbles", app::gx::floatBubbles, 12, app::gx::kRisingLifeMs, false},
    {"balloons", app::gx::floatBalloons, 12, app::gx::kRisingLifeMs, false},
    {"butterflies", app::gx::flyButterflies, 8, app::gx::kRisingLifeMs, false},
    {"candy", app::gx::dropCandy, 10, app::gx::kFallingLifeMs, true},
    {"hot-air balloons", app::gx::floatHotAirBalloons, 8, app::gx::kRisingLifeMs, false},
    {"stars", app::gx::dropStars, 14, app::gx::kFallingLifeMs, true},
};

class CelebrationTest : public testing_support::AtMenuTest {
  protected:
    // The touch goes in by coordinates, not to the object itself, so whatever lies on top at that
    // centre gets it. Tests therefore tap the last object of a flock.
    void tapOn(const eng::Object& o, int id = 0) {
        auto c = centreOf(o);
        e().touch(id, eng::Phase::Began, c.x, c.y);
        e().touch(id, eng::Phase::Ended, c.x, c.y);
    }
    // Objects of the effect: the group's children with a touch listener.
    std::vector<std::shared_ptr<eng::Object>> flock(const eng::Group& g) {
        // The order of the children is kept, so back() is the top-most object. Debris has no
        // listener and is left out. The shared pointers keep an object readable after its removal,
        // so removed() can still be asked.
        std::vector<std::shared_ptr<eng::Object>> out;
        for (auto& c : g.children())
            if (c->onTouch) out.push_back(c);
        return out;
    }
};

TEST_F(CelebrationTest, TheSevenEffectsComeAboutEquallyOftenEachWithOneCheer) {
    std::map<std::string, int> seen;
    const int calls = 350;
    for (int i = 0; i < calls; ++i) {
        auto g = eng::newGroup(nullptr);
        app::gx::doWinEffects(g);
        // The effect is read from the objects it made, so this has to come before the group is
        // removed.
        ++seen[effectOf(*g)];
        g->removeSelf();
        e().audio().stopChannels(2);  // free the channels for the next cheer
    }
    // An effect that made nothing would be counted under "none", and an unknown picture under its
    // path.
    EXPECT_EQ(seen.size(), 7u);
    for (auto& [name, n] : seen) {
        // 350 calls over seven effects give 50 each on average. The bounds accept 26 to 74, which
        // leaves room for chance but not for an effect picked half as often as its share.
        EXPECT_GT(n, 25) << name;
        EXPECT_LT(n, 75) << name;
    }
    EXPECT_EQ(played("sounds/cheer.mp3"), calls);
}

TEST_F(CelebrationTest, EveryEffectRemovesAllItMadeAtTheEndOfItsLifetime) {
    for (const auto& c : kEffects) {
        SCOPED_TRACE(c.name);
        auto g = eng::newGroup(nullptr);
        // The start time is taken before the effect runs, so both waits below aim at absolute
        // times and their rounding does not add up.
        const double t0 = elapsed();
        c.run(g);
        EXPECT_EQ(effectOf(*g), c.name);
        ASSERT_EQ(flock(*g).size(), c.count);
        // The same number as the flock: at the start each child of the group has a touch listener.
        EXPECT_EQ(g->numChildren(), c.count);
        for (auto& o : flock(*g)) {
            if (c.falls) {
                EXPECT_LT(o->y, m().screenTop) << "above the top edge";
                EXPECT_TRUE(e().physics().hasBody(*o));
                // Falling objects start at 110 to 130 units a second downwards; the extra 0.1 on
                // both sides absorbs float rounding.
                float vy = e().physics().linearVelocity(*o).y;
                EXPECT_GE(vy, 109.9f);
                EXPECT_LE(vy, 130.1f);
            } else {
                EXPECT_GT(o->y, m().screenBottom) << "below the bottom edge";
                // Rising objects have no body, which is why the velocity is asked for in the other
                // branch alone.
                EXPECT_FALSE(e().physics().hasBody(*o));
            }
        }
        // The two looks lie 60 ms before and after the end, so the whole flock must go within that
        // window of 120 ms, not one by one over a longer time.
        advanceTo(t0 + c.life - 60);
        EXPECT_EQ(g->numChildren(), c.count) << "all still there";
        advanceTo(t0 + c.life + 60);
        EXPECT_EQ(g->numChildren(), 0u) << "all gone";
        // Removing a falling object has to take its physics body along.
        EXPECT_EQ(e().physics().bodyCount(), 0u);
        g->removeSelf();
    }
}

TEST_F(CelebrationTest, NoTouchOnAnEffectObjectReachesWhatLiesBeneath) {
    int beneath = 0;
    // Made before the groups, so it lies beneath them. It is far larger than the screen because
    // the effects start their objects outside the edges.
    auto catcher = eng::newRect(nullptr, m().screenMiddleX, m().screenMiddleY, 6000, 6000);
    catcher->onTouch = [&beneath](eng::TouchEvent&) {
        ++beneath;
        return true;
    };
    // The id runs on across all effects, so each object gets a touch sequence of its own.
    int id = 0;
    for (const auto& c : kEffects) {
        SCOPED_TRACE(c.name);
        auto g = eng::newGroup(nullptr);
        c.run(g);
        advance(300);
        for (auto& o : flock(*g)) {
            // The list was copied before the taps. Where objects overlap, a tap meant for one can
            // pop another that comes later in the list.
            if (o->removed()) continue;
            auto p = centreOf(*o);
            ++id;
            e().touch(id, eng::Phase::Began, p.x, p.y);
            e().touch(id, eng::Phase::Moved, p.x + 1, p.y + 1);
            e().touch(id, eng::Phase::Ended, p.x + 1, p.y + 1);
        }
        EXPECT_EQ(beneath, 0);
        g->removeSelf();
    }
    // The counter-check: with the groups gone, the press and the release both reach the catcher,
    // hence 2.
    tap(m().screenMiddleX, m().screenMiddleY);
    EXPECT_EQ(beneath, 2) << "the catcher itself works";
}

TEST_F(CelebrationTest, ARocketLaunchesOnceAndBursts) {
    auto g = eng::newGroup(nullptr);
    app::gx::launchRockets(g);
    advance(1000);
    auto rocket = flock(*g).back();
    tapOn(*rocket);
    // The second tap, by another finger, comes during the dash and must not start it again.
    tapOn(*rocket, 1);
    EXPECT_EQ(played("sounds/launch.mp3"), 1) << "launched once";
    advance(360);
    EXPECT_TRUE(rocket->removed()) << "it burst after its 325 ms dash";
    EXPECT_EQ(played("sounds/fw"), 1);
    EXPECT_EQ(imagesOf(*g, "images/star_particle.png").size(), 13u);
    auto flash = imagesOf(*g, "images/fireworks.png");
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_FLOAT_EQ(flash.front()->width(), 600);
    // 2050 ms covers the 1200 ms of growing and the 800 ms of fading.
    advance(2050);
    EXPECT_TRUE(flash.front()->removed()) << "grown in 1200 ms and faded in 800 ms";
    advance(1000);
    EXPECT_TRUE(imagesOf(*g, "images/star_particle.png").empty()) << "the stars shrink away";

    // A rocket tapped less than 325 ms before its removal never bursts.
    auto late = eng::newGroup(nullptr);
    const double t0 = elapsed();
    app::gx::launchRockets(late);
    // The tap comes 200 ms before the removal and the burst would need 325 ms, so the removal is
    // 125 ms ahead. The count of bursts stays at the 1 from the first rocket.
    advanceTo(t0 + app::gx::kRocketLifeMs - 200);
    tapOn(*flock(*late).back());
    advance(400);
    EXPECT_EQ(played("sounds/fw"), 1);
    EXPECT_TRUE(imagesOf(*late, "images/fireworks.png").empty());
}

TEST_F(CelebrationTest, BubblesBalloonsCandyAndStarsPopInTheirOwnColour) {
    struct Case {
        const char* name;
        Effect run;
        const char* palettePrefix;  // the colour of the debris: this and the object's "color"
        const char* debris;         // "dots", or the picture of the star particles
        const char* sound;
    };
    const Case cases[] = {
        {"bubbles", app::gx::floatBubbles, "", "dots", "sounds/squish_quiet"},
        {"balloons", app::gx::floatBalloons, "", "dots", "sounds/squish_quiet"},
        {"candy", app::gx::dropCandy, "candy_", "dots", "sounds/squish_quiet"},
        {"stars", app::gx::dropStars, "", "images/star_particle.png", "sounds/bonus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = eng::newGroup(nullptr);
        c.run(g);
        advance(200);
        auto target = flock(*g).back();  // the top-most, which a tap on it surely reaches
        // For candy the prefix is put before the field, so a "color" of X is looked up as
        // "candy_X". Balloons carry "balloon_" in the field itself and need no prefix here.
        const std::string colour = c.palettePrefix + target->fields.text("color");
        if (std::string(c.name) == "balloons") {
            EXPECT_EQ(colour.rfind("balloon_", 0), 0u);
        }
        const eng::Color* want = app::gx::findColour(app::gx::particlePalette(), colour);
        ASSERT_TRUE(want) << colour;
        // Three of the cases share one sound, so without clearing the log the count would grow
        // from case to case.
        e().audio().clearPlayed();
        tapOn(*target);
        EXPECT_TRUE(target->removed());
        EXPECT_EQ(played(c.sound), 1);
        std::vector<std::shared_ptr<eng::Object>> debris;
        // Dots are circles without a picture and have to be found by type; star particles are
        // found by path.
        if (std::string(c.debris) == "dots") {
            for (auto& d : testing_support::findAll<eng::Circle>(*g)) debris.push_back(d);
        } else {
            for (auto& d : imagesOf(*g, c.debris)) debris.push_back(d);
        }
        EXPECT_EQ(debris.size(), 16u);
        for (auto& d : debris) EXPECT_EQ(d->fill, *want);
        auto splats = imagesOf(*g, "images/splatter_");
        ASSERT_EQ(splats.size(), 1u);
        EXPECT_EQ(splats.front()->fill, *want);
        g->removeSelf();
    }
}

TEST_F(CelebrationTest, ButterfliesAnswerEveryTapAndHotAirBalloonsOnlyTheFirst) {
    auto g = eng::newGroup(nullptr);
    app::gx::flyButterflies(g);
    advance(300);
    auto butterfly = std::dynamic_pointer_cast<eng::Sprite>(flock(*g).back());
    ASSERT_TRUE(butterfly);
    EXPECT_TRUE(butterfly->isPlaying());
    // A mirrored sprite has a negative xScale, so the size is compared without its sign.
    EXPECT_FLOAT_EQ(std::fabs(butterfly->xScale), 1.2f);
    for (int i = 0; i < 3; ++i) tapOn(*butterfly, i);
    EXPECT_EQ(played("sounds/bonus"), 3);
    EXPECT_EQ(imagesOf(*g, "images/star.png").size(), 33u) << "11 little stars a tap";
    // Each tap has to cancel the tween of the one before, or several would move the same butterfly
    // at once.
    EXPECT_EQ(e().tweens().countFor(butterfly.get()), 1u) << "only the flight up is left";
    advance(1050);
    EXPECT_FALSE(butterfly->removed()) << "a tap sends it away; its timer removes it";
    EXPECT_FLOAT_EQ(butterfly->y, m().screenTop - 300);

    auto h = eng::newGroup(nullptr);
    app::gx::floatHotAirBalloons(h);
    advance(1200);  // swaying by now
    auto balloon = std::dynamic_pointer_cast<eng::Group>(flock(*h).back());
    ASSERT_TRUE(balloon);
    auto flame = imagesOf(*balloon, "images/hotair/flame.png");
    ASSERT_EQ(flame.size(), 1u);
    // The flame is part of the balloon from the start, just invisible until the tap.
    EXPECT_FLOAT_EQ(flame.front()->alpha, 0);
    tapOn(*balloon);
    tapOn(*balloon, 1);
    EXPECT_EQ(played("sounds/hotair.mp3"), 1);
    EXPECT_FLOAT_EQ(flame.front()->alpha, 1);
    advance(1650);
    EXPECT_FLOAT_EQ(balloon->y, m().screenTop - 300);
    // The tap must end the sway and set the balloon upright, whatever angle it had reached.
    EXPECT_FLOAT_EQ(balloon->rotation, 0);
}

TEST_F(CelebrationTest, ASceneRemovedInTheMiddleLeavesNothingBehind) {
    e().scenes().gotoScene("geometry");
    auto view = e().scenes().current()->view();
    for (auto it = std::rbegin(kEffects); it != std::rend(kEffects); ++it) it->run(view);
    advance(1000);
    std::shared_ptr<eng::Object> rocket;
    // There is no break: the last match wins, which is the top-most rocket.
    for (auto& o : flock(*view))
        if (o->fields.has("launched")) rocket = o;
    ASSERT_TRUE(rocket);
    tapOn(*rocket);  // the rockets came last: the top-most dashes off, to burst in 325 ms
    ASSERT_EQ(played("sounds/launch.mp3"), 1);
    ASSERT_GT(e().physics().bodyCount(), 0u);
    e().scenes().gotoScene("selectLevel");
    ASSERT_FALSE(e().scenes().isLoaded("geometry"));
    advance(40);
    EXPECT_EQ(e().physics().bodyCount(), 0u);
    e().audio().clearPlayed();
    // Long enough for the pending burst, due 325 ms after the tap, to be heard if its timer had
    // outlived the scene.
    advance(9000);
    EXPECT_TRUE(e().audio().played().empty()) << "nothing more is heard";
    // The search starts at the root, not at the old view, so objects left anywhere on the display
    // are found.
    for (const char* path : {"images/rocket.png", "images/bubble_", "images/balloon/",
                             "images/candy/", "images/alphabet/star_", "images/hotair/",
                             "images/fireworks.png", "images/star_particle.png"})
        EXPECT_TRUE(imagesOf(e().root(), path).empty()) << path;
    // Butterflies are sprites and have no path in the list above, so they are looked for by type.
    EXPECT_TRUE(testing_support::findAll<eng::Sprite>(e().root()).empty());
}

}  // namespace
