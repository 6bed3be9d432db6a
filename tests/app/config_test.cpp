// Start-up's screen metrics, background sizes, build settings, channel reservation and seed.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app.h"
#include "config.h"
#include "engine/engine.h"
#include "main.h"
#include "support/app_fixture.h"

namespace {

// Puts a window size, build name and seed through app::startUp, then compares what that leaves in
// app::g() and the engine with values worked out by hand. Tests go through start(), often several
// times in one test, so a value needed for a later comparison, such as a link, is copied out
// before the next start.
class ConfigTest : public testing_support::AppTest {
  protected:
    // Leaving the seed out means the fixed seed 1; passing std::nullopt means start-up gets no
    // seed at all.
    void start(int w, int h, const std::string& build = "generic",
               std::optional<std::uint32_t> seed = 1) {
        // The size is given twice, to the fixture and to the options, and the two must agree for
        // the metrics to describe the screen in use.
        restart(w, h);
        app::Options o;
        o.width = w;
        o.height = h;
        o.build = build;
        o.seed = seed;
        app::startUp(o);
    }
};

struct ScreenCase {
    int pixelW, pixelH;
    float designW, designH;
    bool extraWide;
};

// The shorter design side is fixed by the shape: 1024x768 keeps the width of 1200 and gets 1200 *
// 3 / 4 = 900 in height, while wider screens keep the height of 800.
TEST_F(ConfigTest, MetricsFollowTheScreenShape) {
    const ScreenCase cases[] = {
        {1200, 800, 1200, 800, false},   // 3:2
        {1024, 768, 1200, 900, false},   // 4:3
        {1600, 800, 1600, 800, true},    // 2:1
        {1920, 1080, 1422, 800, false},  // 16:9: 800 * 16 / 9 rounded down
        {2000, 1000, 1600, 800, true},   // 2:1 scaled up
        {1990, 1000, 1592, 800, false},  // 1.99:1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pixelW) + "x" + std::to_string(c.pixelH));
        start(c.pixelW, c.pixelH);
        const app::Metrics& m = app::g().metrics;
        EXPECT_FLOAT_EQ(m.screenMiddleX, c.designW / 2);
        EXPECT_FLOAT_EQ(m.screenMiddleY, c.designH / 2);
        // The visible area is the design area plus the letterbox bars, at most a unit wide.
        EXPECT_NEAR(m.screenLeft, 0, 0.5);
        EXPECT_NEAR(m.screenTop, 0, 0.5);
        // At 1920x1080 the visible width is 800 * 1920 / 1080 = 1422.22 against a design width of
        // 1422, hence the tolerance of one unit.
        EXPECT_NEAR(m.screenWidth, c.designW, 1);
        EXPECT_NEAR(m.screenHeight, c.designH, 1);
        EXPECT_FLOAT_EQ(m.screenRight - m.screenLeft, m.screenWidth);
        EXPECT_FLOAT_EQ(m.screenBottom - m.screenTop, m.screenHeight);
        // The bars are equally wide on both sides: a left edge of -0.11 puts the right edge at
        // 1422.11.
        EXPECT_FLOAT_EQ(m.screenRight, c.designW - m.screenLeft);
        // The visible area has the screen's own shape.
        EXPECT_NEAR(m.screenWidth / m.screenHeight, static_cast<double>(c.pixelW) / c.pixelH, 1e-4);

        EXPECT_EQ(app::g().extraWideScreen, c.extraWide);
        const app::BgSizes& bg = app::g().bg_sizes;
        // The 1.99:1 row pins the limit from below: 1592 by 800 still takes the ordinary
        // backgrounds, 1600 by 800 the larger ones.
        if (c.extraWide) {
            EXPECT_EQ((std::vector<float>{bg.splash_w, bg.splash_h, bg.w, bg.h}),
                      (std::vector<float>{2604, 1651, 2466, 1644}));
        } else {
            EXPECT_EQ((std::vector<float>{bg.splash_w, bg.splash_h, bg.w, bg.h}),
                      (std::vector<float>{2134, 1352, 1800, 1200}));
        }
    }
}

TEST_F(ConfigTest, SixteenByNineHasThinBarsAtTheSides) {
    start(1920, 1080);
    const app::Metrics& m = app::g().metrics;
    // Strict signs, because the tolerances of the table test would also accept bars of no width.
    EXPECT_LT(m.screenLeft, 0);
    EXPECT_GT(m.screenRight, 1422);
    EXPECT_FLOAT_EQ(m.screenTop, 0);
    EXPECT_FLOAT_EQ(m.screenBottom, 800);
}

TEST_F(ConfigTest, BuildSettingsComeFromTheBuildOption) {
    start(1200, 800);
    EXPECT_EQ(app::g().deviceBuild, "generic");
    EXPECT_FALSE(app::g().disableExternalLinking);

    std::vector<std::string> storeLinks;
    for (const char* build : {"ios", "mac", "kindle", "android"}) {
        start(1200, 800, build);
        EXPECT_EQ(app::g().deviceBuild, build);
        storeLinks.push_back(app::g().reviewLink);
    }
    start(1200, 800, "generic");
    // Serves as the reference for both checks below: an unknown build must match it and a store
    // build must not.
    const std::string website = app::g().reviewLink;
    start(1200, 800, "beta");
    EXPECT_EQ(app::g().deviceBuild, "beta");
    EXPECT_EQ(app::g().reviewLink, website) << "any other build reviews on the web site";

    // Each store build has its own page, none of them the web site.
    for (std::size_t i = 0; i < storeLinks.size(); ++i) {
        EXPECT_NE(storeLinks[i], website);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the link begins with the prefix.
        EXPECT_EQ(storeLinks[i].rfind("https://", 0), 0u) << storeLinks[i];
        // Compares with earlier links only, so the four builds give six pairs and no link meets
        // itself.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(storeLinks[i], storeLinks[j]);
    }
}

TEST_F(ConfigTest, ChannelsOneToThreeAreReserved) {
    start(1200, 800);
    EXPECT_EQ(e().audio().reserved(), 3);
    auto sound = e().audio().loadSound("sounds/click.mp3");
    ASSERT_TRUE(sound);
    // Several plays in a row, so the channels picked after the first are checked as well.
    for (int i = 0; i < 5; ++i) EXPECT_GE(e().audio().play(sound), 4);
}

TEST_F(ConfigTest, TheSeedOptionSeedsTheOneGenerator) {
    // Drawing advances the generator, so calling this twice on the same one gives different lists.
    auto draws = [](eng::Random& r) {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(r.between(1, 1000000));
        return out;
    };
    start(1200, 800, "generic", 42u);
    eng::Random expected(42);
    // Equal lists also require that start-up takes no number from the generator before the test
    // does.
    EXPECT_EQ(draws(e().random()), draws(expected));

    // Without a seed: the clock in whole seconds.
    std::uint32_t before = static_cast<std::uint32_t>(std::time(nullptr));
    start(1200, 800, "generic", std::nullopt);
    std::uint32_t after = static_cast<std::uint32_t>(std::time(nullptr));
    // Kept in a variable because it is compared twice, and a second draw would return the next
    // eight numbers.
    auto got = draws(e().random());
    eng::Random a(before), b(after);
    // The clock may move on to the next second during the start, so the seed may match either
    // reading.
    EXPECT_TRUE(got == draws(a) || got == draws(b));
}

}  // namespace
