// The parents' area and its gate: the hold on the menu's parents button, the PIN prompt, SET PIN
// and its confirm dialog, the stored hash, the area's buttons, the music switch, the help page.
#include <gtest/gtest.h>

#include "support/screens.h"

namespace {

class ParentsTest : public testing_support::ScreensTest {};

TEST_F(ParentsTest, Debug) {
    startToMenu();
    advance(2000);
    const auto& m = app::g().metrics;
    auto hit = e().input().hitTest(m.screenRight - 92, m.screenTop + 111);
    ASSERT_TRUE(hit);
    printf("hit kind %d what=%s\n", (int)hit->kind(), hit->fields.text("what").c_str());
    e().touch(0, eng::Phase::Began, m.screenRight - 92, m.screenTop + 111);
    printf("scale %f timers %zu\n", hit->xScale, e().timers().size());
    advance(2700);
    printf("scale %f parents %d\n", hit->xScale, (bool)screen("parents"));
    e().touch(0, eng::Phase::Ended, m.screenRight - 92, m.screenTop + 111);
}

}  // namespace
