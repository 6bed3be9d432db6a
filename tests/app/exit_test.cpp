// The activities' exit button: its resting state, the two taps that leave, the armed time that
// lapses, the refusal while a lesson plan runs, and taps and timers around leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "core/lesson.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "gx/exit_ui.h"
#include "gx/text.h"
#include "main.h"
#include "splash.h"
#include "support/activity_fixture.h"
#include "support/app_fixture.h"
#include "support/standin.h"

namespace {

namespace lesson = app::core::lesson;

class ExitTest : public testing_support::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        app::Options o;
        o.seed = 31;
        app::startUp(o);
        testing_support::playWithStandIn({"earth", "life", "weather"});
        advance(app::splash::kChainMs + 1600);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    }
    // Into an activity as a tile does it (a 500 ms cross-fade), and its exit button.
    void enter(const std::string& activity) {
        e().scenes().gotoScene(activity, {eng::Effect::CrossFade, 500});
        advance(520);
        grabExitButton();
    }
    // A lesson plan started as the parents' area does it, on its first entry's activity.
    void startPlan(std::vector<lesson::LessonPlanEntry> plan) {
        lesson::plan() = std::move(plan);
        lesson::idx() = 1;
        lesson::start();
        advance(250);
        grabExitButton();
    }
    // The current activity's exit button and its label.
    void grabExitButton() {
        activity =
            std::dynamic_pointer_cast<app::activities::ActivityScene>(e().scenes().current());
        ASSERT_TRUE(activity);
        button = std::dynamic_pointer_cast<eng::ImageButton>(activity->exitButton());
        ASSERT_TRUE(button);
        for (auto& c : activity->view()->children())
            if (auto img = std::dynamic_pointer_cast<eng::Image>(c);
                img && img->path() == "images/exit_text.png")
                label = img;
        ASSERT_TRUE(label);
    }
    void tapButton() {
        const app::Metrics& m = app::g().metrics;
        tap(m.screenRight - 74, m.screenTop + 74);
    }
    int clicks() {
        int n = 0;
        for (auto& p : e().audio().played()) n += p.path == "sounds/click.mp3";
        return n;
    }
    bool armed() { return button->fields.flag("activated"); }
    void expectResting() {
        EXPECT_FALSE(armed());
        EXPECT_FLOAT_EQ(button->alpha, 0.35f);
        EXPECT_FLOAT_EQ(button->xScale, 0.65f);
        EXPECT_FLOAT_EQ(button->yScale, 0.65f);
        EXPECT_FLOAT_EQ(label->alpha, 0);
    }
    void expectArmed() {
        EXPECT_TRUE(armed());
        EXPECT_FLOAT_EQ(button->alpha, 1);
        EXPECT_FLOAT_EQ(button->xScale, 1);
        EXPECT_FLOAT_EQ(label->alpha, 1);
    }
    // The toasts of the refusal now on the stage.
    int refusals() {
        int n = 0;
        for (auto& c : e().stage().children())
            if (auto g = std::dynamic_pointer_cast<eng::Group>(c))
                if (auto t = app::gx::mainText(*g); t && t->text() == app::gx::kExitRefusal) ++n;
        return n;
    }

    // The right answer button of the current stand-in activity.
    std::shared_ptr<eng::Group> rightButton() {
        auto standIn = std::dynamic_pointer_cast<app::activities::StandIn>(activity);
        return standIn ? standIn->rightButton() : nullptr;
    }

    std::shared_ptr<app::activities::ActivityScene> activity;
    std::shared_ptr<eng::ImageButton> button;
    std::shared_ptr<eng::Image> label;
};

TEST_F(ExitTest, ItRestsFadedAndSmallInTheTopRightCorner) {
    enter("geometry");
    const app::Metrics& m = app::g().metrics;
    EXPECT_FLOAT_EQ(button->x, m.screenRight - 74);
    EXPECT_FLOAT_EQ(button->y, m.screenTop + 74);
    EXPECT_FLOAT_EQ(button->normalImage().width(), 120);
    EXPECT_EQ(button->normalImage().path(), "images/exit.png");
    EXPECT_EQ(button->pressedImage().path(), "images/exit.png") << "no pressed look";
    EXPECT_FLOAT_EQ(button->pressedImage().width(), 120);
    EXPECT_FLOAT_EQ(label->x, button->x);
    EXPECT_FLOAT_EQ(label->y, button->y + 75);
    EXPECT_FLOAT_EQ(label->width(), 120);
    EXPECT_FLOAT_EQ(label->height(), 31);
    EXPECT_EQ(button->fields.get<eng::TimerId>("timer"), eng::TimerId{0});
    EXPECT_DOUBLE_EQ(button->fields.number("origAlpha"), 0.35);
    EXPECT_DOUBLE_EQ(button->fields.number("origScale"), 0.65);
    EXPECT_FALSE(button->fields.flag("activated"));
    expectResting();
}

TEST_F(ExitTest, OneTapArmsItForTwelveHundredMilliseconds) {
    enter("moon");
    tapButton();
    EXPECT_TRUE(armed());
    EXPECT_EQ(clicks(), 1);
    EXPECT_NE(button->fields.get<eng::TimerId>("timer"), eng::TimerId{0});
    advance(320);
    expectArmed();
    advance(1200 - 320 - 40);  // the 1200 ms count from the release
    EXPECT_TRUE(armed());
    advance(80);
    EXPECT_FALSE(armed()) << "disarmed 1200 ms after the tap";
    EXPECT_EQ(button->fields.get<eng::TimerId>("timer"), eng::TimerId{0});
    advance(320);
    expectResting();
    EXPECT_EQ(e().scenes().currentName(), "moon");
}

TEST_F(ExitTest, TwoTapsElevenHundredMillisecondsApartLeaveForTheMenu) {
    enter("geometry");
    tapButton();
    advance(1100 - 80);
    tapButton();
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_TRUE(e().scenes().changing()) << "a 500 ms cross-fade";
    EXPECT_EQ(clicks(), 1) << "the second tap makes no sound of its own";
    advance(520);
    EXPECT_FALSE(e().scenes().changing());
    EXPECT_FALSE(e().scenes().isLoaded("geometry"));
    EXPECT_TRUE(button->removed());
    advance(1500);  // the disarm timer of the first tap finds no button
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
}

TEST_F(ExitTest, TwoTapsThirteenHundredMillisecondsApartOnlyArmItTwice) {
    enter("geometry");
    tapButton();
    advance(1300 - 80);
    EXPECT_FALSE(armed());
    tapButton();
    EXPECT_TRUE(armed());
    EXPECT_EQ(clicks(), 2);
    advance(600);
    EXPECT_EQ(e().scenes().currentName(), "geometry");
    expectArmed();
}

TEST_F(ExitTest, ASecondTapDuringTheEnlargingAlreadyCounts) {
    enter("earth");
    tapButton();
    advance(100);
    tapButton();
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
}

TEST_F(ExitTest, TapsAfterTheMenuWasAskedForDoNothing) {
    // A menu that leaves the corner free, so that taps during the fade reach the old view's button.
    e().scenes().registerScene("selectLevel", [] { return std::make_shared<eng::Scene>(); });
    e().scenes().removeScene("selectLevel");
    enter("geometry");
    tapButton();
    advance(200);
    tapButton();
    ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    advance(100);
    ASSERT_EQ(
        e().input().hitTest(app::g().metrics.screenRight - 74, app::g().metrics.screenTop + 74),
        button);
    tapButton();
    tapButton();
    advance(600);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_EQ(e().scenes().previousName(), "geometry") << "the menu was gone to once";
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ExitTest, DuringALessonPlanTheSecondTapIsRefusedWithAToast) {
    startPlan({{"weather", 3, 0}});

    tapButton();
    advance(400);
    tapButton();
    EXPECT_FALSE(armed()) << "back to rest at once";
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(button->fields.get<eng::TimerId>("timer"), eng::TimerId{0});
    advance(320);
    expectResting();
    EXPECT_EQ(e().scenes().currentName(), "weather");

    // The toast: size 54, resting at screenBottom - screenMiddleY once it has slid up.
    advance(60);
    std::shared_ptr<eng::Group> toast;
    for (auto& c : e().stage().children())
        if (auto g = std::dynamic_pointer_cast<eng::Group>(c))
            if (auto t = app::gx::mainText(*g); t && t->text() == app::gx::kExitRefusal) toast = g;
    ASSERT_TRUE(toast);
    EXPECT_FLOAT_EQ(app::gx::mainText(*toast)->size(), 54);
    const app::Metrics& m = app::g().metrics;
    EXPECT_NEAR(toast->y, m.screenBottom - m.screenMiddleY, 0.5f);

    // A third tap arms it again instead of repeating the toast.
    tapButton();
    EXPECT_TRUE(armed());
    EXPECT_EQ(refusals(), 1);
    advance(2400);
    EXPECT_EQ(e().scenes().currentName(), "weather");
    EXPECT_EQ(refusals(), 0) << "the toast has gone by itself";
}

TEST_F(ExitTest, AfterAPlanHasFinishedTheSecondTapLeavesAgain) {
    startPlan({{"life", 1, 0}});
    auto b = rightButton()->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    advance(app::activities::StandIn::kAnswerPause + 600);
    ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    ASSERT_FALSE(lesson::hideExitButton());

    enter("life");
    tapButton();
    advance(300);
    tapButton();
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
}

TEST_F(ExitTest, ASecondTapHeldAcrossThePlansEndDoesNotOpenTheMenuAgain) {
    auto menu = e().scenes().get("selectLevel");
    startPlan({{"life", 1, 0}});

    // The last round is answered; its next call of nextGame, 1500 ms after the release, ends the
    // plan and fades to the menu. Meanwhile the button is armed and pressed again, and the finger
    // comes up only after the plan has ended.
    auto b = rightButton()->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    advance(400);
    tapButton();
    ASSERT_TRUE(armed());
    advance(900);
    const app::Metrics& m = app::g().metrics;
    e().touch(0, eng::Phase::Began, m.screenRight - 74, m.screenTop + 74);
    advance(150);
    ASSERT_EQ(e().scenes().currentName(), "selectLevel") << "the plan has ended";
    ASSERT_FALSE(lesson::hideExitButton());
    e().touch(0, eng::Phase::Ended, m.screenRight - 74, m.screenTop + 74);
    advance(1000);

    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_EQ(e().scenes().get("selectLevel"), menu) << "the menu is made once per run";
    int music = 0;
    for (auto& p : e().audio().played()) music += p.path == "sounds/music.mp3";
    EXPECT_EQ(music, 1) << "the music was not started again";
    EXPECT_FALSE(e().scenes().isLoaded("life"));
}

TEST_F(ExitTest, AnArmedButtonWhoseSceneIsRemovedIsLeftAlone) {
    enter("magnets");
    tapButton();
    e().scenes().gotoScene("selectLevel");  // the menu's show removes the activity
    EXPECT_TRUE(button->removed());
    advance(1500);
    EXPECT_TRUE(armed()) << "the disarm timer found no button and touched nothing";
    EXPECT_NE(button->fields.get<eng::TimerId>("timer"), eng::TimerId{0});
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
}

TEST_F(ExitTest, AButtonHeldWhileAPlanMovesOnIsNotPressedUnseen) {
    startPlan({{"weather", 1, 0}, {"earth", 1, 0}});
    auto held = button;
    // The round is answered with one finger; the other rests on the exit button while the plan
    // moves on to the next activity, and lifts only once the old scene has hidden.
    auto b = rightButton()->contentBounds();
    e().touch(1, eng::Phase::Began, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    e().touch(1, eng::Phase::Ended, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    const app::Metrics& m = app::g().metrics;
    e().touch(0, eng::Phase::Began, m.screenRight - 74, m.screenTop + 74);
    advance(app::activities::StandIn::kAnswerPause + lesson::kMoveFade + 50);
    ASSERT_EQ(e().scenes().currentName(), "earth");
    ASSERT_FALSE(held->visibleOnStage());
    e().touch(0, eng::Phase::Ended, m.screenRight - 74, m.screenTop + 74);
    EXPECT_EQ(clicks(), 0);
    EXPECT_FALSE(held->fields.flag("activated"));
    EXPECT_FALSE(held->pressed());
    grabExitButton();
    EXPECT_FALSE(armed()) << "the new scene's button heard nothing of that touch";
}

}  // namespace
