// The back-navigation stack: overlays close newest first, each close removes its own entry and
// runs once, and the back key's answer with nothing open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "engine/engine.h"
#include "support/app_fixture.h"

namespace {

using app::core::Closes;

// A full-screen overlay as the screens build one: a group on the stage with an exit picture in
// the top-left corner whose touch listener is the overlay's close function.
struct Overlay {
    std::string name;
    std::shared_ptr<eng::Group> group;
    app::core::BackEntry close;
};

class BackStackTest : public testing_support::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        app::core::load();
    }
    void TearDown() override {
        overlays.clear();  // display objects go while the engine exists
        AppTest::TearDown();
    }

    Overlay& open(const std::string& name, Closes when = Closes::OnEnded) {
        auto o = std::make_unique<Overlay>();
        o->name = name;
        o->group = eng::newGroup(e().stage());
        auto bg = eng::newRect(*o->group, 600, 400, 1400, 1000);
        bg->onTouch = app::catchTouch;
        auto exitPicture = eng::newRect(*o->group, 75, 75, 90, 90);
        std::weak_ptr<eng::Group> group = o->group;
        o->close = app::core::forward(
            [this, group, name] {
                closed.push_back(name);
                if (auto g = group.lock()) g->removeSelf();
            },
            when);
        exitPicture->onTouch = o->close;
        overlays.push_back(std::move(o));
        return *overlays.back();
    }

    std::vector<std::unique_ptr<Overlay>> overlays;
    std::vector<std::string> closed;
};

TEST_F(BackStackTest, BackClosesTheOverlaysNewestFirst) {
    app::g().onSelectLevel = true;
    open("parents");
    open("report");
    open("detail");

    EXPECT_TRUE(app::core::back());
    EXPECT_TRUE(app::core::back());
    EXPECT_TRUE(app::core::back());
    EXPECT_EQ(closed, (std::vector<std::string>{"detail", "report", "parents"}));
    EXPECT_EQ(app::core::backDepth(), 0u);
    for (auto& o : overlays) EXPECT_TRUE(o->group->removed()) << o->name;

    EXPECT_FALSE(app::core::back()) << "on the menu with nothing open the program may leave";
    EXPECT_EQ(closed.size(), 3u);
}

TEST_F(BackStackTest, WithNothingOpenBackIsSwallowedAwayFromTheMenu) {
    app::g().onSelectLevel = false;
    EXPECT_TRUE(app::core::back());
    app::g().onSelectLevel = true;
    EXPECT_FALSE(app::core::back());
}

TEST_F(BackStackTest, ClosingByTheExitPictureThenBackClosesTheOverlayBeneath) {
    open("parents");
    open("manage");
    tap(75, 75);  // the exit picture of the newest overlay
    ASSERT_EQ(closed, (std::vector<std::string>{"manage"}));
    EXPECT_EQ(app::core::backDepth(), 1u);

    EXPECT_TRUE(app::core::back());
    EXPECT_EQ(closed, (std::vector<std::string>{"manage", "parents"}));
}

TEST_F(BackStackTest, EachCloseRunsOnceAndRemovesOnlyItsOwnEntry) {
    Overlay& parents = open("parents");
    Overlay& manage = open("manage", Closes::OnAnyCall);
    open("edit", Closes::OnAnyCall);

    // The overlay beneath the newest closes by a choice of its own: its entry goes, the newest
    // stays.
    manage.close();
    manage.close();
    EXPECT_EQ(closed, (std::vector<std::string>{"manage"}));
    EXPECT_EQ(app::core::backDepth(), 2u);
    EXPECT_TRUE(manage.close.closed());

    // The back key and the exit picture in the same moment: one close.
    app::core::back();
    eng::TouchEvent ended;
    ended.phase = eng::Phase::Ended;
    overlays.back()->close(ended);
    EXPECT_EQ(closed, (std::vector<std::string>{"manage", "edit"}));
    EXPECT_EQ(app::core::backDepth(), 1u);
    EXPECT_FALSE(parents.close.closed());

    app::core::back();
    EXPECT_EQ(closed, (std::vector<std::string>{"manage", "edit", "parents"}));
}

TEST_F(BackStackTest, AnExitPictureClosesOnlyWhenTheTouchEnds) {
    Overlay& credits = open("credits");
    Overlay& promo = open("promo", Closes::OnAnyCall);

    eng::TouchEvent began;
    began.phase = eng::Phase::Began;
    EXPECT_TRUE(credits.close(began)) << "the touch is swallowed";
    EXPECT_TRUE(closed.empty());

    EXPECT_TRUE(promo.close(began));
    EXPECT_EQ(closed, (std::vector<std::string>{"promo"}));
    EXPECT_EQ(app::core::backDepth(), 1u);
}

TEST_F(BackStackTest, ACloseThatOpensTheNextOverlayLeavesThatOverlayOpen) {
    // The PIN prompt closes itself and opens the parents' area from its close.
    app::core::BackEntry area;
    auto prompt =
        app::core::forward([&] { area = app::core::forward([&] { closed.push_back("parents"); }); },
                           Closes::OnAnyCall);
    prompt();
    ASSERT_EQ(app::core::backDepth(), 1u);
    EXPECT_FALSE(area.closed());

    app::core::back();
    EXPECT_EQ(closed, (std::vector<std::string>{"parents"}));
    EXPECT_EQ(app::core::backDepth(), 0u);
}

}  // namespace
