// The menu: the tiles' star ratings and their redraws, a tile's tap and drag, the music's level,
// the removal of the activity scenes, the grid on each screen shape, and the first show.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "main.h"
#include "selectLevel.h"
#include "splash.h"
#include "support/activity_fixture.h"
#include "support/app_fixture.h"
#include "support/standin.h"

namespace {

using Stars = std::vector<std::shared_ptr<eng::Image>>;
namespace sl = app::selectLevel;

// Searches depth first in child order: each child is tried before the objects inside it, and the
// first hit wins. The group passed in is not tried itself. The result is null when nothing
// matches, so callers assert on it before they use it.
template <class T = eng::Object>
std::shared_ptr<T> findIn(const eng::Group& g,
                          const std::function<bool(const eng::Object&)>& match) {
    for (const auto& c : g.children()) {
        if (match(*c))
            if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
        // Reached also when the child matched but is not a T, so a matching group of another type
        // is still searched inside rather than skipped.
        if (auto sub = std::dynamic_pointer_cast<eng::Group>(c))
            if (auto t = findIn<T>(*sub, match)) return t;
    }
    return nullptr;
}

// Compares the whole path and takes the first such image in child order. Visibility plays no part,
// so hidden images are found too.
std::shared_ptr<eng::Image> imageIn(const eng::Group& g, const std::string& path) {
    return findIn<eng::Image>(g, [&](const eng::Object& o) {
        auto* img = dynamic_cast<const eng::Image*>(&o);
        return img && img->path() == path;
    });
}

std::vector<std::string> starNames(const Stars& stars) {
    std::vector<std::string> names;
    // The prefix has 10 characters and the suffix 4, hence the 14. "images/ui/star_half.png" has
    // 23, so substr(10, 9) leaves "star_half". A path shorter than 10 characters would make substr
    // throw.
    for (auto& s : stars)
        names.push_back(s->path().substr(10, s->path().size() - 14));  // "images/ui/" .. ".png"
    return names;
}

class MenuTest : public testing_support::AppTest {
  protected:
    // Must run before the program starts if the start is to see the value. The stream is a
    // temporary, so it is flushed and closed by the end of the statement and the text is on disk
    // when this returns.
    void store(const std::string& key, const std::string& text) {
        std::ofstream(docs_ / (key + ".txt")) << text;
    }

    // Starts the program and waits until the splash has gone (the menu is shown).
    void startToMenu() {
        app::Options o;
        // A fixed seed keeps whatever the program draws from it the same from run to run.
        o.seed = 11;
        app::startUp(o);
        advance(app::splash::kChainMs + 50);
        // A failed ASSERT in a helper ends only the helper. The calling test goes on, so its later
        // checks may fail too as a consequence.
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    }
    // Then until the tile strip has slid into place.
    void start() {
        startToMenu();
        // Touch tests need this wait: they take a tile's place on the screen from its bounds, and
        // those keep changing while the strip slides.
        advance(sl::kStripDelay + sl::kStripSlide + 50);
    }
    // Rows of progress for the current child, before the menu draws its stars.
    void rate(const std::string& activity, int right, int wrong) {
        // Writes to the stats alone and does not tell the menu. Call it after startUp and before
        // the splash ends to have it in the first stars; called later, it shows only once
        // something makes the menu redraw.
        app::core::stats::init(1, activity, e().localDate(), 1, right, wrong);
    }

    // Fetches the scene by name and not as the current one, so the menu can still be looked at
    // while an activity is on the screen. The scene must be loaded, as the result is dereferenced
    // unchecked.
    eng::Group& menuView() { return *e().scenes().get("selectLevel")->view(); }
    std::shared_ptr<eng::Image> tile(const std::string& key) {
        return imageIn(menuView(), "images/ui/" + key + ".png");
    }
    // Returns a copy of the list. The copy shares ownership of the images, so a set taken before a
    // redraw stays alive and can be compared with the new one by pointer.
    Stars stars(const std::string& key) { return tile(key)->fields.get<Stars>("stars"); }
    std::shared_ptr<eng::ScrollView> strip() {
        return findIn<eng::ScrollView>(menuView(), [](const eng::Object& o) {
            return dynamic_cast<const eng::ScrollView*>(&o) != nullptr;
        });
    }
    // Works from contentBounds and not from x and y, because a tile's x and y are relative to the
    // scrolling strip while touches are given in screen units.
    eng::Point centreOf(const eng::Object& o) {
        auto b = o.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Looks up the centre anew at each call, so it follows the strip wherever it has scrolled. The
    // tile must be on the screen for the tap to reach it.
    void tapTile(const std::string& key) {
        auto p = centreOf(*tile(key));
        tap(p.x, p.y);
    }
    // Null while the current scene is not an activity, for example on the menu.
    std::shared_ptr<app::activities::ActivityScene> activity() {
        return std::dynamic_pointer_cast<app::activities::ActivityScene>(e().scenes().current());
    }
    std::shared_ptr<app::activities::StandIn> standIn() {
        return std::dynamic_pointer_cast<app::activities::StandIn>(activity());
    }
    void tapObject(const eng::Object& o) {
        auto p = centreOf(o);
        tap(p.x, p.y);
    }
    // From an activity back to the menu by the exit button's two taps.
    void leaveActivity() {
        // The button is fetched once and held through both taps. The waits give the first tap time
        // to take effect before the second, and the scene change time to finish before the name is
        // checked.
        auto exit = activity()->exitButton();
        tapObject(*exit);
        advance(300);
        tapObject(*exit);
        advance(600);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    }
    int plays(const std::string& path) {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of matching entries in the whole
        // play record.
        for (auto& p : e().audio().played()) n += p.path == path;
        return n;
    }
    float musicVolume() { return e().audio().volume(eng::Audio::kMusicChannel); }
};

// ---- Stars -----------------------------------------------------------------------------------

struct Rating {
    // The answers stored for the activity, the rating the stats should make of them in steps of a
    // half, and the five image names expected from left to right.
    int right, wrong;
    double stars;
    std::vector<std::string> images;
};

class MenuStars : public MenuTest, public testing::WithParamInterface<Rating> {};

TEST_P(MenuStars, ATileShowsItsRatingInFiveStars) {
    const Rating& r = GetParam();
    app::Options o;
    app::startUp(o);
    // The 0 and 0 case writes no row at all, so it covers an activity without records and not one
    // with an empty record.
    if (r.right + r.wrong > 0) rate("geometry", r.right, r.wrong);
    // Checks the number before anything is drawn, so that a wrong rating is told apart from a
    // wrong drawing of a right one.
    ASSERT_DOUBLE_EQ(app::core::stats::getStarsSpecificLesson("geometry"), r.stars);
    advance(app::splash::kChainMs + 50);

    Stars s = stars("geometry");
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(starNames(s), r.images);
    auto t = tile("geometry");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Five stars 36 apart, centred on the tile: i = 0 gives -108 + 36 = -72 and i = 4 gives
        // -108 + 180 = 72.
        EXPECT_FLOAT_EQ(s[i]->x, t->x - 108 + 36.f * (i + 1));
        // The row lies 25 units above the tile's bottom edge; y grows downwards.
        EXPECT_FLOAT_EQ(s[i]->y, t->y + t->height() / 2 - 25);
        EXPECT_FLOAT_EQ(s[i]->width(), 24);
        EXPECT_TRUE(s[i]->isVisible);
        EXPECT_EQ(s[i]->parent(), t->parent()) << "the stars scroll with the tile";
    }
    EXPECT_EQ(starNames(stars("moon")), (std::vector<std::string>(5, "star_empty")))
        << "no records: no stars";
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, MenuStars,
    testing::Values(
        Rating{0, 0, 0, {"star_empty", "star_empty", "star_empty", "star_empty", "star_empty"}},
        Rating{1, 0, 0.5, {"star_half", "star_empty", "star_empty", "star_empty", "star_empty"}},
        Rating{55, 25, 2.5, {"star_full", "star_full", "star_half", "star_empty", "star_empty"}},
        Rating{101, 0, 5, {"star_full", "star_full", "star_full", "star_full", "star_full"}}),
    [](const testing::TestParamInfo<Rating>& info) {
        // Test names may hold only letters, digits and underscores, so the point of 2.5 has to go.
        // Times ten, the ratings 0, 0.5, 2.5 and 5 become Stars0, Stars5, Stars25 and Stars50.
        return "Stars" + std::to_string(static_cast<int>(info.param.stars * 10));
    });

// One combination of the two stored switches. A null writes no file, so the program meets a
// missing key and not a stored "false"; the first case shows that missing keys leave the stars
// visible.
struct Visibility {
    const char* starsOn;   // stored text, or null for none
    const char* setting2;  // profile_setting2_1
    bool shown;
};

class MenuStarSwitches : public MenuTest, public testing::WithParamInterface<Visibility> {};

TEST_P(MenuStarSwitches, StarsAreHiddenByEitherSwitch) {
    const Visibility& v = GetParam();
    if (v.starsOn) store("starsOn", v.starsOn);
    if (v.setting2) store("profile_setting2_1", v.setting2);
    app::Options o;
    app::startUp(o);
    // Gives one tile full stars while the others keep empty ones, so the loop below checks that
    // both kinds are hidden or shown.
    rate("fractions", 101, 0);
    advance(app::splash::kChainMs + 50);
    for (const auto& row : sl::tileOrder)
        for (auto key : row.tiles)
            for (auto& star : stars(std::string(key))) EXPECT_EQ(star->isVisible, v.shown) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MenuStarSwitches,
    testing::Values(Visibility{nullptr, nullptr, true}, Visibility{"true", "true", true},
                    Visibility{"false", nullptr, false}, Visibility{nullptr, "false", false},
                    Visibility{"false", "false", false}),
    [](const testing::TestParamInfo<Visibility>& info) {
        // The null has to be replaced by a word, since joining a null char pointer to a string is
        // undefined.
        return std::string("starsOn_") + (info.param.starsOn ? info.param.starsOn : "unset") +
               "_setting2_" + (info.param.setting2 ? info.param.setting2 : "unset");
    });

TEST_F(MenuTest, ReturningFromAnActivityRedrawsOnlyItsTile) {
    start();
    // Must come before the tile is tapped, or the scene opened for weather would not be the one
    // standIn() looks for.
    testing_support::playWithStandIn({"weather"});
    // Holds the star images themselves and not their names. The later checks compare pointers,
    // which tells a redraw from stars that merely look the same.
    std::map<std::string, Stars> before;
    for (const auto& row : sl::tileOrder)
        for (auto key : row.tiles) before[std::string(key)] = stars(std::string(key));

    tapTile("weather");
    advance(sl::kOpenDelay + sl::kOpenFade + 50);
    ASSERT_EQ(e().scenes().currentName(), "weather");
    // One right answer and no wrong one rates 0.5, which is the single half star expected after
    // the return.
    tapObject(*standIn()->rightButton());
    rate("earth", 101, 0);  // earned elsewhere meanwhile: the menu does not look
    leaveActivity();

    EXPECT_EQ(starNames(stars("weather")),
              (std::vector<std::string>{"star_half", "star_empty", "star_empty", "star_empty",
                                        "star_empty"}));
    // The images still exist only because the snapshot holds them; removed() tells that they have
    // left the display.
    for (auto& old : before["weather"]) EXPECT_TRUE(old->removed()) << "the old stars are gone";
    for (auto& [key, old] : before) {
        if (key != "weather") {
            // Equality of the two lists means the same five objects, so even a redraw with equal
            // pictures would fail here.
            EXPECT_EQ(stars(key), old) << key << " keeps its star images";
        }
    }
    EXPECT_EQ(starNames(stars("earth")), (std::vector<std::string>(5, "star_empty")));

    // Without the flag nothing is redrawn; with it every tile, and the flag is cleared.
    app::g().checkStarsAndUpdate();
    // The full rating of earth is already stored at this point, yet the call without the flag must
    // leave the tile's old, empty stars in place.
    EXPECT_EQ(stars("earth"), before["earth"]);
    app::g().needStarUpdate = true;
    app::g().checkStarsAndUpdate();
    EXPECT_FALSE(app::g().needStarUpdate);
    EXPECT_EQ(starNames(stars("earth")), (std::vector<std::string>(5, "star_full")));
    for (auto& [key, old] : before) {
        // Weather is left out because its stars were replaced on the return already. They would
        // differ from the snapshot even if this last redraw had missed them.
        if (key != "weather") {
            EXPECT_NE(stars(key), old) << key;
        }
    }
}

// ---- Touching tiles --------------------------------------------------------------------------

TEST_F(MenuTest, ATapOpensTheActivityHalfASecondLater) {
    start();
    auto t = tile("geometry");
    auto p = centreOf(*t);
    // The phases are sent one by one instead of through tap(), so that the pressed look can be
    // checked between the press and the release.
    e().touch(0, eng::Phase::Began, p.x, p.y);
    EXPECT_FLOAT_EQ(t->xScale, 0.98f);
    e().touch(0, eng::Phase::Moved, p.x + 9, p.y - 9);  // within 9 units: still a tap
    e().touch(0, eng::Phase::Ended, p.x + 9, p.y - 9);
    EXPECT_FLOAT_EQ(t->xScale, 1);
    EXPECT_EQ(plays("sounds/pop.mp3"), 1);
    // Held from here on, so that the last check can ask the same object about its visibility after
    // the menu has gone.
    auto cover = imageIn(menuView(), "images/loading.png");
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->isVisible);
    EXPECT_EQ(menuView().children().back(), cover) << "the cover lies in front of everything";

    // Stops 40 ms short of the opening. The next 60 ms lead to 20 ms past it, when the new scene
    // is already current but the fade still runs.
    advance(sl::kOpenDelay - 40);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    advance(60);
    EXPECT_EQ(e().scenes().currentName(), "geometry");
    EXPECT_TRUE(e().scenes().changing()) << "a cross-fade";
    advance(sl::kOpenFade + 40);
    EXPECT_FALSE(e().scenes().changing());
    EXPECT_FALSE(cover->isVisible) << "hidden again when the menu has hidden";
}

TEST_F(MenuTest, ADragOfTenUnitsScrollsTheStripAndOpensNothing) {
    start();
    auto t = tile("geometry");
    auto p = centreOf(*t);
    e().touch(0, eng::Phase::Began, p.x, p.y);
    // Time has to pass between the moves, here and in the loop, so that the strip gets a drag
    // spread over several frames and not a jump.
    advance(40);
    e().touch(0, eng::Phase::Moved, p.x - 10, p.y);
    EXPECT_FLOAT_EQ(t->xScale, 1);
    // The tile must have given up the touch by now. If it kept the focus, the release further on
    // could still count as a tap.
    EXPECT_FALSE(t->fields.flag("isFocus"));
    for (int i = 1; i <= 6; ++i) {
        advance(34);
        // Six steps of 40 after the first 10 bring the finger 250 units to the left, which is
        // where it is lifted.
        e().touch(0, eng::Phase::Moved, p.x - 10 - 40.f * i, p.y);
    }
    e().touch(0, eng::Phase::Ended, p.x - 250, p.y);
    // Asks for a little less than the finger's full 250 units, so the exact point at which the
    // strip takes over the drag does not matter.
    EXPECT_LT(strip()->contentPosition().x, -200) << "the strip follows the finger";
    advance(1500);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_EQ(plays("sounds/pop.mp3"), 0);
    // Catches more than the scene's name does: an activity that was loaded but not shown would
    // fail here as well.
    EXPECT_FALSE(e().scenes().isLoaded("geometry"));
}

TEST_F(MenuTest, ACancelledTouchScalesTheTileBackAndOpensNothing) {
    start();
    auto t = tile("fractions");
    auto p = centreOf(*t);
    e().touch(0, eng::Phase::Began, p.x, p.y);
    // Makes sure that the tile really holds the touch before it is cancelled; otherwise the checks
    // after it would pass without proving anything.
    ASSERT_EQ(e().input().focus(0), t);
    e().touch(0, eng::Phase::Cancelled, p.x, p.y);
    EXPECT_FLOAT_EQ(t->xScale, 1);
    EXPECT_FALSE(t->fields.flag("isFocus"));
    // The engine's focus for this touch has to be gone too, apart from the tile's own flag, or
    // later events of the same finger would still be sent to the tile.
    EXPECT_EQ(e().input().focus(0), nullptr);
    advance(1500);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
}

TEST_F(MenuTest, WhileOneTileWaitsAReleaseOnAnotherDoesNothing) {
    start();
    // Both centres are taken before any touch. The two fingers use the ids 1 and 2, so that each
    // tile has its own press at the same time.
    auto a = centreOf(*tile("fractions")), b = centreOf(*tile("spelling"));
    e().touch(1, eng::Phase::Began, a.x, a.y);
    e().touch(2, eng::Phase::Began, b.x, b.y);
    e().touch(1, eng::Phase::Ended, a.x, a.y);
    // Still within the opening delay, so the second release falls while Fractions waits to open.
    advance(100);
    e().touch(2, eng::Phase::Ended, b.x, b.y);
    // The ignored release must still undo the pressed look, or the tile would stay small.
    EXPECT_FLOAT_EQ(tile("spelling")->xScale, 1);
    advance(2000);
    EXPECT_EQ(e().scenes().currentName(), "fractions");
    EXPECT_FALSE(e().scenes().isLoaded("spelling"));
    EXPECT_EQ(plays("sounds/pop.mp3"), 1);

    // Back on the menu the tiles open again.
    leaveActivity();
    tapTile("spelling");
    advance(sl::kOpenDelay + sl::kOpenFade + 50);
    EXPECT_EQ(e().scenes().currentName(), "spelling");
}

TEST_F(MenuTest, AFingerRestingOnATileThroughAVisitOpensNothingWhenItLifts) {
    start();
    // One finger rests on Fractions while another opens Spelling.
    auto a = centreOf(*tile("fractions"));
    // This press is not ended until the menu has been left and shown again, so its release arrives
    // long after the visit it began before.
    e().touch(1, eng::Phase::Began, a.x, a.y);
    ASSERT_FLOAT_EQ(tile("fractions")->xScale, 0.98f);
    tapTile("spelling");
    advance(sl::kOpenDelay + sl::kOpenFade + 50);
    ASSERT_EQ(e().scenes().currentName(), "spelling");
    EXPECT_FLOAT_EQ(tile("fractions")->xScale, 1) << "the press ended when the menu left";
    leaveActivity();
    // Lifts at the very spot of the press, over the same tile, so only the press having ended
    // earlier keeps it from counting as a tap.
    e().touch(1, eng::Phase::Ended, a.x, a.y);
    advance(sl::kOpenDelay + sl::kOpenFade + 50);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_FALSE(e().scenes().isLoaded("fractions"));
    // The one sound belongs to the tap on Spelling; the late release must add none.
    EXPECT_EQ(plays("sounds/pop.mp3"), 1);
}

TEST_F(MenuTest, TheOwlSwallowsTheTouchesThatLandOnIt) {
    start();
    // Its feet stand on the top edge of the Fractions tile.
    auto owl = imageIn(menuView(), "images/owl.png");
    ASSERT_TRUE(owl);
    auto b = owl->contentBounds();
    auto t = tile("fractions")->contentBounds();
    // Takes a point 5 units above the owl's lower edge, since yMax is the bottom.
    const float x = (b.xMin + b.xMax) / 2, y = b.yMax - 5;
    // The point has to lie on the tile as well as on the owl. Without the overlap the tap would
    // miss the tile anyway and the test would show nothing.
    ASSERT_TRUE(t.contains(x, y));
    tap(x, y);
    advance(sl::kOpenDelay + sl::kOpenFade + 50);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_EQ(plays("sounds/pop.mp3"), 0);
    // Below its feet the tile opens as ever.
    tap(x, b.yMax + 20);
    advance(sl::kOpenDelay + sl::kOpenFade + 50);
    EXPECT_EQ(e().scenes().currentName(), "fractions");
}

class MenuWideShapes : public MenuTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MenuWideShapes, TheTilesUnderTheLoadingCoverCannotBeDragged) {
    // The shape has to be set before start(), because the grid, the strip and the cover are laid
    // out from it when the menu is built.
    restart(GetParam().first, GetParam().second);
    start();
    ASSERT_FALSE(app::g().extraWideScreen);
    const app::Metrics& m = app::g().metrics;
    // Guards the point of the test: only where the screen is wider than the cover's plain size
    // could tiles show beside it and take a touch.
    ASSERT_GT(m.screenWidth, app::g().bg_sizes.w / 1.25f) << "the plain size leaves the sides";
    tapTile("geometry");
    // While the cover is up, drags from both edges of the screen move nothing.
    for (float x : {m.screenLeft + 4, m.screenRight - 4}) {
        const float y = m.screenMiddleY;
        e().touch(0, eng::Phase::Began, x, y);
        for (int i = 1; i <= 4; ++i) {
            advance(34);
            // Drags towards the middle, up to 240 units, which is far beyond the 10 that make a
            // drag on an uncovered tile.
            e().touch(0, eng::Phase::Moved, x + (x < m.screenMiddleX ? 60.f : -60.f) * i, y);
        }
        e().touch(0, eng::Phase::Ended, x, y);
    }
    EXPECT_FLOAT_EQ(strip()->contentPosition().x, 0);
    EXPECT_FALSE(strip()->moving());
    // The two drags have already used 8 times 34, or 272 ms, since the tap. A whole delay on top
    // is surely past the opening.
    advance(sl::kOpenDelay);
    EXPECT_EQ(e().scenes().currentName(), "geometry");
}

// The aspect ratios are 1.82, 1.9 and 1.998, all just short of 2, so the screens are wide without
// counting as extra wide.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuWideShapes,
                         testing::Values(std::pair{1820, 1000}, std::pair{1900, 1000},
                                         std::pair{1998, 1000}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// ---- Music, gravity, flags -------------------------------------------------------------------

TEST_F(MenuTest, TheMusicLoopsOnChannelOneAtTheMenusLevel) {
    start();
    int musicPlays = 0;
    for (auto& p : e().audio().played())
        if (p.path == "sounds/music.mp3") {
            ++musicPlays;
            EXPECT_EQ(p.channel, 1);
        }
    // One start in all. The splash and the first show together must not start the music twice.
    EXPECT_EQ(musicPlays, 1);
    EXPECT_TRUE(e().audio().isPlaying(1));
    EXPECT_FLOAT_EQ(musicVolume(), 0.65f);

    tapTile("spelling");
    // Only 10 ms past the opening, so the fade is still running: the level drops when the menu
    // begins to hide and not when it has gone.
    advance(sl::kOpenDelay + 10);
    EXPECT_FLOAT_EQ(musicVolume(), 0.35f) << "quieter from the menu's hide on";
    advance(sl::kOpenFade + 50);
    leaveActivity();
    EXPECT_FLOAT_EQ(musicVolume(), 0.65f);

    // Muted (the parents' area stores the key): silent on the menu and in the activities.
    app::fileHandler::setValue("mute", true);
    // The key is stored while the channel is at 0.65, so this hide still lowers it to 0.35. The
    // next show reads the key and sets 0, and the hide after that leaves the 0 alone instead of
    // raising it to 0.35.
    tapTile("spelling");
    advance(sl::kOpenDelay + sl::kOpenFade + 50);
    EXPECT_FLOAT_EQ(musicVolume(), 0.35f) << "the menu sets the level only when it shows";
    leaveActivity();
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    tapTile("spelling");
    advance(sl::kOpenDelay + sl::kOpenFade + 50);
    EXPECT_FLOAT_EQ(musicVolume(), 0) << "0 stays 0 while away";
    EXPECT_TRUE(e().audio().isPlaying(1)) << "the music never stops";
    // Still the single start from the beginning: muting works by the volume alone, so the music is
    // neither stopped nor started again.
    EXPECT_EQ(plays("sounds/music.mp3"), 1);
}

TEST_F(MenuTest, AMutedStartIsSilentFromTheFirstShow) {
    // Written before start(), so the very first show finds it and the level is not 0.65 even for
    // the start.
    store("mute", "true");
    start();
    EXPECT_FLOAT_EQ(musicVolume(), 0);
}

TEST_F(MenuTest, EveryShowRemovesAllEighteenActivityScenes) {
    start();
    // Goes from activity to activity without passing through the menu, because each show of the
    // menu would remove the scenes gathered so far.
    for (auto key : sl::games) e().scenes().gotoScene(std::string(key));
    // Without this check the next loop could pass simply because the scenes had never been loaded.
    for (auto key : sl::games) ASSERT_TRUE(e().scenes().isLoaded(std::string(key))) << key;
    e().scenes().gotoScene("selectLevel");
    for (auto key : sl::games) EXPECT_FALSE(e().scenes().isLoaded(std::string(key))) << key;
    EXPECT_TRUE(e().scenes().isLoaded("selectLevel"));
}

TEST_F(MenuTest, ShowSetsTheFlagsAndGravityAndHideClearsThem) {
    // The splash's end is enough here: the flags and the gravity are set when the menu shows,
    // without waiting for the strip.
    startToMenu();
    EXPECT_TRUE(app::g().onSelectLevel);
    EXPECT_TRUE(app::core::loaded());
    e().scenes().gotoScene("moon");
    EXPECT_FALSE(app::g().onSelectLevel);
    // Changes the gravity first, so that the value read below must have been set by the new show
    // and is not left over from the first.
    e().physics().setGravity(0, 0);  // as a race does
    e().scenes().gotoScene("selectLevel");
    EXPECT_TRUE(app::g().onSelectLevel);
    EXPECT_TRUE(e().physics().running());
    EXPECT_EQ(e().physics().gravity(), (eng::Point{0, 4}));
}

TEST_F(MenuTest, TheFirstShowMovesTheLogoUpAndShrinksIt) {
    startToMenu();
    auto logo = imageIn(menuView(), "images/splash.png");
    ASSERT_TRUE(logo);
    // Uses startToMenu and this wait rather than start(), since the logo has a movement time of
    // its own, separate from the strip's.
    advance(sl::kLogoMove + 40);
    EXPECT_NEAR(logo->y, app::g().metrics.screenTop + 112.79f, 0.01f);
    EXPECT_FLOAT_EQ(logo->xScale, 0.55f);
    EXPECT_FLOAT_EQ(logo->x, app::g().metrics.screenMiddleX);
    // A later show leaves it where it is.
    e().scenes().gotoScene("spelling");
    e().scenes().gotoScene("selectLevel");
    // Waits the full length of a move again, so a second one started by the later show would have
    // ended, and been noticed, by now.
    advance(sl::kLogoMove + 40);
    EXPECT_NEAR(logo->y, app::g().metrics.screenTop + 112.79f, 0.01f);
}

TEST_F(MenuTest, AvatarAndNameFollowTheCurrentChild) {
    start();
    // Recognises the label by its front child, a text that reads "Student". The count is checked
    // first because back() on an empty list is undefined.
    auto name = findIn<app::gx::CustomText>(menuView(), [](const eng::Object& o) {
        auto* g = dynamic_cast<const eng::Group*>(&o);
        auto main = g && g->numChildren()
                        ? std::dynamic_pointer_cast<eng::Text>(g->children().back())
                        : nullptr;
        return main && main->text() == "Student";
    });
    ASSERT_TRUE(name);
    // Measured before the change, so that the size after it can be compared with the one chosen
    // for the shorter name.
    const float size = app::gx::mainText(*name)->size();
    EXPECT_FLOAT_EQ(size, 36);
    ASSERT_TRUE(imageIn(menuView(), "images/core/avatar/1.png"));

    app::core::profile::currentAvatar() = 7;
    // With 11 letters against the 7 of "Student", a label that fitted its size to the new name
    // would be likely to show a different size.
    app::core::profile::currentName() = "Maximiliana";
    // Writing the profile does not by itself change what was drawn. This call takes both new
    // values over into the menu.
    app::g().updateSelectLevelAvatarAndName();
    EXPECT_FALSE(imageIn(menuView(), "images/core/avatar/1.png"));
    auto avatar = findIn<eng::ImageButton>(menuView(), [](const eng::Object& o) {
        auto* b = dynamic_cast<const eng::ImageButton*>(&o);
        // The accessor is called on a const object, hence the cast; the image is only read.
        return b &&
               const_cast<eng::ImageButton*>(b)->normalImage().path() == "images/core/avatar/7.png";
    });
    ASSERT_TRUE(avatar);
    EXPECT_FLOAT_EQ(avatar->x, app::g().metrics.screenRight - 265);
    EXPECT_FLOAT_EQ(avatar->y, app::g().metrics.screenTop + 92);
    EXPECT_FLOAT_EQ(avatar->normalImage().width(), 136);
    EXPECT_FLOAT_EQ(avatar->pressedImage().width(), 132);
    EXPECT_EQ(app::gx::mainText(*name)->text(), "Maximiliana");
    EXPECT_FLOAT_EQ(app::gx::mainText(*name)->size(), size) << "the size chosen at create stays";
    // The avatar is replaced by another button in the update, so the name's place in front has to
    // be checked again afterwards.
    EXPECT_EQ(name->parent()->children().back(), name) << "the name is in front";
}

TEST_F(MenuTest, StickersOffHidesAvatarAndName) {
    store("stickersOn", "false");
    start();
    // The match accepts every object, so the cast to ImageButton does the choosing. The avatar
    // must therefore stay the first image button of the view in child order.
    auto avatar = findIn<eng::ImageButton>(menuView(), [](const eng::Object&) { return true; });
    ASSERT_TRUE(avatar);
    EXPECT_FALSE(avatar->isVisible);
    auto name = findIn<eng::Text>(menuView(), [](const eng::Object& o) {
        auto* t = dynamic_cast<const eng::Text*>(&o);
        return t && t->text() == "Student";
    });
    ASSERT_TRUE(name);
    // The search finds the inner text and not the label around it. Its own isVisible could still
    // be true, so the check asks whether it can be seen on the stage.
    EXPECT_FALSE(name->visibleOnStage());
}

// ---- The grid on each screen shape -----------------------------------------------------------

// The four variants, written out here so that a wrong number in the code's own table shows.
const sl::GridVariant kSquarer{340, 225, -30, 230, 1.45f};  // aspect below 1.4
const sl::GridVariant kTablet{350, 210, -40, 206, 1.38f};   // 1.4 to below 1.46
const sl::GridVariant kExtraWide{350, 185, 0, 200, 1.65f};  // extraWideScreen
// The rest: aspects from 1.46 up that are not extra wide.
const sl::GridVariant kOther{350, 200, 0, 200, 1.55f};

TEST(MenuGrid, TheVariantFollowsTheAspectRatio) {
    // The cases near the limits agree with an aspect rounded to three decimals: 1.3994 becomes
    // 1.399 and stays below 1.4, 1.3997 becomes 1.4, and 1.4597 becomes 1.46 and so leaves the
    // tablet variant.
    struct Case {
        float aspect;
        bool extraWide;
        sl::GridVariant variant;
        // Has a limit of its own that takes in 1.4, while the squarer variant ends just below it.
        // A screen of 1.4 thus has the tablet grid and still counts as squarer; 1.4006 does not.
        bool squarer;
    } cases[] = {
        {1.3333f, false, kSquarer, true}, {1.399f, false, kSquarer, true},
        {1.4f, false, kTablet, true},     {1.4002f, false, kTablet, true},  // 7:5 counts as 1.4
        {1.3997f, false, kTablet, true},  {1.4006f, false, kTablet, false},
        {1.3994f, false, kSquarer, true}, {1.459f, false, kTablet, false},
        {1.4597f, false, kOther, false},  {1.46f, false, kOther, false},
        {1.5f, false, kOther, false},     {1.9f, false, kOther, false},
        {2.f, true, kExtraWide, false},   {2.22f, true, kExtraWide, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        EXPECT_EQ(sl::gridVariant(c.aspect, c.extraWide), c.variant);
        EXPECT_EQ(sl::isSquarerScreen(c.aspect), c.squarer);
    }
}

struct Screen {
    int w, h;
    sl::GridVariant variant;
    bool squarer;
};

class MenuScreens : public MenuTest, public testing::WithParamInterface<Screen> {};

TEST_P(MenuScreens, TilesLabelsAndOwlStandOnTheGrid) {
    const Screen& s = GetParam();
    // Has to precede start(), since the variant is chosen from the screen's shape.
    restart(s.w, s.h);
    start();
    const sl::GridVariant& v = s.variant;
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 6; ++c) {
            auto t = tile(std::string(sl::tileOrder[r].tiles[c]));
            ASSERT_TRUE(t);
            // Column and row count from 0, so the first tile's centre uses the factors 0.85 and
            // 0.5, and each further tile adds 1 to its factor.
            EXPECT_FLOAT_EQ(t->x, v.SX * (c + 0.85f) + v.OX);
            EXPECT_FLOAT_EQ(t->y, v.SY * (r + 0.5f) + v.OY);
            EXPECT_FLOAT_EQ(t->width(), 460 / v.D);
            EXPECT_FLOAT_EQ(t->height(), 280 / v.D);
        }
    auto first = tile("fractions");
    auto label = imageIn(menuView(), "images/ui/label_math.png");
    ASSERT_TRUE(label);
    EXPECT_FLOAT_EQ(label->rotation, -90);
    // The label stands 30 units left of the first tile's left edge, turned to read upwards.
    EXPECT_FLOAT_EQ(label->x, first->x - first->width() / 2 - 30);
    EXPECT_FLOAT_EQ(label->y, first->y - 4);
    auto owl = imageIn(menuView(), "images/owl.png");
    ASSERT_TRUE(owl);
    EXPECT_FLOAT_EQ(owl->x, 0.85f * v.SX);
    // With the anchor at the bottom, y is where the feet stand: 72 units above the tile's centre,
    // or 78 on a squarer screen.
    EXPECT_FLOAT_EQ(owl->y, first->y - (s.squarer ? 78 : 72));
    EXPECT_FLOAT_EQ(owl->anchorY, 1);

    const app::Metrics& m = app::g().metrics;
    auto view = strip();
    EXPECT_FLOAT_EQ(view->viewWidth(), m.screenWidth);
    EXPECT_FLOAT_EQ(view->viewHeight(), m.screenHeight);
    auto b = first->contentBounds();
    // Once the slide is over the strip adds only the screen's left edge, so any remainder of the
    // movement would show as a difference here.
    EXPECT_NEAR((b.xMin + b.xMax) / 2, m.screenLeft + first->x, 0.01f)
        << "the strip has slid into place";
    auto logo = imageIn(menuView(), "images/splash.png");
    EXPECT_NEAR(logo->y, m.screenTop + 112.79f + (s.squarer ? 8 : 0), 0.01f);
}

// The ratios are about 1.33, 1.4, 1.46, 1.5, 2 and 2.22. 1400 x 1000 sits on the limit where the
// tablet grid meets the squarer offsets, and 1460 x 1000 is the first to leave the tablet grid.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreens,
                         testing::Values(Screen{1024, 768, kSquarer, true},  // 1200 x 900
                                         Screen{1400, 1000, kTablet, true},  // 1200 x 857
                                         Screen{1460, 1000, kOther, false},  // 1200 x 821
                                         Screen{1200, 800, kOther, false},
                                         Screen{1600, 800, kExtraWide, false},
                                         Screen{2400, 1080, kExtraWide, false}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

}  // namespace
