// The child's corner: its layouts by screen shape and switches, the menu's avatar button that
// opens it, the background chooser with its locks, the avatar strip and the star list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/kids.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"
#include "fileHandler.h"
#include "support/app_fixture.h"
#include "support/display_find.h"

namespace {

using testing_support::centreOf;
using testing_support::findAll;
using testing_support::imageOf;
using testing_support::imagesOf;
namespace fh = app::fileHandler;
namespace kids = app::core::kids;

// The tests start at the menu and look at the views through the display tree. The helpers hand out
// shared pointers, so an overlay can still be asked whether it was removed after it has closed.
class CornerTest : public testing_support::AtMenuTest {
  protected:
    // The newest overlay on the stage.
    std::shared_ptr<eng::Group> top() {
        // Later children are drawn in front, so the walk from the end meets the newest overlay
        // first. The result is null when the stage holds nothing but toasts.
        auto& all = e().stage().children();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (auto g = std::dynamic_pointer_cast<eng::Group>(*it);
                g && !g->fields.has("textWidth"))  // a toast is no overlay
                return g;
        return nullptr;
    }
    // Finds a button by its normal picture, hidden ones included, which the layout test relies on.
    // Null when there is none.
    std::shared_ptr<eng::ImageButton> button(const eng::Group& g, const std::string& path) {
        auto all = findAll<eng::ImageButton>(
            g, [&](eng::ImageButton& b) { return b.normalImage().path() == path; });
        return all.empty() ? nullptr : all.front();
    }
    // Sends a tap to the object's centre instead of calling its handler, so the touch takes the
    // same way as a child's finger.
    void press(const eng::Object& o) {
        auto c = centreOf(o);
        tap(c.x, c.y);
    }
    // The first list inside the group, or null while none is open there.
    std::shared_ptr<eng::ScrollView> scroll(const eng::Group& g) {
        auto all = findAll<eng::ScrollView>(g);
        return all.empty() ? nullptr : all.front();
    }
};

// Heights are measured from the top of the screen. On 1200 by 800 the rows are at 386 and 640, 254
// apart. When one row is switched off the other moves half of that, 127, to 513: the stars up or
// the first row down. At 4:3 the rows are at 434 and 724, so half is 145 and both come to 579.
TEST_F(CornerTest, TheLayoutFollowsTheScreensShapeAndTheSwitches) {
    struct Case {
        const char* what;
        int w, h;
        const char* switches[3];  // "May Earn Rewards", "View Stars", "May Change Avatar"
        const char* shown;        // r, b, s, e: rewards, backgrounds, stars, edit button
        float size[2], rewardsAt[2], starsAt[2];
    };
    // clang-format off
    const Case cases[] = {
        {"wide, all on", 1200, 800, {"true", "true", "true"}, "rbse",
         {384, 252}, {340, 386}, {600, 640}},
        {"4:3, all on", 1024, 768, {"true", "true", "true"}, "rbse",
         {448, 294}, {320, 434}, {600, 724}},
        {"no rewards: stars half a row below the first", 1200, 800, {"false", "true", "true"}, "se",
         {384, 252}, {340, 386}, {600, 513}},
        {"no stars: the first row half a row lower", 1200, 800, {"true", "false", "true"}, "rbe",
         {384, 252}, {340, 513}, {600, 640}},
        {"4:3, neither", 1024, 768, {"false", "false", "true"}, "e",
         {448, 294}, {320, 579}, {600, 579}},
        {"no avatar change", 1200, 800, {"true", "true", "false"}, "rbs",
         {384, 252}, {340, 386}, {600, 640}},
        {"an avatar switch that does not read true", 1200, 800, {"true", "true", "yes"}, "rbs",
         {384, 252}, {340, 386}, {600, 640}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart(c.w, c.h);
        // Switch n of child 1 is stored under profile_setting, n and _1. The values go in after
        // the restart and before the view is built from them.
        for (int n = 1; n <= 3; ++n)
            fh::setValue("profile_setting" + std::to_string(n) + "_1", c.switches[n - 1]);
        startAtMenu();
        kids::showView();
        auto g = top();
        ASSERT_TRUE(g);
        const float mx = m().screenMiddleX;
        const std::string shown = c.shown;
        auto isShown = [&](char k) { return shown.find(k) != std::string::npos; };
        auto avatar = imageOf(*g, "images/core/avatar/1.png");
        ASSERT_TRUE(avatar);
        EXPECT_FLOAT_EQ(avatar->width(), 160);
        EXPECT_FLOAT_EQ(avatar->x, mx);
        EXPECT_FLOAT_EQ(avatar->y, m().screenTop + 144);
        auto texts = testing_support::textsOf(*g);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Student"), texts.end());

        auto rewards = button(*g, "images/core/rewards.png");
        auto backgrounds = button(*g, "images/core/backgrounds.png");
        auto stars = button(*g, "images/core/stars.png");
        // The three buttons must exist even when switched off; the switch just hides them, and
        // their positions are checked in every case. The edit button below is different: without
        // its switch it is not there at all.
        ASSERT_TRUE(rewards && backgrounds && stars);
        EXPECT_EQ(rewards->isVisible, isShown('r'));
        EXPECT_EQ(backgrounds->isVisible, isShown('b'));
        EXPECT_EQ(stars->isVisible, isShown('s'));
        EXPECT_FLOAT_EQ(rewards->normalImage().width(), c.size[0]);
        EXPECT_FLOAT_EQ(rewards->normalImage().height(), c.size[1]);
        // The pressed picture is 2 percent smaller than the normal one.
        EXPECT_FLOAT_EQ(rewards->pressedImage().width(), c.size[0] * 0.98f);
        EXPECT_FLOAT_EQ(rewards->x, c.rewardsAt[0]);
        EXPECT_FLOAT_EQ(rewards->y, m().screenTop + c.rewardsAt[1]);
        // Backgrounds mirrors rewards about the middle of the screen: with the middle at 600, a
        // button at 340 has its partner at 860.
        EXPECT_FLOAT_EQ(backgrounds->x, 2 * mx - c.rewardsAt[0]);
        EXPECT_FLOAT_EQ(backgrounds->y, rewards->y);
        EXPECT_FLOAT_EQ(stars->x, c.starsAt[0]);
        EXPECT_FLOAT_EQ(stars->y, m().screenTop + c.starsAt[1]);

        auto edit = button(*g, "images/core/avatar/edit.png");
        EXPECT_EQ(edit != nullptr, isShown('e'));
        if (edit) {
            EXPECT_FLOAT_EQ(edit->y, avatar->y + 100);
            EXPECT_FLOAT_EQ(edit->normalImage().width(), 120);
        }
        auto exit = imageOf(*g, "images/exit.png");
        ASSERT_TRUE(exit);
        // The last child is drawn in front, so nothing else in the corner can cover the way out.
        EXPECT_EQ(g->children().back(), exit) << "the exit picture in front";
        EXPECT_FLOAT_EQ(exit->x, m().screenLeft + 75);
        EXPECT_FLOAT_EQ(exit->width(), 90);
    }
}

TEST_F(CornerTest, TheMenusAvatarOpensTheCornerAndTheBackKeyClosesIt) {
    // The place of the avatar button in the menu, measured from the right and top edges.
    tap(m().screenRight - 265, m().screenTop + 92);
    EXPECT_EQ(played("sounds/pop.mp3"), 1);
    auto g = top();
    ASSERT_TRUE(g && imageOf(*g, "images/core/avatar/1.png"));
    EXPECT_EQ(app::core::backDepth(), 1u);
    // The background has to be the first child, at the very back of the corner.
    auto bg = std::dynamic_pointer_cast<eng::Image>(g->child(0));
    EXPECT_EQ(bg->path(), "images/bg/wood.jpg") << "a new child's background";
    tap(m().screenMiddleX, m().screenBottom - 10);  // swallowed by the background
    EXPECT_FALSE(g->removed());
    EXPECT_TRUE(e().key("back"));
    EXPECT_TRUE(g->removed());
    // One pop for opening and one for closing. The swallowed tap in between made no sound.
    EXPECT_EQ(played("sounds/pop.mp3"), 2);
    EXPECT_EQ(app::core::backDepth(), 0u);
    kids::redrawBackground(4);  // the corner is gone: nothing happens
    // Searched from the root and not just the stage, so a picture drawn anywhere would be found.
    EXPECT_TRUE(imagesOf(e().root(), "images/bg/brick.jpg").empty());
}

TEST_F(CornerTest, ANewChildCanChooseOnlyTheFirstBackground) {
    kids::showView();
    press(*button(*top(), "images/core/backgrounds.png"));
    auto chooser = top();
    // The corner and the chooser on top of it have an entry each, so one press of back closes one
    // view.
    EXPECT_EQ(app::core::backDepth(), 2u);
    EXPECT_EQ(played("voices/core/unlockbackgrounds.mp3"), 0) << "the voice waits 100 ms";
    advance(100);
    EXPECT_EQ(played("voices/core/unlockbackgrounds.mp3"), 1);

    auto previews = imagesOf(*chooser, "images/bg_preview/");
    ASSERT_EQ(previews.size(), 16u);
    EXPECT_EQ(previews[0]->path(), "images/bg_preview/wood.jpg");
    EXPECT_NEAR(previews[0]->width(), 439.02, 0.01);
    EXPECT_FLOAT_EQ(previews[0]->alpha, 1);
    auto locks = imagesOf(*chooser, "images/lock.png");
    // Sixteen previews with the first one open leave 15 locks. Lock i - 1 therefore belongs to
    // preview i in the loop below.
    ASSERT_EQ(locks.size(), 15u);
    for (std::size_t i = 1; i < 16; ++i) {
        EXPECT_FLOAT_EQ(previews[i]->alpha, 0.9f) << i;
        EXPECT_FLOAT_EQ(locks[i - 1]->x, previews[i]->x);
        EXPECT_FLOAT_EQ(locks[i - 1]->y, previews[i]->y);
        // Two columns, even indexes on the left and odd ones on the right. The division of whole
        // numbers gives the row: preview 3 is in row 1, at 200 + 400 = 600.
        EXPECT_FLOAT_EQ(previews[i]->x, m().screenMiddleX + (i % 2 ? 250 : -250));
        EXPECT_FLOAT_EQ(previews[i]->y, 200 + 400 * static_cast<float>(i / 2));
    }
    auto check = imageOf(*chooser, "images/core/avatar/check.png");
    ASSERT_TRUE(check);
    EXPECT_FLOAT_EQ(check->width(), 100);
    // The check sits 15 inside the lower left corner of the chosen preview. For the first one that
    // is 219.51 - 15 = 204.51 to the left of its centre and 146.34 - 15 = 131.34 below it.
    EXPECT_NEAR(check->x, previews[0]->x - 439.02 / 2 + 15, 0.01);
    EXPECT_NEAR(check->y, previews[0]->y + 292.68 / 2 - 15, 0.01);

    // Forgets the sounds of opening, so the count below belongs to this tap.
    e().audio().clearPlayed();
    press(*previews[1]);
    EXPECT_EQ(played("sounds/thud.mp3"), 1);
    // The message is a toast, which top() passes over, so the whole stage is searched for its
    // text.
    auto texts = testing_support::textsOf(e().stage());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Play Games To Unlock"), texts.end());
    EXPECT_FALSE(chooser->removed()) << "the chooser stays";
    // The default of -1 would show if nothing were stored; "1" is the child's own value.
    EXPECT_EQ(fh::getValue("bg_selected_1", -1).text(), "1") << "nothing stored";
}

TEST_F(CornerTest, ChoosingAnUnlockedBackgroundShowsItBehindTheCorner) {
    // Backgrounds 1 to 4 are open, which leaves 16 - 4 = 12 locks.
    fh::setValue("bg_unlock_idx_1", 4);
    kids::showView();
    auto corner = top();
    press(*button(*corner, "images/core/backgrounds.png"));
    auto chooser = top();
    auto previews = imagesOf(*chooser, "images/bg_preview/");
    EXPECT_EQ(imagesOf(*chooser, "images/lock.png").size(), 12u);
    e().audio().clearPlayed();
    // The previews count from 0 and the stored numbers from 1, so index 2 stores "3".
    press(*previews[2]);
    EXPECT_EQ(fh::getValue("bg_selected_1", -1).text(), "3");
    EXPECT_TRUE(chooser->removed());
    EXPECT_EQ(played("sounds/pop.mp3"), 1);
    // The corner has stayed open under the chooser and must change its own first child.
    auto bg = std::dynamic_pointer_cast<eng::Image>(corner->child(0));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->path(), "images/bg/fade_green.jpg") << "at once, at the back";
    // The old picture is taken away and not just covered by the new one.
    EXPECT_TRUE(imagesOf(*corner, "images/bg/wood.jpg").empty());
    EXPECT_EQ(app::core::backDepth(), 1u);
    e().key("back");
    EXPECT_TRUE(corner->removed()) << "the next back closes the corner";

    // The sticker book and the stars view take the new background too.
    kids::showView();
    press(*button(*top(), "images/core/rewards.png"));
    EXPECT_EQ(std::dynamic_pointer_cast<eng::Image>(top()->child(0))->path(),
              "images/bg/fade_green.jpg");
}

// The list moves when the chosen one's check would be below the screen. Background 4 is in row 1
// with its check at 600 + 131.34 = 731.34, still above 800, so the offset is 0. Background 5 is in
// row 2 with its check at 1131.34, and 800 - 200 - 1131.34 gives -531.34, which brings the check
// to 200 above the bottom.
TEST_F(CornerTest, TheChooserScrollsToAChosenBackgroundBelowTheScreen) {
    struct Case {
        int chosen;
        float offset;
    };
    const Case cases[] = {{4, 0},
                          {5, 800 - 200 - (1000 + 292.68f / 2 - 15)},
                          {16, 800 - 200 - (3000 + 292.68f / 2 - 15)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        fh::setValue("bg_unlock_idx_1", 16);
        fh::setValue("bg_selected_1", c.chosen);
        kids::showBackgroundPicker();
        auto list = scroll(*top());
        ASSERT_TRUE(list);
        // Gives the scrolling time to come to rest before the position is read.
        advance(850);
        // The list stops at its end: past the last row there is only the blank margin.
        EXPECT_NEAR(list->contentPosition().y, std::max(c.offset, list->scrollLimit().y), 0.5);
        e().key("back");
    }

    // A vertical drag on a preview scrolls the list and chooses nothing.
    fh::setValue("bg_selected_1", 1);
    kids::showBackgroundPicker();
    auto chooser = top();
    auto list = scroll(*chooser);
    auto p = centreOf(*imagesOf(*chooser, "images/bg_preview/")[3]);
    e().touch(0, eng::Phase::Began, p.x, p.y);
    // Ten steps of 20 move the finger up by 200 in all. The list must have followed by more than
    // 150, and lifting the finger must not count as a tap on the preview.
    for (int i = 1; i <= 10; ++i) {
        advance(34);
        e().touch(0, eng::Phase::Moved, p.x, p.y - 20 * i);
    }
    e().touch(0, eng::Phase::Ended, p.x, p.y - 200);
    advance(100);
    EXPECT_LT(list->contentPosition().y, -150);
    EXPECT_FALSE(chooser->removed());
    EXPECT_EQ(fh::getValue("bg_selected_1", -1).text(), "1");
}

TEST_F(CornerTest, TheAvatarStripChoosesAnAvatarForTheCornerAndTheMenu) {
    kids::showView();
    auto corner = top();
    press(*button(*corner, "images/core/avatar/edit.png"));
    // The strip is opened inside the corner and is no overlay of its own, so it is looked for
    // there.
    auto strip = scroll(*corner);
    ASSERT_TRUE(strip);
    // A text group carries the field textWidth. The corner has one such group, the child's name,
    // which makes room for the strip together with the edit button.
    auto name =
        findAll<eng::Group>(*corner, [](const eng::Group& g) { return g.fields.has("textWidth"); });
    ASSERT_EQ(name.size(), 1u);
    EXPECT_FALSE(name.front()->isVisible);
    EXPECT_FALSE(button(*corner, "images/core/avatar/edit.png")->isVisible);
    EXPECT_EQ(findAll<eng::ImageButton>(*strip).size(), 33u);
    EXPECT_FLOAT_EQ(strip->y, m().screenTop + 44);
    EXPECT_FLOAT_EQ(strip->viewHeight(), 240);
    auto check = imageOf(*strip, "images/core/avatar/check.png");
    ASSERT_TRUE(check);
    // The avatars stand 260 apart, the first one at 260, and 120 is half the strip's height of
    // 240. The check is 54 to the left of the chosen avatar's centre and 54 below it.
    EXPECT_FLOAT_EQ(check->x, 260 - 54);
    EXPECT_FLOAT_EQ(check->y, 120 + 54);
    // The strip was added later but must lie behind the exit picture.
    EXPECT_EQ(corner->children().back(), imageOf(*corner, "images/exit.png"));

    // The current avatar: the strip closes and nothing is stored.
    press(*button(*strip, "images/core/avatar/1.png"));
    EXPECT_TRUE(strip->removed());
    EXPECT_TRUE(name.front()->isVisible);
    EXPECT_TRUE(imageOf(*corner, "images/core/avatar/1.png")->isVisible);
    EXPECT_EQ(fh::getValue("profile_avatar_1", -1).text(), "1");

    // A horizontal drag scrolls the strip without choosing; a tap on another avatar chooses it.
    press(*button(*corner, "images/core/avatar/edit.png"));
    // The first strip was removed when it closed, so the new one has to be fetched again.
    strip = scroll(*corner);
    auto three = button(*strip, "images/core/avatar/3.png");
    auto c = centreOf(*three);
    e().touch(0, eng::Phase::Began, c.x, c.y);
    // Six steps of 15 take the finger 90 to the left, a drag and not a tap, although it began on
    // avatar 3.
    for (int i = 1; i <= 6; ++i) {
        advance(34);
        e().touch(0, eng::Phase::Moved, c.x - 15 * i, c.y);
    }
    e().touch(0, eng::Phase::Ended, c.x - 90, c.y);
    advance(600);
    EXPECT_FALSE(strip->removed());
    EXPECT_LT(strip->contentPosition().x, -40);
    // Back to the start at once, so the next tap finds avatar 3 with the strip at rest in its
    // first position.
    strip->scrollTo(0, std::nullopt, 0);
    advance(40);
    press(*three);
    EXPECT_EQ(fh::getValue("profile_avatar_1", -1).text(), "3");
    EXPECT_EQ(app::core::profile::currentAvatar(), 3);
    // The corner must show the new picture in place of the old one, and not both.
    EXPECT_TRUE(imageOf(*corner, "images/core/avatar/3.png"));
    EXPECT_TRUE(imagesOf(*corner, "images/core/avatar/1.png").empty());
    e().key("back");
    // The menu was already built when the avatar changed, so its button has to be brought up to
    // date as well. It is the first image button in the menu's view.
    auto menuAvatar = findAll<eng::ImageButton>(*e().scenes().get("selectLevel")->view());
    ASSERT_FALSE(menuAvatar.empty());
    EXPECT_EQ(menuAvatar.front()->normalImage().path(), "images/core/avatar/3.png");
}

// The check of avatar n is at 260n - 54. For avatar 4 that is 986 and the strip stays at 0. For
// avatar 5 it is 1246, so the strip moves to 600 - 1246 = -646 and shows the check at 600. Avatar
// 33 would need -7926.
TEST_F(CornerTest, TheStripScrollsToACurrentAvatarFurtherRight) {
    struct Case {
        int avatar;
        float offset;
    };
    const Case cases[] = {{4, 0}, {5, 600 - (5 * 260 - 54)}, {33, 600 - (33 * 260 - 54)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.avatar);
        // currentAvatar() returns a reference, so the avatar is changed in memory here without a
        // tap or a stored value.
        app::core::profile::currentAvatar() = c.avatar;
        kids::showView();
        // The strip belongs to the corner, which therefore has to be open first.
        kids::showAvatarPicker();
        auto strip = scroll(*top());
        advance(850);
        // The last avatars can come only as far as the strip's end allows.
        EXPECT_NEAR(strip->contentPosition().x, std::max(c.offset, strip->scrollLimit().x), 0.5);
        e().key("back");
    }
}

TEST_F(CornerTest, TheStarListShowsEveryActivityByTitleWithItsStars) {
    namespace stats = app::core::stats;
    // The last two numbers are right and wrong answers: 80 of 100 give three and a half stars, 195
    // of 200 give five, and 35 of 100 give a half.
    stats::init(1, "geometry", "2024-03-01", 5, 80, 20);     // 3.5 stars
    stats::init(1, "electricity", "2024-03-01", 5, 195, 5);  // 5
    stats::init(1, "fractions", "2024-03-01", 5, 35, 65);    // 0.5
    stats::init(2, "graphs", "2024-03-01", 5, 195, 5);       // another child's
    kids::showView();
    e().audio().clearPlayed();
    press(*button(*top(), "images/core/stars.png"));
    EXPECT_EQ(played("sounds/pop.mp3"), 1);
    auto view = top();
    auto list = scroll(*view);
    ASSERT_TRUE(list);
    auto titles =
        findAll<eng::Group>(*list, [](const eng::Group& g) { return g.fields.has("textWidth"); });
    // Activities without a session are listed too; child 1 has played three of the 18.
    ASSERT_EQ(titles.size(), 18u);
    std::vector<std::string> names;
    for (auto& t : titles) names.push_back(testing_support::textsOf(*t).back());
    // Sorted by title and not by key: geometry comes first as "Angles & Geometry", and "The Earth"
    // stands under T.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Angles & Geometry", "Electricity", "Fractions", "Graphs & Grids",
                         "Homophones", "Life Science", "Magnetism", "Missing Vowels", "Moon Phases",
                         "Patterns", "Punctuation", "Reading", "Remainders", "Spelling",
                         "Synonyms & Ants.", "The Earth", "Weather", "Word Problems"}));
    // Rows are 320 apart, the first title at 120, the second at 440 and the last, with n = 17, at
    // 5560.
    for (std::size_t n = 0; n < titles.size(); ++n)
        EXPECT_FLOAT_EQ(titles[n]->y, 320 * static_cast<float>(n + 1) - 200);

    // Spells a row's stars as letters: F full, H half, E empty. A star belongs to a title when it
    // is exactly 128 below it, so the first row's stars are at 248.
    auto starsOf = [&](std::size_t n) {
        std::string out;
        for (auto& img : imagesOf(*list, "images/ui/star_")) {
            if (img->y != titles[n]->y + 128) continue;
            out += img->path() == "images/ui/star_full.png"   ? "F"
                   : img->path() == "images/ui/star_half.png" ? "H"
                                                              : "E";
        }
        return out;
    };
    // Three and a half of five: three full stars, a half one and an empty one.
    EXPECT_EQ(starsOf(0), "FFFHE");
    EXPECT_EQ(starsOf(1), "FFFFF");
    EXPECT_EQ(starsOf(2), "HEEEE");
    EXPECT_EQ(starsOf(3), "EEEEE") << "graphs belong to another child here";
    auto row = imagesOf(*list, "images/ui/star_");
    EXPECT_FLOAT_EQ(row[0]->x, m().screenMiddleX - 264);
    EXPECT_FLOAT_EQ(row[4]->x, m().screenMiddleX + 264);
    EXPECT_FLOAT_EQ(row[0]->width(), 160);
    // A higher index is drawn later, so the title stays readable where it meets a star.
    EXPECT_GT(list->indexOf(titles[0].get()), list->indexOf(row[4].get()))
        << "a title in front of its stars";
    e().key("back");
    EXPECT_TRUE(view->removed());
    EXPECT_EQ(app::core::backDepth(), 1u) << "the corner stays";
}

}  // namespace
