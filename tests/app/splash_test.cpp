// The splash scene: its chain of logo, title and loading with exact timings, the move to the
// menu, and the experience bar it builds on the stage.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app.h"
#include "config.h"
#include "core/profile.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "main.h"
#include "splash.h"
#include "support/app_fixture.h"

namespace {

using app::splash::kChainMs;

// Looks only at the direct children and returns the first image with exactly this path, or null.
std::shared_ptr<eng::Image> findImage(const eng::Group& g, const std::string& path) {
    for (const auto& c : g.children())
        if (auto img = std::dynamic_pointer_cast<eng::Image>(c); img && img->path() == path)
            return img;
    return nullptr;
}

// Unlike a fixture that opens on the menu, this one leaves the start to each test, so that keys
// can be stored first and the chain can be timed from its beginning.
class SplashTest : public testing_support::AppTest {
  protected:
    void start() {
        app::Options o;
        o.seed = 3;
        app::startUp(o);
    }
    // Writes the key's file directly, for example exp_1.txt, without going through the app. The
    // temporary stream closes at the end of the statement, so the text is on disk before start()
    // reads it.
    void store(const std::string& key, const std::string& text) {
        std::ofstream(docs_ / (key + ".txt")) << text;
    }
    // Null as well when the splash is no longer loaded, so a test that needs a picture later has
    // to keep its pointer.
    std::shared_ptr<eng::Image> splashImage(const std::string& path) {
        auto s = e().scenes().get("splash");
        return s ? findImage(*s->view(), path) : nullptr;
    }
};

// Times given to advanceTo() count from the start, not from the last check. Most stages are looked
// at 1 ms before they are due, or 34 ms after they end so that a frame has surely run: 384 is 350
// + 34, 1249 is 350 + 900 - 1, and 1634 is 1600 + 34.
TEST_F(SplashTest, TheChainRunsInItsOwnTimesAndHandsOverToTheMenu) {
    start();
    ASSERT_EQ(e().scenes().currentName(), "splash");
    // Held from here on, because the scene is gone by the end and the logo is still asked whether
    // it was removed.
    auto logo = splashImage("images/gx.png");
    auto title = splashImage("images/splash.png");
    auto rays = splashImage("images/bg/rays.jpg");
    ASSERT_TRUE(logo && title && rays);
    EXPECT_FLOAT_EQ(logo->alpha, 0);
    EXPECT_FLOAT_EQ(title->alpha, 0);
    EXPECT_FLOAT_EQ(title->xScale, 0.01f);
    EXPECT_TRUE(e().physics().running());
    EXPECT_EQ(e().physics().gravity(), (eng::Point{0, 4}));

    advanceTo(384);
    EXPECT_FLOAT_EQ(logo->alpha, 1) << "the logo is in after 350 ms";
    advanceTo(1249);
    EXPECT_FLOAT_EQ(logo->alpha, 1) << "and held for 900 ms";
    EXPECT_FLOAT_EQ(rays->alpha, 0);
    advanceTo(1634);
    EXPECT_FLOAT_EQ(logo->alpha, 0) << "then out in 350 ms";
    EXPECT_GT(rays->alpha, 0);
    EXPECT_FLOAT_EQ(title->xScale, 0.01f) << "the title waits 50 ms";

    // The title grows for 750 ms; 50 ms later the shared sounds, music and pictures load.
    const double loadAt = 350 + 900 + 350 + 50 + 750 + 50;
    advanceTo(loadAt - 1);
    EXPECT_FLOAT_EQ(title->xScale, 1);
    EXPECT_FLOAT_EQ(title->alpha, 1);
    EXPECT_FLOAT_EQ(rays->alpha, 1);
    EXPECT_TRUE(app::g().sounds.empty());
    EXPECT_FALSE(app::g().music);
    advanceTo(loadAt + 34);
    EXPECT_EQ(app::g().sounds.size(), 32u);
    // The size alone would not show a clip that failed to load, so each key must be present and
    // also hold a sound.
    for (auto key : app::splash::kSoundKeys) {
        auto it = app::g().sounds.find(std::string(key));
        ASSERT_NE(it, app::g().sounds.end()) << key;
        EXPECT_TRUE(it->second) << "sounds/" << key << ".mp3 loads";
    }
    EXPECT_TRUE(app::g().music);
    ASSERT_EQ(app::g().imgCache.size(), 3u);
    for (const auto& img : app::g().imgCache) {
        // Belonging to the stage and not to the splash's view is what lets these pictures survive
        // the scene's removal below.
        EXPECT_EQ(img->parent(), &e().stage());
        EXPECT_FALSE(img->isVisible);
        EXPECT_FLOAT_EQ(img->width(), 50);
        EXPECT_FLOAT_EQ(img->x, app::g().metrics.screenMiddleX - 1000);
    }

    // 700 ms later the menu, without a cross-fade; the splash removes itself.
    advanceTo(kChainMs - 1);
    EXPECT_EQ(e().scenes().currentName(), "splash");
    advanceTo(kChainMs + 34);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_FALSE(e().scenes().changing());
    // The menu is already current here, and the splash is unloaded a moment later, so one more
    // short step is needed before asking.
    advance(40);
    EXPECT_FALSE(e().scenes().isLoaded("splash"));
    EXPECT_TRUE(logo->removed());
    EXPECT_EQ(app::g().sounds.size(), 32u) << "the shared media outlive the splash";
    EXPECT_EQ(app::g().imgCache.size(), 3u);
}

TEST_F(SplashTest, TheExperienceBarLivesOnTheStageAtItsHiddenPlace) {
    start();
    const app::Metrics& m = app::g().metrics;
    const app::XpBar& xp = app::g().xpbar;
    ASSERT_TRUE(xp.frame && xp.bg && xp.bar);
    // The frame is an image and the two bars are not, so the casts give the list a single element
    // type.
    for (eng::Object* o :
         {static_cast<eng::Object*>(xp.frame.get()), static_cast<eng::Object*>(xp.bg.get()),
          static_cast<eng::Object*>(xp.bar.get())})
        EXPECT_EQ(o->parent(), &e().stage());

    EXPECT_EQ(xp.frame->path(), "images/ui/xpbar.png");
    EXPECT_FLOAT_EQ(xp.frame->width(), 320);
    EXPECT_FLOAT_EQ(xp.frame->height(), 128);
    EXPECT_FLOAT_EQ(xp.frame->x, m.screenMiddleX);
    // The frame is 128 high, so its top lies 136 below the screen edge and nothing of it shows.
    // hidey repeats this resting place and goaly is the place for showing it.
    EXPECT_FLOAT_EQ(xp.frame->y, m.screenBottom + 200);
    EXPECT_DOUBLE_EQ(xp.frame->fields.number("hidey"), m.screenBottom + 200);
    EXPECT_DOUBLE_EQ(xp.frame->fields.number("goaly"), m.screenBottom - 94);

    // The bars sit 31 below the frame's centre in both places. From hidey to goaly is 294 units
    // for them (231 + 63) as for the frame (200 + 94), so the three stay aligned if they move
    // together.
    for (const auto& r : {xp.bg, xp.bar}) {
        EXPECT_FLOAT_EQ(r->width(), 308);
        EXPECT_FLOAT_EQ(r->height(), 55);
        EXPECT_FLOAT_EQ(r->y, m.screenBottom + 231);
        EXPECT_DOUBLE_EQ(r->fields.number("hidey"), m.screenBottom + 231);
        EXPECT_DOUBLE_EQ(r->fields.number("goaly"), m.screenBottom - 63);
    }
    EXPECT_EQ(xp.bg->fill, eng::Color::rgb255(97, 192, 235));
    EXPECT_EQ(xp.bar->fill, eng::Color::rgb255(255, 216, 24));
    EXPECT_FLOAT_EQ(xp.bg->x, m.screenMiddleX);
    // The bar fills from its left edge, 6 units inside the frame.
    EXPECT_FLOAT_EQ(xp.bar->anchorX, 0);
    // 154 is half of the 308 width. With anchorX at 0 this edge stays put when xScale changes, so
    // the bar grows to the right.
    EXPECT_FLOAT_EQ(xp.bar->x, m.screenMiddleX - 154);
    EXPECT_FLOAT_EQ(xp.bar->contentBounds().xMin, m.screenMiddleX - 154);

    // Frame above the bar above its background, all above the scenes; they stay on the menu.
    const auto& kids = e().stage().children();
    // A higher index is drawn in front. The frame must come last with the bar directly before it;
    // the background only has to lie somewhere behind the bar.
    int f = e().stage().indexOf(xp.frame.get()), b = e().stage().indexOf(xp.bar.get()),
        g = e().stage().indexOf(xp.bg.get());
    EXPECT_EQ(f, static_cast<int>(kids.size()) - 1);
    EXPECT_EQ(b, f - 1);
    EXPECT_LT(g, b);
    advance(kChainMs + 100);
    EXPECT_FALSE(xp.frame->removed());
    EXPECT_EQ(xp.frame->parent(), &e().stage());
}

// amt is the share of a level recorded on the bar and scale the xScale drawn for it. They differ
// only for an empty bar, which is drawn at 0.001 and not at zero.
struct PointsCase {
    const char* stored;  // nullptr: a first start
    double amt;
    float scale;
};

TEST_F(SplashTest, TheBarShowsTheHighestQuarterReached) {
    // The steps are quarters of 13 points: 3.25, 6.5 and 9.75. So 12.5 still shows 0.75, 3.2 shows
    // nothing, and 20 is held at 1. A new child starts with 10 points, which is past 9.75 and
    // gives 0.75.
    const PointsCase cases[] = {
        {nullptr, 0.75, 0.75f}, {"13", 1, 1},          {"20", 1, 1},
        {"12.5", 0.75, 0.75f},  {"9.75", 0.75, 0.75f}, {"6.5", 0.5, 0.5f},
        {"3.25", 0.25, 0.25f},  {"3.2", 0, 0.001f},    {"0", 0, 0.001f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "first start");
        // The stored points are changed between restart() and start(), because start() builds the
        // bar from them.
        restart();
        std::filesystem::remove(docs_ / "exp_1.txt");
        if (c.stored) store("exp_1", c.stored);
        start();
        const auto& bar = app::g().xpbar.bar;
        // The default of -1 keeps a missing field from passing as an empty bar.
        EXPECT_DOUBLE_EQ(bar->fields.number("amt", -1), c.amt);
        EXPECT_FLOAT_EQ(bar->xScale, c.scale);
        EXPECT_FLOAT_EQ(bar->yScale, 1);
    }
}

TEST_F(SplashTest, TheBarBelongsToTheCurrentChild) {
    // Child 1 has no points and child 2 a full level, so reading the wrong child's key would give
    // 0 instead of 1.
    store("profile_last_user", "2");
    store("exp_1", "0");
    store("exp_2", "13");
    start();
    EXPECT_DOUBLE_EQ(app::g().xpbar.bar->fields.number("amt"), 1);

    // Another child becomes current while an overlay lies on the stage: resizeXP shows that
    // child's points and brings the bar, then the frame, above it. It animates nothing.
    auto overlay = eng::newGroup(nullptr);
    app::core::profile::currentId() = 3;
    // 7 points lie between 6.5 and 9.75, hence the half bar below.
    app::fileHandler::setValue("exp_3", 7);
    app::g().resizeXP();
    const app::XpBar& xp = app::g().xpbar;
    EXPECT_DOUBLE_EQ(xp.bar->fields.number("amt"), 0.5);
    EXPECT_FLOAT_EQ(xp.bar->xScale, 0.5f);
    int n = static_cast<int>(e().stage().numChildren());
    EXPECT_EQ(e().stage().indexOf(xp.frame.get()), n - 1);
    EXPECT_EQ(e().stage().indexOf(xp.bar.get()), n - 2);
    EXPECT_GT(e().stage().indexOf(xp.bar.get()), e().stage().indexOf(overlay.get()));
    // No tween may be attached to the bar: the new width is set at once, which is why it can be
    // checked without advancing time.
    EXPECT_EQ(e().tweens().countFor(xp.bar.get()), 0u);
}

TEST_F(SplashTest, ItsBackdropAndPicturesCoverEveryWindowShape) {
    // 3:2, 4:3, between 1.8 and 2 (where the plain size leaves the sides bare), 2:1 and wider.
    const std::pair<int, int> shapes[] = {{1200, 800},  {1024, 768}, {1800, 1000},
                                          {1900, 1000}, {1600, 800}, {2600, 1000}};
    for (auto [w, h] : shapes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        restart(w, h);
        start();
        const app::Metrics& m = app::g().metrics;
        auto view = e().scenes().get("splash")->view();
        int checked = 0;
        for (const auto& c : view->children()) {
            auto* img = dynamic_cast<eng::Image*>(c.get());
            // The title is left out because it is not meant to fill the window. The other children
            // must reach all four edges, with 0.01 allowed for float rounding.
            if (img && img->path() == "images/splash.png") continue;  // the title
            SCOPED_TRACE(img ? img->path() : "the backdrop");
            auto b = c->contentBounds();
            EXPECT_LE(b.xMin, m.screenLeft + 0.01f);
            EXPECT_GE(b.xMax, m.screenRight - 0.01f);
            EXPECT_LE(b.yMin, m.screenTop + 0.01f);
            EXPECT_GE(b.yMax, m.screenBottom - 0.01f);
            // Counted so that the loop cannot pass by finding nothing to check.
            ++checked;
        }
        EXPECT_EQ(checked, 3) << "the white backdrop, the rays and the studio logo";
    }
}

}  // namespace
