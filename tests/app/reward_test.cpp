// The level-up reward: which kind each reward is and what it stores, the tray of five stickers,
// taking and dropping one, the background unlock, and the screen's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/kids.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "fileHandler.h"
#include "gx/reward.h"
#include "gx/sticker_catalogue.h"
#include "gx/stickers.h"
#include "support/app_fixture.h"
#include "support/db_rows.h"
#include "support/display_find.h"

namespace {

using testing_support::imageOf;
using testing_support::Rows;
namespace fh = app::fileHandler;

// Replaces the app's nextGame hook with a counter, so a test can tell when a reward screen has
// closed and that it called the hook just once. The helpers look at the live stage and at the
// stored keys and rows.
class RewardTest : public testing_support::AtMenuTest {
  protected:
    // The counter goes in after the base set-up, so it is the hook in force when a test body
    // begins. A test that opens another scene has to install it again.
    void SetUp() override {
        AtMenuTest::SetUp();
        app::g().nextGame = [this] { ++nextGames_; };
    }
    // The reward screen: the newest group on the stage.
    std::shared_ptr<eng::Group> screen() {
        // Walks from the last child back, because later children lie in front. The stage also
        // holds pictures and bars that are not groups, and the cast passes over them, as the
        // removed() check does over closed screens. Null when no group is left.
        auto& kids = e().stage().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (auto g = std::dynamic_pointer_cast<eng::Group>(*it); g && !g->removed()) return g;
        return nullptr;
    }
    // The tray's five items: the objects in the screen with a touch listener.
    std::vector<std::shared_ptr<eng::Object>> items() {
        // Needs an open reward screen. Child 0, the backdrop, is left out even if it listens for
        // touches. The items keep their order among the children, so front() and back() are simply
        // the first and the last added.
        std::vector<std::shared_ptr<eng::Object>> out;
        auto s = screen();
        for (auto& c : s->children())
            if (c->onTouch && c != s->child(0)) out.push_back(c);
        return out;
    }
    // Takes the whole key, child number included. A key that was never written comes back as
    // "missing", which equals none of the expected values.
    std::string key(const char* prefix) { return fh::getValue(prefix, "missing").text(); }
    std::string keys() {
        return key("bg_exp_1") + "," + key("bg_unlock_idx_1") + "," + key("bg_selected_1");
    }
    // Reads the database file itself, so a row counts only once it is really stored. Columns are
    // joined with "|", and ordering by id puts the newest sticker in back().
    Rows stickers() {
        return testing_support::queryRows(
            docs_ / "data.db", "SELECT image, x, y, sprite, ord FROM stickers ORDER BY id");
    }
    // Drags an item of the tray from its place to (x, y) and lets it go.
    void dragItem(const eng::Object& item, float x, float y, int id = 0) {
        // The centre is read before the touch begins, since the item moves with the finger
        // afterwards. The last move and the release share one point, so the drop place is exactly
        // (x, y).
        auto c = testing_support::centreOf(item);
        e().touch(id, eng::Phase::Began, c.x, c.y);
        advance(40);
        e().touch(id, eng::Phase::Moved, (c.x + x) / 2, (c.y + y) / 2);
        advance(40);
        e().touch(id, eng::Phase::Moved, x, y);
        e().touch(id, eng::Phase::Ended, x, y);
    }
    // Runs one reward to its end: a sticker is dragged to the middle, a background waits.
    bool finishReward() {
        // The pointer is held here because screen() no longer finds the group once it has closed,
        // while removed() must still be asked of it.
        auto s = screen();
        const bool sticker = imageOf(*s, "images/ui/stickeroverlay.png") != nullptr;
        if (sticker) {
            // The tray needs a little over 400 ms to rise, so 500 ms has it at rest before the
            // drag. The 40 ms added to each end time lets the frame after the deadline run.
            advance(500);
            dragItem(*items().front(), m().screenMiddleX, m().screenMiddleY);
            advance(app::gx::kStickerRewardEndMs + 40);
        } else {
            advance(app::gx::kBackgroundRewardMs + 40);
        }
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function returning bool.
        EXPECT_TRUE(s->removed());
        EXPECT_TRUE(app::gx::boardList().empty());
        return sticker;
    }
    int nextGames_ = 0;
};

// A sticker reward adds one to bg_exp_1. With 5 there and a background still locked, the next
// reward is a background, which sets the count to 0 and raises bg_unlock_idx_1 by one. Unlocking
// never changes the selected background.
TEST_F(RewardTest, FromFreshKeysASticker_ThenABackground_ThenFiveStickersAndABackground) {
    struct Step {
        bool sticker;
        const char* keys;  // bg_exp_, bg_unlock_idx_, bg_selected_ after the reward
    };
    // With no keys stored the first sticker already leaves 5, as if the count had stood at 4, so
    // the second reward is a background. From 0 it then takes five stickers, 1 to 5, to reach the
    // next one.
    const Step steps[] = {
        {true, "5,1,1"}, {false, "0,2,1"}, {true, "1,2,1"}, {true, "2,2,1"},
        {true, "3,2,1"}, {true, "4,2,1"},  {true, "5,2,1"}, {false, "0,3,1"},
    };
    int n = 0;
    for (const auto& step : steps) {
        // The trace also advances n, which the checks below rely on: in step 1 the hook has run 0
        // times while the screen is open and once after it closes.
        SCOPED_TRACE(++n);
        app::gx::pickSticker();
        EXPECT_EQ(nextGames_, n - 1) << "the screen waits";
        EXPECT_EQ(finishReward(), step.sticker);
        EXPECT_EQ(keys(), step.keys);
        EXPECT_EQ(nextGames_, n) << "nextGame once, when the screen closes";
    }
    // Eight steps less the two backgrounds.
    EXPECT_EQ(stickers().size(), 6u) << "one sticker per sticker reward";
}

// Index 16 is the last background. The count starts at 5, where a locked background would come
// due, but a sticker comes and the count is written as 0. It stays 0 through the later stickers
// instead of growing to 1 and 2.
TEST_F(RewardTest, WithEveryBackgroundUnlockedOnlyStickersCome) {
    fh::setValue("bg_unlock_idx_1", 16);
    fh::setValue("bg_exp_1", 5);
    for (int i = 0; i < 3; ++i) {
        app::gx::pickSticker();
        EXPECT_TRUE(finishReward());
        EXPECT_EQ(key("bg_exp_1"), "0");
        EXPECT_EQ(key("bg_unlock_idx_1"), "16");
    }
}

TEST_F(RewardTest, DamagedRewardKeysReadAsTheirDefaults) {
    struct Case {
        const char *bgExp, *unlocked, *selected;
        bool sticker;
        const char* keysAfter;
        const char* backdrop;
    };
    // An unreadable count acts like a missing one, so "lots" ends at 5. The unlock indexes "../7",
    // "17" and "2.5" all read as 1, so the background reward stores 2. A bad selection only falls
    // back to the wood picture for display: the stored "99" or "-2" is left as it was.
    const Case cases[] = {
        {"lots", "1", "1", true, "5,1,1", "images/bg/wood.jpg"},
        {"5", "../7", "1", false, "0,2,1", "images/bg/wood.jpg"},
        {"5", "17", "1", false, "0,2,1", "images/bg/wood.jpg"},
        {"5", "2.5", "99", false, "0,2,99", "images/bg/wood.jpg"},
        {"0", "3", "2", true, "1,3,2", "images/bg/candy.jpg"},
        {"0", "3", "-2", true, "1,3,-2", "images/bg/wood.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bgExp) + " " + c.unlocked + " " + c.selected);
        // All three keys are written for each case, because the reward of the case before has
        // changed them.
        fh::setValue("bg_exp_1", c.bgExp);
        fh::setValue("bg_unlock_idx_1", c.unlocked);
        fh::setValue("bg_selected_1", c.selected);
        app::gx::pickSticker();
        auto backdrop = screen()->child(0);
        auto* img = dynamic_cast<eng::Image*>(backdrop.get());
        ASSERT_TRUE(img);
        EXPECT_EQ(img->path(), c.backdrop);
        EXPECT_EQ(finishReward(), c.sticker);
        EXPECT_EQ(keys(), c.keysAfter);
    }
}

TEST_F(RewardTest, TheTrayOffersOneAnimatedAndFourDifferentStillStickers) {
    const std::set<std::string> animated(app::gx::kAnimatedStickers.begin(),
                                         app::gx::kAnimatedStickers.end());
    const std::set<std::string> still(app::gx::kImageStickers.begin(),
                                      app::gx::kImageStickers.end());
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Without this reset the count would climb 1, 2, 3, 4, 5 and the sixth round would bring a
        // background, which has no tray.
        fh::setValue("bg_exp_1", 0);
        // Otherwise a clip from an earlier round could satisfy the check below.
        e().audio().clearPlayed();
        app::gx::pickSticker();
        EXPECT_TRUE(played("voices/stickers/pickanewsticker.mp3") ||
                    played("voices/stickers/pickanewsticker2.mp3"));
        auto tray = imageOf(*screen(), "images/ui/stickeroverlay.png");
        ASSERT_TRUE(tray);
        EXPECT_FLOAT_EQ(tray->width(), m().screenWidth);
        EXPECT_FLOAT_EQ(tray->height(), 216);
        // The tray is 216 high and placed by its centre, so 108 below the edge puts its top
        // exactly on the bottom of the screen.
        EXPECT_FLOAT_EQ(tray->y, m().screenBottom + 108) << "just below the bottom edge";

        auto all = items();
        ASSERT_EQ(all.size(), 5u);
        int sprites = 0;
        std::set<std::string> names;
        std::vector<float> xs;
        for (auto& item : all) {
            xs.push_back(item->x - m().screenMiddleX);
            if (auto s = std::dynamic_pointer_cast<eng::Sprite>(item)) {
                ++sprites;
                EXPECT_TRUE(s->isPlaying());
                // Cuts 8 characters from the front and 12 from the end of the sheet's image path,
                // which makes the 20, to get the name as the catalogue lists it.
                EXPECT_TRUE(
                    animated.count(s->sheet().image.substr(8, s->sheet().image.size() - 20)));
                EXPECT_FLOAT_EQ(s->xScale,
                                static_cast<float>(s->fields.number("stickerScale", -1)));
            } else {
                auto img = std::dynamic_pointer_cast<eng::Image>(item);
                ASSERT_TRUE(img);
                // Drops "images/" (7) and the extension (4): a path such as images/lion.png has 15
                // characters, and the 4 from position 7 give "lion".
                const std::string name = img->path().substr(7, img->path().size() - 11);
                EXPECT_TRUE(still.count(name)) << name;
                // insert() reports false for a name already in the set, which is how a repeated
                // still sticker shows up.
                EXPECT_TRUE(names.insert(name).second) << name << " offered twice";
                EXPECT_FLOAT_EQ(img->width(), 140);
            }
        }
        EXPECT_EQ(sprites, 1);
        // Sorted because the places are checked as a set: which sticker gets which of the five,
        // 250 apart, is left open.
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, (std::vector<float>{-500, -250, 0, 250, 500}));

        advance(420);
        for (auto& item : all) EXPECT_FLOAT_EQ(item->y, m().screenBottom - 108) << "risen";
        EXPECT_FLOAT_EQ(tray->y, m().screenBottom - 108);
        finishReward();
    }
}

TEST_F(RewardTest, TheDroppedStickerIsStoredWhereItLandsAboveTheBoard) {
    // Two stickers with places 1 and 2 in the order are on the board beforehand, so the first drop
    // must be stored as 3 and the second as 4.
    app::core::stats::Sticker owl{"stickers/owl", 100, 100, 0, {}}, lion{"lion", 300, 200, 1, {}};
    app::core::stats::newSticker(1, owl, 1);
    app::core::stats::newSticker(1, lion, 2);
    struct Drop {
        float x, y;
        const char* where;
    };
    // Positions are stored as whole numbers, rounded to the nearest: 333.4 becomes 333 and 222.6
    // becomes 223. The second drop shows that the tray area and the screen edge are accepted
    // without moving the sticker inwards.
    const Drop drops[] = {
        {333.4f, 222.6f, "333|223"},
        {m().screenRight, m().screenBottom - 10, "1200|790"},  // on the tray, at the very edge
    };
    int ord = 3;
    for (const auto& d : drops) {
        fh::setValue("bg_exp_1", 0);
        app::gx::pickSticker();
        EXPECT_EQ(app::gx::boardList().size(), static_cast<std::size_t>(ord - 1))
            << "the board lies behind the tray";
        advance(500);
        auto item = items().back();
        const bool sprite = std::dynamic_pointer_cast<eng::Sprite>(item) != nullptr;
        e().audio().clearPlayed();
        dragItem(*item, d.x, d.y);
        // No time passes between the release and this query, so the sticker has to be stored on
        // release and not when the screen closes.
        auto rows = stickers();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(ord));
        const std::string& row = rows.back();
        // For a still picture dropped first, the text looked for is "|333|223|0|3": x, y, sprite
        // flag and order.
        EXPECT_NE(row.find(std::string("|") + d.where + "|" + (sprite ? "1" : "0") + "|" +
                           std::to_string(ord)),
                  std::string::npos)
            << row;
        EXPECT_TRUE(played("sounds/cheer.mp3"));
        EXPECT_EQ(testing_support::imagesOf(*screen(), "images/star_particle.png").size(), 16u);
        // The end time runs from the release, the last thing dragItem does. This check falls 100
        // ms before it and the next one 40 ms after it.
        advance(app::gx::kStickerRewardEndMs - 100);
        EXPECT_EQ(nextGames_, ord - 3) << "the screen stays 2200 ms";
        advance(140);
        EXPECT_EQ(nextGames_, ord - 2);
        ++ord;
    }
}

TEST_F(RewardTest, OnlyTheFirstItemTakenCounts) {
    app::gx::pickSticker();
    advance(500);
    auto all = items();
    ASSERT_EQ(all.size(), 5u);
    auto a = all[0], b = all[1];
    const float bx = b->x, by = b->y;

    auto ca = testing_support::centreOf(*a);
    // Finger 0 takes the first item and stays down until much further on, so every touch in
    // between meets an item that is held.
    e().touch(0, eng::Phase::Began, ca.x, ca.y);
    advance(400);
    for (auto& other : all)
        if (other != a) {
            EXPECT_FLOAT_EQ(other->y, m().screenBottom + 128) << "the others sink";
        }

    // A second finger on the second item, and on the taken one, moves nothing.
    e().touch(1, eng::Phase::Began, bx, by - 150);
    e().touch(1, eng::Phase::Moved, 100, 100);
    e().touch(1, eng::Phase::Ended, 100, 100);
    // Read again because the item has sunk, so this finger lands where it is now.
    auto b2 = testing_support::centreOf(*b);
    e().touch(2, eng::Phase::Began, b2.x, b2.y);
    e().touch(2, eng::Phase::Moved, 150, 150);
    e().touch(2, eng::Phase::Ended, 150, 150);
    EXPECT_FLOAT_EQ(b->x, bx);
    auto now = testing_support::centreOf(*a);
    e().touch(3, eng::Phase::Began, now.x, now.y);
    e().touch(3, eng::Phase::Moved, 50, 50);
    EXPECT_FLOAT_EQ(a->x, ca.x) << "the taken item follows only its own finger";
    e().touch(3, eng::Phase::Ended, 50, 50);
    EXPECT_TRUE(stickers().empty());

    e().touch(0, eng::Phase::Moved, 700, 300);
    e().touch(0, eng::Phase::Ended, 700, 300);
    EXPECT_EQ(stickers().size(), 1u);
    // These touches use finger 0 again, the one that was accepted before, so it is the finished
    // drop that turns them away and not an unknown finger.
    auto cb = testing_support::centreOf(*b);
    e().touch(0, eng::Phase::Began, cb.x, cb.y);
    e().touch(0, eng::Phase::Ended, 500, 500);
    auto again = testing_support::centreOf(*a);
    e().touch(0, eng::Phase::Began, again.x, again.y);
    e().touch(0, eng::Phase::Ended, 500, 500);
    EXPECT_EQ(stickers().size(), 1u) << "later touches store nothing";
}

TEST_F(RewardTest, GrabbingAnItemWhileItStillRisesStopsTheRise) {
    app::gx::pickSticker();
    advance(120);  // the rise has begun
    auto item = items().front();
    const float y0 = item->y;
    // Both bounds are strict: an item still at its start or already at rest would make the test
    // pass without any rise to stop.
    ASSERT_LT(y0, m().screenBottom + 108);
    ASSERT_GT(y0, m().screenBottom - 108);
    e().touch(0, eng::Phase::Began, item->x, y0);
    e().touch(0, eng::Phase::Moved, item->x, y0 + 10);
    // Long enough for the rise to have finished had it gone on.
    advance(400);
    EXPECT_FLOAT_EQ(item->y, y0 + 10) << "the finger holds it, not the rise";
    e().touch(0, eng::Phase::Ended, item->x, y0 + 10);
    // Adding 10.5 and cutting off the fraction rounds y0 + 10 to the nearest whole number: with y0
    // = 750.3 that is 760.8, so 760.
    EXPECT_NE(stickers().front().find("|" + std::to_string(static_cast<int>(y0 + 10.5f)) + "|"),
              std::string::npos);
}

TEST_F(RewardTest, TheBackKeyDoesNothingOnEitherReward) {
    // The reward lies over an activity, where the back key only closes overlays.
    e().scenes().gotoScene("fractions");
    // An activity takes the nextGame hook when it is shown, so the counter has to be installed
    // again after the scene change.
    app::g().nextGame = [this] { ++nextGames_; };
    for (const char* bgExp : {"0", "5"}) {
        SCOPED_TRACE(bgExp);
        fh::setValue("bg_exp_1", bgExp);
        const int before = nextGames_;
        app::gx::pickSticker();
        auto s = screen();
        EXPECT_EQ(app::core::backDepth(), 0u) << "it pushes nothing";
        // The key must report itself as handled, yet neither close the reward nor ask the app to
        // quit. finishReward() then shows that the reward still ends normally.
        EXPECT_TRUE(e().key("back"));
        EXPECT_FALSE(e().quitRequested());
        advance(100);
        EXPECT_FALSE(s->removed());
        EXPECT_EQ(nextGames_, before);
        finishReward();
    }
}

TEST_F(RewardTest, ABackgroundRewardShowsTheNewBackgroundGrowingFor3500Ms) {
    fh::setValue("bg_exp_1", 5);
    fh::setValue("bg_unlock_idx_1", 3);
    app::gx::pickSticker();
    EXPECT_TRUE(played("voices/stickers/newbackground.mp3"));
    // The new index is stored as soon as the reward opens, not when the animation ends.
    EXPECT_EQ(key("bg_unlock_idx_1"), "4");
    auto fresh = imageOf(*screen(), "images/bg/brick.jpg");
    ASSERT_TRUE(fresh);
    const app::BgSizes& bg = app::g().bg_sizes;
    EXPECT_FLOAT_EQ(fresh->width(), bg.splash_w / 4);
    EXPECT_FLOAT_EQ(fresh->height(), bg.splash_h / 4);
    EXPECT_FLOAT_EQ(fresh->x, m().screenMiddleX);
    EXPECT_FLOAT_EQ(fresh->y, m().screenMiddleY);
    // Half of the 3500 ms. An out-quad curve has then covered 1 - 0.5 * 0.5, or three quarters, of
    // its change. The later checks fall at 3450 and 3540 ms, either side of the end.
    advance(1750);
    EXPECT_GT(fresh->xScale, 1.5f) << "out-quad: most of the growth comes first";
    advance(1700);
    EXPECT_FALSE(fresh->removed());
    EXPECT_EQ(nextGames_, 0);
    advance(90);
    EXPECT_TRUE(fresh->removed());
    EXPECT_EQ(nextGames_, 1);
}

}  // namespace
