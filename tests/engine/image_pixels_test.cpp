// The engine's own picture helpers: file headers, smaller copies and the cells a draw leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "impl.h"
#include "support/engine_fixture.h"

namespace {

struct Surface {
    SDL_Surface* s;
    Surface(int w, int h)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(s, nullptr, 0);
    }
    ~Surface() { SDL_FreeSurface(s); }
    std::uint32_t& at(int x, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    }
};

TEST(ImagePixels, ASmallerCopyAveragesColoursByTheirAlpha) {
    Surface big(4, 2);
    // Left half: one opaque red pixel among three transparent black ones; right half: grey.
    big.at(0, 0) = 0xFFFF0000;
    for (int x = 2; x < 4; ++x)
        for (int y = 0; y < 2; ++y) big.at(x, y) = 0xFF808080;
    SDL_Surface* small = eng::shrinkSurface(big.s, 2, 1);
    ASSERT_NE(small, big.s);
    ASSERT_EQ(small->w, 2);
    ASSERT_EQ(small->h, 1);
    const auto* p = static_cast<const std::uint32_t*>(small->pixels);
    // Red keeps its colour (transparent black does not darken it) at a quarter of the cover.
    EXPECT_EQ(p[0], 0x40FF0000u);
    EXPECT_EQ(p[1], 0xFF808080u);
    SDL_FreeSurface(small);
    // A copy no smaller than the picture is the picture itself.
    EXPECT_EQ(eng::shrinkSurface(big.s, 4, 2), big.s);
    EXPECT_EQ(eng::shrinkSurface(big.s, 8, 8), big.s);
}

TEST(ImagePixels, AnUnevenShrinkCoversEverySourcePixelOnce) {
    Surface big(5, 3);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y) big.at(x, y) = 0xFF000000 | static_cast<std::uint32_t>(x * 50);
    SDL_Surface* small = eng::shrinkSurface(big.s, 2, 1);
    const auto* p = static_cast<const std::uint32_t*>(small->pixels);
    // Columns 0, 1 and half of 2 (blues 0, 50, 100): 100 / 2.5; then half of 2, 3 and 4.
    EXPECT_EQ(p[0] & 0xFF, 40u);
    EXPECT_EQ(p[1] & 0xFF, 160u);
    SDL_FreeSurface(small);
}

TEST(ImagePixels, VisibleCellsKeepAOnePixelMarginAndJoinAlongRows) {
    Surface s(64, 64);  // 8 by 8 cells of 8 pixels
    // One pixel at the right edge of cell (1, 1): the neighbour (2, 1) is reached by filtering.
    s.at(15, 10) = 0x01000000;
    auto cells = eng::visibleCells(s.s, 8);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_FLOAT_EQ(cells[0].xMin, 8.f / 64);
    EXPECT_FLOAT_EQ(cells[0].xMax, 24.f / 64);
    EXPECT_FLOAT_EQ(cells[0].yMin, 8.f / 64);
    EXPECT_FLOAT_EQ(cells[0].yMax, 16.f / 64);
    // A pixel in a cell's corner reaches the three cells around that corner.
    s.at(40, 40) = 0xFF000000;
    cells = eng::visibleCells(s.s, 8);
    ASSERT_EQ(cells.size(), 3u);  // row 1, then rows 4 and 5, each over cells 4 and 5
    EXPECT_FLOAT_EQ(cells[1].xMin, 32.f / 64);
    EXPECT_FLOAT_EQ(cells[1].xMax, 48.f / 64);
}

TEST(ImagePixels, VisibleCellsOfAnEmptyAndOfAFullPicture) {
    Surface s(64, 64);
    auto none = eng::visibleCells(s.s, 8);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].width(), 0);  // nothing to draw
    SDL_FillRect(s.s, nullptr, 0x80FFFFFF);
    EXPECT_TRUE(eng::visibleCells(s.s, 8).empty());  // draw it whole
}

TEST(ImagePixels, TheFlagsOfVisibleCellsAreTheCellsWithAVisiblePixelInOrBesideThem) {
    // Sizes that end in part of a cell (and one that does not), cells of 8 and 32 pixels, and a
    // few random dots: the window draws a turned picture cell by cell where its flag is set, so a
    // flag missing leaves a hole and one too many draws a cell for nothing.
    struct Case {
        int w, h, cell, dots;
    };
    const Case cases[] = {{64, 64, 8, 3}, {37, 21, 8, 2}, {257, 130, 32, 4}, {1000, 613, 32, 9}};
    std::mt19937 random(19);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in cells of " +
                     std::to_string(c.cell));
        Surface s(c.w, c.h);
        std::vector<std::uint8_t> flags;
        eng::visibleCellFlags(eng::visibleCells(s.s, c.cell), c.w, c.h, c.cell, flags);
        const int cols = (c.w + c.cell - 1) / c.cell, rows = (c.h + c.cell - 1) / c.cell;
        ASSERT_EQ(flags.size(), static_cast<std::size_t>(cols * rows));
        EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 0);  // all transparent

        for (int i = 0; i < c.dots; ++i)
            s.at(static_cast<int>(random() % static_cast<unsigned>(c.w)),
                 static_cast<int>(random() % static_cast<unsigned>(c.h))) = 0x40000000;
        s.at(c.w - 1, c.h - 1) = 0xFF000000;  // in the last, partial cell
        const auto rects = eng::visibleCells(s.s, c.cell);
        ASSERT_FALSE(rects.empty());
        eng::visibleCellFlags(rects, c.w, c.h, c.cell, flags);
        for (int r = 0; r < rows; ++r) {
            for (int col = 0; col < cols; ++col) {
                // Seen: a pixel of the cell or of its one-pixel margin is not wholly transparent.
                bool seen = false;
                for (int y = std::max(0, r * c.cell - 1);
                     y < std::min(c.h, (r + 1) * c.cell + 1) && !seen; ++y)
                    for (int x = std::max(0, col * c.cell - 1);
                         x < std::min(c.w, (col + 1) * c.cell + 1) && !seen; ++x)
                        seen = (s.at(x, y) >> 24) != 0;
                EXPECT_EQ(flags[static_cast<std::size_t>(r * cols + col)], seen ? 1 : 0)
                    << "cell " << col << ", " << r;
            }
        }
    }
}

TEST(ImagePixels, OpaqueRectsKeepAOnePixelMarginJoinDownAndKeepTheLargeOnes) {
    Surface s(64, 64);  // 8 by 8 cells of 8 pixels
    SDL_FillRect(s.s, nullptr, 0xFF102030);
    auto all = eng::opaqueRects(s.s, 8, 2, 8);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FLOAT_EQ(all[0].xMin, 0);
    EXPECT_FLOAT_EQ(all[0].yMin, 0);
    EXPECT_FLOAT_EQ(all[0].xMax, 1);
    EXPECT_FLOAT_EQ(all[0].yMax, 1);
    // A pixel not quite opaque at the right edge of cell (1, 1): filtering reaches it from cell
    // (2, 1) too. Row 0 alone, and the parts of row 1 beside the two cells, are too thin to keep;
    // rows 2 to 7 join into one.
    s.at(15, 10) = 0xFE102030;
    auto rects = eng::opaqueRects(s.s, 8, 2, 8);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].xMin, 0);
    EXPECT_FLOAT_EQ(rects[0].xMax, 1);
    EXPECT_FLOAT_EQ(rects[0].yMin, 16.f / 64);
    EXPECT_FLOAT_EQ(rects[0].yMax, 1);
    // One cell thick is enough: row 0 and the right part of row 1 are kept too, largest first.
    rects = eng::opaqueRects(s.s, 8, 1, 8);
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_FLOAT_EQ(rects[0].yMin, 16.f / 64);
    EXPECT_FLOAT_EQ(rects[1].yMax, 8.f / 64);   // row 0, 8 cells
    EXPECT_FLOAT_EQ(rects[2].xMin, 24.f / 64);  // row 1 from cell 3, 5 cells
    EXPECT_FLOAT_EQ(rects[3].xMax, 8.f / 64);   // row 1, cell 0
    EXPECT_EQ(eng::opaqueRects(s.s, 8, 1, 2).size(), 2u);
    // A picture with no pixel fully opaque has no opaque part.
    SDL_FillRect(s.s, nullptr, 0xFE102030);
    EXPECT_TRUE(eng::opaqueRects(s.s, 8, 1, 8).empty());
}

TEST(ImagePixels, HeadersGiveSizeAndOpacity) {
    const auto dir = testing_support::freshDir("headers");
    struct Case {
        const char* name;
        Uint32 format;
        bool jpeg;
        bool opaque;
    };
    for (const Case c : {Case{"rgba.png", SDL_PIXELFORMAT_ARGB8888, false, false},
                         Case{"rgb.png", SDL_PIXELFORMAT_RGB24, false, true},
                         Case{"photo.jpg", SDL_PIXELFORMAT_RGB24, true, true}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, c.format);
        ASSERT_TRUE(s);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 200, 30));
        const auto file = dir / c.name;
        ASSERT_EQ(c.jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        int w = 0, h = 0;
        bool opaque = !c.opaque;
        ASSERT_TRUE(eng::readImageHeader(file, w, h, opaque)) << c.name;
        EXPECT_EQ(w, 37) << c.name;
        EXPECT_EQ(h, 21) << c.name;
        EXPECT_EQ(opaque, c.opaque) << c.name;
    }
    // A palette picture is opaque unless a transparency chunk comes before its pixels.
    auto chunk = [](std::string& png, const char* type, std::string data) {
        const auto n = static_cast<std::uint32_t>(data.size());
        png += {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                static_cast<char>(n)};
        png += type + data + std::string(4, '\0');  // the CRC is not read
    };
    for (bool transparent : {false, true}) {
        std::string png = "\x89PNG\r\n\x1a\n";
        chunk(png, "IHDR", std::string("\0\0\0\x05\0\0\0\x03\x08\x03\0\0\0", 13));
        chunk(png, "PLTE", "abc");
        if (transparent) chunk(png, "tRNS", std::string(1, '\0'));
        chunk(png, "IDAT", "");
        chunk(png, "tRNS", std::string(1, '\0'));  // after the pixels: not a transparency
        const auto file = dir / "palette.png";
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(png.data(), 1, png.size(), out);
        std::fclose(out);
        int w = 0, h = 0;
        bool opaque = transparent;
        ASSERT_TRUE(eng::readImageHeader(file, w, h, opaque));
        EXPECT_EQ(w, 5);
        EXPECT_EQ(h, 3);
        EXPECT_EQ(opaque, !transparent);
    }
    std::FILE* junk = std::fopen((dir / "junk.png").c_str(), "wb");
    std::fputs("not a picture at all", junk);
    std::fclose(junk);
    int w = 0, h = 0;
    bool opaque = false;
    EXPECT_FALSE(eng::readImageHeader(dir / "junk.png", w, h, opaque));
    EXPECT_FALSE(eng::readImageHeader(dir / "missing.png", w, h, opaque));
    std::filesystem::remove_all(dir);
}

}  // namespace
