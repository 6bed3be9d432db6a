// The Lesson Builder: taps that add entries or count rounds, plus and minus, the strip closing up,
// "Run Lesson" writing the file, closing the builder and the parents' area and starting the plan,
// "Load Previous" with a damaged file, and the layout on a normal and an extra-wide screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/lesson.h"
#include "core/lesson_builder.h"
#include "core/parents.h"
#include "core/profile.h"
#include "engine/files.h"
#include "engine/scroll_view.h"
#include "support/parents_fixture.h"

namespace {

namespace lesson = app::core::lesson;
using testing_support::centreOf;
using testing_support::findAll;
using testing_support::has;
using testing_support::imagesIn;
using testing_support::tagged;
using testing_support::textsIn;

// One entry as the test reads it off the strip. Equality lets whole vectors be compared in one
// expectation, and the stream operator makes a failed comparison print as "geometry,3".
struct Shown {
    std::string activity;
    int count;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Shown& s) {
        return o << s.activity << "," << s.count;
    }
};

// Drives the builder only through taps and reads it back only from what the strips display, the
// plan file and the lesson plan. The helpers reach a strip through builder(), so they can be
// called in any order, but also after a close, when they open the screen again.
class BuilderTest : public testing_support::ParentsFixture {
  protected:
    // The area, then the builder above it.
    eng::Group& builder() {
        // Opens whatever is not yet open. After a close, any helper that reads a strip brings the
        // builder back, so a test that expects it closed must ask screen("lessonBuilder") first.
        if (!screen("lessonBuilder")) {
            if (!screen("parents")) app::core::showParentsView();
            press(open("parents"), "lesson");
        }
        return open("lessonBuilder");
    }
    std::shared_ptr<eng::ScrollView> strip(const std::string& what) {
        // at(0) throws if no object carries the tag. The cast is unchecked, so the tag must belong
        // to a scroll view.
        return std::static_pointer_cast<eng::ScrollView>(tagged(builder(), what).at(0));
    }
    void add(const std::string& key) {
        for (auto& t : findAll<eng::ImageButton>(*strip("activityStrip")))
            if (t->fields.text("activity") == key) return tapObject(*t);
        ADD_FAILURE() << "no tile " << key;
    }
    std::vector<std::shared_ptr<eng::Image>> entryTiles() {
        return findAll<eng::Image>(*strip("lessonStrip"), [](const eng::Image& i) {
            return i.fields.text("what") == "entry";
        });
    }
    // What the "Lesson" strip shows, left to right: each tile's activity and the count under it.
    std::vector<Shown> shown() {
        std::vector<Shown> out;
        auto texts = findAll<eng::Text>(*strip("lessonStrip"));
        for (auto& tile : entryTiles()) {
            // Stays -1, which no real count equals, if no text is found under the tile.
            int count = -1;
            // Texts are paired with tiles by place: same x within 0.01 and a larger y, which is
            // lower on the screen. Whatever text stands in that column must be a number, since
            // std::stoi throws on anything else.
            for (auto& t : texts)
                if (std::fabs(t->x - tile->x) < 0.01f && t->y > tile->y)
                    count = std::stoi(t->text());
            out.push_back({tile->fields.text("activity"), count});
        }
        return out;
    }
    void pressOn(int entry, const std::string& which) {
        // An index past the last entry throws here, before any button is looked for.
        auto tile = entryTiles().at(static_cast<std::size_t>(entry));
        // A button is told apart by its tag and its offset from the tile, 60 units right for plus
        // and left for minus. For a tile at x 150 they are at 210 and 90, and with entries 300
        // apart no neighbour's button can match.
        for (auto& b : findAll<eng::ImageButton>(*strip("lessonStrip")))
            if (b->fields.text("what") == which &&
                std::fabs(b->x - (tile->x + (which == "plus" ? 60 : -60))) < 0.01f)
                return tapObject(*b);
        ADD_FAILURE() << which << " of entry " << entry;
    }
    std::optional<std::string> planFile() {
        // With no plan file the result is empty, which is how a test sees that nothing was
        // written.
        return eng::Files::readText(docs_ / lesson::kLastPlanFile);
    }
    void writePlanFile(const std::string& text) {
        // Binary mode keeps "\r\n" and "\n" exactly as the test spells them on every platform. The
        // temporary stream closes at the end of the statement, so the file is complete before the
        // builder reads it.
        std::ofstream(docs_ / lesson::kLastPlanFile, std::ios::binary) << text;
    }
    bool hintShown() {
        // The answer is false both when the text is absent and when it is there but not visible.
        for (auto& t : findAll<eng::Text>(*strip("lessonStrip")))
            if (t->text() == "Tap an activity below to add it to the lesson.")
                return t->visibleOnStage();
        return false;
    }
};

TEST_F(BuilderTest, TapsBuildEntriesAndRunLessonKeepsThePlanClosesBothScreensAndStartsIt) {
    toMenu();
    builder();
    EXPECT_TRUE(hintShown());
    // The first tap makes the entry and the next two raise its count: 1, 2, 3. The tap on graphs
    // differs from the last entry and so starts a new one.
    for (int i = 0; i < 3; ++i) add("geometry");
    add("graphs");
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(shown(), (std::vector<Shown>{{"geometry", 3}, {"graphs", 1}}));
    // One step for the parents' area and one for the builder above it.
    EXPECT_EQ(app::core::backDepth(), 2u);

    // The taps so far may have made sounds, so the record is emptied to count only those of the
    // run.
    e().audio().clearPlayed();
    press(builder(), "runLesson");
    // One "activity,count" line per entry in strip order, the last line ended as well.
    EXPECT_EQ(planFile(), "geometry,3\ngraphs,1\n");
    EXPECT_FALSE(screen("lessonBuilder"));
    EXPECT_FALSE(screen("parents"));
    EXPECT_EQ(app::core::backDepth(), 0u) << "neither overlay is left on the back history";
    EXPECT_EQ(plays("sounds/click.mp3"), 2) << "one click for each close";
    ASSERT_EQ(lesson::plan().size(), 2u);
    EXPECT_EQ(lesson::plan()[0].activity, "geometry");
    EXPECT_EQ(lesson::plan()[0].wanted, 3);
    EXPECT_EQ(lesson::plan()[1].activity, "graphs");
    EXPECT_EQ(lesson::plan()[1].wanted, 1);
    // idx counts from 1, so this is the first entry, plan()[0].
    EXPECT_EQ(lesson::idx(), 1);
    EXPECT_FALSE(imagesIn(eng::stage(), "images/core/lesson_start.png").empty())
        << "the start banner rises";
    advance(400);
    EXPECT_EQ(e().scenes().currentName(), "geometry");
}

TEST_F(BuilderTest, MinusAtOneRoundRemovesTheEntryAndTheOthersCloseUp) {
    toMenu();
    builder();
    add("geometry");
    add("graphs");
    // Geometry is already on the strip, but a tap is compared with the last entry only, so this
    // makes a third entry instead of raising the first.
    add("geometry");
    ASSERT_EQ(shown(), (std::vector<Shown>{{"geometry", 1}, {"graphs", 1}, {"geometry", 1}}));
    pressOn(1, "minus");
    EXPECT_EQ(shown(), (std::vector<Shown>{{"geometry", 1}, {"geometry", 1}}))
        << "two neighbouring entries of one activity may remain";
    // Entries stand 300 apart from 150, so the old third one at 750 must now be at 450. No time is
    // advanced before the check.
    EXPECT_FLOAT_EQ(entryTiles().at(1)->x, 450) << "closed up at once";
    // The second entry goes from 1 to 3, then minus removes the first, still at 1. The survivor
    // must take its count along to the first place.
    pressOn(1, "plus");
    pressOn(1, "plus");
    pressOn(0, "minus");
    EXPECT_EQ(shown(), (std::vector<Shown>{{"geometry", 3}}));
    EXPECT_FLOAT_EQ(entryTiles().at(0)->x, 150);
    pressOn(0, "minus");
    EXPECT_EQ(shown(), (std::vector<Shown>{{"geometry", 2}}));
    // The first press takes the count from 2 to 1, the second removes the entry.
    pressOn(0, "minus");
    pressOn(0, "minus");
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(hintShown()) << "the hint has gone for good";
    e().audio().clearPlayed();
    press(builder(), "runLesson");
    EXPECT_TRUE(screen("lessonBuilder")) << "an empty strip runs nothing";
    EXPECT_EQ(plays("sounds/click.mp3"), 0);
    EXPECT_FALSE(planFile());
}

TEST_F(BuilderTest, CountsStopAt99AndLoadPreviousReadsADamagedFileSafely) {
    // Spelling is cut to 99, the spaces around graphs are dropped and the leading comma before
    // moon is passed over. The unknown activity, the count "abc", the negative count, the blank
    // line and the bare "moon" leave no entry. 1e12 ends as 99, and the two weather lines, with
    // only dropped lines between them, end as one entry of 3.
    writePlanFile(
        "spelling,150\r\n"
        "  graphs , 2 \n"
        ",moon,1\n"
        "unknown,3\n"
        "fractions,abc\n"
        "earth,1e12\n"
        "life,-4\n"
        "weather,2.7\n"
        "\n"
        "moon\n"
        "weather,1");
    toMenu();
    builder();
    // This entry is missing from the expected list below: loading replaces the strip and does not
    // append to it.
    add("geometry");
    press(builder(), "loadPrevious");
    EXPECT_EQ(shown(),
              (std::vector<Shown>{
                  {"spelling", 99}, {"graphs", 2}, {"moon", 1}, {"earth", 99}, {"weather", 3}}));
    pressOn(0, "plus");
    EXPECT_EQ(shown()[0].count, 99);
    // 99 goes to 98, the first plus brings back 99 and the second changes nothing.
    pressOn(0, "minus");
    pressOn(0, "plus");
    pressOn(0, "plus");
    EXPECT_EQ(shown()[0].count, 99);
    for (int i = 0; i < 3; ++i) add("graphs");  // on weather: a new entry, then counts
    EXPECT_EQ(shown().back(), (Shown{"graphs", 3}));
    // The sixth entry lies beyond the screen: the strip scrolls to show it.
    advance(900);
    // The sixth entry is 5 * 300 units to the right of the first. Scrolling to it moves the
    // content left, hence a negative position.
    EXPECT_LT(strip("lessonStrip")->contentPosition().x, 0);
}

TEST_F(BuilderTest, LoadPreviousWithoutAFileKeepsTheStripAndWithAnEmptyOneClearsIt) {
    toMenu();
    builder();
    add("fractions");
    press(builder(), "loadPrevious");
    EXPECT_EQ(shown(), (std::vector<Shown>{{"fractions", 1}}));
    // The file exists but its only line names no known activity. That counts as an empty plan and
    // clears the strip, whereas a missing file leaves it alone.
    writePlanFile("nothing,here\n");
    press(builder(), "loadPrevious");
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(hintShown());
}

TEST_F(BuilderTest, ADragFromAnAvailableTileScrollsTheStripAndAddsNothing) {
    toMenu();
    auto tiles = findAll<eng::ImageButton>(*strip("activityStrip"));
    const auto c = centreOf(*tiles.at(2));
    e().touch(0, eng::Phase::Began, c.x, c.y);
    // The first step, 4 units, is still within a tap's wobble; 12 is beyond it and makes the touch
    // a drag. A frame passes before each move so that the strip sees a movement in time.
    for (float dx : {-4.f, -12.f, -100.f, -300.f}) {
        advance(eng::Engine::kFrameMs);
        e().touch(0, eng::Phase::Moved, c.x + dx, c.y);
    }
    e().touch(0, eng::Phase::Ended, c.x - 300, c.y);
    // Leaves time for the strip to come to rest, since the tile positions are read again below.
    advance(2000);
    EXPECT_TRUE(shown().empty());
    EXPECT_LT(strip("activityStrip")->contentPosition().x, -250);
    // A tap that wobbles less than 10 units adds the tile under it.
    const app::Metrics& m = app::g().metrics;
    // The tiles have moved with the strip, so one is chosen by where it is now. Tiles are about
    // 261 wide, so a centre more than 150 from both screen edges means the whole tile is in view.
    auto onScreen = std::find_if(tiles.begin(), tiles.end(), [&](const auto& tile) {
        const auto p = centreOf(*tile);
        return p.x > m.screenLeft + 150 && p.x < m.screenRight - 150;
    });
    ASSERT_NE(onScreen, tiles.end());
    const auto t = centreOf(**onScreen);
    e().touch(0, eng::Phase::Began, t.x, t.y);
    // A move of 6 and 3 units is about 6.7 in all, under the limit of 10.
    e().touch(0, eng::Phase::Moved, t.x + 6, t.y + 3);
    e().touch(0, eng::Phase::Ended, t.x + 6, t.y + 3);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].activity, (*onScreen)->fields.text("activity"));
}

TEST_F(BuilderTest, TheCurrentUserIsTheChildAtOpeningAndTheBackKeyDropsTheStrip) {
    put("profile_name_1", "Maya");
    toMenu();
    EXPECT_TRUE(has(textsIn(builder()), "Current User: Maya"));
    add("moon");
    back();
    EXPECT_FALSE(screen("lessonBuilder"));
    EXPECT_TRUE(screen("parents"));
    // Entries on the strip reach the lesson plan only by "Run Lesson", so leaving with the back
    // key changes no plan.
    EXPECT_TRUE(lesson::plan().empty());
    // shown() opens the builder anew here. The parents' area is still open, so only its "lesson"
    // button is pressed again.
    EXPECT_TRUE(shown().empty()) << "reopened, it starts from an empty strip";
}

TEST_F(BuilderTest, TilesAndEntriesStandByTheScreensWidth) {
    struct Case {
        int w, h;
        float firstTile, firstEntry;
    };
    // About 260.87 units, so the first tile's centre is expected at about 150.43 on the normal
    // screen and 210.43 on the extra-wide one.
    const float tileW = 200 * 30.f / 23;
    for (const Case c :
         {Case{1200, 800, tileW / 2 + 20, 150}, Case{2400, 1080, tileW / 2 + 80, 180}}) {
        SCOPED_TRACE(c.w);
        // The layout depends on the screen size, so each case gets its own install and engine
        // before the menu opens.
        freshInstall();
        makeEngine(c.w, c.h);
        toMenu();
        auto tiles = findAll<eng::ImageButton>(*strip("activityStrip"));
        ASSERT_EQ(tiles.size(), lesson::supportedLessons.size());
        EXPECT_FLOAT_EQ(tiles[0]->x, c.firstTile);
        EXPECT_FLOAT_EQ(tiles[1]->x, c.firstTile + 300);
        add("geometry");
        add("electricity");
        ASSERT_EQ(entryTiles().size(), 2u);
        EXPECT_FLOAT_EQ(entryTiles()[0]->x, c.firstEntry);
        EXPECT_FLOAT_EQ(entryTiles()[1]->x, c.firstEntry + 300);
        const app::Metrics& m = app::g().metrics;
        EXPECT_FLOAT_EQ(strip("lessonStrip")->x, m.screenLeft);
        EXPECT_FLOAT_EQ(strip("lessonStrip")->viewWidth(), m.screenWidth);
        // Closes the builder, then the parents' area, so that the next case starts with neither
        // open.
        back();
        back();
    }
}

}  // namespace
