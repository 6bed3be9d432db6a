/*
 * Builds small scenes, captures the frame and checks single pixels, then checks the scripts that
 * drive the engine without a user. A capture is a snapshot, so each change to an object needs a
 * new one before its pixels are read. A script goes from text through parseReplay, which gives
 * steps or an error with a line number, to runReplay, which plays the steps on the engine. The
 * last test follows the same path through the built program, where a bad line has to come out as
 * an exit status and a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/replay.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

// Opaque colours with the alpha in the top byte, the form that rgb() returns, so its result can be
// compared with them directly.
constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

// Forces the alpha to full so that only the colour is compared: 0x00FF0000 and 0x80FF0000 both
// become kRed.
std::uint32_t rgb(std::uint32_t argb) {
    return argb | 0xFF000000;
}

class Render : public EngineTest {};

// The window is as large as the design area, so units are pixels. A shape is placed by its centre:
// the red square spans 80 to 120, which takes in 85 and leaves out 125. The background is made
// first, so the square lies over it.
TEST_F(Render, ShapesLandWhereTheDesignAreaPutsThem) {
    auto bg = eng::newRect(nullptr, 600, 400, 1200, 800);
    bg->setFillColor(0, 0, 1);
    auto r = eng::newRect(nullptr, 100, 100, 40, 40);
    r->setFillColor(1, 0, 0);
    auto f = e().capture();
    ASSERT_EQ(f.width, 1200);
    EXPECT_EQ(rgb(f.at(100, 100)), kRed);
    EXPECT_EQ(rgb(f.at(85, 85)), kRed);
    EXPECT_EQ(rgb(f.at(125, 100)), kBlue);
    // Turned by 45 degrees, the corner region is no longer covered.
    r->rotation = 45;
    // The turned square is a diamond reaching 20 * 1.414 = 28.3 pixels from its centre along each
    // axis. The point 27 above the centre is therefore inside, while (83, 83), which is 17 + 17 =
    // 34 away along the axes, is outside.
    f = e().capture();
    EXPECT_EQ(rgb(f.at(100, 100)), kRed);
    EXPECT_EQ(rgb(f.at(83, 83)), kBlue);
    EXPECT_EQ(rgb(f.at(100, 73)), kRed);
}

TEST_F(Render, HiddenTransparentAndRemovedObjectsAreNotDrawn) {
    auto a = eng::newRect(nullptr, 100, 100, 20, 20);
    a->setFillColor(1, 0, 0);
    a->isVisible = false;
    auto g = eng::newGroup();
    // Set on the group alone: the child keeps its own full alpha and must vanish through its
    // parent.
    g->alpha = 0;
    eng::newRect(g, 200, 100, 20, 20)->setFillColor(1, 0, 0);
    auto c = eng::newRect(nullptr, 300, 100, 20, 20);
    c->setFillColor(1, 0, 0);
    // The pointer c still holds the object, so it is the removal that hides it and not its
    // destruction.
    c->removeSelf();
    auto f = e().capture();
    for (int x : {100, 200, 300}) EXPECT_EQ(rgb(f.at(x, 100)), kBlack) << x;
}

TEST_F(Render, AlphaBlendsAndClipsCut) {
    auto bg = eng::newRect(nullptr, 600, 400, 1200, 800);
    bg->setFillColor(0, 0, 1);
    auto half = eng::newRect(nullptr, 100, 100, 20, 20);
    half->setFillColor(1, 0, 0);
    half->alpha = 0.5f;
    auto clipped = eng::newGroup();
    // The child spans 450 to 550 by 250 to 350, so the clip leaves only its upper left quarter.
    clipped->clip = eng::Bounds{0, 0, 500, 300};
    eng::newRect(clipped, 500, 300, 100, 100)->setFillColor(1, 0, 0);
    auto f = e().capture();
    std::uint32_t p = f.at(100, 100);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 3);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 127, 3);
    EXPECT_EQ(rgb(f.at(480, 280)), kRed);   // inside the clip
    EXPECT_EQ(rgb(f.at(520, 320)), kBlue);  // outside it
}

TEST_F(Render, AMirroredPictureIsThePictureFlipped) {
    // The window shape and picture of a screenshot that once read past the picture's pixels: a
    // 1200 by 744 texture drawn mirrored and shrunk at fractional pixel places.
    makeEngine(2000, 1500);
    struct Case {
        float xScale, yScale, rotation;
    };
    const Case cases[] = {{-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.xScale) + " " + std::to_string(c.yScale) + " " +
                     std::to_string(c.rotation));
        auto straight = eng::newImage(nullptr, "images/geometry/turn_half.png", 600, 372);
        straight->x = 603;
        straight->y = 418;
        straight->rotation = c.rotation;
        // Taken before the scales change, because the same object is then mirrored for the second
        // capture.
        const auto plain = e().capture();
        straight->xScale = c.xScale;
        straight->yScale = c.yScale;
        const auto flipped = e().capture();
        straight->removeSelf();

        // Every pixel of the mirrored drawing is the pixel of the plain one at the mirrored place
        // (measured about the picture's centre in pixels), away from the picture's rim.
        const auto centre = straight->localToContent(0, 0);
        // The local origin does not move when the picture is mirrored or turned, so the centre
        // read after the flip serves both captures. Taking off the design origin and multiplying
        // by the scale turns units into pixels.
        const float s = e().design().scale;
        const float cx = (centre.x - e().design().originX) * s;
        const float cy = (centre.y - e().design().originY) * s;
        const float rad = c.rotation * 3.14159265f / 180;
        // The grid is 29 rows of 47 points, 1363 in all, so at most 67 may differ. The picture is
        // 1000 by 620 pixels here, and the grid stops 40 and 30 pixels short of its edges.
        int compared = 0, differing = 0;
        for (int py = -280; py <= 280; py += 20) {
            for (int px = -460; px <= 460; px += 20) {
                // A point in the picture's own turned frame, and its mirror image.
                auto toScreen = [&](float lx, float ly) {
                    return std::pair{cx + lx * std::cos(rad) - ly * std::sin(rad),
                                     cy + lx * std::sin(rad) + ly * std::cos(rad)};
                };
                auto [ax, ay] = toScreen(static_cast<float>(px), static_cast<float>(py));
                // The mirror is applied in the picture's own frame, before the turn: with an
                // xScale of -1, (100, 40) is paired with (-100, 40). Mirroring after the turn
                // would pair the wrong points in the 30 degree case.
                auto [bx, by] = toScreen(px * c.xScale, py * c.yScale);
                const std::uint32_t a = plain.at(static_cast<int>(ax), static_cast<int>(ay));
                const std::uint32_t b = flipped.at(static_cast<int>(bx), static_cast<int>(by));
                ++compared;
                // Blue, green and red in turn. The break counts a pixel once even when several
                // channels differ.
                for (int shift : {0, 8, 16})
                    if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                 static_cast<int>((b >> shift) & 0xFF)) > 40) {
                        ++differing;
                        break;
                    }
            }
        }
        // Sampling at whole pixels either side of thin lines leaves a few apart.
        EXPECT_LT(differing, compared / 20) << differing << " of " << compared;
    }
}

TEST_F(Render, ASquarerScreenShowsTheWholeWiderDesignArea) {
    makeEngine(1024, 768);  // design area 1200 by 900, scale 1024/1200
    auto r = eng::newRect(nullptr, 1190, 890, 20, 20);
    r->setFillColor(1, 0, 0);
    auto f = e().capture();
    ASSERT_EQ(f.width, 1024);
    ASSERT_EQ(f.height, 768);
    // This pixel is about (1195, 895) in design units, inside the square's 1180 to 1200 by 880 to
    // 900. An area only 800 high would not reach it.
    EXPECT_EQ(rgb(f.at(1020, 764)), kRed);
}

// A text whose picture would be too large (or whose size would not even fit the renderer's
// numbers) is refused with a logged message and draws nothing; the frame goes on.
TEST_F(Render, ATextTooLargeToDrawIsRefusedWithAMessage) {
    // The last case is about overflow: three million lines at size 1000 come to some
    // 3,000,000,000, more than the 2,147,483,647 a 32-bit int can hold.
    struct Case {
        const char* what;
        std::string text;
        float size;
        bool drawn;
    } cases[] = {
        {"one letter", "W", 200, true},
        {"forty tall lines",
         [] {
             std::string s;
             for (int i = 0; i < 40; ++i) s += "W\n";
             return s;
         }(),
         1000, false},
        {"one line too wide", std::string(200, 'W'), 200, false},
        {"three million line breaks", "W" + std::string(3000000, '\n'), 1000, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeEngine(1200, 800, 1234, true);
        auto t = eng::newText(nullptr, c.text, 600, 400, "PoetsenOne-Regular", c.size);
        // The text already exists at this point, so the log holds only what drawing it writes.
        testing::internal::CaptureStderr();
        auto f = e().capture();
        std::string log = testing::internal::GetCapturedStderr();
        ASSERT_EQ(f.width, 1200);
        std::size_t lit = 0;
        for (auto p : f.pixels) lit += rgb(p) != kBlack;
        EXPECT_EQ(lit > 0, c.drawn) << lit << " pixels drawn";
        // Checked both ways: a refused text must log the message, and a drawn one must not.
        EXPECT_EQ(log.find("too large to draw") != std::string::npos, !c.drawn) << log;
        t->removeSelf();
    }
}

// A scene that shows where a tap ended. The mark is made on the Ended phase only, so it appears
// only if the release arrives as well as the press.
class Scripted : public eng::Scene {
  public:
    void create() override {
        auto bg = eng::newRect(view(), 600, 400, 1200, 800);
        bg->setFillColor(0, 0, 1);
        bg->onTouch = [this](eng::TouchEvent& ev) {
            if (ev.phase == eng::Phase::Ended) {
                auto mark = eng::newRect(view(), ev.x, ev.y, 60, 60);
                mark->setFillColor(1, 0, 0);
            }
            return true;
        };
    }
};

TEST_F(Render, AReplayTapsAndItsScreenshotShowsTheScene) {
    e().scenes().registerScene("s", [] { return std::make_shared<Scripted>(); });
    e().scenes().gotoScene("s");
    auto dir = testing_support::freshDir("replay");
    auto png = dir / "after.png";
    // The comment and the blank line make no steps, which leaves three: wait, tap and shot.
    std::istringstream script("# a tap, then a picture\nwait 100\ntap 300 200\n\nshot " +
                              png.string() + "\n");
    std::vector<eng::ReplayStep> steps;
    ASSERT_FALSE(eng::parseReplay(script, steps).has_value());
    ASSERT_EQ(steps.size(), 3u);
    std::ostringstream err;
    ASSERT_TRUE(eng::runReplay(e(), steps, err)) << err.str();
    // The tolerance is about one frame of 1000 / 30 ms, so 146 to 214 pass. The wait of 100 ms
    // alone would fall short.
    EXPECT_NEAR(e().frameClock(), 180, 34);
    ASSERT_TRUE(std::filesystem::exists(png));
    std::ifstream in(png, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // The first byte of the PNG signature is not a letter, so the name is read from the second.
    // The zeroed buffer makes a file that is too short fail here.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    auto f = e().capture();
    EXPECT_EQ(rgb(f.at(300, 200)), kRed);
    EXPECT_EQ(rgb(f.at(600, 600)), kBlue);
    std::filesystem::remove_all(dir);
}

// Lines count from 1, with comments and blank lines included. The last field is a fragment to be
// found in the message, not the whole of it.
struct BadLine {
    const char* script;
    int line;
    const char* says;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of BadLine.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.script;
}

class ReplayParse : public ::testing::TestWithParam<BadLine> {};

TEST_P(ReplayParse, AMalformedLineIsNamedByItsNumber) {
    std::istringstream in(GetParam().script);
    std::vector<eng::ReplayStep> steps;
    auto err = eng::parseReplay(in, steps);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->line, GetParam().line);
    EXPECT_NE(err->message.find(GetParam().says), std::string::npos) << err->message;
}

// The cases are named by index because test names may not contain the spaces and signs of the
// scripts.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayParse,
    ::testing::Values(
        BadLine{"wait 10\njump 1 2\n", 2, "unknown command"}, BadLine{"tap 10\n", 1, "tap X Y"},
        BadLine{"# c\n\nwait ten\n", 3, "not a plain number"}, BadLine{"wait -5\n", 1, "negative"},
        BadLine{"drag 1 2 3 4\n", 1, "drag X1 Y1 X2 Y2 MS"}, BadLine{"shot\n", 1, "shot FILE"},
        BadLine{"key a b\n", 1, "key NAME"},
        // Numbers are plain decimals of a sane size.
        BadLine{"wait 0x10\n", 1, "not a plain number"},
        BadLine{"wait 1e3\n", 1, "not a plain number"},
        BadLine{"wait 1e300\n", 1, "not a plain number"},
        BadLine{"tap inf 5\n", 1, "not a coordinate"},
        BadLine{"hold 5 nan 10\n", 1, "not a coordinate"},
        BadLine{"wait 90000000\n", 1, "too long"}, BadLine{"hold 1 1 90000000\n", 1, "too long"},
        BadLine{"tap 100001 5\n", 1, "too far"}, BadLine{"drag 0 0 5 -100001 10\n", 1, "too far"},
        // A byte-order mark counts only at the very start.
        BadLine{"wait 1\n\xEF\xBB\xBFwait 1\n", 2, "unknown command"}),
    [](const ::testing::TestParamInfo<BadLine>& i) { return "case" + std::to_string(i.index); });

// A stream of 'x' that ends only after 64 MiB, as a device that never sends a line break would.
class EndlessLine : public std::streambuf {
  public:
    EndlessLine() : chunk_(1 << 16, 'x') {}
    std::size_t sent() const { return sent_; }

  protected:
    // Called when the reader has used up the buffer. It hands out the same 65536 bytes each time
    // and counts them beforehand, so sent() is never less than what was read. The end after 1024
    // chunks lets a parser without a limit finish and fail instead of hanging.
    int_type underflow() override {
        if (sent_ >= (64u << 20)) return traits_type::eof();
        sent_ += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type('x');
    }

  private:
    std::string chunk_;
    std::size_t sent_ = 0;
};

TEST(ReplayParseLimits, ALineLongerThanTheLimitIsRefusedWithoutReadingOn) {
    std::vector<eng::ReplayStep> steps;
    // Two characters over the limit, which shows that comments are not exempt.
    std::string longComment = "# " + std::string(eng::kMaxReplayLine, 'x') + "\nwait 1\n";
    std::istringstream in(longComment);
    auto err = eng::parseReplay(in, steps);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->line, 1);
    EXPECT_NE(err->message.find("longer than"), std::string::npos) << err->message;

    EndlessLine endless;
    std::istream never(&endless);
    err = eng::parseReplay(never, steps);
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->message.find("longer than"), std::string::npos) << err->message.substr(0, 80);
    // Below 1 MiB means at most 15 chunks were handed out.
    EXPECT_LT(endless.sent(), 1u << 20) << "the rest of the stream is left unread";
}

TEST(ReplayParseLimits, PlainNumbersAndAByteOrderMarkAreAccepted) {
    // With the # this is exactly the limit, which is still accepted.
    std::string atLimit = "#" + std::string(eng::kMaxReplayLine - 1, 'x');
    std::istringstream in("\xEF\xBB\xBFwait 12.5\r\ntap -3 +4\nhold 1 2 86400000\n" + atLimit +
                          "\ndrag 0 0 100000 -100000 .5\n");
    std::vector<eng::ReplayStep> steps;
    auto err = eng::parseReplay(in, steps);
    ASSERT_FALSE(err.has_value()) << err->line << ": " << err->message;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].ms, 12.5);
    EXPECT_EQ(steps[1].x1, -3);
    EXPECT_EQ(steps[1].y1, 4);
    EXPECT_EQ(steps[2].ms, 86400000);
    // The fourth step comes from the fifth line, because the long comment counts as a line but
    // makes no step.
    EXPECT_EQ(steps[3].line, 5);
    EXPECT_EQ(steps[3].y2, -100000);
    EXPECT_EQ(steps[3].ms, 0.5);
}

TEST(ReplayProgram, ExitsWithStatus2AndTheLineNumberOnABadScript) {
    auto dir = testing_support::freshDir("prog");
    auto script = dir / "bad.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the program reads it.
    std::ofstream(script) << "wait 10\nwait 20\ntap x 5\n";
    std::string cmd = std::string(TILLOWBY_BINARY) + " --documents " + (dir / "docs").string() +
                      " --script " + script.string() + " 2> " + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    // std::system gives a wait status and not the exit code itself. WEXITSTATUS means something
    // only after a normal exit, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(dir / "err.txt");
    std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("line 3"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

}  // namespace
