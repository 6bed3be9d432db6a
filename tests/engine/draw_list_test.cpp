// What the renderer leaves out (off screen, under opaque covers), how it blends opaque pictures,
// and which picture textures it keeps; the geometry of the parts of pictures it leaves out
// under opaque parts of others.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "impl.h"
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

// The window's drawing of the screen (pictures by their visible cells) and the same screen with
// every picture whole, both on SDL's software renderer (the window's renderer where OpenGL is
// missing), as the screen's pixels.
struct SoftwareScreens {
    SoftwareScreens(eng::Engine& engine, int w, int h) {
        eng::DrawList list;
        eng::buildDrawList(engine, list);
        for (int i = 0; i < 2; ++i) {
            surfaces[i] = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Renderer* r = SDL_CreateSoftwareRenderer(surfaces[i]);
            {
                eng::TextureCache textures(r, *engine.impl().images, true);
                if (i == 0) {
                    // A picture of the list drawn by its cells, or the comparison shows nothing.
                    for (const auto& c : list.cmds)
                        if (c.source == eng::DrawCmd::Source::Image)
                            if (const eng::ImageInfo* info = engine.impl().images->byId(c.imageId))
                                if (const auto* t = textures.image(*info, c.needW, c.needH))
                                    cells = cells || !t->visible.empty();
                }
                eng::drawList(r, textures, engine, list, i == 0);
            }
            SDL_DestroyRenderer(r);
        }
    }
    ~SoftwareScreens() {
        for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
    }
    std::uint32_t at(int i, int x, int y) const {
        return static_cast<const std::uint32_t*>(
            surfaces[i]->pixels)[static_cast<std::ptrdiff_t>(y) * surfaces[i]->pitch / 4 + x];
    }
    SDL_Surface* surfaces[2] = {};
    bool cells = false;
};

TEST_F(DrawList, OnTheSoftwareRendererTheWindowDrawsPicturesAsTheWholePictures) {
    // That renderer samples the triangles of a picture's cells otherwise than its copy of the
    // whole picture, and maps mirrored ones wrongly: there the window leaves no cells out, so a
    // picture looks as in a capture, straight, turned or mirrored.
    struct Case {
        float xScale, yScale, rotation;
    };
    const Case cases[] = {{1, 1, 0},   {1, 1, 30},  {-1, 1, 0},   {1, -1, 0},
                          {-1, -1, 0}, {-1, 1, 30}, {1, -0.6f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.xScale) + " " + std::to_string(c.yScale) + " " +
                     std::to_string(c.rotation));
        auto owl = eng::newImage(nullptr, "images/owl.png", 500, 500);
        owl->x = 600.3f;
        owl->y = 400.6f;
        owl->xScale = c.xScale;
        owl->yScale = c.yScale;
        owl->rotation = c.rotation;
        SoftwareScreens screens(e(), 1200, 800);
        owl->removeSelf();
        ASSERT_TRUE(screens.cells);
        int differing = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 1200; ++x)
                for (int shift : {0, 8, 16, 24})
                    if (std::abs(channel(screens.at(0, x, y), shift) -
                                 channel(screens.at(1, x, y), shift)) > 2) {
                        ++differing;
                        break;
                    }
        EXPECT_EQ(differing, 0);
    }
}

// Which of the rectangles hold the point (at most one, for pieces that do not overlap).
int holding(const std::vector<eng::Bounds>& rects, float x, float y) {
    int n = 0;
    for (const auto& r : rects) n += (x > r.xMin && x < r.xMax && y > r.yMin && y < r.yMax);
    return n;
}

TEST(CoverGeometry, PiecesAndHolesTileThePartOnceAndBandsJoin) {
    const eng::Bounds part{0, 0, 1, 1};
    std::vector<eng::Bounds> out;
    // A hole in the middle: a band above, one below, and its two sides.
    eng::subtractRects(part, {{0.25f, 0.25f, 0.75f, 0.5f}}, out);
    EXPECT_EQ(out.size(), 4u);
    // Two holes side by side: above, below, and three between and beside them.
    out.clear();
    eng::subtractRects(part, {{0.1f, 0.25f, 0.4f, 0.5f}, {0.6f, 0.25f, 0.9f, 0.5f}}, out);
    EXPECT_EQ(out.size(), 5u);
    // A hole within another's rows and columns cuts the bands no further: they join.
    out.clear();
    eng::subtractRects(part, {{0.2f, 0.2f, 0.8f, 0.6f}, {0.3f, 0.4f, 0.5f, 0.6f}}, out);
    EXPECT_EQ(out.size(), 4u);
    // A hole over all of it leaves nothing; none leaves the part.
    out.clear();
    eng::subtractRects(part, {part}, out);
    EXPECT_TRUE(out.empty());
    eng::subtractRects(part, {}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].xMax, 1);

    // Random holes, overlapping one another and the part's edges: every point of the part lies
    // in exactly one piece or in a hole, never both.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> sixteenth(0, 16);
    for (int round = 0; round < 200; ++round) {
        const eng::Bounds p{0.25f, 0.125f, 0.875f, 0.9375f};
        std::vector<eng::Bounds> holes;
        for (int i = round % 7; i >= 0; --i) {
            float x0 = static_cast<float>(sixteenth(random)) / 16,
                  x1 = static_cast<float>(sixteenth(random)) / 16;
            float y0 = static_cast<float>(sixteenth(random)) / 16,
                  y1 = static_cast<float>(sixteenth(random)) / 16;
            const eng::Bounds h =
                eng::Bounds{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}
                    .intersected(p);
            if (h.width() > 0 && h.height() > 0) holes.push_back(h);
        }
        std::vector<eng::Bounds> pieces;
        eng::subtractRects(p, holes, pieces);
        for (int i = 0; i < 128; ++i) {
            for (int j = 0; j < 128; ++j) {
                // Between the sixteenths, where no edge lies.
                const float x = (static_cast<float>(i) + 0.5f) / 128,
                            y = (static_cast<float>(j) + 0.5f) / 128;
                if (!p.contains(x, y)) {
                    EXPECT_EQ(holding(pieces, x, y), 0) << round;
                    continue;
                }
                const int inHoles = holding(holes, x, y) > 0 ? 1 : 0;
                ASSERT_EQ(holding(pieces, x, y) + inHoles, 1) << round << " at " << x << ", " << y;
            }
        }
    }
}

// A quad of w by h pixels centred at (cx, cy), turned by degrees, its corners in order.
std::vector<SDL_Vertex> quad(float cx, float cy, float w, float h, float degrees) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    std::vector<SDL_Vertex> v(4);
    const float xs[4] = {-w / 2, w / 2, w / 2, -w / 2}, ys[4] = {-h / 2, -h / 2, h / 2, h / 2};
    for (int i = 0; i < 4; ++i)
        v[i].position = SDL_FPoint{cx + xs[i] * c - ys[i] * s, cy + xs[i] * s + ys[i] * c};
    return v;
}

TEST(CoverGeometry, StripsFillTheDrawnCellsOnceAndShareEveryEdgeWhole) {
    // A turned picture is drawn by the strips of its drawn cells: every point of a drawn cell
    // lies in one triangle, no point of another cell in any, and no corner lies inside another
    // triangle's edge (where the rasterizer could leave a pixel out or blend it twice).
    std::mt19937 random(23);
    struct Case {
        int rows, cols;
        double drawnShare;
    };
    const Case cases[] = {{1, 1, 1}, {3, 10, 1}, {4, 9, 0}, {6, 17, 0.5}, {12, 30, 0.8}};
    for (const auto& c : cases) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols) + " round " +
                         std::to_string(round));
            std::bernoulli_distribution draw(c.drawnShare);
            std::vector<std::uint8_t> drawn(static_cast<std::size_t>(c.rows * c.cols));
            for (auto& d : drawn) d = draw(random) ? 1 : 0;
            std::vector<int> out{-1};  // what is there stays
            const int first = 5;
            eng::gridStrips(drawn, c.rows, c.cols, first, out);
            ASSERT_EQ(out.front(), -1);
            ASSERT_EQ((out.size() - 1) % 3, 0u);
            // Corners as (column, row) points.
            struct P {
                double x, y;
            };
            std::vector<std::array<P, 3>> tris;
            std::vector<std::uint8_t> used(static_cast<std::size_t>((c.rows + 1) * (c.cols + 1)));
            for (std::size_t t = 1; t + 2 < out.size(); t += 3) {
                std::array<P, 3> tri{};
                for (int k = 0; k < 3; ++k) {
                    const int i = out[t + static_cast<std::size_t>(k)] - first;
                    ASSERT_GE(i, 0);
                    ASSERT_LT(i, (c.rows + 1) * (c.cols + 1));
                    used[static_cast<std::size_t>(i)] = 1;
                    tri[static_cast<std::size_t>(k)] = P{static_cast<double>(i % (c.cols + 1)),
                                                         static_cast<double>(i / (c.cols + 1))};
                }
                tris.push_back(tri);
            }
            auto inside = [](const std::array<P, 3>& t, P p) {
                auto side = [&](P a, P b) {
                    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                };
                const double d0 = side(t[0], t[1]), d1 = side(t[1], t[2]), d2 = side(t[2], t[0]);
                return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
            };
            std::uniform_real_distribution<double> within(0.01, 0.99);
            for (int r = 0; r < c.rows; ++r) {
                for (int col = 0; col < c.cols; ++col) {
                    for (int k = 0; k < 4; ++k) {
                        const P p{col + within(random), r + within(random)};
                        const auto n = std::count_if(tris.begin(), tris.end(),
                                                     [&](const auto& t) { return inside(t, p); });
                        ASSERT_EQ(n, drawn[static_cast<std::size_t>(r * c.cols + col)])
                            << col << ", " << r;
                    }
                }
            }
            // Edges along a line hold no used corner but at their ends (edges across a row join
            // neighbouring lines and pass no corner at all).
            for (const auto& t : tris) {
                for (int k = 0; k < 3; ++k) {
                    const P a = t[static_cast<std::size_t>(k)],
                            b = t[static_cast<std::size_t>((k + 1) % 3)];
                    if (a.y != b.y) continue;
                    for (double x = std::min(a.x, b.x) + 1; x < std::max(a.x, b.x); ++x)
                        EXPECT_FALSE(used[static_cast<std::size_t>(a.y * (c.cols + 1) + x)])
                            << "corner " << x << ", " << a.y << " inside an edge";
                }
            }
        }
    }
    // A row drawn whole between empty rows is one strip of two triangles.
    std::vector<int> out;
    std::vector<std::uint8_t> middle(30, 0);
    std::fill(middle.begin() + 10, middle.begin() + 20, 1);
    eng::gridStrips(middle, 3, 10, 0, out);
    EXPECT_EQ(out.size(), 6u);
}

TEST(CoverGeometry, TheHoleUnderACoverLiesWithinItOnScreenAndFillsItWhenNotTurned) {
    const eng::Bounds cover{400, 300, 700, 480};
    // Not turned: exactly the cover, in the quad's fractions.
    auto flat = quad(600, 400, 1000, 800, 0);
    eng::Bounds f = eng::inscribedRect(flat.data(), cover);
    EXPECT_NEAR(f.xMin, 0.3f, 1e-5);
    EXPECT_NEAR(f.xMax, 0.6f, 1e-5);
    EXPECT_NEAR(f.yMin, 0.375f, 1e-5);
    EXPECT_NEAR(f.yMax, 0.6f, 1e-5);
    // Turned (upside down too), its corners on screen stay inside the cover and reach its edges.
    for (float degrees : {0.5f, 3.f, -3.f, 20.f, 183.f}) {
        auto v = quad(600, 400, 1400, 900, degrees);
        f = eng::inscribedRect(v.data(), cover);
        ASSERT_FALSE(f.empty()) << degrees;
        eng::Bounds image = eng::Bounds::none();
        for (auto [fx, fy] :
             {std::pair{f.xMin, f.yMin}, {f.xMax, f.yMin}, {f.xMin, f.yMax}, {f.xMax, f.yMax}}) {
            const float x = v[0].position.x + fx * (v[1].position.x - v[0].position.x) +
                            fy * (v[3].position.x - v[0].position.x);
            const float y = v[0].position.y + fx * (v[1].position.y - v[0].position.y) +
                            fy * (v[3].position.y - v[0].position.y);
            EXPECT_GE(x, cover.xMin - 1e-3f) << degrees;
            EXPECT_LE(x, cover.xMax + 1e-3f) << degrees;
            EXPECT_GE(y, cover.yMin - 1e-3f) << degrees;
            EXPECT_LE(y, cover.yMax + 1e-3f) << degrees;
            image = image.empty() ? eng::Bounds{x, y, x, y} : image.including(SDL_FPoint{x, y});
        }
        EXPECT_NEAR(image.width(), cover.width(), 1e-2f) << degrees;
        EXPECT_NEAR(image.height(), cover.height(), 1e-2f) << degrees;
    }
    // Turned by 45 degrees, a square cover holds no rectangle of the quad's own axes but a point.
    auto diagonal = quad(600, 400, 1000, 1000, 45);
    EXPECT_TRUE(eng::inscribedRect(diagonal.data(), eng::Bounds{500, 300, 700, 500}).empty());
}

}  // namespace
