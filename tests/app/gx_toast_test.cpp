// Toasts: their look (size and shadow), their slide, rest and fade, and their independence from
// scenes and touches.
#include <gtest/gtest.h>

#include "app.h"
#include "config.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "gx/toast.h"
#include "support/app_fixture.h"

namespace {

using app::gx::showToast;

// Shows toasts over the stage and follows them on the engine's clock through slide, rest and fade.
// A toast is a custom text group, so its parts are read with the same child order: shadow first,
// main text last. The helper for the newest toast takes the stage's last child and must be called
// before anything else is added there. Positions are compared with the screen metrics, which the
// fixture brings up to date before each test. The slide takes 350 ms, and a fade of 150 ms starts
// once the duration has passed.
class GxToastTest : public testing_support::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        app::config::updateMetrics();
    }
    // The newest object on the stage: the toast just shown.
    std::shared_ptr<eng::Group> newest() {
        // The cast gives null when the topmost object is not a group.
        return std::dynamic_pointer_cast<eng::Group>(e().stage().children().back());
    }
    const app::Metrics& m() { return app::g().metrics; }
};

TEST_F(GxToastTest, DefaultsSlideInRestFadeAndGo) {
    showToast("Music Off");
    auto toast = newest();
    ASSERT_TRUE(toast);
    ASSERT_EQ(toast->numChildren(), 2u);
    auto main = app::gx::mainText(*toast);
    auto shadow = std::dynamic_pointer_cast<eng::Text>(toast->child(0));
    EXPECT_EQ(main->text(), "Music Off");
    EXPECT_FLOAT_EQ(main->size(), 72);
    EXPECT_EQ(main->font(), "PoetsenOne-Regular");
    EXPECT_EQ(main->fill, (eng::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(shadow->x, 5);
    EXPECT_FLOAT_EQ(shadow->y, 5);
    EXPECT_FLOAT_EQ(toast->x, m().screenMiddleX);
    // It starts 50 units below the screen's bottom edge and comes to rest 50 above it.
    EXPECT_FLOAT_EQ(toast->y, m().screenBottom + 50);
    EXPECT_FLOAT_EQ(toast->alpha, 1);

    // Out-back: it rises above its resting place before it settles at 350 ms.
    float highest = toast->y;
    // Samples every frame, since the overshoot is gone once the slide ends. A smaller y is higher,
    // so the minimum is the highest point reached.
    while (e().now() < 340) {
        advance(eng::Engine::kFrameMs);
        highest = std::min(highest, toast->y);
    }
    EXPECT_LT(highest, m().screenBottom - 50);
    // 350 ms plus one frame of 33.3 ms, rounded up: the slide has had its final frame.
    advanceTo(384);
    EXPECT_FLOAT_EQ(toast->y, m().screenBottom - 50);

    advanceTo(1749);
    EXPECT_FLOAT_EQ(toast->alpha, 1);
    advanceTo(1784);  // the frame of 1766.7 ms: 16.7 ms into the fade
    // 16.7 of 150 ms is about 0.11 of the fade, so alpha has only begun to fall.
    EXPECT_GT(toast->alpha, 0.85f);
    EXPECT_LT(toast->alpha, 1.f);
    advanceTo(1899);
    EXPECT_FALSE(toast->removed());
    advanceTo(1934);
    EXPECT_TRUE(toast->removed()) << "gone when the fade ends at 1900 ms";
}

TEST_F(GxToastTest, TheShadowFollowsTheSize) {
    // The pairs match size / 16 rounded up: 17 gives 2, 54 / 16 = 3.375 gives 4, and 72 / 16 = 4.5
    // gives 5. Sizes 8 and 16 come to 1, a border that draws no copy, hence the 0.
    const std::pair<float, float> cases[] = {{16, 0}, {8, 0},  {17, 2}, {32, 2},
                                             {33, 3}, {42, 3}, {54, 4}, {72, 5}};
    for (auto [size, offset] : cases) {
        SCOPED_TRACE(size);
        showToast("Hello", size);
        auto toast = newest();
        EXPECT_FLOAT_EQ(app::gx::mainText(*toast)->size(), size);
        if (offset == 0) {
            EXPECT_EQ(toast->numChildren(), 1u);
        } else {
            ASSERT_EQ(toast->numChildren(), 2u);
            EXPECT_FLOAT_EQ(toast->child(0)->x, offset);
            EXPECT_FLOAT_EQ(toast->child(0)->y, offset);
        }
    }
}

TEST_F(GxToastTest, GivenArgumentsAreUsedAsTheyStandZeroIncluded) {
    // Zeros here are real values: if they were taken as "not given", the toast would rest for the
    // default 1750 ms.
    showToast("Now", 72, 0, 0);
    auto toast = newest();
    advance(eng::Engine::kFrameMs);
    EXPECT_LT(toast->alpha, 1.f) << "a duration of 0 fades at once";
    advanceTo(184);
    EXPECT_TRUE(toast->removed()) << "and it goes after 150 ms";

    // A short duration fades it while it still slides.
    double t0 = e().now();
    // The fade starts at 200 ms and ends at 200 + 150 = 350, the same moment as the slide.
    showToast("Quick", 54, 200, 26);
    auto quick = newest();
    advanceTo(t0 + 250);
    EXPECT_LT(quick->alpha, 1.f);
    // At 250 ms the slide and the fade run side by side on the same group.
    EXPECT_EQ(e().tweens().countFor(quick.get()), 2u) << "the slide still runs";
    advanceTo(t0 + 384);
    EXPECT_TRUE(quick->removed()) << "gone 350 ms after the call";
}

TEST_F(GxToastTest, AnOffsetOfTheMiddleRestsAtBottomMinusMiddle) {
    restart(1024, 768);  // 4:3: a design area of 1200 by 900
    app::config::updateMetrics();
    // The last argument is the distance from the bottom edge to the resting place; half the height
    // of a 900 unit area rests the toast at y 450.
    showToast("Can't exit while following a Lesson Plan", 54, 2400, m().screenMiddleY);
    auto toast = newest();
    advance(400);
    EXPECT_NEAR(toast->y, m().screenBottom - m().screenMiddleY, 1e-3);
    EXPECT_NEAR(toast->y, 450, 0.5);
    // 2400 ms in total, when the fade is due to begin. The toast ends at 2400 + 150 = 2550, inside
    // the following 200 ms.
    advance(2000);
    EXPECT_FALSE(toast->removed()) << "still there at 2400 ms";
    advance(200);
    EXPECT_TRUE(toast->removed());
}

// A scene whose view is filled by one rectangle, so that a scene change puts real content on the
// stage.
class PlainScene : public eng::Scene {
  public:
    void create() override { eng::newRect(view(), 600, 400, 1200, 800); }
};

TEST_F(GxToastTest, AToastOutlivesASceneChangeAndLetsTouchesThrough) {
    e().scenes().registerScene("a", [] { return std::make_shared<PlainScene>(); });
    e().scenes().registerScene("b", [] { return std::make_shared<PlainScene>(); });
    e().scenes().gotoScene("a");
    int taps = 0;
    // Made before the toast, so it lies under the toast's resting place.
    auto under = eng::newRect(nullptr, m().screenMiddleX, m().screenBottom - 50, 1200, 200);
    under->onTouch = [&](eng::TouchEvent& ev) {
        // Counts the end of a touch only, so one tap adds one.
        if (ev.phase == eng::Phase::Ended) ++taps;
        return true;
    };
    showToast("Rewards Reset");
    auto toast = newest();
    e().scenes().gotoScene("b", {eng::Effect::CrossFade, 500});
    // At 400 ms the slide is over and the 500 ms cross-fade is still running, so the tap falls in
    // the middle of the scene change.
    advance(400);
    tap(m().screenMiddleX, m().screenBottom - 50);
    EXPECT_EQ(taps, 1) << "the touch reaches what lies under the toast";
    advance(600);
    EXPECT_EQ(e().scenes().currentName(), "b");
    EXPECT_FALSE(toast->removed());
    EXPECT_EQ(toast->parent(), &e().stage());
    EXPECT_FLOAT_EQ(toast->alpha, 1);
    advance(1000);
    EXPECT_TRUE(toast->removed());
}

TEST_F(GxToastTest, TwoToastsOverlapTheNewerOnTop) {
    showToast("One");
    auto one = newest();
    advance(200);
    showToast("Two");
    auto two = newest();
    EXPECT_GT(e().stage().indexOf(two.get()), e().stage().indexOf(one.get()));
    // The toasts are now 600 and 400 ms old: both have finished sliding and neither has begun to
    // fade. An older toast is not pushed aside by a newer one.
    advance(400);
    EXPECT_FLOAT_EQ(one->y, two->y);
}

}  // namespace
