// The sprite table and its sprites, the sticker book: its board, the drag, the save with its
// pull-back and stacking order, the hint of an empty book, names that cannot be drawn, and the
// endless motions of some still stickers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "fileHandler.h"
#include "gx/motion.h"
#include "gx/sprite.h"
#include "gx/stickers.h"
#include "support/app_fixture.h"
#include "support/db_rows.h"
#include "support/display_find.h"

namespace {

using testing_support::imageOf;
using testing_support::Rows;
namespace stats = app::core::stats;

class StickerBookTest : public testing_support::AtMenuTest {
  protected:
    // The order number given last. add() raises it before use, so the first sticker gets 1, and a
    // test that empties the table sets it back to 0.
    int ord_ = 0;
    void add(const std::string& name, double x, double y, bool sprite = false, int slot = 1) {
        stats::Sticker s{name, x, y, sprite ? 1 : 0, {}};
        stats::newSticker(slot, s, ++ord_);
    }
    // Rows in the order they were added, whatever their stacking order, so a sticker keeps its
    // place in the list when it is grabbed.
    Rows rows() {
        return testing_support::queryRows(docs_ / "data.db",
                                          "SELECT image, x, y, ord FROM stickers ORDER BY id");
    }
    Rows byOrder() {
        return testing_support::queryRows(docs_ / "data.db",
                                          "SELECT image FROM stickers ORDER BY ord, id");
    }
    // Searches from the front of the stage backwards and takes the first group, which is the open
    // book as the topmost one. Without any group it gives null, so call it while the book is open.
    std::shared_ptr<eng::Group> book() {
        auto& kids = e().stage().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (auto g = std::dynamic_pointer_cast<eng::Group>(*it)) return g;
        return nullptr;
    }
    // Gives null for a name that is not on the board, for example one that could not be drawn.
    std::shared_ptr<eng::Object> sticker(const std::string& name) {
        for (auto& s : app::gx::boardList())
            if (s->imgname == name) return s->object;
        return nullptr;
    }
    // The touch starts at the centre of the sticker, so there is no grab offset and the sticker
    // ends with its centre at x, y. The ASSERT ends this helper only, and the test itself goes on.
    void drag(const std::string& name, float x, float y) {
        auto s = sticker(name);
        ASSERT_TRUE(s) << name;
        auto c = testing_support::centreOf(*s);
        e().touch(0, eng::Phase::Began, c.x, c.y);
        advance(40);
        e().touch(0, eng::Phase::Moved, x, y);
        advance(40);
        e().touch(0, eng::Phase::Ended, x, y);
        advance(40);
    }
    // Touches and lets go without moving, which is enough to bring a sticker to the front and
    // leaves its position alone. The sticker must be on the board, since the pointer is not
    // checked.
    void grab(const std::string& name) {
        auto c = testing_support::centreOf(*sticker(name));
        e().touch(0, eng::Phase::Began, c.x, c.y);
        e().touch(0, eng::Phase::Ended, c.x, c.y);
        advance(40);
    }
    void closeByExit() {
        auto exit = imageOf(*book(), "images/exit.png");
        ASSERT_TRUE(exit);
        tap(exit->x, exit->y);
    }
};

TEST_F(StickerBookTest, SpritesAreMadeFromTheirRowOfTheTable) {
    struct Case {
        const char* name;
        float scale, stickerScale;
        int count;
        double time;
    };
    const Case cases[] = {{"lion", 0.75f, 0.55f, 4, 600},
                          {"coin1", 0.75f, 1, 10, 600},
                          {"vehicle2", 0.75f, 0.34f, 4, 300},
                          {"dino3", 1, 1, 9, 1200},
                          {"butterfly", 1, 1, 13, 1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = app::gx::makeSprite(c.name);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->parent(), &e().stage());
        EXPECT_FLOAT_EQ(s->x, 0);
        EXPECT_FLOAT_EQ(s->xScale, c.scale);
        EXPECT_FLOAT_EQ(s->yScale, c.scale);
        // makeSprite only keeps the sticker scale as a field. It is makeSticker that applies it:
        // the lion has 0.75 as a sprite and 0.55 as a sticker.
        EXPECT_DOUBLE_EQ(s->fields.number("stickerScale"), c.stickerScale);
        EXPECT_EQ(s->sheet().image, std::string("sprites/") + c.name + "/sprites.png");
        EXPECT_EQ(s->sequence(), "do");
        ASSERT_EQ(s->sequences().size(), 1u);
        EXPECT_EQ(s->sequences()[0].count, c.count);
        EXPECT_DOUBLE_EQ(s->sequences()[0].time, c.time);
        // A loop count of 0 means that the sequence repeats without end.
        EXPECT_EQ(s->sequences()[0].loopCount, 0);
        EXPECT_FALSE(s->isPlaying());

        // As a sticker it plays at its sticker scale, without end.
        auto sticker = std::dynamic_pointer_cast<eng::Sprite>(app::gx::makeSticker(c.name, true));
        ASSERT_TRUE(sticker);
        EXPECT_FLOAT_EQ(sticker->xScale, c.stickerScale);
        EXPECT_TRUE(sticker->isPlaying());
        // Three passes and one and a half frames end in the middle of the second frame, away from
        // a change of frame. For the lion a frame lasts 600 / 4 = 150 ms, so the wait is 1800 +
        // 225 = 2025 ms.
        advance(c.time * 3 + c.time / c.count * 1.5);
        EXPECT_TRUE(sticker->isPlaying());
        EXPECT_EQ(sticker->frame(), 2) << "three passes and a frame later";
        s->removeSelf();
        sticker->removeSelf();
    }
    // A name without a row in the table gives null, and so does one that looks like a path, even
    // if it ends in a known name.
    EXPECT_FALSE(app::gx::makeSprite("unicorn"));
    EXPECT_FALSE(app::gx::makeSprite("../lion"));
}

TEST_F(StickerBookTest, AnEmptyBookHintsAndItsCloseWritesNothing) {
    app::gx::showStickers();
    EXPECT_EQ(played("sounds/pop.mp3"), 1);
    EXPECT_EQ(played("voices/stickers/playgamestoget.mp3"), 1);
    auto hint = imageOf(*book(), "images/ui/playgamestoget.png");
    ASSERT_TRUE(hint);
    EXPECT_NEAR(hint->width(), 986.67, 0.01);
    EXPECT_NEAR(hint->height(), 63.33, 0.01);
    EXPECT_FLOAT_EQ(hint->x, m().screenMiddleX);
    EXPECT_FLOAT_EQ(hint->y, m().screenMiddleY);
    EXPECT_EQ(imageOf(*book(), "images/exit.png"), book()->children().back()) << "exit in front";
    EXPECT_EQ(app::core::backDepth(), 1u);
    // Kept from before the close, because book() looks for a group on the stage and could not find
    // this one afterwards.
    auto group = book();
    closeByExit();
    EXPECT_TRUE(group->removed());
    EXPECT_EQ(played("sounds/pop.mp3"), 2);
    EXPECT_EQ(app::core::backDepth(), 0u);
    EXPECT_TRUE(rows().empty());
}

TEST_F(StickerBookTest, TheBoardLiesOnTheChosenBackgroundInStackingOrder) {
    app::fileHandler::setValue("bg_selected_1", 3);
    add("stickers/owl", 200, 300);
    add("lion", 500, 350, true);
    add("asteroids/asteroid3", 800, 400);
    add("stickers/cat", 100, 100, false, 2);  // another child's
    app::gx::showStickers();
    EXPECT_EQ(played("voices/stickers/playgamestoget.mp3"), 0);
    auto g = book();
    auto bg = std::dynamic_pointer_cast<eng::Image>(g->child(0));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->path(), "images/bg/fade_green.jpg");
    EXPECT_TRUE(bg->onTouch) << "it swallows touches";
    ASSERT_EQ(app::gx::boardList().size(), 3u);
    std::vector<std::string> order;
    // Child 0 is the background and the last child is the exit picture, so the stickers are what
    // lies between.
    for (std::size_t i = 1; i + 1 < g->numChildren(); ++i) {
        for (auto& s : app::gx::boardList())
            if (s->object == g->child(i)) order.push_back(s->imgname);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"stickers/owl", "lion", "asteroids/asteroid3"}));
    auto owl = std::dynamic_pointer_cast<eng::Image>(sticker("stickers/owl"));
    EXPECT_EQ(owl->path(), "images/stickers/owl.png");
    EXPECT_FLOAT_EQ(owl->width(), 140);
    EXPECT_FLOAT_EQ(owl->x, 200);
    EXPECT_FLOAT_EQ(owl->y, 300);
    auto lion = std::dynamic_pointer_cast<eng::Sprite>(sticker("lion"));
    ASSERT_TRUE(lion);
    EXPECT_FLOAT_EQ(lion->xScale, 0.55f);
    EXPECT_TRUE(lion->isPlaying());

    // The asteroid turns full circles of 12 to 18 s; the owl stands still.
    auto rock = sticker("asteroids/asteroid3");
    float most = 0;
    bool wrapped = false;
    // 190 steps of 100 ms make 19 s, longer than the slowest turn of 18 s.
    for (int t = 0; t < 190; ++t) {
        advance(100);
        most = std::max(most, std::fabs(rock->rotation));
        // Near 0 again after more than 350 degrees means that a new turn has begun. The rock moves
        // 2 to 3 degrees a step, so the steps cannot jump over the last ten degrees of a turn.
        if (most > 350 && std::fabs(rock->rotation) < 10) wrapped = true;
        EXPECT_FLOAT_EQ(owl->rotation, 0);
    }
    EXPECT_GT(most, 350);
    EXPECT_TRUE(wrapped) << "a full turn within 19 s, then another";
    closeByExit();
    EXPECT_TRUE(app::gx::boardList().empty());
}

TEST_F(StickerBookTest, ADroppedStickerChimesSparklesAndShakes) {
    add("stickers/owl", 300, 300);
    app::gx::showStickers();
    auto owl = sticker("stickers/owl");
    // Opening the book has already played the pop, so the list is emptied to count the sounds of
    // the drag alone.
    e().audio().clearPlayed();
    auto c = testing_support::centreOf(*owl);
    // Touched 20 right of and 10 below the centre. The sticker keeps that distance, so a finger at
    // 720, 410 puts it at 700, 400.
    e().touch(0, eng::Phase::Began, c.x + 20, c.y + 10);
    EXPECT_EQ(played("sounds/pop.mp3"), 1);
    EXPECT_EQ(book()->children().back(), owl) << "above the exit picture too";
    e().touch(0, eng::Phase::Moved, 720, 410);
    EXPECT_FLOAT_EQ(owl->x, 700) << "it keeps the grab offset";
    EXPECT_FLOAT_EQ(owl->y, 400);
    e().touch(0, eng::Phase::Ended, 720, 410);
    int bonus = 0;
    // rfind with position 0 finds the text at the very start or not at all, so this counts the
    // sounds whose path begins with it, whichever bonus sound was picked.
    for (auto& p : e().audio().played()) bonus += p.path.rfind("sounds/bonus", 0) == 0;
    EXPECT_EQ(bonus, 1);
    EXPECT_EQ(testing_support::imagesOf(*book(), "images/star_particle.png").size(), 16u);
    advance(100);
    EXPECT_NE(owl->rotation, 0) << "shaking";
    EXPECT_FALSE(e().input().focus(0)) << "the focus is released";
}

TEST_F(StickerBookTest, ClosingPullsBackStickersMoreThan30UnitsBeyondAnEdge) {
    struct Case {
        float x, y;
        const char* stored;
    };
    const float r = m().screenRight, b = m().screenBottom, l = m().screenLeft, t = m().screenTop;
    // The right edge is at 1200 and the bottom at 800. A sticker 30 beyond an edge stays, so 1230
    // is stored as it is, while one at 1231 is brought back to 30 inside, 1170. Each direction is
    // treated by itself, and other positions are rounded with halves going up: -0.5 gives 0 and
    // 0.5 gives 1.
    const Case cases[] = {
        {r + 31, 400, "1170|400"}, {r + 30, 400, "1230|400"},   {l - 31, 400, "30|400"},
        {l - 30, 400, "-30|400"},  {600, b + 31, "600|770"},    {600, b + 30, "600|830"},
        {600, t - 31, "600|30"},   {600.4f, 399.6f, "600|400"}, {r + 500, b + 500, "1170|770"},
        {-0.5f, 0.5f, "0|1"},      {599.5f, -400.5f, "600|30"},
    };
    add("stickers/owl", 300, 300);
    // The same row is used throughout, so each round opens the book with the sticker where the
    // last round stored it, at times beyond an edge.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        app::gx::showStickers();
        drag("stickers/owl", c.x, c.y);
        closeByExit();
        EXPECT_EQ(rows(), (Rows{std::string("stickers/owl|") + c.stored + "|1"}));
    }
}

TEST_F(StickerBookTest, GrabbedStickersComeOnTopInTheOrderOfTheirLastGrab) {
    for (const char* name : {"stickers/owl", "stickers/cat", "stickers/dog", "stickers/fox"})
        add(name, 200 + 150 * ord_, 400);
    app::gx::showStickers();
    grab("stickers/dog");
    grab("stickers/owl");
    grab("stickers/cat");
    grab("stickers/owl");
    closeByExit();
    // The fox was never grabbed and stays at the bottom. The owl was grabbed twice, and its later
    // grab counts, so it ends above the cat.
    EXPECT_EQ(byOrder(), (Rows{"stickers/fox", "stickers/dog", "stickers/cat", "stickers/owl"}));
    EXPECT_EQ(
        testing_support::queryRows(docs_ / "data.db", "SELECT ord FROM stickers ORDER BY ord"),
        (Rows{"1", "2", "3", "4"}))
        << "renumbered";

    app::gx::showStickers();
    auto g = book();
    std::vector<int> at;
    for (const char* name : {"stickers/fox", "stickers/dog", "stickers/cat", "stickers/owl"})
        at.push_back(g->indexOf(sticker(name).get()));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << "drawn bottom to top in that order";
}

TEST_F(StickerBookTest, TheBackKeyClosesAndSavesExactlyAsTheExitPictureDoes) {
    Rows after[2];
    for (int way = 0; way < 2; ++way) {
        // Both ways have to begin with the same rows and numbers, or the comparison at the end
        // would mean nothing. The row ids may still differ, so they are left out of the query
        // below.
        stats::clearStickers(1);
        ord_ = 0;
        add("stickers/owl", 200, 300);
        add("lion", 500, 300, true);
        app::gx::showStickers();
        drag("lion", 900.6f, 650.2f);
        grab("stickers/owl");
        auto g = book();
        if (way == 0) {
            EXPECT_TRUE(e().key("back"));
        } else {
            closeByExit();
        }
        EXPECT_TRUE(g->removed());
        EXPECT_EQ(app::core::backDepth(), 0u);
        EXPECT_TRUE(app::gx::boardList().empty());
        after[way] = testing_support::queryRows(docs_ / "data.db",
                                                "SELECT image, x, y, sprite, ord FROM stickers "
                                                "ORDER BY ord");
    }
    // The lion was dragged first and the owl grabbed after it, so the owl lies on top with 2. The
    // drop at 900.6, 650.2 is stored as 901, 650.
    EXPECT_EQ(after[0], (Rows{"lion|901|650|1|1", "stickers/owl|200|300|0|2"}));
    EXPECT_EQ(after[0], after[1]);
}

TEST_F(StickerBookTest, NamesThatCannotBeDrawnAreLeftOffTheBoardAndKept) {
    struct Bad {
        const char* name;
        bool sprite;
    };
    // Besides odd spellings there are names of the wrong kind: "stickers/owl" is a picture but
    // marked as a sprite, and "lion" is a sprite but marked as a picture. The flag decides where a
    // name is looked up, so neither can be drawn.
    const Bad bad[] = {
        {"../images/exit", false}, {"/images/exit", false},
        {"stickers\\owl", false},  {"stickers/owl.png", false},
        {"stickers//owl", false},  {"stickers/nothere", false},
        {"stickers/owl/", false},  {"", false},
        {"unicorn", true},         {"stickers/owl", true},
        {"../lion", true},         {"lion", false},
    };
    add("stickers/owl", 300, 200);
    // The names to be left out go between two good stickers, so the first and the last row are the
    // ones that may change.
    for (const auto& b : bad) add(b.name, 400, 400, b.sprite);
    add("lion", 700, 500, true);
    const Rows before = rows();

    app::gx::showStickers();
    ASSERT_EQ(app::gx::boardList().size(), 2u) << "only the owl and the lion";
    EXPECT_EQ(played("voices/stickers/playgamestoget.mp3"), 0);
    drag("lion", 650, 450);
    drag("stickers/owl", 150, 150);
    closeByExit();

    Rows now = rows();
    ASSERT_EQ(now.size(), before.size());
    // The save numbers the drawn stickers alone, 1 for the lion and 2 for the owl dragged after
    // it. Rows left off the board keep their old numbers, even where one is now used twice.
    EXPECT_EQ(now.front(), "stickers/owl|150|150|2");
    EXPECT_EQ(now.back(), "lion|650|450|1");
    for (std::size_t i = 1; i + 1 < now.size(); ++i)
        EXPECT_EQ(now[i], before[i]) << "kept as it was";

    // Letters, digits, "_" and "-" are accepted in parts joined by single slashes. Dots, spaces,
    // backslashes, percent signs, empty parts and a newline at the end are refused.
    for (const char* plain : {"stickers/owl", "a", "life/dog_2", "x-y/z_1/Q9"})
        EXPECT_TRUE(app::gx::isPlainStickerName(plain)) << plain;
    for (const char* unsafe :
         {"", "/", "a/", "/a", "a//b", "..", "a/../b", "a.b", "a\\b", "a b", "a\n", "%2e%2e"})
        EXPECT_FALSE(app::gx::isPlainStickerName(unsafe)) << unsafe;
}

TEST_F(StickerBookTest, TheProgramsExitSavesAnOpenBook) {
    add("stickers/owl", 300, 200);
    app::gx::showStickers();
    drag("stickers/owl", 640, 480);
    // The book is still open here. Its save has to come before the database is closed, which the
    // same exit brings about.
    e().exitApplication();
    EXPECT_EQ(rows(), (Rows{"stickers/owl|640|480|1"}));
}

TEST_F(StickerBookTest, AClosedBookSavesNothingMoreAtTheExit) {
    add("stickers/owl", 300, 200);
    app::gx::showStickers();
    drag("stickers/owl", 640, 480);
    closeByExit();
    app::gx::showStickers();
    drag("stickers/owl", 200, 200);
    // A second opening is closed by the back key: its save stands, and the exit adds nothing.
    e().key("back");
    // Added to the table after the book has closed. The position 999 is well below the bottom edge
    // and stays as it is, because the pull-back belongs to the save of the book and not to
    // newSticker.
    stats::Sticker moved{"stickers/owl", 999, 999, 0, {}};
    stats::newSticker(1, moved, 5);
    e().exitApplication();
    EXPECT_EQ(rows(), (Rows{"stickers/owl|200|200|1", "stickers/owl|999|999|5"}));
}

TEST_F(StickerBookTest, AGermSquashesInTwoAlternatingLegs) {
    auto germ = eng::newImage(nullptr, "images/stickers/owl.png", 140, 140);
    app::gx::germWobble(germ);
    // Both ranges start from the resting state, rotation 0 and scale 1, and widen with each step.
    // 120 steps of 34 ms cover about 4 s.
    float lo = 0, hi = 0, xLo = 1, xHi = 1;
    for (int t = 0; t < 120; ++t) {
        advance(34);
        lo = std::min(lo, germ->rotation);
        hi = std::max(hi, germ->rotation);
        xLo = std::min(xLo, germ->xScale);
        xHi = std::max(xHi, germ->xScale);
        EXPECT_NEAR(germ->xScale + germ->yScale, 2, 1e-4) << "one narrows as the other grows";
    }
    EXPECT_NEAR(lo, -2, 0.15) << "turned both ways within 4 s";
    EXPECT_NEAR(hi, 2, 0.15);
    EXPECT_NEAR(xHi - xLo, 0.03, 2e-3) << "by 0.03 of its scale";
    germ->removeSelf();
    // Time for a leg that was under way to run out. The test still holds the object, so its
    // address can be used to ask for leftover tweens.
    advance(1300);
    EXPECT_EQ(e().tweens().countFor(germ.get()), 0u) << "the motion ends with the object";
}

}  // namespace
