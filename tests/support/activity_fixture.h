// A run that has started and shows the menu, for tests of the activity scenes: going to an
// activity, the level-up reward screen and its sticker, the child's points, lesson plans and the
// rows of the progress database.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "app.h"
#include "core/lesson.h"
#include "edu/slides.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/reward.h"
#include "main.h"
#include "splash.h"
#include "support/app_fixture.h"
#include "support/db_rows.h"
#include "support/display_find.h"
#include "support/standin.h"

namespace testing_support {

// Has the stand-in play each key, built or not: for the tests of what lies around an activity
// (the stand-in itself, the exit button, lesson plans), which must hold whichever activities are
// built. Call it after startUp, which registers the scenes.
inline void playWithStandIn(std::initializer_list<std::string_view> keys) {
    for (auto key : keys) {
        std::string k(key);
        eng::scenes().registerScene(k,
                                    [k] { return std::make_shared<app::activities::StandIn>(k); });
    }
}

class ActivityTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        startRun();
    }
    // Starts the program (on a window of w by h pixels: a new run over the same documents) and
    // runs it until the menu shows.
    void startRun(int w = 1200, int h = 800) {
        if (w != 1200 || h != 800) restart(w, h);
        app::Options o;
        o.seed = seed_;
        app::startUp(o);
        advance(app::splash::kChainMs + 1600);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    }
    void TearDown() override {
        app::core::lesson::plan().clear();
        AppTest::TearDown();
    }

    // Goes to the activity at once (or with a cross-fade of fade ms, run to its end) and answers
    // its scene as a T (null when it is not one).
    template <class T = app::activities::ActivityScene>
    std::shared_ptr<T> go(const std::string& activity, double fade = 0) {
        if (fade > 0) {
            e().scenes().gotoScene(activity, {eng::Effect::CrossFade, fade});
            advance(fade + 20);
        } else {
            e().scenes().gotoScene(activity);
        }
        return std::dynamic_pointer_cast<T>(e().scenes().current());
    }
    // A lesson plan, as the parents' area starts it.
    void startPlan(std::vector<app::core::lesson::LessonPlanEntry> plan) {
        app::core::lesson::plan() = std::move(plan);
        app::core::lesson::idx() = 1;
        app::core::lesson::start();
    }
    void press(const eng::Object& object) {
        auto p = centreOf(object);
        tap(p.x, p.y);
    }

    // The level-up reward's screen, when one is shown: the stage group with the tray.
    std::shared_ptr<eng::Group> rewardScreen() {
        for (auto& c : e().stage().children())
            if (auto g = std::dynamic_pointer_cast<eng::Group>(c))
                if (imageOf(*g, "images/ui/stickeroverlay.png")) return g;
        return nullptr;
    }
    // Drops the first sticker of the tray on the board and waits until the screen has gone.
    void takeASticker() {
        auto screen = rewardScreen();
        ASSERT_TRUE(screen);
        advance(500);
        std::shared_ptr<eng::Object> item;
        for (auto& c : screen->children())
            if (c->onTouch && c != screen->child(0)) item = c;
        ASSERT_TRUE(item);
        auto p = centreOf(*item);
        e().touch(0, eng::Phase::Began, p.x, p.y);
        e().touch(0, eng::Phase::Moved, 600, 300);
        e().touch(0, eng::Phase::Ended, 600, 300);
        advance(app::gx::kStickerRewardEndMs + 40);
        EXPECT_TRUE(screen->removed());
    }
    // The current child's points (the first child's, "exp_1").
    double points() { return app::fileHandler::getValue("exp_1", -1).numberOr(-1); }

    Rows query(const std::string& sql) { return queryRows(docs_ / "data.db", sql); }
    // Every session as "lesson|right|wrong", oldest first.
    Rows sessions() { return query("SELECT lesson, \"right\", wrong FROM stats ORDER BY id"); }
    // How many plays since the start of files whose path begins with prefix.
    int played(const std::string& prefix) {
        int n = 0;
        for (auto& p : e().audio().played()) n += p.path.rfind(prefix, 0) == 0;
        return n;
    }

    std::uint32_t seed_ = 7;  // set in a test's constructor to start from another seed
};

}  // namespace testing_support
