// The one way to open a full-screen overlay: its back covers the visible area on every window
// shape and swallows touches, its exit picture and the back key close it once through its own back
// entry, the tidy-up runs first, and the close sound plays only when the close removes the group.
#include <gtest/gtest.h>

#include <string>

#include "app.h"
#include "core/core.h"
#include "engine/engine.h"
#include "gx/overlay.h"
#include "support/app_fixture.h"
#include "support/display_find.h"

namespace {

using testing_support::centreOf;

class OverlayTest : public testing_support::AtMenuTest {
  protected:
    int plays(const std::string& path) {
        int n = 0;
        for (auto& p : e().audio().played()) n += p.path == path;
        return n;
    }
};

TEST_F(OverlayTest, ItsBackCoversTheScreenOnEveryShapeAndItsExitClosesItOnce) {
    for (auto [w, h] : {std::pair{1200, 800}, std::pair{2400, 1080}, std::pair{1024, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        restart(w, h);
        startAtMenu();
        const app::Metrics& m = app::g().metrics;
        int tidied = 0;
        app::gx::OverlayOptions o;
        o.tidy = [&] { ++tidied; };
        app::gx::Overlay ov = app::gx::newOverlay(std::move(o));
        EXPECT_EQ(eng::stage().children().back(), ov.group) << "above everything shown";
        EXPECT_EQ(app::core::backDepth(), 1u);
        const eng::Bounds b = ov.background->contentBounds();
        EXPECT_LE(b.xMin, m.screenLeft);
        EXPECT_GE(b.xMax, m.screenRight);
        EXPECT_LE(b.yMin, m.screenTop);
        EXPECT_GE(b.yMax, m.screenBottom);
        // The corners of the screen reach the overlay and nothing beneath.
        for (auto p : {eng::Point{m.screenLeft + 1, m.screenBottom - 1},
                       eng::Point{m.screenRight - 1, m.screenTop + 1}})
            EXPECT_EQ(e().input().hitTest(p.x, p.y), ov.background);
        EXPECT_FLOAT_EQ(ov.exit->x, m.screenLeft + 75);
        EXPECT_FLOAT_EQ(ov.exit->y, m.screenTop + 75);

        e().audio().clearPlayed();
        const auto c = centreOf(*ov.exit);
        e().touch(0, eng::Phase::Began, c.x, c.y);
        EXPECT_FALSE(ov.group->removed()) << "it closes on the touch's end";
        e().touch(0, eng::Phase::Ended, c.x, c.y);
        EXPECT_TRUE(ov.group->removed());
        EXPECT_EQ(app::core::backDepth(), 0u);
        ov.close();
        EXPECT_EQ(tidied, 1);
        EXPECT_EQ(plays("sounds/click.mp3"), 1);
    }
}

TEST_F(OverlayTest, EachCloseTakesItsOwnEntryAndIsSilentWhenItsGroupHasGone) {
    app::gx::OverlayOptions quiet;
    quiet.background.clear();
    quiet.exitPicture = false;
    quiet.closeSound = "pop";
    quiet.closes = app::core::Closes::OnAnyCall;
    app::gx::Overlay below = app::gx::newOverlay();
    app::gx::Overlay above = app::gx::newOverlay(quiet);
    EXPECT_FALSE(above.background);
    EXPECT_FALSE(above.exit);
    // The lower one closes first: the newer keeps its entry, and the back key then closes it.
    below.close();
    EXPECT_TRUE(below.group->removed());
    EXPECT_EQ(app::core::backDepth(), 1u);
    above.group->removeSelf();
    e().audio().clearPlayed();
    EXPECT_TRUE(app::core::back());
    EXPECT_EQ(app::core::backDepth(), 0u);
    EXPECT_EQ(plays("sounds/pop.mp3"), 0) << "nothing was left to close";
}

}  // namespace
