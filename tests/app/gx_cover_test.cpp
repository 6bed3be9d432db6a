// Full-screen pictures cover the whole visible area, evenly scaled, on every window shape.
#include <gtest/gtest.h>

#include "app.h"
#include "config.h"
#include "engine/engine.h"
#include "gx/cover.h"
#include "support/app_fixture.h"

namespace {

class GxCoverTest : public testing_support::AppTest {};

TEST_F(GxCoverTest, FullScreenPicturesCoverEveryWindowShape) {
    struct Screen {
        int w, h;
    };
    // 4:3, 3:2, 7:5, 16:9, between 1.8 and 2 (where the plain background size leaves the sides
    // bare), 2:1, 2.22:1 and a very wide one.
    const Screen screens[] = {{1024, 768},  {1200, 800}, {1400, 1000}, {1920, 1080},
                              {1900, 1000}, {1600, 800}, {2400, 1080}, {3200, 1000}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        restart(s.w, s.h);
        app::config::updateMetrics();
        app::g().extraWideScreen = app::config::isExtraWide(app::g().metrics);
        app::g().bg_sizes = app::config::bgSizesFor(app::g().extraWideScreen);
        const auto& m = app::g().metrics;
        const auto& bg = app::g().bg_sizes;

        auto img =
            app::gx::newFullScreenImage(nullptr, "images/loading.png", bg.w / 1.25f, bg.h / 1.25f);
        auto b = img->contentBounds();
        const float e = 0.01f;  // float rounding of the scale
        EXPECT_LE(b.xMin, m.screenLeft + e);
        EXPECT_LE(b.yMin, m.screenTop + e);
        EXPECT_GE(b.xMax, m.screenRight - e);
        EXPECT_GE(b.yMax, m.screenBottom - e);
        // Evenly: the picture keeps its shape.
        EXPECT_NEAR(img->width() / img->height(), bg.w / bg.h, 1e-3);
        // Never smaller than asked.
        EXPECT_GE(img->width(), bg.w / 1.25f - 1e-3);

        auto rect = app::gx::newFullScreenRect(nullptr, 1200, 800);
        auto r = rect->contentBounds();
        EXPECT_LE(r.xMin, m.screenLeft + e);
        EXPECT_GE(r.xMax, m.screenRight - e);
        EXPECT_LE(r.yMin, m.screenTop + e);
        EXPECT_GE(r.yMax, m.screenBottom - e);
        img->removeSelf();
        rect->removeSelf();
    }
}

TEST_F(GxCoverTest, APictureLargerThanTheScreenIsNotShrunk) {
    app::config::updateMetrics();
    EXPECT_FLOAT_EQ(app::gx::coverScale(5000, 5000), 1.f);
    EXPECT_FLOAT_EQ(app::gx::coverScale(600, 800), 2.f);  // 1200 by 800: width decides
    EXPECT_FLOAT_EQ(app::gx::coverScale(0, 800), 1.f);    // a degenerate size stays as it is
}

}  // namespace
