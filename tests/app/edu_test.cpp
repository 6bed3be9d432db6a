// The teaching panel: its tab, board, slides, arrows and options button, the toggle with its
// onOpen and onClose, show, hide and cleanup, and its harmlessness once its view is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app.h"
#include "edu/edu.h"
#include "edu/option_forms.h"
#include "edu/slides.h"
#include "engine/engine.h"
#include "support/edu_fixture.h"

namespace {

namespace edu = app::edu;

class EduTest : public testing_support::EduFixture {
  protected:
    void screen(int w, int h) {
        EduFixture::screen(w, h);
        opened = closed = 0;
    }
    void build(const std::string& key) {
        edu::build(
            *view, key, [this] { ++opened; }, [this] { ++closed; });
    }
    std::shared_ptr<edu::Panel> panel() { return edu::current(); }
    void tapTab() { tapOn(*panel()->tab.get()); }
    float groupY() { return edu::group()->y; }
    int pops() {
        int n = 0;
        for (const auto& p : e().audio().played()) n += p.path == "sounds/pop.mp3";
        return n;
    }
    const app::Metrics& m() { return app::g().metrics; }

    int opened = 0, closed = 0;
};

TEST_F(EduTest, TheTabSlidesInAndTogglesTheBoard) {
    build("geometry");
    auto p = panel();
    ASSERT_TRUE(p);
    EXPECT_TRUE(edu::isBuilt());
    auto tab = p->tab.get();
    EXPECT_FLOAT_EQ(tab->y, m().screenTop - edu::kTabH / 2) << "above the top edge at first";
    EXPECT_FLOAT_EQ(tab->x, m().screenLeft + 100);
    advance(190);
    EXPECT_FLOAT_EQ(tab->y, m().screenTop - edu::kTabH / 2) << "still waiting";
    advance(330);
    EXPECT_FLOAT_EQ(tab->y, m().screenTop + edu::kTabH / 2) << "its top edge on the screen's";
    EXPECT_FLOAT_EQ(groupY(), 0);

    // The closed board lies wholly above the screen.
    EXPECT_LE(p->board.get()->contentBounds().yMax, m().screenTop + 0.01f);

    tapTab();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(pops(), 1);
    tapTab();  // within the slide's 300 ms: ignored
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(pops(), 1);
    advance(300);
    EXPECT_FLOAT_EQ(groupY(), p->boardH);
    EXPECT_NEAR(p->board.get()->contentBounds().yMin, m().screenTop, 0.01f);
    EXPECT_GE(tab->contentBounds().yMin, m().screenBottom) << "the tab is pushed below";

    // The board swallows a tap that would reach the view beneath.
    int beneath = 0;
    auto catcher = eng::newRect(view, m().screenMiddleX, m().screenMiddleY, 3000, 3000);
    catcher->onTouch = [&](eng::TouchEvent&) { return ++beneath, true; };
    catcher->toBack();
    tap(m().screenMiddleX, m().screenBottom - 5);
    EXPECT_EQ(beneath, 0);

    // The hide label sits on the screen's top edge and closes the board.
    auto label = p->hideLabel.get();
    EXPECT_NEAR(label->contentBounds().yMin, m().screenTop, 0.01f);
    EXPECT_FLOAT_EQ(label->x, tab->x);
    tapOn(*label);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);
    advance(320);
    EXPECT_FLOAT_EQ(groupY(), 0);
    tapTab();
    advance(320);
    EXPECT_EQ(opened, 2) << "and opens again";
    EXPECT_EQ(closed, 1);
}

TEST_F(EduTest, ClosingTheBoardCutsOffTheVoice) {
    build("moon");
    advance(520);
    tapTab();
    advance(320);
    auto voice = speak();
    tapOn(*panel()->hideLabel.get());
    EXPECT_TRUE(voice->ended);
    EXPECT_FALSE(voice->completed) << "stopped";
    EXPECT_FALSE(app::g().voiceChannel.has_value());
}

// hide pulls a board that is open or on its way in either direction back up at once, and calls
// onClose exactly when onOpen has not been answered yet.
TEST_F(EduTest, HideAlwaysLeavesTheBoardUpAndTheCallbacksPaired) {
    struct Case {
        const char* when;
        bool open;         // toggled down first
        double afterOpen;  // ms from the opening tap's release to what follows
        bool closeFirst;   // toggled up again before the hide
        double afterClose;
        int closesAfterHide;
    };
    const Case cases[] = {
        {"closed", false, 0, false, 0, 0},
        {"sliding down", true, 100, false, 0, 1},
        {"open", true, 400, false, 0, 1},
        {"sliding up", true, 400, true, 100, 1},  // the closing tap already called it
        {"closed again", true, 400, true, 400, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        screen(1200, 800);
        build("fractions");
        advance(520);
        if (c.open) {
            tapTab();
            advance(c.afterOpen);
        }
        if (c.closeFirst) {
            tapOn(*panel()->hideLabel.get());
            advance(c.afterClose);
        }
        edu::hide();
        EXPECT_EQ(opened, c.open ? 1 : 0);
        EXPECT_EQ(closed, c.closesAfterHide);
        EXPECT_FALSE(edu::group()->isVisible);
        EXPECT_FLOAT_EQ(groupY(), 0);
        advance(400);
        EXPECT_FLOAT_EQ(groupY(), 0) << "no tween carries it down again";
        edu::hide();
        EXPECT_EQ(closed, c.closesAfterHide) << "a second hide calls nothing";

        // After show the toggle works as before: not left busy.
        edu::show(50);
        EXPECT_TRUE(edu::group()->isVisible);
        advance(400);
        tapTab();
        EXPECT_EQ(opened, c.open ? 2 : 1);
        advance(320);
        EXPECT_FLOAT_EQ(groupY(), panel()->boardH);
    }
}

TEST_F(EduTest, ShowBringsTheTabBackAfterItsDelay) {
    build("graphs");
    advance(600);
    auto tab = panel()->tab.get();
    const float rest = m().screenTop + edu::kTabH / 2, above = m().screenTop - edu::kTabH / 2;
    struct Case {
        double delay;
        bool byDefault;
    };
    for (const Case c : {Case{edu::kShowDelay, true}, Case{50, false}}) {
        SCOPED_TRACE(c.delay);
        edu::hide();
        auto other = eng::newRect(view, 0, 0, 10, 10);  // an object the activity added later
        if (c.byDefault)
            edu::show();
        else
            edu::show(c.delay);
        EXPECT_TRUE(edu::group()->isVisible);
        EXPECT_EQ(view->children().back(), edu::group()) << "in front of the activity";
        EXPECT_FLOAT_EQ(tab->y, above);
        advance(c.delay - 40);
        EXPECT_FLOAT_EQ(tab->y, above);
        advance(edu::kTabMs + 80);
        EXPECT_FLOAT_EQ(tab->y, rest);
        other->removeSelf();
    }
}

TEST_F(EduTest, ShowAndHideDoNothingWithoutABuiltPanel) {
    // Before the run's first build: nothing to show or hide, and nothing breaks.
    edu::show(50);
    edu::hide();
    EXPECT_FALSE(edu::group());
    EXPECT_FALSE(edu::isBuilt());

    build("homophones");
    advance(600);
    edu::hide();
    edu::cleanup();
    EXPECT_FALSE(edu::isBuilt());
    edu::show(50);
    advance(400);
    EXPECT_FALSE(edu::group()->isVisible) << "after cleanup show does nothing";
    EXPECT_EQ(panel()->tab.get()->y, m().screenTop + edu::kTabH / 2) << "nor moves the tab";

    // A new build in the first activity of a run shows at once, with its tab sliding in.
    build("homophones");
    EXPECT_TRUE(edu::isBuilt());
    EXPECT_TRUE(edu::group()->isVisible);
}

TEST_F(EduTest, AViewThatIsGoneLeavesThePanelHarmless) {
    build("electricity");
    advance(520);
    tapTab();  // sliding down when the view goes
    auto tab = panel()->tab;
    view->removeSelf();
    view.reset();
    EXPECT_FALSE(tab.alive());
    EXPECT_FALSE(edu::current());
    EXPECT_FALSE(edu::group());
    EXPECT_TRUE(edu::isBuilt()) << "as an activity that never cleans up leaves it";
    edu::show();
    edu::hide();
    advance(2500);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0) << "nothing is left to close";
}

TEST_F(EduTest, SlidesPageOneScreenWidthApartAndStopAtBothEnds) {
    build("fractions");
    auto p = panel();
    ASSERT_EQ(p->slides.size(), 3u);
    auto next = p->next.get();
    auto previous = p->previous.get();
    for (int i = 0; i < 3; ++i) {
        auto s = p->slides[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(s->path(), "images/edu/fractions_" + std::to_string(i + 1) + ".png");
        EXPECT_FLOAT_EQ(s->x, m().screenMiddleX + m().screenWidth * static_cast<float>(i));
        EXPECT_FLOAT_EQ(s->width(), 1200);
        EXPECT_FLOAT_EQ(s->y, p->centreY - 74);
    }
    EXPECT_FLOAT_EQ(next->x, m().screenRight - 50);
    EXPECT_FLOAT_EQ(previous->x, m().screenLeft + 50);
    EXPECT_FLOAT_EQ(next->y, p->slides[0].get()->y);
    EXPECT_FLOAT_EQ(previous->rotation, 180);
    EXPECT_TRUE(next->isVisible);
    EXPECT_FALSE(previous->isVisible);

    advance(520);
    tapTab();
    advance(320);
    auto slideX = [&](int i) { return p->slides[static_cast<std::size_t>(i - 1)].get()->x; };
    tapOn(*next);
    advance(320);
    EXPECT_EQ(p->slideIndex, 2);
    EXPECT_FLOAT_EQ(slideX(2), m().screenMiddleX);
    EXPECT_FLOAT_EQ(slideX(1), m().screenMiddleX - m().screenWidth);
    EXPECT_TRUE(next->isVisible);
    EXPECT_TRUE(previous->isVisible);
    tapOn(*next);
    advance(320);
    EXPECT_EQ(p->slideIndex, 3);
    EXPECT_FALSE(next->isVisible) << "the last slide";
    tap(next->x, next->y);  // where the hidden arrow was: the board swallows it
    advance(320);
    EXPECT_EQ(p->slideIndex, 3);
    EXPECT_FLOAT_EQ(slideX(3), m().screenMiddleX);

    // The index stays while the board goes up and down.
    tapOn(*p->hideLabel.get());
    advance(320);
    tapTab();
    advance(320);
    EXPECT_EQ(p->slideIndex, 3);

    tapOn(*previous);
    advance(320);
    tapOn(*previous);
    advance(320);
    EXPECT_EQ(p->slideIndex, 1);
    EXPECT_FALSE(previous->isVisible) << "the first slide";
    EXPECT_TRUE(next->isVisible);
    EXPECT_FLOAT_EQ(slideX(1), m().screenMiddleX);
    EXPECT_FLOAT_EQ(slideX(3), m().screenMiddleX + 2 * m().screenWidth);

    // A new build starts at slide 1 again.
    build("fractions");
    EXPECT_EQ(panel()->slideIndex, 1);
}

TEST_F(EduTest, EveryActivityHasItsSlidesArrowsAndOptionsButtonAsItsFormAsks) {
    int withForm = 0;
    for (const auto& f : edu::optionForms()) {
        const std::string key(f.key);
        SCOPED_TRACE(key);
        build(key);
        auto p = panel();
        const int n = edu::slideCount(key);
        ASSERT_GE(n, 1);
        EXPECT_EQ(p->slides.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(p->next.get()->isVisible, n > 1) << "one slide shows no arrows";
        EXPECT_FALSE(p->previous.get()->isVisible);
        EXPECT_EQ(p->options.get()->isVisible, !f.rows.empty());
        withForm += !f.rows.empty();
        for (int i = 1; i <= n; ++i) {
            const std::string path = edu::slidePath(key, i);
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TILLOWBY_RESOURCES) / path))
                << path;
        }
        view->removeSelf();
        view = eng::newGroup(nullptr);
    }
    EXPECT_EQ(withForm, 8);
    for (auto key : {"punctuation", "reading", "wordprobs"}) EXPECT_EQ(edu::slideCount(key), 0);
    // The options button stands beside the hide label.
    build("patterns");
    auto p = panel();
    EXPECT_FLOAT_EQ(p->options.get()->x, p->hideLabel.get()->x + 134);
    EXPECT_FLOAT_EQ(p->options.get()->y, p->hideLabel.get()->y - 6);
}

// The open board covers the whole screen on every window shape, so no touch at an edge reaches
// the activity; the slide stays on the screen and the arrows on the slide's sides.
TEST_F(EduTest, TheOpenBoardCoversTheScreenOnEveryShape) {
    struct Shape {
        int w, h;
        float slideW;
    };
    const Shape shapes[] = {{1200, 800, 1200},  {1024, 768, 1080},  {1920, 1080, 1200},
                            {2400, 1080, 1200}, {1900, 1000, 1200}, {3200, 1000, 1200},
                            {1280, 1024, 1080}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        screen(s.w, s.h);
        build("weather");
        advance(520);
        tapTab();
        advance(320);
        auto p = panel();
        auto b = p->board.get()->contentBounds();
        const float e = 0.01f;
        EXPECT_LE(b.xMin, m().screenLeft + e);
        EXPECT_GE(b.xMax, m().screenRight - e);
        EXPECT_LE(b.yMin, m().screenTop + e);
        EXPECT_GE(b.yMax, m().screenBottom - e);
        EXPECT_NEAR(p->boardW / p->boardH, 1.5f, 1e-3) << "grown evenly";

        auto slide = p->slides[0].get();
        EXPECT_FLOAT_EQ(slide->width(), s.slideW);
        auto sb = slide->contentBounds();
        EXPECT_GE(sb.yMin, m().screenTop - 10);
        EXPECT_LE(sb.yMax, m().screenBottom + 10);
        EXPECT_NEAR((sb.xMin + sb.xMax) / 2, m().screenMiddleX, e);

        // A touch at each corner and edge lands on the board and goes no further.
        int beneath = 0;
        auto catcher = eng::newRect(view, m().screenMiddleX, m().screenMiddleY, 9000, 9000);
        catcher->onTouch = [&](eng::TouchEvent&) { return ++beneath, true; };
        catcher->toBack();
        const float l = m().screenLeft + 1, r = m().screenRight - 1, t = m().screenTop + 90,
                    bt = m().screenBottom - 1;
        for (auto [x, y] : {std::pair{l, t}, {r, t}, {l, bt}, {r, bt}, {m().screenMiddleX, bt}})
            tap(x, y);
        EXPECT_EQ(beneath, 0);
    }
}

}  // namespace
