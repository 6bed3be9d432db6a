// Lesson plans: counting rounds, and plans played through the activities from the menu, with
// their banners, moves, removals and the return to the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "core/lesson.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "main.h"
#include "selectLevel.h"
#include "splash.h"
#include "support/activity_fixture.h"
#include "support/app_fixture.h"
#include "support/db_rows.h"
#include "support/standin.h"

namespace {

namespace lesson = app::core::lesson;
using testing_support::Rows;

TEST(LessonCount, EachCallCountsARoundOfTheCurrentEntry) {
    // The plan and idx are global, so the test clears them before it starts and again at its end.
    // A plan left behind would count rounds in later tests.
    app::resetState();
    lesson::load();
    EXPECT_FALSE(lesson::checkLessonPlan("geometry")) << "no plan";
    // idx is optional and holds nothing until a plan is set, so it must be checked before it is
    // dereferenced.
    EXPECT_FALSE(lesson::idx().has_value());
    EXPECT_FALSE(lesson::hideExitButton());

    // The fields are the activity, the rounds wanted and the rounds started so far.
    lesson::plan() = {{"geometry", 2, 0}, {"graphs", 1, 0}};
    lesson::idx() = 1;
    EXPECT_TRUE(lesson::hideExitButton());
    // The scene name is not looked at: the count goes to the entry at idx.
    struct Step {
        const char* scene;
        bool usedUp;
        int idxAfter;
    } steps[] = {{"geometry", false, 1}, {"moon", false, 1},  {"geometry", true, 2},
                 {"graphs", false, 2},   {"graphs", true, 3}, {"graphs", false, 3}};
    // Geometry wants 2: calls one and two bring started to 2, and the third makes it 3, past the
    // wanted number, so it returns true and idx becomes 2. Graphs wants 1 and is used up by its
    // second call. With idx at 3 there is no entry left, so the last call counts nothing and
    // returns false.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.idxAfter);
        EXPECT_EQ(lesson::checkLessonPlan(s.scene), s.usedUp);
        EXPECT_EQ(*lesson::idx(), s.idxAfter);
    }
    // A used-up entry ends one above its wanted rounds, because the call that finds it finished is
    // counted too.
    EXPECT_EQ(lesson::plan()[0].started, 3);
    EXPECT_EQ(lesson::plan()[1].started, 2) << "nothing is counted beyond the plan";
    EXPECT_TRUE(lesson::hideExitButton()) << "true while the plan is not empty, whatever idx says";
    app::resetState();
}

class LessonTest : public testing_support::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        e().setWallTime(1710410400);  // a known day
        // No level-up reward comes between the rounds these plans count.
        app::fileHandler::setValue("profile_setting1_1", false);
        // A fixed seed makes the random choices the same in every run.
        app::Options o;
        o.seed = 21;
        app::startUp(o);
        testing_support::playWithStandIn({"earth", "life"});
        // The splash has to play out before the menu becomes the current scene. If the check below
        // fails, gtest skips the test body.
        advance(app::splash::kChainMs + 1600);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    }
    void run(std::vector<lesson::LessonPlanEntry> plan) {
        lesson::plan() = std::move(plan);
        // start() goes by idx, so it must point at the first entry beforehand.
        lesson::idx() = 1;
        lesson::start();
    }
    std::shared_ptr<app::activities::StandIn> activity() {
        return std::dynamic_pointer_cast<app::activities::StandIn>(e().scenes().current());
    }
    // Finishes the current round with a right answer and waits for the next call of nextGame.
    void playRound() {
        auto a = activity();
        // A failed assertion leaves only this helper; the test itself goes on.
        ASSERT_TRUE(a);
        auto b = a->rightButton()->contentBounds();
        tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        // The pause ends with the next call of nextGame, which counts against the plan. After an
        // entry's last round this therefore already moves to the next entry or the menu.
        advance(app::activities::StandIn::kAnswerPause);
    }
    std::shared_ptr<eng::Image> banner(const std::string& name) {
        // Looks only at the stage's direct children and gives null once the banner has been taken
        // off. A test that wants to see it removed must keep the pointer from earlier.
        for (auto& c : e().stage().children())
            if (auto img = std::dynamic_pointer_cast<eng::Image>(c);
                img && img->path() == "images/core/" + name + ".png")
                return img;
        return nullptr;
    }
    Rows query(const std::string& sql) {
        return testing_support::queryRows(docs_ / "data.db", sql);
    }
};

TEST_F(LessonTest, APlanOfTwoActivitiesPlaysThroughAndReturnsToTheMenu) {
    const app::Metrics& m = app::g().metrics;
    const std::string first = "earth", second = "life";
    run({{first, 2, 0}, {second, 1, 0}});

    // The start banner rises from below the screen while the first activity fades in over 200 ms.
    auto start = banner("lesson_start");
    ASSERT_TRUE(start);
    EXPECT_FLOAT_EQ(start->width(), 600);
    EXPECT_FLOAT_EQ(start->height(), 140);
    EXPECT_FLOAT_EQ(start->x, m.screenMiddleX);
    // The banner is 140 high, so with its centre 80 below the edge its top is 10 units out of
    // sight.
    EXPECT_FLOAT_EQ(start->y, m.screenBottom + 80);
    EXPECT_EQ(e().scenes().currentName(), first);
    EXPECT_TRUE(e().scenes().changing());
    advance(210);
    EXPECT_FALSE(e().scenes().changing());
    // 470 ms have passed since the start, just beyond the 450 the rise needs.
    advance(260);
    EXPECT_FLOAT_EQ(start->y, m.screenMiddleY) << "in the middle after 50 + 400 ms";
    EXPECT_EQ(activity()->round(), 1) << "the call at the start counts as round 1";
    EXPECT_TRUE(lesson::hideExitButton());

    // Gravity is switched off so that the later check for (0, 4) proves that moving to the next
    // activity sets it again.
    e().physics().setGravity(0, 0);
    playRound();
    EXPECT_EQ(activity()->round(), 2);
    // The pointer is kept because activity() returns the next scene after the move.
    auto firstScene = activity();
    playRound();  // the call after round 2 moves on
    EXPECT_TRUE(start->removed()) << "the banner has faded and gone";
    EXPECT_EQ(e().scenes().currentName(), second);
    EXPECT_EQ(e().physics().gravity(), (eng::Point{0, 4}));
    EXPECT_EQ(*lesson::idx(), 2);
    advance(lesson::kMoveFade + 20);
    EXPECT_FALSE(firstScene->isShown()) << "hidden once the 200 ms cross-fade is over";

    // With the step before, this comes to 80 ms short of the removal time, so the scene must still
    // be loaded. The next 100 ms pass it by 20.
    advance(lesson::kRemoveAfter - lesson::kMoveFade - 100);
    EXPECT_TRUE(e().scenes().isLoaded(first));
    advance(100);
    EXPECT_FALSE(e().scenes().isLoaded(first)) << "removed 1000 ms after the move";
    EXPECT_EQ(activity()->round(), 1);

    playRound();  // a 1-round entry plays exactly one round
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_TRUE(e().scenes().changing()) << "a 500 ms cross-fade";
    EXPECT_FALSE(lesson::hideExitButton()) << "the plan ended at once";
    EXPECT_TRUE(lesson::plan().empty());
    // The index goes back to 1 and is not emptied; it is the empty plan that makes the next check
    // return false.
    EXPECT_EQ(*lesson::idx(), 1);
    EXPECT_FALSE(lesson::checkLessonPlan(second));

    // 480 ms is just before the banner is due, and the 40 that follow bring it to 520.
    advance(480);
    EXPECT_FALSE(banner("lesson_finish"));
    advance(40);
    auto finish = banner("lesson_finish");
    ASSERT_TRUE(finish) << "the finish banner 500 ms after the plan ended";
    EXPECT_FALSE(e().scenes().changing());
    EXPECT_FALSE(e().scenes().isLoaded(second)) << "the menu's show removed it";
    advance(3000);
    EXPECT_TRUE(e().scenes().isLoaded("selectLevel"));
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_TRUE(finish->removed());

    // right is an SQL keyword, so the column name is quoted. Each entry leaves one row with its
    // rounds as right answers.
    EXPECT_EQ(query("SELECT lesson, \"right\", wrong FROM stats ORDER BY id"),
              (Rows{first + "|2|0", second + "|1|0"}));
}

TEST_F(LessonTest, TheSameActivityTwiceInARowIsEnteredAfreshForTheSecondEntry) {
    const std::string key = "earth";
    // With the same key in both entries, a scene found by name alone could be the old one, so the
    // test compares instances.
    run({{key, 1, 0}, {key, 2, 0}});
    advance(250);
    auto first = activity();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->round(), 1);
    playRound();

    auto second = activity();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first) << "a fresh instance";
    EXPECT_EQ(*lesson::idx(), 2);
    advance(250);
    EXPECT_FALSE(first->isShown());
    EXPECT_TRUE(second->isShown());
    EXPECT_EQ(second->round(), 1);
    playRound();
    EXPECT_EQ(activity(), second);
    EXPECT_EQ(second->round(), 2);
    // The timer set at the move runs out now. The name it was set for also belongs to the second
    // instance, which must stay loaded.
    advance(lesson::kRemoveAfter);
    EXPECT_EQ(e().scenes().get(key), second) << "the removal timer leaves the current scene";
    playRound();
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    // Outlasts the 500 ms cross-fade to the menu before the stored sessions are read.
    advance(600);

    EXPECT_EQ(query("SELECT lesson, \"right\" FROM stats ORDER BY id"),
              (Rows{key + "|1", key + "|2"}))
        << "two sessions, one per entry";
}

}  // namespace
