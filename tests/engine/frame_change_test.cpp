// Whether a frame must be drawn: the window draws only frames that look different from the frame
// on screen, by more than half a pixel or one 255th of a colour. A frame wrongly taken as
// unchanged freezes the picture, so every way the screen can change is checked, and so are the
// changes that cannot show; slow motions are drawn once they have moved that far.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

class FrameChange : public EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        bg = eng::newRect(nullptr, 600, 400, 1200, 800);
        bg->setFillColor(0, 0, 1);
        picture = eng::newImage(nullptr, "images/owl.png", 100, 100);
        picture->x = 300;
        picture->y = 300;
        label = eng::newText(nullptr, "Hello", 700, 300, "PoetsenOne-Regular", 30);
        faraway = eng::newRect(nullptr, -600, 400, 50, 50);
        hidden = eng::newRect(nullptr, 400, 600, 50, 50);
        hidden->isVisible = false;
        clipped = eng::newGroup();
        clipped->clip = eng::Bounds{0, 0, 200, 200};
        inside = eng::newRect(clipped, 100, 100, 40, 40);
        outside = eng::newRect(clipped, 500, 500, 40, 40);
        EXPECT_TRUE(e().takeFrameChange());  // the first frame
        EXPECT_FALSE(e().takeFrameChange());
    }

    bool frameChanged() { return e().takeFrameChange(); }

    // A red square of side pixels at the middle of the screen (made on first use).
    std::shared_ptr<eng::Rect> square(float side) {
        if (!square_) {
            square_ = eng::newRect(nullptr, 600, 400, side, side);
            square_->setFillColor(1, 0, 0);
        }
        return square_;
    }
    // A picture of 4000 by 2000 pixels with its bottom-left corner at the screen's: its far
    // corner lies 4470 pixels from there, the screen's far corner 1440 pixels.
    std::shared_ptr<eng::Image> rays() {
        if (!rays_) {
            rays_ = eng::newImage(nullptr, "images/bg/rays/big_rays.png", 4000, 2000);
            rays_->setAnchor(0, 1);
            rays_->x = 0;
            rays_->y = 800;
        }
        return rays_;
    }

    std::shared_ptr<eng::Rect> bg, faraway, hidden, inside, outside;
    std::shared_ptr<eng::Image> picture;
    std::shared_ptr<eng::Text> label;
    std::shared_ptr<eng::Group> clipped;
    std::shared_ptr<eng::Rect> square_;
    std::shared_ptr<eng::Image> rays_;
};

struct Change {
    const char* name;
    std::function<void(FrameChange&)> apply;
    bool shows;
};

class FrameChangeCases : public FrameChange, public ::testing::WithParamInterface<Change> {};

TEST_P(FrameChangeCases, AChangeIsDrawnExactlyWhenItCanShow) {
    GetParam().apply(*this);
    EXPECT_EQ(e().takeFrameChange(), GetParam().shows) << GetParam().name;
    // Once drawn, the same picture is not drawn again.
    EXPECT_FALSE(e().takeFrameChange()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameChangeCases,
    ::testing::Values(
        Change{"nothing", [](FrameChange&) {}, false},
        Change{"moved", [](FrameChange& t) { t.picture->x += 1; }, true},
        Change{"moved a quarter of a pixel", [](FrameChange& t) { t.picture->x += 0.25f; }, false},
        Change{"set to where it is", [](FrameChange& t) { t.picture->x = 300; }, false},
        Change{"turned", [](FrameChange& t) { t.picture->rotation = 1; }, true},
        Change{"scaled", [](FrameChange& t) { t.picture->xScale = 1.02f; }, true},
        Change{"scaled by a hair", [](FrameChange& t) { t.picture->xScale = 1.005f; }, false},
        Change{"faded", [](FrameChange& t) { t.picture->alpha = 0.9f; }, true},
        Change{"faded by one 255th", [](FrameChange& t) { t.picture->alpha = 254.f / 255; },
               false},
        Change{"hidden", [](FrameChange& t) { t.picture->isVisible = false; }, true},
        Change{"tinted", [](FrameChange& t) { t.picture->setFillColor(1, 0, 0); }, true},
        Change{"tinted by one 255th",
               [](FrameChange& t) { t.picture->setFillColor(1, 254.f / 255, 1); }, false},
        Change{"resized", [](FrameChange& t) { t.picture->setWidth(102); }, true},
        // Half a pixel at each side.
        Change{"a pixel wider", [](FrameChange& t) { t.picture->setWidth(101); }, false},
        Change{"removed", [](FrameChange& t) { t.picture->removeSelf(); }, true},
        Change{"brought to the back", [](FrameChange& t) { t.picture->toBack(); }, true},
        Change{"another text", [](FrameChange& t) { t.label->setText("Hullo"); }, true},
        Change{"the same text", [](FrameChange& t) { t.label->setText("Hello"); }, false},
        Change{"a text at another size", [](FrameChange& t) { t.label->setSize(31); }, true},
        Change{"a shape's colour", [](FrameChange& t) { t.bg->setFillColor(0, 0, 0.9f); }, true},
        Change{"a stroke", [](FrameChange& t) { t.inside->strokeWidth = 2; }, true},
        Change{"a new object", [](FrameChange&) { eng::newRect(nullptr, 50, 50, 10, 10); }, true},
        Change{"an object made and removed",
               [](FrameChange&) { eng::newRect(nullptr, 50, 50, 10, 10)->removeSelf(); }, false},
        Change{"off screen, moved", [](FrameChange& t) { t.faraway->x -= 100; }, false},
        Change{"off screen, moved onto it", [](FrameChange& t) { t.faraway->x = 100; }, true},
        Change{"hidden, moved", [](FrameChange& t) { t.hidden->x += 10; }, false},
        Change{"hidden, shown", [](FrameChange& t) { t.hidden->isVisible = true; }, true},
        Change{"clipped away, moved", [](FrameChange& t) { t.outside->x += 10; }, false},
        Change{"inside a clip, moved", [](FrameChange& t) { t.inside->x += 10; }, true},
        Change{"a clip widened", [](FrameChange& t) { t.clipped->clip->xMax = 600; }, true},
        Change{"a group moved", [](FrameChange& t) { t.clipped->x += 5; }, true},
        Change{"alpha 0 to alpha 0",
               [](FrameChange& t) {
                   t.picture->alpha = 0;
                   t.frameChanged();
                   t.picture->x += 50;  // nothing of it is drawn
               },
               false}),
    [](const ::testing::TestParamInfo<Change>& info) {
        std::string n = info.param.name;
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// A motion, set for frame k of the test (0: where it starts, drawn), and which of the frames 1 to
// 12 are drawn.
struct Motion {
    const char* name;
    std::function<void(FrameChange&, int k)> at;
    std::vector<int> drawn;
};

void PrintTo(const Motion& m, std::ostream* os) {
    *os << m.name;
}

class SlowAndFastMotions : public FrameChange, public ::testing::WithParamInterface<Motion> {};

TEST_P(SlowAndFastMotions, AreDrawnOnceTheyHaveMovedHalfAPixelFromTheScreen) {
    GetParam().at(*this, 0);
    e().takeFrameChange();
    std::vector<int> drawn;
    for (int k = 1; k <= 12; ++k) {
        GetParam().at(*this, k);
        if (e().takeFrameChange()) drawn.push_back(k);
    }
    EXPECT_EQ(drawn, GetParam().drawn) << GetParam().name;
}

const std::vector<int> kEveryFrame = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<int> kEverySecond = {2, 4, 6, 8, 10, 12};
const std::vector<int> kEveryThird = {3, 6, 9, 12};

INSTANTIATE_TEST_SUITE_P(
    Motions, SlowAndFastMotions,
    ::testing::Values(
        Motion{"a slide of a fifth of a pixel a frame",
               [](FrameChange& t, int k) { t.picture->x = 300 + 0.2f * static_cast<float>(k); },
               kEveryThird},
        Motion{"a slide of 0.3 pixel a frame",
               [](FrameChange& t, int k) { t.picture->x = 300 + 0.3f * static_cast<float>(k); },
               kEverySecond},
        Motion{"a slide of 0.6 pixel a frame",
               [](FrameChange& t, int k) { t.picture->x = 300 + 0.6f * static_cast<float>(k); },
               kEveryFrame},
        Motion{"a slide of 10 pixels a frame",
               [](FrameChange& t, int k) { t.picture->x = 300 + 10.f * static_cast<float>(k); },
               kEveryFrame},
        Motion{"a slide of a tenth of a pixel for four frames, then at rest",
               [](FrameChange& t, int k) {
                   t.picture->x = 300 + 0.1f * static_cast<float>(std::min(k, 4));
               },
               {}},
        // The corners of a 200-pixel square lie 141 pixels from its middle: 0.22 pixel a frame.
        Motion{
            "a turn of 0.09 degree a frame",
            [](FrameChange& t, int k) { t.square(200)->rotation = 0.09f * static_cast<float>(k); },
            kEveryThird},
        Motion{
            "a turn of 0.5 degree a frame",
            [](FrameChange& t, int k) { t.square(200)->rotation = 0.5f * static_cast<float>(k); },
            kEveryFrame},
        // 0.2 pixel a frame at the screen's far corner; 0.62 at the picture's own.
        Motion{"a large picture turning slowly, mostly off screen",
               [](FrameChange& t, int k) { t.rays()->rotation = 0.008f * static_cast<float>(k); },
               kEveryThird},
        Motion{"a large picture turning fast enough where it shows",
               [](FrameChange& t, int k) { t.rays()->rotation = 0.03f * static_cast<float>(k); },
               kEveryFrame},
        // Corners 283 pixels from the middle of a 400-pixel square: 0.23 pixel a frame.
        Motion{"a pulse of 0.08% a frame",
               [](FrameChange& t, int k) {
                   t.square(400)->xScale = t.square(400)->yScale =
                       1 + 0.0008f * static_cast<float>(k);
               },
               kEveryThird},
        Motion{
            "a fade of one 255th a frame",
            [](FrameChange& t, int k) { t.picture->alpha = (255.f - static_cast<float>(k)) / 255; },
            kEverySecond},
        Motion{"a fade of two 255ths a frame",
               [](FrameChange& t, int k) {
                   t.picture->alpha = (255.f - 2 * static_cast<float>(k)) / 255;
               },
               kEveryFrame},
        Motion{"a colour changing one 255th a frame",
               [](FrameChange& t, int k) {
                   t.bg->setFillColor(0, 0, (255.f - static_cast<float>(k)) / 255);
               },
               kEverySecond}),
    [](const ::testing::TestParamInfo<Motion>& info) {
        std::string n = info.param.name;
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(FrameChange, ChangesUnderAnOpaqueCoverDoNotShowAndThoseUnderAGlassOneDo) {
    auto cover = eng::newImage(nullptr, "images/bg/rays/sky.png", 1400, 900);  // no alpha channel
    cover->x = 600;
    cover->y = 400;
    EXPECT_TRUE(e().takeFrameChange());
    picture->x += 20;
    label->setText("Bye");
    EXPECT_FALSE(e().takeFrameChange());
    cover->alpha = 0.99f;  // glass: what lies beneath shows through
    EXPECT_TRUE(e().takeFrameChange());
    picture->x += 20;
    EXPECT_TRUE(e().takeFrameChange());
    cover->alpha = 1;
    EXPECT_TRUE(e().takeFrameChange());
    // Turned, a cover is not taken for one: changes beneath it are drawn.
    cover->rotation = 2;
    EXPECT_TRUE(e().takeFrameChange());
    picture->x += 20;
    EXPECT_TRUE(e().takeFrameChange());
    // A picture with an alpha channel covers nothing either.
    auto glass = eng::newImage(nullptr, "images/splash.png", 2000, 1200);
    glass->x = 600;
    glass->y = 400;
    cover->removeSelf();
    e().takeFrameChange();
    picture->x += 20;
    EXPECT_TRUE(e().takeFrameChange());
}

TEST_F(FrameChange, AnimationsChangeEveryFrameWhileTheyRunAndNotAfter) {
    eng::TweenProps p;
    p.x = 600;
    p.time = 500;
    eng::tweens().to(picture, p);
    int changed = 0, frames = 0;
    for (; frames < 30; ++frames) {
        e().step();
        if (e().takeFrameChange()) ++changed;
    }
    // Frames of the tween's 500 ms (15 of them) change; the last one lands at 600 and stays.
    EXPECT_EQ(changed, 15);
    EXPECT_FLOAT_EQ(picture->x, 600);

    // A scroll view's scrolling moves its content.
    eng::ScrollViewOptions o;
    o.width = 400;
    o.height = 200;
    o.direction = eng::ScrollDirection::Horizontal;
    auto strip = eng::newScrollView(nullptr, o);
    eng::newRect(strip, 600, 100, 1200, 100)->setFillColor(1, 1, 0);
    EXPECT_TRUE(e().takeFrameChange());
    strip->scrollTo(-300, std::nullopt, 200);
    e().step();
    EXPECT_TRUE(e().takeFrameChange());
    for (int i = 0; i < 10; ++i) e().step();
    EXPECT_TRUE(e().takeFrameChange());
    e().step();
    EXPECT_FALSE(e().takeFrameChange());
}

TEST_F(FrameChange, APlayingSpriteChangesWithItsFramesAndAPausedOneDoesNot) {
    auto sheet = eng::SpriteSheet::load("sprites/bird1");
    ASSERT_TRUE(sheet);
    auto bird = eng::newSprite(nullptr, sheet);
    bird->x = 600;
    bird->y = 200;
    EXPECT_TRUE(e().takeFrameChange());
    bird->play();
    int changed = 0;
    for (int i = 0; i < 10; ++i) {
        e().step();
        if (e().takeFrameChange()) ++changed;
    }
    EXPECT_GT(changed, 0);
    bird->pause();
    e().step();
    e().takeFrameChange();
    for (int i = 0; i < 10; ++i) {
        e().step();
        EXPECT_FALSE(e().takeFrameChange());
    }
}

TEST_F(FrameChange, AFallingBodyAndASceneChangeShow) {
    eng::physics().start();
    eng::physics().setGravity(0, 4);
    auto ball = eng::newCircle(nullptr, 600, 100, 20);
    eng::BodyDef def;
    def.shape = eng::BodyShape::Circle;
    ASSERT_TRUE(eng::physics().addBody(ball, def));
    e().takeFrameChange();
    // It starts too slowly to be drawn every frame and soon is; the screen never shows it more
    // than half a pixel from where it is.
    float shownY = ball->y;
    std::vector<int> drawn;
    for (int i = 1; i <= 20; ++i) {
        e().step();
        if (e().takeFrameChange()) {
            shownY = ball->y;
            drawn.push_back(i);
        }
        EXPECT_LE(std::fabs(ball->y - shownY), eng::Engine::kRedrawPixels) << i;
    }
    ASSERT_GE(drawn.size(), 6u);
    EXPECT_GT(drawn.front(), 1);
    EXPECT_EQ(drawn.back() - drawn[drawn.size() - 6], 5);  // its last frames, each of them
    eng::physics().pause();
    e().step();
    e().takeFrameChange();
    e().step();
    EXPECT_FALSE(e().takeFrameChange());

    struct Plain : eng::Scene {
        void create() override { eng::newRect(view(), 600, 400, 300, 300)->setFillColor(1, 0, 0); }
    };
    eng::scenes().registerScene("plain", [] { return std::make_shared<Plain>(); });
    // Scenes lie beneath the stage: under its opaque backdrop, a new scene does not show.
    eng::scenes().gotoScene("plain");
    EXPECT_FALSE(e().takeFrameChange());
    bg->removeSelf();
    EXPECT_TRUE(e().takeFrameChange());
    eng::scenes().gotoScene("plain");  // a fresh instance: the same picture
    EXPECT_FALSE(e().takeFrameChange());
    eng::scenes().removeScene("plain");
    EXPECT_TRUE(e().takeFrameChange());
}

}  // namespace
