/*
 * Checks how a screen's pixel size becomes a design area: the side that limits the scale keeps its
 * base length of 1200 or 800, and the other grows to match the screen's shape. A table of screens
 * runs through one parameterised test, and a plain test covers a fixed area with bars and the
 * hi-res switch.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace {

struct SizeCase {
    int pw, ph;
    float w, h;
};

class DesignSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DesignSize, FollowsTheScreensShapeAndAlwaysHolds1200By800) {
    auto c = GetParam();
    // For 1920x1080 the scale is 1080 / 800 = 1.35 and 1920 / 1.35 = 1422.2, so the width is 1422
    // and about 0.2 units are left over.
    auto d = eng::DesignArea::forScreen(c.pw, c.ph);
    EXPECT_FLOAT_EQ(d.width, c.w);
    EXPECT_FLOAT_EQ(d.height, c.h);
    EXPECT_GE(d.width, 1200);
    EXPECT_GE(d.height, 800);
    // One uniform scale; the bars left over are under one design unit.
    EXPECT_LT(static_cast<float>(c.pw) / d.scale - d.width, 1.0f);
    EXPECT_LT(static_cast<float>(c.ph) / d.scale - d.height, 1.0f);
    EXPECT_LE(d.originX, 0);
    EXPECT_LE(d.originY, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, DesignSize,
                         ::testing::Values(SizeCase{1200, 800, 1200, 800},   // 3:2
                                           SizeCase{2400, 1600, 1200, 800},  // 3:2, scaled up
                                           SizeCase{1024, 768, 1200, 900},   // 4:3
                                           SizeCase{1600, 800, 1600, 800},   // 2:1
                                           SizeCase{1920, 1080, 1422,
                                                    800},  // 16:9: 800*16/9 rounded down
                                           SizeCase{2400, 1080, 1777, 800}),  // 20:9
                         [](const ::testing::TestParamInfo<SizeCase>& i) {
                             // gtest needs unique names made of letters, digits and underscores,
                             // so no two cases may share a pixel size.
                             return std::to_string(i.param.pw) + "x" + std::to_string(i.param.ph);
                         });

TEST(DesignArea, LetterboxCentresTheAreaAndPicksHiResFromScale) {
    auto d = eng::DesignArea::fit(1200, 800, 1300, 800);
    EXPECT_FLOAT_EQ(d.scale, 1.0f);
    EXPECT_FLOAT_EQ(d.originX, -50.0f);  // 100 pixels of bars, half on each side
    EXPECT_FLOAT_EQ(d.originY, 0.0f);
    EXPECT_FALSE(d.hiRes());
    EXPECT_FALSE(eng::DesignArea::forScreen(1500, 1000).hiRes());  // scale 1.25
    EXPECT_TRUE(eng::DesignArea::forScreen(1560, 1040).hiRes());   // scale 1.3
}

}  // namespace
