// Start-up as a whole: the files a first start leaves, and the back key on the splash, on the
// menu, in another scene and with an overlay open.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "engine/engine.h"
#include "main.h"
#include "splash.h"
#include "support/app_fixture.h"

namespace {

// A file that is missing and one that is empty both give "", and nothing is trimmed, so comparing
// with "1" also shows that no newline follows the digit.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A scene that stands for an activity.
class PlainScene : public eng::Scene {};

class StartUpTest : public testing_support::AppTest {
  protected:
    // The listener is added after startUp, so events holds what is raised from then on and nothing
    // from start-up itself. The fixed seed keeps the runs alike.
    void start(const std::string& build = "generic") {
        app::Options o;
        o.build = build;
        o.seed = 5;
        app::startUp(o);
        e().runtime().addSystemListener(
            [this](const eng::SystemEvent& ev) { events.push_back(ev.type); });
    }
    void toMenu() { advance(app::splash::kChainMs + 100); }
    int exits() const {
        return static_cast<int>(std::count(events.begin(), events.end(), "applicationExit"));
    }

    // Lasts as long as the test object, across restart(), so a test that starts several builds has
    // to clear it between them.
    std::vector<std::string> events;
};

TEST_F(StartUpTest, AFirstStartLeavesTheCurrentChildAndItsPoints) {
    start();
    EXPECT_EQ(fileText(docs_ / "profile_last_user.txt"), "1");
    EXPECT_EQ(fileText(docs_ / "exp_1.txt"), "10");
    EXPECT_TRUE(std::filesystem::exists(docs_ / "data.db"));
    // No time has been advanced since the start, so the splash is still showing.
    EXPECT_EQ(e().scenes().currentName(), "splash");
}

TEST_F(StartUpTest, BackOnTheMenuWithNothingOpenLeavesTheProgram) {
    start();
    toMenu();
    ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_TRUE(app::g().onSelectLevel);
    // False means that nothing took the key. The program then leaves, while a swallowed key gives
    // true and the program stays.
    EXPECT_FALSE(e().key("back"));
    EXPECT_TRUE(e().quitRequested());
    EXPECT_EQ(exits(), 1) << "applicationExit is raised (it closes the database)";
}

TEST_F(StartUpTest, BackOnTheSplashOrInAnotherSceneIsSwallowed) {
    start();
    advance(500);
    EXPECT_TRUE(e().key("back"));
    EXPECT_FALSE(e().quitRequested());

    // The wait is the whole chain once more, on top of the 500 ms already spent, so the splash is
    // over whatever the first key did.
    toMenu();
    e().scenes().registerScene("activity", [] { return std::make_shared<PlainScene>(); });
    e().scenes().gotoScene("activity");
    EXPECT_FALSE(app::g().onSelectLevel);
    EXPECT_TRUE(e().key("back"));
    EXPECT_FALSE(e().quitRequested());
    EXPECT_EQ(exits(), 0);
}

TEST_F(StartUpTest, BackWithAnOverlayOpenClosesItFirst) {
    start();
    toMenu();
    int closes = 0;
    // Puts a closing function on the back stack. The first back runs it and takes it off, the
    // second finds the stack empty and leaves, so closes stays at 1.
    app::core::forward([&] { ++closes; });
    EXPECT_TRUE(e().key("back"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(e().quitRequested());
    EXPECT_EQ(app::core::backDepth(), 0u);

    EXPECT_FALSE(e().key("back"));
    EXPECT_TRUE(e().quitRequested());
    EXPECT_EQ(closes, 1);
}

TEST_F(StartUpTest, OnlyTheBackKeyDownCounts) {
    start();
    toMenu();
    EXPECT_FALSE(e().key("back", "up"));
    EXPECT_FALSE(e().key("a"));
    EXPECT_FALSE(e().quitRequested());
}

TEST_F(StartUpTest, BuildsWithoutABackKeyListenNoKeys) {
    for (const char* build : {"ios", "mac"}) {
        SCOPED_TRACE(build);
        restart();
        start(build);
        // In a scene where the back-key builds would swallow it, nothing takes the key.
        EXPECT_FALSE(e().input().key(eng::KeyEvent{"back", "down"}));
    }
    for (const char* build : {"android", "kindle", "generic"}) {
        SCOPED_TRACE(build);
        restart();
        start(build);
        EXPECT_TRUE(e().input().key(eng::KeyEvent{"back", "down"}));
    }
}

TEST_F(StartUpTest, OnlyTheBuildsWithABackKeyLeaveByIt) {
    // Back on the menu with nothing open: the back-key builds leave, the others (and a build of
    // an unknown name) do nothing at all.
    const std::pair<const char*, bool> builds[] = {{"android", true}, {"kindle", true},
                                                   {"generic", true}, {"ios", false},
                                                   {"mac", false},    {"tvbox", false}};
    for (auto [build, leaves] : builds) {
        SCOPED_TRACE(build);
        restart();
        // The exit counted for android would otherwise still be in the list for kindle, which
        // would then count 2.
        events.clear();
        start(build);
        toMenu();
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
        // The result is false for builds that leave and for builds that ignore the key, so the two
        // checks below are what tells them apart.
        EXPECT_FALSE(e().key("back"));
        EXPECT_EQ(e().quitRequested(), leaves);
        EXPECT_EQ(exits(), leaves ? 1 : 0);
    }
}

}  // namespace
