// Widgets drawn by the engine: image button, scroll view, progress disc, alert and text field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "support/engine_fixture.h"

namespace {

using eng::Phase;
using testing_support::EngineTest;

class Widgets : public EngineTest {
  protected:
    void touch(Phase p, float x, float y, int id = 0) { e().touch(id, p, x, y); }
    // A touch along points, one frame between them.
    void drag(std::vector<eng::Point> pts, int id = 0) {
        touch(Phase::Began, pts.front().x, pts.front().y, id);
        for (std::size_t i = 1; i < pts.size(); ++i) {
            advance(eng::Engine::kFrameMs);
            touch(Phase::Moved, pts[i].x, pts[i].y, id);
        }
        advance(eng::Engine::kFrameMs);
        touch(Phase::Ended, pts.back().x, pts.back().y, id);
    }
    static eng::Point centre(const eng::Object& o) {
        eng::Bounds b = o.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
};

// --- Image button -----------------------------------------------------------------------------

struct PathCase {
    const char* name;
    std::vector<eng::Point> path;  // began at the first point, ended at the last
    bool runs;
};

TEST_F(Widgets, TheButtonActsOnlyOnAReleaseInsideATouchThatBeganInside) {
    int runs = 0;
    eng::ImageButtonOptions o;
    o.x = 600;
    o.y = 400;
    o.image = "images/button_blue.png";
    o.width = 200;
    o.height = 100;
    o.pressedWidth = 196;
    o.pressedHeight = 98;
    o.onRelease = [&](eng::TouchEvent&) { ++runs; };
    auto b = eng::newImageButton(nullptr, o);
    const std::vector<PathCase> cases = {
        {"tap inside", {{600, 400}}, true},
        {"began inside, slid within", {{520, 380}, {680, 420}}, true},
        {"began inside, ended outside", {{600, 400}, {800, 400}}, false},
        {"went out and came back", {{600, 400}, {800, 400}, {620, 410}}, true},
        {"began outside, ended inside", {{800, 400}, {600, 400}}, false},
    };
    // Something under the button catches what the button does not take.
    auto under = eng::newRect(nullptr, 600, 400, 1200, 800);
    under->toBack();
    under->onTouch = [](eng::TouchEvent&) { return true; };
    for (const auto& c : cases) {
        runs = 0;
        drag(c.path);
        EXPECT_EQ(runs, c.runs ? 1 : 0) << c.name;
        EXPECT_FALSE(b->pressed()) << c.name;
    }
}

TEST_F(Widgets, TheButtonShowsItsPressedImageWhileTheTouchStaysInside) {
    std::vector<std::string> events;
    eng::ImageButtonOptions o;
    o.x = 300;
    o.y = 300;
    o.image = "images/a.png";
    o.width = 100;
    o.height = 100;
    o.pressedImage = "images/a_down.png";
    o.label = "Go";
    o.emboss = true;
    o.labelColor = eng::Color{1, 1, 1, 1};
    o.pressedLabelColor = eng::Color{1, 1, 0, 1};
    o.onPress = [&](eng::TouchEvent&) { events.push_back("press"); };
    o.onEvent = [&](eng::TouchEvent& ev) { events.push_back(eng::phaseName(ev.phase)); };
    auto b = eng::newImageButton(nullptr, o);
    touch(Phase::Began, 300, 300);
    EXPECT_TRUE(b->pressed());
    EXPECT_TRUE(b->pressedImage().isVisible);
    EXPECT_FALSE(b->normalImage().isVisible);
    EXPECT_EQ(b->pressedImage().path(), "images/a_down.png");
    touch(Phase::Moved, 500, 300);
    EXPECT_FALSE(b->pressed());
    EXPECT_TRUE(b->normalImage().isVisible);
    touch(Phase::Moved, 310, 290);
    EXPECT_TRUE(b->pressed());
    touch(Phase::Ended, 500, 500);  // outside: the hook hears a cancel
    EXPECT_EQ(events, (std::vector<std::string>{"began", "press", "moved", "moved", "cancelled"}));
    b->setLabel("Stop");
    EXPECT_EQ(b->label(), "Stop");
}

// --- Scroll view ------------------------------------------------------------------------------

class ScrollTest : public Widgets {
  protected:
    // A horizontal strip 800 wide at (200, 300), 200 high, holding 20 tiles 150 apart: its
    // content runs to 20 * 150 = 3000.
    std::shared_ptr<eng::ScrollView> strip(
        eng::ScrollDirection dir = eng::ScrollDirection::Horizontal, float friction = 0.972f) {
        eng::ScrollViewOptions o;
        o.left = 200;
        o.top = 300;
        o.width = 800;
        o.height = 200;
        o.direction = dir;
        o.friction = friction;
        auto v = eng::newScrollView(nullptr, o);
        for (int i = 0; i < 20; ++i) {
            auto r = eng::newRect(v, 75 + 150.f * static_cast<float>(i), 100, 150, 140);
            r->fields.set("i", i);
        }
        return v;
    }
};

TEST_F(ScrollTest, ADragScrollsTheContentWithinItsExtent) {
    auto v = strip();
    EXPECT_FLOAT_EQ(v->scrollLimit().x, -2200);  // 3000 of content in a view of 800
    EXPECT_FLOAT_EQ(v->scrollLimit().y, 0);
    drag({{900, 400}, {800, 380}, {700, 420}, {600, 400}});
    advance(2000);  // any momentum has run out
    float moved = v->contentPosition().x;
    EXPECT_LE(moved, -300);
    EXPECT_FLOAT_EQ(v->contentPosition().y, 0);  // horizontal only
    // The tiles went with the content: the first one's centre is where the drag took it.
    auto first = v->child(1);
    EXPECT_NEAR(centre(*first).x, 200 + 75 + moved, 0.01);
    // Dragging far back stops at the start; far on stops at the end.
    drag({{300, 400}, {600, 400}, {900, 400}, {1000, 400}});
    advance(3000);
    EXPECT_FLOAT_EQ(v->contentPosition().x, 0);
    for (int i = 0; i < 5; ++i) drag({{950, 400}, {600, 400}, {250, 400}});
    advance(5000);
    EXPECT_FLOAT_EQ(v->contentPosition().x, -2200);
}

TEST_F(ScrollTest, AChildThatHandsItsTouchOverScrollsTheViewAndIsNotPressed) {
    auto v = strip();
    int released = 0;
    eng::ImageButtonOptions o;
    o.x = 375;  // in content coordinates: the third tile's place
    o.y = 100;
    o.image = "images/tile.png";
    o.width = 140;
    o.height = 140;
    o.onRelease = [&](eng::TouchEvent&) { ++released; };
    std::weak_ptr<eng::ScrollView> wv = v;
    o.onEvent = [wv](eng::TouchEvent& ev) {
        if (ev.phase == Phase::Moved && std::fabs(ev.x - ev.xStart) > 10)
            if (auto sv = wv.lock()) sv->takeFocus(ev);
    };
    auto b = eng::newImageButton(v, o);
    // A tap still presses the button.
    drag({{575, 400}});
    EXPECT_EQ(released, 1);
    // A drag that starts on it scrolls: 5 units (kept by the button), then 200 with the view.
    drag({{575, 400}, {570, 400}, {560, 400}, {460, 400}, {370, 400}});
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(b->pressed());
    EXPECT_NEAR(v->contentPosition().x, -(560 - 370), 0.01);
    // Once handed over, the rest of that touch went to the view alone.
    advance(3000);
    EXPECT_EQ(released, 1);
}

TEST_F(ScrollTest, WithPassTapsATapOnTheEmptyAreaReachesWhatLiesBeneath) {
    // Beneath the view: a catcher over the whole screen that notes every phase it hears.
    std::vector<std::string> beneath;
    auto under = eng::newRect(nullptr, 600, 400, 1200, 800);
    under->onTouch = [&](eng::TouchEvent& ev) {
        beneath.push_back(eng::phaseName(ev.phase));
        return true;
    };
    for (bool pass : {false, true}) {
        SCOPED_TRACE(pass ? "passTaps" : "plain");
        beneath.clear();
        eng::ScrollViewOptions o;
        o.left = 200;
        o.top = 300;
        o.width = 800;
        o.height = 200;
        o.direction = eng::ScrollDirection::Horizontal;
        o.passTaps = pass;
        auto v = eng::newScrollView(nullptr, o);
        int tileHits = 0;
        auto tile = eng::newRect(v, 100, 100, 150, 140);  // at (300, 400) on the screen
        tile->onTouch = [&](eng::TouchEvent&) { return ++tileHits, true; };
        eng::newRect(v, 3000, 100, 10, 10);  // content out to 3005

        // A tap on the empty area, wobbling less than the slop.
        drag({{700, 400}, {706, 396}, {703, 409}});
        EXPECT_EQ(beneath, pass ? (std::vector<std::string>{"began", "moved", "moved", "ended"})
                                : std::vector<std::string>{});
        // A tap on a child goes to the child alone, either way.
        beneath.clear();
        drag({{300, 400}});
        EXPECT_EQ(tileHits, 2);
        EXPECT_TRUE(beneath.empty());
        // A drag from the empty area scrolls by the whole travel; beneath hears only its start.
        drag({{900, 400}, {895, 400}, {850, 400}, {700, 400}});
        advance(3000);
        EXPECT_EQ(beneath,
                  (pass ? std::vector<std::string>{"began", "moved"} : std::vector<std::string>{}));
        EXPECT_LE(v->contentPosition().x, -200) << "scrolled at least the travel of the drag";
        // Outside the view's area beneath hears everything in both cases.
        beneath.clear();
        drag({{700, 700}});
        EXPECT_EQ(beneath, (std::vector<std::string>{"began", "ended"}));
        v->removeSelf();
    }
}

TEST_F(ScrollTest, ScrollToLandsWhereAskedAfterItsTime) {
    auto v = strip();
    v->scrollTo(-900.f, std::nullopt, 800);
    advance(400);
    float half = v->contentPosition().x;
    EXPECT_LT(half, 0);
    EXPECT_GT(half, -900);
    EXPECT_TRUE(v->moving());
    advance(400);
    EXPECT_FLOAT_EQ(v->contentPosition().x, -900);
    advance(200);
    EXPECT_FALSE(v->moving());
    EXPECT_FLOAT_EQ(v->contentPosition().x, -900);
    // Past the extent it stops at the edge; at once with no time.
    v->scrollTo(-5000.f, std::nullopt);
    EXPECT_FLOAT_EQ(v->contentPosition().x, -2200);
    v->scrollTo(250.f, std::nullopt, 300);
    advance(300);
    EXPECT_FLOAT_EQ(v->contentPosition().x, 0);
    // From anywhere: exactly there, not the nearest that start + distance rounds to.
    v->scrollTo(-8.1f, std::nullopt);
    v->scrollTo(-40.7f, std::nullopt, 300);
    advance(400);
    EXPECT_EQ(v->contentPosition().x, -40.7f);
}

TEST_F(ScrollTest, AFlingCarriesOnAndSlowsByItsFriction) {
    auto slippery = strip(eng::ScrollDirection::Horizontal, 0.972f);
    drag({{900, 400}, {860, 400}, {820, 400}, {780, 400}});  // 40 units a frame
    float atRelease = slippery->contentPosition().x;
    EXPECT_NEAR(atRelease, -120, 0.01);
    advance(eng::Engine::kFrameMs * 3);
    float soon = slippery->contentPosition().x;
    EXPECT_LT(soon, atRelease - 60);  // still going at about the drag's speed
    advance(10000);
    EXPECT_FALSE(slippery->moving());
    float slipperyEnd = slippery->contentPosition().x;
    EXPECT_LT(slipperyEnd, soon - 300);
    slippery->removeSelf();

    auto sticky = strip(eng::ScrollDirection::Horizontal, 0.5f);
    drag({{900, 400}, {860, 400}, {820, 400}, {780, 400}});
    advance(10000);
    float stickyEnd = sticky->contentPosition().x;
    EXPECT_LT(stickyEnd, -120);
    EXPECT_GT(stickyEnd, -240);
    // A touch that stops before it lifts leaves no momentum.
    sticky->scrollTo(0.f, std::nullopt);
    touch(Phase::Began, 900, 400);
    advance(eng::Engine::kFrameMs);
    touch(Phase::Moved, 800, 400);
    advance(500);
    touch(Phase::Ended, 800, 400);
    advance(2000);
    EXPECT_FLOAT_EQ(sticky->contentPosition().x, -100);
}

TEST_F(ScrollTest, AFlingIsAsFastWhenTheMovesOfAFrameComeInSeveralEvents) {
    // The window system reports a mouse or finger several times between two frames: the fling
    // must take its speed from the whole travel of each frame, not from one report of it.
    auto flingWith = [&](int reportsPerFrame) {
        auto v = strip();
        float x = 900;
        touch(Phase::Began, x, 400);
        for (int f = 0; f < 3; ++f) {
            advance(eng::Engine::kFrameMs);
            for (int r = 0; r < reportsPerFrame; ++r) {
                x -= 40.f / static_cast<float>(reportsPerFrame);
                touch(Phase::Moved, x, 400);
            }
        }
        advance(eng::Engine::kFrameMs);
        touch(Phase::Ended, x, 400);
        advance(10000);
        float end = v->contentPosition().x;
        v->removeSelf();
        return end;
    };
    float one = flingWith(1), four = flingWith(4);
    EXPECT_LT(one, -500);  // a real fling, well past the 120 units dragged
    EXPECT_NEAR(four, one, 10);
}

TEST_F(ScrollTest, OnlyTheViewsAreaIsDrawnOrHitAndAVerticalViewIgnoresSideways) {
    eng::ScrollViewOptions o;
    o.left = 100;
    o.top = 100;
    o.width = 400;
    o.height = 300;
    o.background = eng::Color{0, 0, 1, 1};
    auto v = eng::newScrollView(nullptr, o);
    int hits = 0;
    // A red bar reaching out of the view to the right, and a row far below the view's bottom.
    auto bar = eng::newRect(v, 350, 150, 500, 40);
    bar->setFillColor(1, 0, 0, 1);
    bar->onTouch = [&](eng::TouchEvent&) { return ++hits, true; };
    eng::newRect(v, 200, 1000, 380, 40);
    touch(Phase::Began, 650, 250);  // on the bar, but outside the view
    touch(Phase::Ended, 650, 250);
    EXPECT_EQ(hits, 0);
    touch(Phase::Began, 450, 250);
    touch(Phase::Ended, 450, 250);
    EXPECT_EQ(hits, 2);
    auto frame = e().capture();
    ASSERT_GT(frame.width, 0);
    auto rgb = [&](int x, int y) { return frame.at(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(450, 250), 0xFF0000u);  // the bar inside
    EXPECT_EQ(rgb(650, 250), 0x000000u);  // the bar outside: clipped
    EXPECT_EQ(rgb(150, 350), 0x0000FFu);  // the background
    EXPECT_EQ(rgb(150, 450), 0x000000u);  // below the view
    // Vertical: sideways travel moves nothing, downwards travel scrolls up to the far row.
    EXPECT_FLOAT_EQ(v->scrollLimit().y, -(1020 - 300));
    drag({{150, 350}, {350, 350}, {350, 250}, {350, 150}});
    advance(3000);
    EXPECT_FLOAT_EQ(v->contentPosition().x, 0);
    EXPECT_LE(v->contentPosition().y, -200);
}

TEST_F(ScrollTest, TheViewMovesByItsXAndYWhileItsContentScrolls) {
    auto v = strip();
    EXPECT_FLOAT_EQ(v->x, 200) << "x and y are the view's top-left corner";
    EXPECT_FLOAT_EQ(v->y, 300);
    // A fling is running while a tween slides the view 150 to the left and 50 down.
    drag({{900, 400}, {860, 400}, {820, 400}, {780, 400}});
    ASSERT_TRUE(v->moving());
    eng::TweenProps slide;
    slide.x = 50;
    slide.y = 350;
    slide.time = 300;
    e().tweens().to(v, slide);
    advance(400);
    EXPECT_FLOAT_EQ(v->x, 50) << "the fling does not undo the tween";
    EXPECT_FLOAT_EQ(v->y, 350);
    advance(5000);
    EXPECT_FLOAT_EQ(v->x, 50);
    float scrolled = v->contentPosition().x;
    EXPECT_LT(scrolled, -120) << "the fling scrolled the content";
    auto first = v->child(1);
    EXPECT_NEAR(centre(*first).x, 50 + 75 + scrolled, 0.01);
    EXPECT_NEAR(centre(*first).y, 350 + 100, 0.01);

    // The view's area went with it: a drag at its new place scrolls, one at the old does not.
    drag({{100, 500}, {150, 500}, {200, 500}});
    advance(3000);
    EXPECT_FLOAT_EQ(v->x, 50);
    EXPECT_GT(v->contentPosition().x, scrolled) << "dragged back towards the start";
    float after = v->contentPosition().x;
    drag({{900, 320}, {700, 320}});
    advance(3000);
    EXPECT_FLOAT_EQ(v->contentPosition().x, after) << "above the view's new top: not the view";
    // The clip went too: the part of the first tile scrolled past the view's left edge is not
    // drawn.
    v->scrollTo(-100.f, std::nullopt);
    auto frame = e().capture();
    ASSERT_GT(frame.width, 0);
    EXPECT_NE(frame.at(60, 450) & 0xFFFFFF, 0u) << "the first tile, inside";
    EXPECT_EQ(frame.at(40, 450) & 0xFFFFFF, 0u) << "the first tile, left of the view";
}

// --- Progress disc ----------------------------------------------------------------------------

TEST_F(Widgets, TheDiscFillsClockwiseFromTwelveAtAnEvenPace) {
    eng::ProgressDiscOptions o;
    o.x = 600;
    o.y = 400;
    o.radius = 120;
    o.background = eng::Color{0, 0, 1, 0.25f};
    o.fill = eng::Color{0, 0, 1, 1};
    auto d = eng::newProgressDisc(nullptr, o);
    EXPECT_TRUE(d->fillMesh().triangles.empty());
    d->animateTo(0.5f, 1200);
    advance(300);
    EXPECT_NEAR(d->fraction(), 0.125f, 0.02f);
    advance(300);
    EXPECT_NEAR(d->fraction(), 0.25f, 0.02f);
    // A quarter: only the top right quadrant is filled.
    for (auto& p : d->fillMesh().triangles) {
        EXPECT_GE(p.x, -0.01f);
        EXPECT_LE(p.y, 0.01f);
    }
    advance(600);
    EXPECT_FLOAT_EQ(d->fraction(), 0.5f);
    EXPECT_FALSE(d->animating());
    // Half: the right half, reaching from 12 to 6 o'clock.
    float lowest = 0, highest = 0;
    for (auto& p : d->fillMesh().triangles) {
        EXPECT_GE(p.x, -0.01f);
        lowest = std::max(lowest, p.y);
        highest = std::min(highest, p.y);
    }
    EXPECT_NEAR(lowest, 120, 0.01);
    EXPECT_NEAR(highest, -120, 0.01);
    // It ends on the very fraction asked for, from wherever it started.
    d->setFraction(0.01f);
    d->animateTo(0.05f, 300);
    advance(400);
    EXPECT_EQ(d->fraction(), 0.05f);
    d->animateTo(0.5f, 300);
    advance(400);
    auto frame = e().capture();
    ASSERT_GT(frame.width, 0);
    auto blue = [&](int x, int y) { return frame.at(x, y) & 0xFF; };
    EXPECT_EQ(blue(660, 400), 0xFFu);  // right of the centre: filled
    EXPECT_LT(blue(540, 400), 0x80u);  // left of it: the faint background
    EXPECT_GT(blue(540, 400), 0x20u);
    EXPECT_EQ(blue(760, 400), 0u);  // outside the disc
}

TEST_F(Widgets, ARingLeavesItsHoleEmpty) {
    eng::ProgressDiscOptions o;
    o.radius = 100;
    o.innerRadius = 60;
    o.fraction = 1;
    auto d = eng::newProgressDisc(nullptr, o);
    ASSERT_FALSE(d->fillMesh().triangles.empty());
    for (auto& p : d->fillMesh().triangles) EXPECT_GE(std::hypot(p.x, p.y), 59.99f);
    for (auto& p : d->backgroundMesh().triangles) EXPECT_GE(std::hypot(p.x, p.y), 59.99f);
    d->setFraction(-3);
    EXPECT_FLOAT_EQ(d->fraction(), 0);
    EXPECT_TRUE(d->fillMesh().triangles.empty());
}

// --- Alert ------------------------------------------------------------------------------------

class AlertTest : public Widgets {
  protected:
    std::shared_ptr<eng::Alert> show(std::vector<std::string> buttons = {"Yes", "No", "Later"}) {
        return eng::showAlert(
            "Reset Rewards?", "Clear All Stickers/Rewards?", std::move(buttons),
            [this](const eng::AlertAnswer& a) {
                answers.push_back(a.dismissed ? "dismissed" : std::to_string(a.index));
            });
    }
    void tapOn(const eng::Object& o) {
        eng::Point p = centre(o);
        tap(p.x, p.y);
    }
    std::vector<std::string> answers;
};

TEST_F(AlertTest, ItAnswersWithTheButtonPickedOnceAndLeaves) {
    auto a = show();
    ASSERT_TRUE(a->button(3));
    EXPECT_FALSE(a->button(4));
    // The loop runs on while it is open.
    int fired = 0;
    e().timers().after(100, [&](const eng::TimerEvent&) { ++fired; });
    advance(500);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(answers.empty());
    auto second = a->button(2);
    tapOn(*second);
    EXPECT_EQ(answers, (std::vector<std::string>{"2"}));
    EXPECT_FALSE(a->isOpen());
    EXPECT_TRUE(a->removed());
    // Nothing more comes from it.
    a->dismiss();
    e().key("back");
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AlertTest, ClosedAnyOtherWayItAnswersDismissed) {
    // The back key: consumed, so the program does not quit.
    auto a = show();
    EXPECT_TRUE(e().key("back"));
    EXPECT_FALSE(e().quitRequested());
    // A tap outside its box.
    show();
    tap(40, 40);
    // dismiss() from code.
    auto c = show({"OK"});
    c->dismiss();
    EXPECT_EQ(answers, (std::vector<std::string>{"dismissed", "dismissed", "dismissed"}));
    // A tap on the box between the buttons does nothing; a press on a button that slides off
    // picks nothing.
    auto d = show();
    eng::Bounds box = d->box()->contentBounds();
    tap((box.xMin + box.xMax) / 2, box.yMin + 10);
    eng::Point b1 = centre(*d->button(1));
    touch(Phase::Began, b1.x, b1.y);
    touch(Phase::Moved, b1.x, b1.y - 300);
    touch(Phase::Ended, b1.x, b1.y - 300);
    EXPECT_TRUE(d->isOpen());
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(AlertTest, ItLiesAboveEverythingOnTheStage) {
    int under = 0;
    auto a = show({"OK", "Cancel"});
    // Made after the alert, on the stage, right where the button is.
    eng::Point p = centre(*a->button(1));
    auto r = eng::newRect(nullptr, p.x, p.y, 400, 400);
    r->onTouch = [&](eng::TouchEvent&) { return ++under, true; };
    tap(p.x, p.y);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(answers, (std::vector<std::string>{"1"}));
    tap(p.x, p.y);
    EXPECT_EQ(under, 2);  // began and ended, now that the alert is gone
}

// --- Text field -------------------------------------------------------------------------------

class FieldTest : public Widgets {
  protected:
    std::shared_ptr<eng::TextField> field(const std::string& tag,
                                          eng::InputType type = eng::InputType::Default,
                                          float y = 300) {
        eng::TextFieldOptions o;
        o.x = 600;
        o.y = y;
        o.width = 300;
        o.height = 64;
        o.text = "Sam";
        o.inputType = type;
        auto f = eng::newTextField(nullptr, o);
        f->onEvent = [this, tag](const eng::TextFieldEvent& ev) {
            events.push_back(tag + ev.phase + ":" + ev.text);
        };
        return f;
    }
    std::vector<std::string> events;
};

TEST_F(FieldTest, ItsEventsComeInOrder) {
    auto f = field("");
    EXPECT_EQ(f->text(), "Sam");
    f->setText("Ann");  // from code: no event
    EXPECT_TRUE(events.empty());
    e().input().text("x");  // not focused: typing goes nowhere
    tap(600, 300);
    EXPECT_TRUE(f->focused());
    e().input().text("ie");
    EXPECT_TRUE(e().key("backspace"));
    e().key("backspace", "up");
    EXPECT_TRUE(e().key("return"));
    f->setFocus(false);
    EXPECT_EQ(events, (std::vector<std::string>{"began:Ann", "editing:Annie", "editing:Anni",
                                                "submitted:Anni", "ended:Anni"}));
    EXPECT_EQ(f->text(), "Anni");
    // Other keys go on to other listeners.
    f->setFocus(true);
    EXPECT_FALSE(e().key("a"));
}

TEST_F(FieldTest, AnEditingHandlerMayChangeTheText) {
    auto f = field("");
    // The way a name field keeps names to 13 bytes.
    f->onEvent = [&](const eng::TextFieldEvent& ev) {
        if (ev.phase == "editing") f->setText(ev.text.substr(0, 13));
    };
    f->setFocus(true);
    e().input().text("antha-Rose Smith");
    EXPECT_EQ(f->text(), "Samantha-Rose");
    e().key("backspace");
    EXPECT_EQ(f->text(), "Samantha-Ros");
}

struct TypedCase {
    const char* typed;
    eng::InputType type;
    const char* kept;
};

TEST_F(FieldTest, TheNoEmojiHintRefusesEmojiAndControlCharacters) {
    const std::vector<TypedCase> cases = {
        {"Zoë", eng::InputType::NoEmoji, "Zoë"},
        {"a\xF0\x9F\x98\x80"
         "b",
         eng::InputType::NoEmoji, "ab"},                                    // grinning face
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", eng::InputType::NoEmoji, ""},  // thumbs up, skin tone
        {"\xE2\x9D\xA4\xEF\xB8\x8F", eng::InputType::NoEmoji, ""},          // heart and VS16
        {"#\xEF\xB8\x8F\xE2\x83\xA3", eng::InputType::NoEmoji, "#"},        // keycap
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", eng::InputType::NoEmoji, ""},  // a flag
        {"\x01x\ty\x7F", eng::InputType::NoEmoji, "xy"},
        {"\xC3", eng::InputType::NoEmoji, ""},  // broken UTF-8
        {"a\xF0\x9F\x98\x80"
         "b",
         eng::InputType::Default,
         "a\xF0\x9F\x98\x80"
         "b"},
        {"two\nlines", eng::InputType::Default, "twolines"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::TextField::admissible(c.typed, c.type), c.kept) << c.typed;
    // Through the field itself: a refused piece makes no event at all.
    auto f = field("", eng::InputType::NoEmoji);
    f->setFocus(true);
    events.clear();
    e().input().text("\xF0\x9F\x98\x80");
    EXPECT_TRUE(events.empty());
    e().input().text("\xC3\xA9");  // é
    e().key("backspace");
    EXPECT_EQ(events, (std::vector<std::string>{"editing:Samé", "editing:Sam"}));
}

TEST_F(FieldTest, OneFieldHasTheFocusAndARemovedOneLetsGo) {
    auto a = field("a.", eng::InputType::Default, 200);
    auto b = field("b.", eng::InputType::Default, 400);
    tap(600, 200);
    tap(600, 400);
    EXPECT_FALSE(a->focused());
    EXPECT_TRUE(b->focused());
    e().input().text("!");
    EXPECT_EQ(events, (std::vector<std::string>{"a.began:Sam", "a.ended:Sam", "b.began:Sam",
                                                "b.editing:Sam!"}));
    EXPECT_EQ(a->text(), "Sam");
    events.clear();
    b->removeSelf();
    e().input().text("?");
    EXPECT_FALSE(e().key("backspace"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(b->text(), "Sam!");
    a->setFocus(true);
    e().input().text("?");
    EXPECT_EQ(a->text(), "Sam?");
}

}  // namespace
