// Whether a frame must be drawn: the window draws only frames whose pixels can differ from the
// frame on screen. A frame wrongly taken as unchanged freezes the picture, so every way the
// screen can change is checked, and so are the changes that cannot show.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

// These tests ask the engine after each change whether the next frame would differ from the last
// one taken. The fixture builds a small stage with visible, off-screen, hidden and clipped
// objects, and takes its first frame so that every test starts from a settled picture.
// takeFrameChange both answers and remembers: a true answer makes the current picture the new
// reference, so the order and number of calls matter. A table of single changes runs through one
// parameterised test, and the tests after it cover opaque covers, animations, sprites, physics and
// scenes.
class FrameChange : public EngineTest {
  public:
    // The backdrop spans the whole 1200 by 800 screen, so whatever goes behind it disappears. The
    // off-screen rectangle spans x from -625 to -575, and the clipped group holds one child inside
    // its 200 by 200 clip and one wholly outside it.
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

    // Lets the table's lambdas, which are not members, take a frame in the middle of a change. It
    // uses up the pending change just as the direct call does.
    bool frameChanged() { return e().takeFrameChange(); }

    std::shared_ptr<eng::Rect> bg, faraway, hidden, inside, outside;
    std::shared_ptr<eng::Image> picture;
    std::shared_ptr<eng::Text> label;
    std::shared_ptr<eng::Group> clipped;
};

// One row of the table: the name serves as both test name and failure text, apply runs on a
// freshly built fixture, and shows is the answer expected from the next takeFrameChange.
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

// Rows expecting false prove that frames are compared by what they would draw, not by which
// setters ran: an object made and removed between two frames leaves no trace. Widening the clip to
// x = 600 counts as a change although the outer child, at y 480 to 520, stays below the clip's
// bottom at 200.
INSTANTIATE_TEST_SUITE_P(
    Changes, FrameChangeCases,
    ::testing::Values(
        Change{"nothing", [](FrameChange&) {}, false},
        Change{"moved", [](FrameChange& t) { t.picture->x += 0.25f; }, true},
        Change{"set to where it is", [](FrameChange& t) { t.picture->x = 300; }, false},
        Change{"turned", [](FrameChange& t) { t.picture->rotation = 1; }, true},
        Change{"scaled", [](FrameChange& t) { t.picture->xScale = 1.01f; }, true},
        Change{"faded", [](FrameChange& t) { t.picture->alpha = 0.9f; }, true},
        Change{"hidden", [](FrameChange& t) { t.picture->isVisible = false; }, true},
        Change{"tinted", [](FrameChange& t) { t.picture->setFillColor(1, 0, 0); }, true},
        Change{"resized", [](FrameChange& t) { t.picture->setWidth(101); }, true},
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
                   // Takes the frame in which the picture vanishes, which is a real change;
                   // without this the final check would report the fade instead of the move.
                   t.frameChanged();
                   t.picture->x += 50;  // nothing of it is drawn
               },
               false}),
    [](const ::testing::TestParamInfo<Change>& info) {
        // Test names may hold only letters, digits and underscores, so "hidden, moved" becomes
        // "hidden__moved". Two rows must not end up with the same name after this replacement.
        std::string n = info.param.name;
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(FrameChange, ChangesUnderAnOpaqueCoverDoNotShowAndThoseUnderAGlassOneDo) {
    // Centred at (600, 400), it spans -100 to 1300 by -50 to 850 and so hides the whole screen.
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
    // At 2 degrees the cover still hides the whole screen: a screen corner lies about 614 by 421
    // from the centre along its axes, within its half size of 700 by 450. The move below is
    // reported all the same, since a turned picture is not counted as a cover.
    EXPECT_TRUE(e().takeFrameChange());
    picture->x += 20;
    EXPECT_TRUE(e().takeFrameChange());
    // A picture with an alpha channel covers nothing either.
    auto glass = eng::newImage(nullptr, "images/splash.png", 2000, 1200);
    glass->x = 600;
    glass->y = 400;
    cover->removeSelf();
    // Drops the change made by adding the glass and removing the cover, so the next answer is
    // about the picture's move alone.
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
    // Runs twice as many steps as the tween needs: 500 ms in 15 frames is about 33 ms a step, so
    // the other 15 must report nothing.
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
    // The 200 ms scroll takes about 6 steps, so it is over before these end. The next check still
    // answers true, because it compares with the frame taken after the first scrolling step.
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
    // Only some change is required, as a sprite frame may last longer than one engine step.
    EXPECT_GT(changed, 0);
    bird->pause();
    e().step();
    // Takes whatever the last playing steps left undrawn, so that the loop below sees only the
    // paused sprite.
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
    for (int i = 0; i < 5; ++i) {
        e().step();
        EXPECT_TRUE(e().takeFrameChange()) << i;
    }
    eng::physics().pause();
    e().step();
    // Absorbs the ball's last movement before the pause; the step after it must then leave the
    // ball where it is.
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
    // Removing the backdrop uncovers the scene's red square, which was already there but had not
    // counted as a change.
    bg->removeSelf();
    EXPECT_TRUE(e().takeFrameChange());
    // The square is a new object with the same place, size and colour, so this fails if frames are
    // compared by object identity.
    eng::scenes().gotoScene("plain");  // a fresh instance: the same picture
    EXPECT_FALSE(e().takeFrameChange());
    eng::scenes().removeScene("plain");
    EXPECT_TRUE(e().takeFrameChange());
}

}  // namespace
