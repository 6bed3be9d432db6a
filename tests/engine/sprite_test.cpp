// Sprite sheets: the description, sequences on the engine clock, and sprites that draw and take
// touches like images.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

// Eight frames of 64 by 64 pixels in a row, at two pixels per unit.
const char* kEight = R"({"scale": 2,
  "frames": [{"x":0,"y":0,"w":64,"h":64},{"x":64,"y":0,"w":64,"h":64},{"x":128,"y":0,"w":64,"h":64},
             {"x":192,"y":0,"w":64,"h":64},{"x":256,"y":0,"w":64,"h":64},{"x":320,"y":0,"w":64,"h":64},
             {"x":384,"y":0,"w":64,"h":64},{"x":448,"y":0,"w":64,"h":64}],
  "sequences": [{"name":"do","start":1,"count":8,"time":800,"loopCount":0},
                {"name":"twice","start":3,"count":4,"time":400,"loopCount":2}]})";

class SpriteTest : public EngineTest {
  protected:
    std::shared_ptr<eng::Sprite> eight(std::vector<eng::SpriteSequence> own = {}) {
        auto sheet = eng::SpriteSheet::parse(kEight, "sprites/test/sprites.png");
        EXPECT_TRUE(sheet);
        return eng::newSprite(nullptr, sheet, std::move(own));
    }
};

TEST_F(SpriteTest, ASequenceLoopsAtItsTime) {
    auto s = eight();
    EXPECT_EQ(s->sequence(), "do");
    EXPECT_EQ(s->frame(), 1);
    advance(500);
    EXPECT_EQ(s->frame(), 1);  // not playing yet
    double start = e().now();
    s->play();
    std::vector<int> seen;
    // One frame of the sequence every 100 ms, round and round.
    for (int i = 0; i < 60; ++i) {
        advance(eng::Engine::kFrameMs);
        double t = e().now() - start;
        int expected = static_cast<int>(t / 100 + 1e-6) % 8 + 1;
        ASSERT_EQ(s->frame(), expected) << "at " << t << " ms";
        if (seen.empty() || seen.back() != s->frame()) seen.push_back(s->frame());
    }
    // 2000 ms: two and a half passes, every frame shown in order.
    EXPECT_EQ(seen,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(SpriteTest, ALoopCountStopsOnTheLastFrameAndPauseHoldsTheFrame) {
    auto s = eight();
    ASSERT_TRUE(s->setSequence("twice"));
    EXPECT_EQ(s->sheetFrame(), 3);
    s->play();
    advance(750);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->frame(), 4);  // second pass, 350 ms in
    advance(100);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->frame(), 4);
    EXPECT_EQ(s->sheetFrame(), 6);
    advance(1000);
    EXPECT_EQ(s->frame(), 4);
    // Played again, it starts over.
    s->play();
    advance(150);
    EXPECT_EQ(s->frame(), 2);
    s->pause();
    advance(1000);
    EXPECT_EQ(s->frame(), 2);
    s->play();  // goes on from the frame it held
    advance(100);
    EXPECT_EQ(s->frame(), 3);
    // setFrame while playing: the timing follows the new frame.
    s->setFrame(1);
    advance(250);
    EXPECT_EQ(s->frame(), 3);
    EXPECT_FALSE(s->setSequence("nope"));
    EXPECT_EQ(s->sequence(), "twice");
}

TEST_F(SpriteTest, APauseKeepsThePassesAlreadyPlayed) {
    auto s = eight();
    ASSERT_TRUE(s->setSequence("twice"));  // two passes of 400 ms
    s->play();
    advance(550);  // second pass, its second frame
    s->pause();
    EXPECT_EQ(s->frame(), 2);
    advance(1000);
    s->play();
    advance(200);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->frame(), 4);
    // What is left of the second pass, and no third one.
    advance(200);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->frame(), 4);
    // Held on its last frame in the first pass, it goes on into the second.
    s->setSequence("twice");
    s->setFrame(4);
    s->play();
    advance(150);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->frame(), 1);
}

TEST_F(SpriteTest, CodeMayGiveItsOwnSequences) {
    eng::SpriteSequence fast{"fast", 5, 2, 0, 0};  // no time: a frame per engine frame
    eng::SpriteSequence bad{"bad", 7, 5, 100, 0};  // past the sheet's eight frames
    auto s = eight({bad, fast});
    ASSERT_EQ(s->sequences().size(), 1u);
    EXPECT_EQ(s->sequence(), "fast");
    EXPECT_FALSE(s->setSequence("do"));  // the sheet's own are not used
    s->play();
    advance(eng::Engine::kFrameMs);
    EXPECT_EQ(s->sheetFrame(), 6);
    advance(eng::Engine::kFrameMs);
    EXPECT_EQ(s->sheetFrame(), 5);
    // Size and source come from the frame and the scale.
    EXPECT_FLOAT_EQ(s->width(), 32);
    EXPECT_FLOAT_EQ(s->height(), 32);
    ASSERT_TRUE(s->sourceRect);
    EXPECT_FLOAT_EQ(s->sourceRect->xMin, 256);
    // A removed sprite stops.
    s->removeSelf();
    advance(200);
    EXPECT_FALSE(s->isPlaying());
}

struct BadSheet {
    const char* name;
    const char* json;
};

TEST_F(SpriteTest, AWrongDescriptionIsRefusedWithAReason) {
    const std::vector<BadSheet> cases = {
        {"not JSON", "{\"frames\": [}"},
        {"no frames", R"({"scale": 2})"},
        {"empty frames", R"({"frames": []})"},
        {"a frame without a width", R"({"frames": [{"x":0,"y":0,"h":10}]})"},
        {"a frame of no size", R"({"frames": [{"x":0,"y":0,"w":0,"h":10}]})"},
        {"a negative position", R"({"frames": [{"x":-1,"y":0,"w":5,"h":10}]})"},
        {"scale 0", R"({"scale": 0, "frames": [{"x":0,"y":0,"w":5,"h":10}]})"},
        {"scale as text", R"({"scale": "2", "frames": [{"x":0,"y":0,"w":5,"h":10}]})"},
        {"a sequence past the frames", R"({"frames": [{"x":0,"y":0,"w":5,"h":5}],
            "sequences": [{"name":"do","start":1,"count":2,"time":100}]})"},
        {"a sequence without a name",
         R"({"frames": [{"x":0,"y":0,"w":5,"h":5}], "sequences": [{"count":1}]})"},
        {"a fractional count", R"({"frames": [{"x":0,"y":0,"w":5,"h":5},{"x":5,"y":0,"w":5,"h":5}],
            "sequences": [{"name":"do","count":1.5}]})"},
        {"a count that runs past the largest number", R"({"frames": [{"x":0,"y":0,"w":5,"h":5}],
            "sequences": [{"name":"do","start":2,"count":2147483647}]})"},
        {"a start beyond any number", R"({"frames": [{"x":0,"y":0,"w":5,"h":5}],
            "sequences": [{"name":"do","start":1e12,"count":1}]})"},
        // Pixel numbers past any picture would not even fit the drawing's numbers.
        {"a frame far beyond any picture",
         R"({"frames": [{"x":0,"y":66666666666666666666666666666666666666666,"w":1,"h":1}]})"},
        {"a frame wider than any picture", R"({"frames": [{"x":0,"y":0,"w":1e39,"h":1}]})"},
        {"a scale past reason", R"({"scale": 1e300, "frames": [{"x":0,"y":0,"w":5,"h":10}]})"},
        {"a scale next to nothing", R"({"scale": 1e-300, "frames": [{"x":0,"y":0,"w":5,"h":10}]})"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(eng::SpriteSheet::parse(c.json, "sprites/x/sprites.png", &error), nullptr)
            << c.name;
        EXPECT_NE(error.find("sprites/x/sprites.png"), std::string::npos)
            << c.name << ": " << error;
    }
    std::string error;
    EXPECT_EQ(eng::SpriteSheet::load("sprites/no-such-sprite", &error), nullptr);
    EXPECT_NE(error.find("sprites.json"), std::string::npos);
    // Without sequences a sheet still plays all its frames.
    auto plain = eng::SpriteSheet::parse(
        R"({"frames": [{"x":0,"y":0,"w":5,"h":5},{"x":5,"y":0,"w":5,"h":5}]})", "p.png");
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->scale, 1);
    auto s = eng::newSprite(nullptr, plain);
    EXPECT_EQ(s->sequence(), "all");
    EXPECT_EQ(s->sequences()[0].count, 2);
}

// A real sheet on disk: a red half and a green half, painted by the engine and saved as PNG.
TEST_F(SpriteTest, ASpriteIsDrawnScaledMirroredTintedAndTouchedLikeAnImage) {
    auto dir = testing_support::freshDir("sheet");
    {
        auto red = eng::newRect(nullptr, 300, 400, 600, 800);
        red->setFillColor(1, 0, 0, 1);
        auto green = eng::newRect(nullptr, 900, 400, 600, 800);
        green->setFillColor(0, 1, 0, 1);
        ASSERT_TRUE(e().screenshot(dir / "sprites.png"));
        red->removeSelf();
        green->removeSelf();
    }
    std::ofstream(dir / "sprites.json") << R"({"scale": 4, "frames": [{"x":0,"y":0,"w":600,"h":800},
        {"x":600,"y":0,"w":600,"h":800}, {"x":400,"y":0,"w":400,"h":800}]})";
    auto sheet = eng::SpriteSheet::load(dir.string());
    ASSERT_TRUE(sheet);
    auto s = eng::newSprite(nullptr, sheet);
    s->x = 300;
    s->y = 300;
    EXPECT_FLOAT_EQ(s->width(), 150);  // 600 pixels at 4 a unit
    auto rgb = [&](int x, int y) { return e().capture().at(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(300, 300), 0xFF0000u);
    EXPECT_EQ(rgb(300, 420), 0x000000u);  // below its 200 units
    s->setFrame(2);
    EXPECT_EQ(rgb(300, 300), 0x00FF00u);
    // Frame 3 straddles the halves: red on the left, green on the right; mirrored, the other way.
    s->setFrame(3);
    EXPECT_EQ(rgb(270, 300), 0xFF0000u);
    EXPECT_EQ(rgb(330, 300), 0x00FF00u);
    s->xScale = -1;
    EXPECT_EQ(rgb(270, 300), 0x00FF00u);
    EXPECT_EQ(rgb(330, 300), 0xFF0000u);
    // A tint multiplies: cyan keeps the green half and turns the red half black.
    s->setFillColor(0, 1, 1);
    EXPECT_EQ(rgb(330, 300), 0x000000u);
    EXPECT_EQ(rgb(270, 300), 0x00FF00u);
    // Scaled up twice and hit where the bigger picture is.
    int hits = 0;
    s->onTouch = [&](eng::TouchEvent&) { return ++hits, true; };
    s->setScale(2);
    tap(300 + 90, 300 + 190);  // frame 3 is 100 by 200 units: doubled, 100 and 200 each way
    EXPECT_EQ(hits, 2);
    tap(300 + 110, 300 + 150);
    EXPECT_EQ(hits, 2);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
