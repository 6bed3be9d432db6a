// Experience points: the quarters at which the bar appears, its rise, fill and slide away, the
// "May Earn Rewards" switch, the level-up gate and its emptying of the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/levelup.h"
#include "support/app_fixture.h"

namespace {

using app::Value;
namespace fh = app::fileHandler;

// Each test puts points in the store, calls addExp or checkLevelUp, and reads the result twice:
// from the stored value and from the bar's amt field. The two differ on purpose, since points
// count singly while amt moves only in quarters. Time passes only through advance and advanceTo,
// so slides and fills are checked at chosen moments.
class ExperienceTest : public testing_support::AtMenuTest {
  protected:
    const app::XpBar& xp() { return app::g().xpbar; }
    double amt() { return xp().bar->fields.number("amt", -1); }
    // Reads the raw value, with -1 for a missing key or text that is no number. storedPoints reads
    // such text as 10, so the two must not be swapped.
    double stored() { return fh::getValue("exp_1", -1).numberOr(-1); }
    // Points as a file holds them, the bar showing what they reach.
    void setPoints(const Value& v) {
        // The store is written first because resizeXP takes no argument and has to find the new
        // points there.
        fh::setValue("exp_1", v);
        app::g().resizeXP();
    }
    float place(const eng::Object& o, const char* which) {
        return static_cast<float>(o.fields.number(which));
    }
    // Exact comparison, so a bar caught in mid-slide is at neither "goaly" nor "hidey".
    bool allAt(const char* which) {
        return xp().frame->y == place(*xp().frame, which) && xp().bg->y == place(*xp().bg, which) &&
               xp().bar->y == place(*xp().bar, which);
    }
};

TEST_F(ExperienceTest, TheBarAppearsAtEachNewQuarterOfALevel) {
    struct Course {
        const char* what;
        const char* start;  // stored points; nullptr: a new child (no key, so 10)
        double step;
        int steps;
        std::vector<double> shownAt;  // the totals at which the bar appears
        std::vector<double> quarters;
    };
    // The expected quarters match points out of 13 rounded down to a quarter: 3.5 / 13 is 0.27 and
    // gives 0.25, 6.5 / 13 gives exactly 0.5, and 12.5 / 13 is 0.96 and still gives 0.75. Steps of
    // 1 and 0.5 add up without rounding error, so the lists can be compared exactly.
    const Course courses[] = {
        {"whole points from an empty bar", "0", 1, 13, {4, 7, 10, 13}, {0.25, 0.5, 0.75, 1}},
        {"half points from an empty bar", "0", 0.5, 25, {3.5, 6.5, 10}, {0.25, 0.5, 0.75}},
        {"a new child, whole points", nullptr, 1, 3, {13}, {1}},
        {"a new child, half points: 12.5 completes the level unseen", nullptr, 0.5, 5, {}, {}},
    };
    for (const auto& c : courses) {
        SCOPED_TRACE(c.what);
        restart();
        // Removed between restart and startAtMenu, so that the new run starts without the key. The
        // sum checked after the loop needs that start to have stored 10, as a raw read of a
        // missing key would give -1.
        std::filesystem::remove(docs_ / "exp_1.txt");
        startAtMenu();
        if (c.start) setPoints(c.start);
        const double start = stored();
        std::vector<double> shownAt, quarters;
        for (int i = 1; i <= c.steps; ++i) {
            const double before = amt();
            app::gx::addExp(c.step);
            // A changed amt is the sign of an appearance. The 900 and 2000 ms that follow outlast
            // its 2850 ms, so the next point meets a bar at rest.
            if (amt() != before) {
                shownAt.push_back(stored());
                quarters.push_back(amt());
                advance(900);
                EXPECT_TRUE(allAt("goaly")) << "up at " << stored();
                advance(2000);
                EXPECT_TRUE(allAt("hidey")) << "and away again";
            } else {
                EXPECT_EQ(e().tweens().countFor(xp().frame.get()), 0u) << "hidden at " << stored();
            }
        }
        EXPECT_EQ(shownAt, c.shownAt);
        EXPECT_EQ(quarters, c.quarters);
        EXPECT_DOUBLE_EQ(stored(), start + c.step * c.steps) << "every point is stored";
        // Every course ends above 12, at 13 or 12.5, including the one whose bar never appeared.
        EXPECT_TRUE(app::gx::checkLevelUp()) << "the level is complete";
        EXPECT_DOUBLE_EQ(stored(), 0);
    }
}

TEST_F(ExperienceTest, TheLevelIsCompleteAbove12Points) {
    struct Case {
        Value points;
        bool levelUp;
        double after;
    };
    const Case cases[] = {
        {Value("12"), false, 12}, {Value("12.5"), true, 0},     {Value(13.0), true, 0},
        {Value("40"), true, 0},   {Value("twelve"), false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points.text());
        setPoints(c.points);
        EXPECT_EQ(app::gx::checkLevelUp(), c.levelUp);
        // A refused level-up leaves the points alone, so 12 stays 12, while "twelve" reads as 10.
        EXPECT_DOUBLE_EQ(app::gx::storedPoints(), c.after);
        if (c.levelUp) {
            EXPECT_FLOAT_EQ(xp().bar->xScale, 0.001f) << "emptied at once";
            EXPECT_DOUBLE_EQ(amt(), 0);
            EXPECT_EQ(e().tweens().countFor(xp().bar.get()), 0u) << "without animation";
        }
    }
}

TEST_F(ExperienceTest, AnAppearanceRisesFillsAndSlidesAwayInItsOwnTimes) {
    setPoints(3);
    ASSERT_DOUBLE_EQ(amt(), 0);
    // The checks count from this moment by absolute time, so the steps add no drift. The phases
    // end at 800 (risen), 1600 (filled), 2100 (rested) and 2850 ms (away).
    const double t0 = elapsed();
    app::gx::addExp(1);
    EXPECT_DOUBLE_EQ(amt(), 0.25) << "set at once";
    advanceTo(t0 + 40);
    EXPECT_TRUE(allAt("hidey")) << "50 ms before it moves";
    advanceTo(t0 + 801);
    EXPECT_TRUE(allAt("goaly")) << "up after 50 + 750 ms";
    EXPECT_FLOAT_EQ(xp().bar->xScale, 0.001f) << "the fill waits 50 ms";
    advanceTo(t0 + 1601);
    EXPECT_FLOAT_EQ(xp().bar->xScale, 0.25f) << "filled after 50 + 750 ms more";
    advanceTo(t0 + 2090);
    EXPECT_TRUE(allAt("goaly")) << "it rests 500 ms";
    advanceTo(t0 + 2851);
    EXPECT_TRUE(allAt("hidey")) << "and is away 750 ms later";

    // A full bar fills with out-quad, landing on exactly 1.
    setPoints(12);
    // 12 points show 0.75, and the thirteenth reaches the full bar.
    app::gx::addExp(1);
    advance(1700);
    EXPECT_FLOAT_EQ(xp().bar->xScale, 1);
    EXPECT_DOUBLE_EQ(amt(), 1);
}

TEST_F(ExperienceTest, MayEarnRewardsOffEarnsNothingButAFullLevelStillLevelsUp) {
    for (const char* off : {"false", "no"}) {
        SCOPED_TRACE(off);
        fh::setValue("profile_setting1_1", off);
        // 12.5 is already above 12, so the level-up needs no further point.
        setPoints("12.5");
        app::gx::addExp(1);
        EXPECT_DOUBLE_EQ(stored(), 12.5) << "no points";
        EXPECT_EQ(e().tweens().countFor(xp().frame.get()), 0u) << "no bar";
        EXPECT_TRUE(app::gx::checkLevelUp());
        EXPECT_DOUBLE_EQ(stored(), 0);
    }
    fh::setValue("profile_setting1_1", true);
    app::gx::addExp(1);
    EXPECT_DOUBLE_EQ(stored(), 1) << "on again";
}

TEST_F(ExperienceTest, ALevelUpDuringAnAppearanceLeavesTheBarEmptyAndAway) {
    // The level-up comes while the bar is still rising (before its fill began) or while it fills.
    for (double after : {300.0, 1000.0}) {
        SCOPED_TRACE(after);
        setPoints(12);
        app::gx::addExp(1);
        ASSERT_DOUBLE_EQ(amt(), 1);
        advance(after);
        ASSERT_TRUE(app::gx::checkLevelUp());
        EXPECT_FLOAT_EQ(xp().bar->xScale, 0.001f);
        // Longer than the whole appearance, so a fill still waiting to start would have shown
        // itself.
        advance(3000);
        EXPECT_FLOAT_EQ(xp().bar->xScale, 0.001f) << "nothing refilled it";
        EXPECT_DOUBLE_EQ(amt(), 0);
        EXPECT_TRUE(allAt("hidey")) << "and it slid away";
        EXPECT_EQ(e().tweens().countFor(xp().bar.get()), 0u);
    }
}

TEST_F(ExperienceTest, AfterALevelUpTheFirstPointShowsNothing) {
    setPoints(13);
    ASSERT_TRUE(app::gx::checkLevelUp());
    // The level-up set the points to 0, and 1 is short of the first quarter, which whole points
    // reach at 4.
    app::gx::addExp(1);
    EXPECT_DOUBLE_EQ(stored(), 1);
    EXPECT_DOUBLE_EQ(amt(), 0);
    EXPECT_EQ(e().tweens().countFor(xp().frame.get()), 0u);
}

TEST_F(ExperienceTest, PointsThatAreNotANumberReadAsTen) {
    setPoints("ten and a half");
    EXPECT_DOUBLE_EQ(app::gx::storedPoints(), 10);
    EXPECT_DOUBLE_EQ(amt(), 0.75) << "the bar shows 10 points";
    EXPECT_FALSE(app::gx::checkLevelUp());
    app::gx::addExp(1);
    // The sum starts from the 10 that was read, and a number replaces the text in the store.
    EXPECT_DOUBLE_EQ(stored(), 11);
}

}  // namespace
