// What the renderer leaves out (off screen, under opaque covers), how it blends opaque pictures,
// and which picture textures it keeps.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

std::uint32_t rgb(std::uint32_t argb) {
    return argb | 0xFF000000;
}
int channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

class DrawList : public EngineTest {
  protected:
    // An opaque picture (no alpha channel) of 400 by 300 at the middle of the screen.
    std::shared_ptr<eng::Image> cover() {
        auto c = eng::newImage(nullptr, "images/bg/rays/sky.png", 400, 300);
        c->x = 600;
        c->y = 400;
        return c;
    }
};

TEST_F(DrawList, WhatAnOpaqueRectangleCoversIsLeftOutAndWhatStraddlesItsEdgeIsDrawn) {
    for (int i = 0; i < 10; ++i)
        eng::newRect(nullptr, 450 + 30.f * static_cast<float>(i), 400, 20, 20)
            ->setFillColor(1, 0, 0);
    // Straddling the cover's left edge (x = 400): its left half shows.
    auto edge = eng::newRect(nullptr, 400, 300, 40, 40);
    edge->setFillColor(0, 1, 0);
    auto under = e().capture();
    auto c = cover();
    auto f = e().capture();
    EXPECT_EQ(e().offscreenStats().culled, 10);
    EXPECT_EQ(e().offscreenStats().draws, 2);  // the edge rect and the cover
    EXPECT_EQ(rgb(f.at(385, 300)), kGreen);
    EXPECT_EQ(rgb(under.at(450, 400)), kRed);
    // Where the cover lies it alone is seen, as when it is drawn over everything.
    c->alpha = 0.5f;
    e().capture();
    EXPECT_EQ(e().offscreenStats().culled, 0);
    // A cover nudged half a pixel still hides nothing it does not wholly cover.
    c->alpha = 1;
    c->x = 600.5f;
    f = e().capture();
    EXPECT_EQ(e().offscreenStats().culled, 10);
    EXPECT_EQ(rgb(f.at(385, 300)), kGreen);
}

TEST_F(DrawList, AnOpaquePictureDrawnHalfTransparentStillBlends) {
    auto bg = eng::newRect(nullptr, 600, 400, 1200, 800);
    bg->setFillColor(1, 0, 0);
    auto c = cover();
    const std::uint32_t own = e().capture().at(600, 400);
    c->alpha = 0.5f;
    const std::uint32_t half = e().capture().at(600, 400);
    // Halfway between the picture's own colour and the red beneath, channel by channel.
    EXPECT_NEAR(channel(half, 16), (channel(own, 16) + 255) / 2, 3);
    EXPECT_NEAR(channel(half, 8), channel(own, 8) / 2, 3);
    EXPECT_NEAR(channel(half, 0), channel(own, 0) / 2, 3);
}

TEST_F(DrawList, ObjectsOffScreenAreLeftOut) {
    eng::newRect(nullptr, -500, 400, 100, 100);
    eng::newRect(nullptr, 600, 2000, 100, 100);
    auto clip = eng::newGroup();
    clip->clip = eng::Bounds{0, 0, 100, 100};
    eng::newRect(clip, 500, 500, 50, 50);  // outside its group's clip
    eng::newRect(clip, 50, 50, 50, 50);
    e().capture();
    EXPECT_EQ(e().offscreenStats().draws, 1);
    EXPECT_EQ(e().offscreenStats().culled, 3);
}

TEST_F(DrawList, PicturesNoLiveImageShowsAreReleasedAndHiddenOnesKept) {
    auto owl = eng::newImage(nullptr, "images/owl.png", 100, 100);
    owl->x = 300;
    owl->y = 300;
    auto star = eng::newImage(nullptr, "images/star.png", 40, 40);
    star->x = 500;
    star->y = 300;
    e().capture();
    const std::size_t both = e().offscreenStats().texturePixels;
    EXPECT_GT(both, 0u);
    star->isVisible = false;
    owl->removeSelf();
    for (int i = 0; i < 30; ++i) e().capture();
    const std::size_t kept = e().offscreenStats().texturePixels;
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, both);
    // A new image of the removed picture brings it back.
    auto again = eng::newImage(nullptr, "images/owl.png", 100, 100);
    again->x = 300;
    again->y = 300;
    e().capture();
    EXPECT_EQ(e().offscreenStats().texturePixels, both);
    star->removeSelf();
    again->removeSelf();
    for (int i = 0; i < 30; ++i) e().capture();
    EXPECT_EQ(e().offscreenStats().texturePixels, 0u);
}

}  // namespace
