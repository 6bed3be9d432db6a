// The race family, for both of its members: the speed model and the ranking, the card, the
// picker and the countdown, steering by holding a side, the track's movement, the contacts with
// hazards, boost pads and trucks, the pause reasons (the board down at the start signal or raised
// in the countdown), exactly six questions and the finish whatever the pauses, what the answers
// record, "Play Again" in a lesson plan, and leaving mid-race.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/families/race/ranking.h"
#include "activities/families/race/speed.h"
#include "activities/families/race/tuning.h"
#include "activities/fractions/fractions.h"
#include "activities/patterns/patterns.h"
#include "app.h"
#include "assets/asset_files.h"
#include "core/lesson.h"
#include "fileHandler.h"
#include "support/race_fixture.h"

namespace {

namespace race = app::activities::race;
using race::Difficulty;
using race::SpeedEvent;
using race::Steer;
using testing_support::Rows;
namespace lesson = app::core::lesson;

// ---- The speed model and the ranking
// -------------------------------------------------------------

class RaceModel : public testing_support::EngineTest {};

// The test finds the ends of a range by drawing: 400 draws give the smallest and the largest value
// seen, and both must equal the table's ends. That holds only for a draw made in steps that
// include both ends; a continuous draw would practically never land on them. Positive changes let
// the opponents gain on the player, negative ones drop them back.
TEST_F(RaceModel, EachEventDrawsTheOpponentsChangeFromItsRangeForTheDifficulty) {
    struct Case {
        SpeedEvent event;
        Difficulty difficulty;
        double lo, hi;
    } cases[] = {
        {SpeedEvent::Collision, Difficulty::Easy, 1 / 7.0, 3 / 7.0},
        {SpeedEvent::Collision, Difficulty::Normal, 3 / 7.0, 5 / 7.0},
        {SpeedEvent::Collision, Difficulty::Hard, 5 / 7.0, 7 / 7.0},
        {SpeedEvent::WrongAnswer, Difficulty::Easy, 4 / 7.0, 6 / 7.0},
        {SpeedEvent::WrongAnswer, Difficulty::Normal, 10 / 7.0, 15 / 7.0},
        {SpeedEvent::WrongAnswer, Difficulty::Hard, 15 / 7.0, 17 / 7.0},
        {SpeedEvent::Boost, Difficulty::Easy, -5 / 10.0, -4 / 10.0},
        {SpeedEvent::Boost, Difficulty::Normal, -3 / 10.0, -2 / 10.0},
        {SpeedEvent::Boost, Difficulty::Hard, -2 / 10.0, -1 / 10.0},
        {SpeedEvent::RightAnswer, Difficulty::Easy, -10 / 7.0, -7 / 7.0},
        {SpeedEvent::RightAnswer, Difficulty::Normal, -9 / 7.0, -6 / 7.0},
        {SpeedEvent::RightAnswer, Difficulty::Hard, -6 / 7.0, -4 / 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.event)) + " " +
                     std::to_string(static_cast<int>(c.difficulty)));
        // Both start far outside the ranges in the table, so the first draw replaces them.
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < 400; ++i) {
            const double d = race::opponentChange(c.event, c.difficulty);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        EXPECT_DOUBLE_EQ(lo, c.lo) << "the range's low end is drawn";
        EXPECT_DOUBLE_EQ(hi, c.hi) << "and its high end";
    }
}

// A race starts at 12 and a collision takes 0.5, so ten of them give 12 - 5 = 7; ten boosts give
// 12 + 5 = 17 in the same way. An opponent's change is random, but the player's own speed follows
// from the event alone.
TEST_F(RaceModel, TenSlowDownsFloorTheSpeedAtSevenAndTenSpeedUpsCapItAtSeventeen) {
    for (SpeedEvent slow : {SpeedEvent::Collision, SpeedEvent::WrongAnswer}) {
        double v = race::kStartSpeed;
        for (int i = 0; i < 10; ++i) v = race::raceSpeedAfter(v, slow);
        EXPECT_DOUBLE_EQ(v, 7);
        // One event more shows that 7 is a floor and not just where ten steps happen to end. The
        // line for 17 below does the same for the cap.
        EXPECT_DOUBLE_EQ(race::raceSpeedAfter(v, slow), 7);
    }
    for (SpeedEvent fast : {SpeedEvent::Boost, SpeedEvent::RightAnswer}) {
        double v = race::kStartSpeed;
        for (int i = 0; i < 10; ++i) v = race::raceSpeedAfter(v, fast);
        EXPECT_DOUBLE_EQ(v, 17);
        EXPECT_DOUBLE_EQ(race::raceSpeedAfter(v, fast), 17);
    }
    EXPECT_DOUBLE_EQ(race::raceSpeedAfter(9, SpeedEvent::Boost), 9.5);
}

// The comparison is exact, so "Easy" with a capital does not match "easy" and falls through to
// Hard like any other unknown text.
TEST_F(RaceModel, TheStoredDifficultyReadsEasyNormalOrElseHard) {
    EXPECT_EQ(race::difficultyOf(app::Value("easy")), Difficulty::Easy);
    EXPECT_EQ(race::difficultyOf(app::Value("normal")), Difficulty::Normal);
    for (const char* other : {"hard", "Hard", "", "true", "Easy"})
        EXPECT_EQ(race::difficultyOf(app::Value(other)), Difficulty::Hard) << other;
    EXPECT_EQ(race::padOdds(Difficulty::Easy), 2);
    EXPECT_EQ(race::padOdds(Difficulty::Normal), 3);
    EXPECT_EQ(race::padOdds(Difficulty::Hard), 4);
}

// Smaller y is further up the screen and so further ahead. With {675, 500, 700, 900}, index 1 has
// the smallest y and the player at index 0 the next, which gives {1, 0, 2, 3}. Equal values keep
// their index order, and because the player is index 0 it wins its ties.
TEST_F(RaceModel, TheVehicleFurthestUpIsFirstAndEqualPositionsRankThePlayerFirst) {
    struct Case {
        std::vector<float> ys;  // the player's first
        // Indices into ys, the leader first; not the place that each vehicle took.
        std::vector<std::size_t> order;
    } cases[] = {
        {{675, 500, 700, 900}, {1, 0, 2, 3}},
        {{675, 700, 800, 900}, {0, 1, 2, 3}},
        {{675, -3000, 675, 675}, {1, 0, 2, 3}},  // level with the player: behind it
        {{675, 675, 675, 675}, {0, 1, 2, 3}},
        {{675, 2000, -50, 1e6f}, {2, 0, 1, 3}},  // off the screen either way
    };
    for (const Case& c : cases) EXPECT_EQ(race::rankByY(c.ys), c.order);
}

// ---- The races ---------------------------------------------------------------------------------

// Every test of a race runs for both members.
class RaceFamily : public testing_support::RaceTest,
                   public ::testing::WithParamInterface<const char*> {
  protected:
    // The parameter does several jobs: it is the activity's name for entering, the folder under
    // images/, the prefix of the difficulty setting and the first column of a session row.
    std::string key() const { return GetParam(); }
    std::shared_ptr<Race> enter(std::size_t pick = 0) { return enterRace<Race>(key(), pick); }
    // Gives null if the race could not be entered, without waiting for a start. The tests
    // therefore check the pointer before they use it.
    std::shared_ptr<Race> enterAndStart() {
        auto r = enter();
        if (r) untilStarted(*r);
        return r;
    }
    // Part of a path is enough for a match: "voices/general/" counts whichever clip was chosen
    // from that folder, and "sounds/accel" matches both members' engine sounds.
    int plays(const std::string& path) { return played(path); }
    void setDifficulty(const std::string& d) {
        app::fileHandler::setValue(key() + "_difficulty1", d);
    }
    // One frame, then the 5 ms of a contact's action.
    void frame() { advance(eng::Engine::kFrameMs); }
    // What appears is random, so the helper generates until the newest track object is of the
    // wanted kind, "oil" or "boost", and removes the others so that they cannot touch a vehicle
    // later. After 200 tries it records a failure and returns null. The difficulty stays on easy
    // for the rest of the test.
    std::shared_ptr<eng::Image> spawnPadOrHazard(Race& r, const std::string& what) {
        setDifficulty("easy");
        for (int i = 0; i < 200; ++i) {
            r.generateOilOrBoost();
            auto items = r.trackObjects();
            auto last = items.back();
            if (last->fields.text("what") == what) return last;
            last->removeSelf();
        }
        ADD_FAILURE() << "no " << what;
        return nullptr;
    }
    // With equal centres the two bodies are sure to overlap, whatever their sizes. The contact
    // itself is noticed when frames run afterwards.
    void placeOnPlayer(Race& r, eng::Object& o) {
        o.x = r.player()->x;
        o.y = r.player()->y;
    }
};

// Each TEST_P below runs once for every name listed here. Several of them choose an expected value
// with key() == "fractions" and treat anything else as patterns, so a third member would need
// those places changed too.
INSTANTIATE_TEST_SUITE_P(Members, RaceFamily, ::testing::Values("fractions", "patterns"));

// Follows the way into a race in its order: card, Start, picker, the vehicle's move to the line,
// countdown, start. The Countdown pause reason is already set while the card is up, which is why
// nothing moves before the signal.
TEST_P(RaceFamily, TheCardThePickerAndTheCountdownComeBeforeAnythingMoves) {
    auto r = go<Race>(key());
    ASSERT_TRUE(r);
    // Both members play the spoken clips from voices/fractions, so this path does not depend on
    // the parameter.
    EXPECT_EQ(e().audio().played().back().path, "voices/fractions/instructions.mp3");
    auto start = r->startButton();
    ASSERT_TRUE(start);
    EXPECT_FLOAT_EQ(start->alpha, 0) << "Start fades in after a second";
    EXPECT_TRUE(r->exitButton());
    EXPECT_TRUE(r->pauseReasons().has(Reason::Countdown));
    advance(1500);
    EXPECT_FLOAT_EQ(start->alpha, 1);
    press(*start);
    EXPECT_FALSE(r->startButton()) << "the card has gone";
    auto vehicles = r->pickerVehicles();
    ASSERT_EQ(static_cast<int>(vehicles.size()), r->member().vehicles);
    EXPECT_EQ(e().audio().played().back().path,
              "voices/" + std::string(r->member().pickerVoice) + ".mp3");
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        EXPECT_EQ(vehicles[i]->path(), "images/" + key() + "/car" + std::to_string(i + 1) + ".png");
        // Two boxes are apart if they are separated on at least one axis. Boxes that share just an
        // edge pass, because the comparisons include equality.
        for (std::size_t j = 0; j < i; ++j) {
            auto a = vehicles[i]->contentBounds(), b = vehicles[j]->contentBounds();
            EXPECT_TRUE(a.xMin >= b.xMax || a.xMax <= b.xMin || a.yMin >= b.yMax ||
                        a.yMax <= b.yMin)
                << "vehicles " << i + 1 << " and " << j + 1 << " overlap";
        }
    }
    // The touch that ends on the last vehicle picks it; a second does nothing.
    releaseOn(*vehicles.back());
    releaseOn(*vehicles.front());
    // The pick is numbered from 1, like the carN.png files, so the last vehicle's number equals
    // the count of vehicles.
    EXPECT_EQ(r->pickedVehicle(), r->member().vehicles);
    // The extra 40 ms lets the move to the start line end before the positions are read.
    advance(race::kPickMove + 40);
    ASSERT_TRUE(r->player());
    EXPECT_EQ(r->player()->path(), vehicles.back()->path());
    // Lane index 3 belongs to the player, and a lane's value times 200 is its offset from the
    // middle of the screen.
    EXPECT_FLOAT_EQ(r->player()->x, app::g().metrics.screenMiddleX + 200 * r->lanes()[3]);
    EXPECT_EQ(r->opponents().size(), 3u);
    // A set drops equal values, so a size of 3 at the end proves that no two opponents share a
    // lane.
    std::set<float> lanes;
    for (auto& cpu : r->opponents()) {
        lanes.insert(cpu->x);
        EXPECT_NE(cpu->path(), r->player()->path());
        EXPECT_FLOAT_EQ(cpu->y, r->player()->y) << "all four on the start line";
    }
    EXPECT_EQ(lanes.size(), 3u);

    // The countdown: 3, 2 and 1, then the start voice and the engine.
    e().audio().clearPlayed();
    // The start falls between 2500 and 2800 ms after the log was cleared: at the first mark all
    // three numbers have been spoken but the race still stands, and 300 ms later it runs.
    advance(2500);
    EXPECT_TRUE(r->racePaused());
    EXPECT_EQ(plays("voices/fractions/three"), 1);
    EXPECT_EQ(plays("voices/fractions/two"), 1);
    EXPECT_EQ(plays("voices/fractions/one"), 1);
    EXPECT_EQ(plays("voices/fractions/race"), 0);
    // Read while the race is still paused, so that any growth afterwards comes from the scrolling
    // after the start.
    const float roadY = r->roadStrips()[0]->y;
    advance(300);
    EXPECT_FALSE(r->racePaused());
    EXPECT_EQ(plays("voices/fractions/race"), 1);
    EXPECT_EQ(plays(key() == "fractions" ? "sounds/accel.mp3" : "sounds/accel_boat.mp3"), 1);
    advance(500);
    EXPECT_GT(r->roadStrips()[0]->y, roadY) << "the road scrolls";
}

// Steering is decided when a finger goes down and kept until that finger lifts, wherever it slides
// in between. The test also holds the movement to its tuned pace and checks that steering shifts
// the vehicle sideways without changing its height on the screen.
TEST_P(RaceFamily, AHeldSideSteersForTheWholeTouchAndCrossesALaneInWellUnderASecond) {
    auto r = enter();
    ASSERT_TRUE(r);
    const app::Metrics& m = app::g().metrics;
    // A touch in the countdown steers nothing.
    e().touch(0, eng::Phase::Began, m.screenMiddleX - 300, m.screenMiddleY);
    // The touch began while the race was paused, and it is lifted before the start so that it
    // cannot mix with the steer tested below.
    EXPECT_EQ(r->steering(), Steer::None);
    e().touch(0, eng::Phase::Ended, m.screenMiddleX - 300, m.screenMiddleY);
    untilStarted(*r);
    ASSERT_TRUE(r->started());

    // The opponents are moved out of the way: a vehicle beside the player would be pushed.
    for (auto& c : r->opponents()) {
        c->y = m.screenTop - 1500;
        c->fields.set("speed", 0.0);
    }
    frame();
    auto player = r->player();
    const float x0 = player->x;
    // Toward the middle of the road, so that no wall stops it.
    const bool left = r->lanes()[3] > 0;
    const float sx = left ? m.screenMiddleX - 300 : m.screenMiddleX + 300;
    e().touch(0, eng::Phase::Began, sx, m.screenMiddleY);
    EXPECT_EQ(r->steering(), left ? Steer::Left : Steer::Right);
    // The finger slides to the other half: the side chosen at the start holds.
    e().touch(0, eng::Phase::Moved, left ? m.screenMiddleX + 400 : m.screenMiddleX - 400,
              m.screenMiddleY);
    int frames = 0;
    // The 60 frames merely keep the loop from running on if the vehicle is stuck; the real limit
    // is the 18 checked below, two more than the tuned 16.
    while (std::abs(player->x - x0) < race::kLaneWidth && frames < 60) {
        frame();
        ++frames;
        EXPECT_EQ(r->steering(), left ? Steer::Left : Steer::Right);
    }
    EXPECT_LE(frames, 18) << "a lane in " << frames << " frames (16 as tuned)";
    EXPECT_FLOAT_EQ(player->rotation, left ? -race::kSteerTilt : race::kSteerTilt);
    // origY is the line the vehicle keeps during the race and returns to after a boost.
    EXPECT_FLOAT_EQ(player->y, static_cast<float>(player->fields.number("origY")));
    e().touch(0, eng::Phase::Ended, m.screenMiddleX, m.screenMiddleY);
    EXPECT_EQ(r->steering(), Steer::None);
    frame();
    EXPECT_FLOAT_EQ(player->rotation, 0);
    // Damped, it comes to rest soon after.
    advance(1500);
    // The velocity fades instead of being set to zero, so the check allows a small remainder in
    // either direction.
    EXPECT_LT(std::abs(e().physics().linearVelocity(*player).x), 5);
}

// Fingers are told apart by their touch ids. The side of the latest one counts, and when it lifts,
// control goes back to the finger that is still held, without a new touch.
TEST_P(RaceFamily, TheNewestFingerSteersAndALiftedOneStopsOnlyItsOwnSteer) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    const app::Metrics& m = app::g().metrics;
    e().touch(1, eng::Phase::Began, m.screenMiddleX - 200, m.screenMiddleY);
    e().touch(2, eng::Phase::Began, m.screenMiddleX + 200, m.screenMiddleY);
    EXPECT_EQ(r->steering(), Steer::Right);
    e().touch(2, eng::Phase::Ended, m.screenMiddleX + 200, m.screenMiddleY);
    EXPECT_EQ(r->steering(), Steer::Left) << "the first finger is still down";
    e().touch(1, eng::Phase::Ended, m.screenMiddleX - 200, m.screenMiddleY);
    EXPECT_EQ(r->steering(), Steer::None);
}

TEST_P(RaceFamily, TheStripsTileWithoutAGapAndEveryTrackObjectGoesPastTheBottom) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    const app::Metrics& m = app::g().metrics;
    int wraps = 0;
    // The loop also stops when the race pauses, since the strips stand still from then on.
    for (int i = 0; i < 180 && !r->racePaused(); ++i) {
        const float before = r->roadStrips()[0]->y;
        frame();
        // The road moves down, so y normally grows from frame to frame. A smaller value means that
        // the strip has jumped back to the top; the comparison adds 1 for that frame.
        wraps += r->roadStrips()[0]->y < before;
        for (auto& pair : r->stripPairs()) {
            ASSERT_EQ(pair.size(), 2u);
            // The strips are placed by their centres, so a distance of exactly one strip height
            // puts edge against edge. More would show a gap, less an overlap.
            EXPECT_FLOAT_EQ(std::abs(pair[0]->y - pair[1]->y), race::kStripH);
            // Half a strip above the upper centre and half below the lower one give the outer
            // edges of the pair. These must reach past both edges of the screen, or the background
            // would show.
            const float top = std::min(pair[0]->y, pair[1]->y) - race::kStripH / 2;
            const float bottom = std::max(pair[0]->y, pair[1]->y) + race::kStripH / 2;
            EXPECT_LE(top, m.screenTop);
            EXPECT_GE(bottom, m.screenBottom);
        }
    }
    EXPECT_GE(wraps, 1) << "a strip went back above its partner";

    r->spawnTruck();
    auto truck = r->trackObjects().back();
    truck->x = m.screenMiddleX - 300;
    // Ten units short of the limit of 500, so that the track's own movement has to carry the truck
    // over it.
    truck->y = m.screenBottom + 490;
    frame();
    frame();
    // The test's own pointer keeps the object alive, which allows it to be asked about its removal
    // after the track has let it go.
    EXPECT_TRUE(truck->removed()) << "gone once 500 units below the bottom edge";
    EXPECT_TRUE(truck->fields.flag("toRemove"));
    auto left = r->trackObjects();
    EXPECT_EQ(std::find(left.begin(), left.end(), truck), left.end());
}

// One hit has several effects that start together and end at different times: the speeds change at
// once, the spin is over within half a second and the droplets are gone a second later.
TEST_P(RaceFamily, AHazardSlowsAndSpinsTheVehicleAndCountsAgainAtEveryNewContact) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    auto hazard = spawnPadOrHazard(*r, "oil");
    ASSERT_TRUE(hazard);
    auto cpu = r->opponents();
    std::vector<double> before;
    for (auto& c : cpu) before.push_back(c->fields.number("speed"));
    e().audio().clearPlayed();
    placeOnPlayer(*r, *hazard);
    frame();
    // The second frame leaves time for the contact's action, which runs shortly after the contact
    // itself.
    frame();
    // The starting 12 less 0.5 for a collision.
    EXPECT_DOUBLE_EQ(r->raceSpeed(), 11.5);
    for (std::size_t i = 0; i < cpu.size(); ++i)
        EXPECT_GT(cpu[i]->fields.number("speed"), before[i]) << "the opponents gain";
    EXPECT_EQ(plays(key() == "fractions" ? "sounds/brake.mp3" : "sounds/gurgle.mp3"), 1);
    EXPECT_EQ(testing_support::findAll<eng::Circle>(*r->track()).size(), 15u)
        << "a burst of droplets";
    advance(200);
    EXPECT_NE(r->player()->rotation, 0) << "spinning";
    advance(300);
    EXPECT_FLOAT_EQ(r->player()->rotation, 0) << "upright after one turn";
    advance(1000);
    EXPECT_TRUE(testing_support::findAll<eng::Circle>(*r->track()).empty()) << "faded away";

    // Off the hazard and onto it again: a second hit.
    hazard->y = r->player()->y - 600;
    // A frame with the two apart lets the physics world end the first contact. Without it the
    // hazard would simply stay in touch, and no new contact would begin.
    frame();
    placeOnPlayer(*r, *hazard);
    frame();
    frame();
    EXPECT_DOUBLE_EQ(r->raceSpeed(), 11);
}

// A boost raises the speed by 0.5, to 12.5, and moves the vehicle up the screen for a moment. It
// must come back to exactly origY, or repeated boosts would shift the line from which it races and
// is ranked.
TEST_P(RaceFamily, ABoostPadSpeedsUpAndLiftsTheVehicleThenItReturnsToItsLine) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    auto pad = spawnPadOrHazard(*r, "boost");
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->path(), "images/" + key() + "/boost.png");
    const float origY = static_cast<float>(r->player()->fields.number("origY"));
    e().audio().clearPlayed();
    placeOnPlayer(*r, *pad);
    frame();
    frame();
    EXPECT_DOUBLE_EQ(r->raceSpeed(), 12.5);
    EXPECT_TRUE(r->boosting());
    EXPECT_EQ(plays("sounds/boost.mp3"), 1);
    EXPECT_EQ(testing_support::imagesOf(*r->track(), "images/" + key() + "/arrow.png").size(), 15u);
    const float cpuY = r->opponents()[0]->y;
    advance(490);
    EXPECT_NEAR(r->player()->y, origY - 50, 3) << "lifted";
    // Falling back means a larger y. The 1 unit of tolerance covers an opponent that has hardly
    // moved by then.
    EXPECT_GT(r->opponents()[0]->y, cpuY - 1) << "the opponents fall back meanwhile";
    advance(300);
    EXPECT_FALSE(r->boosting());
    EXPECT_FLOAT_EQ(r->player()->y, origY);
}

// A knock turns the truck, and until it is upright again further contacts belong to the same
// knock. So the speed goes 12, 11.5, still 11.5 after the second contact, and 11 once the truck
// has straightened.
TEST_P(RaceFamily, ATruckSlowsTheVehicleOncePerKnockAndStraightensAgain) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    r->spawnTruck();
    auto truck = r->trackObjects().back();
    // The kind counts from 1, hence the - 1 where it indexes the member's list of trucks.
    const int kind = static_cast<int>(truck->fields.number("which"));
    e().audio().clearPlayed();
    // Beside the player rather than on top of it: 60 units to the right on the same level, so the
    // bodies meet at the side.
    auto knock = [&] {
        truck->x = r->player()->x + 60;
        truck->y = r->player()->y;
        frame();
        frame();
    };
    auto away = [&] {
        truck->y = r->player()->y - 800;
        frame();
    };
    knock();
    EXPECT_DOUBLE_EQ(r->raceSpeed(), 11.5);
    const std::string sound(r->member().trucks[static_cast<std::size_t>(kind - 1)].hitSound);
    // A member may give a sound as a full path under sounds/ or as a bare name. Searching
    // backwards from position 0 with rfind tests whether the text starts with that prefix.
    EXPECT_EQ(plays(sound.rfind("sounds/", 0) == 0 ? sound : "sounds/" + sound + ".mp3"), 1);
    // The bodies part and meet again while the truck is still askew: the same knock.
    away();
    knock();
    EXPECT_DOUBLE_EQ(r->raceSpeed(), 11.5);
    away();
    advance(450);
    EXPECT_FLOAT_EQ(truck->rotation, 0) << "upright again";
    // The rotation alone is not enough: with some spin left, the truck would turn askew again in
    // the next frames.
    EXPECT_FLOAT_EQ(e().physics().angularVelocity(*truck), 0);
    knock();
    EXPECT_DOUBLE_EQ(r->raceSpeed(), 11) << "a new knock";
}

// An opponent carries its pin in its own fields. The pin follows the vehicle's x and stays 40
// units inside the edge beyond which the vehicle has gone.
TEST_P(RaceFamily, PinsMarkOpponentsOffTheTopOrTheBottomEdge) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    const app::Metrics& m = app::g().metrics;
    auto cpu = r->opponents();
    auto pinOf = [](eng::Image& c) { return c.fields.get<eng::Handle<eng::Image>>("pin").get(); };
    cpu[0]->y = m.screenTop - 500;
    cpu[1]->y = m.screenBottom + 500;
    // With their speeds at zero the opponents stay where they were put while the frame updates the
    // pins.
    for (auto& c : cpu) c->fields.set("speed", 0.0);
    frame();
    auto top = pinOf(*cpu[0]), bottom = pinOf(*cpu[1]), none = pinOf(*cpu[2]);
    ASSERT_TRUE(top && bottom && none);
    EXPECT_TRUE(top->isVisible);
    EXPECT_FLOAT_EQ(top->y, m.screenTop + 40);
    EXPECT_FLOAT_EQ(top->rotation, 180);
    EXPECT_FLOAT_EQ(top->x, cpu[0]->x);
    EXPECT_TRUE(bottom->isVisible);
    EXPECT_FLOAT_EQ(bottom->y, m.screenBottom - 40);
    EXPECT_FLOAT_EQ(bottom->rotation, 0);
    EXPECT_FALSE(none->isVisible) << "on the screen: no pin";
    // Tinted by the vehicle's number.
    for (auto& c : cpu) {
        // The number is read from the picture's name: for "images/fractions/car3.png" the text
        // after "car" is "3.png", stoi stops at the dot and gives 3, and the tint is entry 2.
        const int n = std::stoi(c->path().substr(c->path().find("car") + 3));
        EXPECT_EQ(pinOf(*c)->fill, r->member().pinTints[static_cast<std::size_t>(n - 1)]);
    }
}

// If the board is down when the countdown ends, the start is held back and not lost: raising the
// board lets it happen, with its voice heard once. The six questions afterwards show that the
// delay took nothing from the race's schedule.
TEST_P(RaceFamily, TheBoardDownAtTheStartSignalHoldsTheStartUntilItGoesUp) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    advance(500);  // the panel's tab has slid in
    // The next race (as "Play Again" starts it): the board comes down during its countdown.
    r->nextGame();
    // Early enough to fall inside the new countdown, which takes more than 2500 ms.
    advance(600);
    ASSERT_TRUE(app::edu::current());
    toggleBoard();
    ASSERT_TRUE(boardDown());
    e().audio().clearPlayed();
    // Together with the 600 ms before, this goes well past the moment of the start signal.
    advance(3000);
    EXPECT_FALSE(r->started()) << "the start signal waits for the board";
    EXPECT_TRUE(r->racePaused());
    EXPECT_EQ(plays("voices/fractions/race"), 0);
    const float roadY = r->roadStrips()[0]->y;
    advance(3000);
    EXPECT_FLOAT_EQ(r->roadStrips()[0]->y, roadY) << "nothing moves";
    EXPECT_EQ(r->linesPlaced(), 0);
    toggleBoard();
    EXPECT_TRUE(r->started());
    EXPECT_FALSE(r->racePaused());
    EXPECT_EQ(plays("voices/fractions/race"), 1);
    // And the race brings all six questions and its finish.
    EXPECT_EQ(playToFinish(*r, true), 6);
    EXPECT_TRUE(r->playAgainButton());
}

// The board and the countdown are separate reasons for the pause. Raising the board takes away its
// own reason alone, so the race must stay paused until the countdown ends by itself.
TEST_P(RaceFamily, RaisingTheBoardInTheCountdownDoesNotStartTheRaceEarly) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    advance(500);
    r->nextGame();
    advance(600);
    toggleBoard();
    e().audio().clearPlayed();
    toggleBoard();
    EXPECT_FALSE(r->started());
    EXPECT_TRUE(r->racePaused());
    EXPECT_EQ(plays("sounds/accel"), 0) << "no engine before the start";
    advance(2500);
    EXPECT_TRUE(r->started());
    EXPECT_EQ(plays("voices/fractions/race"), 1);
    EXPECT_EQ(plays(std::string(r->member().engineSound).rfind("sounds/", 0) == 0
                        ? std::string(r->member().engineSound)
                        : "sounds/" + std::string(r->member().engineSound) + ".mp3"),
              1)
        << "the engine once";
}

// Questions must depend on the distance raced and not on the time gone by; otherwise a pause could
// add one or skip one. The test mixes pauses on the open road with pauses over an open question.
TEST_P(RaceFamily, ARaceBringsExactlySixQuestionsWhateverThePausesAndSixRightAnswersCount) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    advance(500);
    // The board goes down and up at random times throughout, with a question open or not.
    int questions = 0;
    // The fixed seed gives the same series of pauses in each run, so a failure can be repeated.
    eng::Random pauses(99);
    // A seventh question would end the loop and fail the count below, instead of letting the test
    // go on without end.
    while (!r->playAgainButton() && questions <= 6) {
        const double wait = pauses.between(300, 2500);
        for (double t = 0; t < wait && !r->overlay() && !r->playAgainButton();
             t += eng::Engine::kFrameMs)
            frame();
        if (r->overlay()) {
            ++questions;
            if (pauses.coin()) {
                toggleBoard();
                EXPECT_TRUE(r->racePaused());
                toggleBoard();
                // The question holds a pause of its own, so the race may not go on under it when
                // the board goes up.
                EXPECT_TRUE(r->racePaused()) << "raising the board leaves the question paused";
            }
            answer(*r, true);
            // The overlay stays for a while after a right answer; the member's own closing time
            // plus a margin takes the test past it.
            advance(r->member().rightCloseMs + 40);
            EXPECT_FALSE(r->questionOpen());
        } else if (!r->playAgainButton() && boardReachable()) {
            toggleBoard();
            advance(pauses.between(100, 2000));
            // Asked first because the toggle works both ways: with the board already up, it would
            // bring it down.
            if (boardDown()) toggleBoard();
        }
    }
    advance(1500);
    EXPECT_EQ(questions, 6);
    EXPECT_EQ(r->linesPlaced(), 6);
    ASSERT_TRUE(r->playAgainButton());
    // A session row is the activity, the right answers and the wrong ones.
    EXPECT_EQ(sessions(), (Rows{key() + "|6|0"}));
    // The count starts at 10, as the test with six wrong answers shows, so six right ones give 10
    // + 6 = 16.
    EXPECT_DOUBLE_EQ(points(), 16) << "1 point a right answer";
}

TEST_P(RaceFamily, SixWrongAnswersRecordSixWrongAndEarnNothing) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    EXPECT_EQ(playToFinish(*r, false), 6);
    EXPECT_EQ(sessions(), (Rows{key() + "|0|6"}));
    EXPECT_DOUBLE_EQ(points(), 10);
}

// The first answer settles the question although the overlay remains open for a time. A tap on
// another wheel and a repeat of the right one must both leave the record, the speed and the points
// alone.
TEST_P(RaceFamily, TheFirstTapOnAWheelDecidesAndASecondChangesNothing) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    ASSERT_TRUE(untilQuestionOrFinish(*r));
    auto* o = r->overlay();
    // The wait also ends at the finish, so the overlay has to be checked as well.
    ASSERT_TRUE(o);
    ASSERT_EQ(o->wheels.size(), 4u);
    EXPECT_EQ(std::count_if(o->wheels.begin(), o->wheels.end(), [](auto& w) { return w.correct; }),
              1);
    // The four corners, in some order.
    const app::Metrics& m = app::g().metrics;
    // Rounding removes small float errors, and a set ignores the order in which the wheels were
    // shuffled. Two wheels in one corner would leave fewer than four entries and fail.
    std::set<std::pair<int, int>> corners;
    for (auto& w : o->wheels)
        corners.emplace(static_cast<int>(std::lround(w.button->x - m.screenMiddleX)),
                        static_cast<int>(std::lround(w.button->y - m.screenMiddleY)));
    EXPECT_EQ(corners,
              (std::set<std::pair<int, int>>{{-338, -196}, {-338, 196}, {338, -196}, {338, 196}}));
    EXPECT_EQ(r->steering(), Steer::None);
    std::shared_ptr<eng::ImageButton> other;
    for (auto& w : o->wheels)
        if (!w.correct) other = w.button;
    answer(*r, true);
    const double speed = r->raceSpeed();
    releaseOn(*other);
    answer(*r, true);
    EXPECT_EQ(sessions(), (Rows{key() + "|1|0"}));
    EXPECT_DOUBLE_EQ(r->raceSpeed(), speed);
    EXPECT_DOUBLE_EQ(points(), 11);
    for (auto& w : r->overlay()->wheels) EXPECT_FALSE(w.button->isVisible);
}

// Where the exit button and a wheel overlap, the button must take the touch. Its first tap only
// arms it, so the scene stays, and the session still shows no answer.
TEST_P(RaceFamily, ATapOnTheExitButtonDuringAQuestionArmsItAndAnswersNothing) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    ASSERT_TRUE(untilQuestionOrFinish(*r));
    advance(520);  // the wheels have grown
    auto* o = r->overlay();
    ASSERT_TRUE(o);
    auto exit = std::dynamic_pointer_cast<eng::ImageButton>(r->exitButton());
    ASSERT_TRUE(exit);
    // A point of the exit button that a wheel's square covers too.
    const auto b = exit->contentBounds();
    bool overlapping = false;
    for (auto& w : o->wheels) {
        const auto wb = w.button->contentBounds();
        // The larger of the two minimums is the near corner of the shared area; 2 units further
        // in, the point lies inside both boxes. If it reaches the smaller of the two maximums, the
        // boxes share no usable area and the next wheel is tried.
        const float x = std::max(b.xMin, wb.xMin) + 2, y = std::max(b.yMin, wb.yMin) + 2;
        if (x >= std::min(b.xMax, wb.xMax) || y >= std::min(b.yMax, wb.yMax)) continue;
        overlapping = true;
        e().touch(0, eng::Phase::Began, x, y);
        e().touch(0, eng::Phase::Ended, x, y);
        break;
    }
    if (!overlapping) GTEST_SKIP() << "no wheel reaches under the exit button on this window";
    EXPECT_EQ(o->tapped, -1) << "the tap answered a wheel";
    EXPECT_TRUE(exit->fields.flag("activated"));
    EXPECT_EQ(sessions(), (Rows{key() + "|0|0"}));
}

// The finger is still down when the question opens, so no lift has ended the steer. The race must
// let go by itself, or the vehicle would go on steering when the question closes.
TEST_P(RaceFamily, AHeldSteerLetsGoWhenAQuestionOpens) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    const app::Metrics& m = app::g().metrics;
    e().touch(0, eng::Phase::Began, m.screenMiddleX + 250, m.screenMiddleY + 200);
    ASSERT_NE(r->steering(), Steer::None);
    ASSERT_TRUE(untilQuestionOrFinish(*r));
    EXPECT_EQ(r->steering(), Steer::None);
    e().touch(0, eng::Phase::Ended, m.screenMiddleX + 250, m.screenMiddleY + 200);
}

// The ranking is taken from the positions at the finish line, after the last question. The
// opponents are placed in between and their speeds set to zero, so the order is known: one ahead,
// the player, then the one 1000 below the edge and the one 1200 below.
TEST_P(RaceFamily, TheResultsRankTheVehiclesWhereTheyStoodAtTheFinish) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    const app::Metrics& m = app::g().metrics;
    // Through six questions to the finish line, then the opponents are put in their places: one
    // far ahead, two far behind.
    ASSERT_EQ(answerQuestions(*r, 6, true), 6);
    auto cpu = r->opponents();
    for (auto& c : cpu) c->fields.set("speed", 0.0);
    cpu[0]->y = m.screenBottom + 1000;
    cpu[1]->y = m.screenTop - 2000;
    cpu[2]->y = m.screenBottom + 1200;
    e().audio().clearPlayed();
    ASSERT_TRUE(untilQuestionOrFinish(*r));
    ASSERT_TRUE(r->playAgainButton());
    // Time for the vehicles to reach their rows in the results, which are 150 units apart.
    advance(1100);
    std::vector<std::shared_ptr<eng::Image>> expected{cpu[1], r->player(), cpu[0], cpu[2]};
    const float rows[] = {-300, -150, 0, 150};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(expected[i]->x, m.screenMiddleX + 60) << i;
        EXPECT_FLOAT_EQ(expected[i]->y, m.screenMiddleY + rows[i]) << i;
        EXPECT_FLOAT_EQ(expected[i]->xScale, r->member().resultsScale);
    }
    auto texts = testing_support::textsOf(*r->track());
    for (const char* caption : {"1st", "2nd", "3rd", "4th"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
    EXPECT_EQ(plays("sounds/cheer"), 0) << "the player came second";
    EXPECT_EQ(plays("voices/general/"), 1) << "an encouragement";
    EXPECT_TRUE(r->pauseReasons().has(Reason::Finished));
    // The finish records nothing and earns nothing.
    EXPECT_EQ(sessions(), (Rows{key() + "|6|0"}));
}

// First place brings the cheer and no encouragement. The next race must then start from a clean
// state: full countdown, speed 12, no question lines placed and the Finished reason gone.
TEST_P(RaceFamily, AWinCheersAndPlayAgainStartsTheNextRaceInNewLanes) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    const app::Metrics& m = app::g().metrics;
    ASSERT_EQ(answerQuestions(*r, 6, false), 6);
    // After six wrong answers the opponents are far ahead, unless they are put behind.
    for (auto& c : r->opponents()) {
        c->fields.set("speed", 0.0);
        c->y = m.screenBottom + 1000;
    }
    e().audio().clearPlayed();
    ASSERT_TRUE(untilQuestionOrFinish(*r));
    advance(1500);
    EXPECT_EQ(plays("sounds/cheer"), 1);
    EXPECT_EQ(plays("voices/general/"), 0);
    ASSERT_TRUE(r->playAgainButton());
    const int races = r->round();
    // A copy, taken before the tap, because the next race shuffles the lanes.
    auto lanesBefore = r->lanes();
    releaseOn(*r->playAgainButton());
    EXPECT_EQ(plays("sounds/pop"), 1);
    EXPECT_EQ(r->round(), races + 1) << "the next race starts";
    EXPECT_FALSE(r->playAgainButton());
    EXPECT_TRUE(r->pauseReasons().has(Reason::Countdown));
    EXPECT_FALSE(r->pauseReasons().has(Reason::Finished));
    EXPECT_DOUBLE_EQ(r->raceSpeed(), 12);
    EXPECT_EQ(r->linesPlaced(), 0);
    // Multisets compare the values without their order. A changed order is not demanded, since a
    // shuffle may also give the old one.
    std::multiset<float> a(lanesBefore.begin(), lanesBefore.end()),
        b(r->lanes().begin(), r->lanes().end());
    EXPECT_EQ(a, b) << "the same four lanes, shuffled";
    EXPECT_FLOAT_EQ(r->player()->x, app::g().metrics.screenMiddleX + 200 * r->lanes()[3]);
}

// In a plan, "Play Again" leads on to the next entry. During the fade the old button can still be
// reached, and a second tap must neither count another round for geometry nor start a race in the
// scene that is leaving.
TEST_P(RaceFamily, PlayAgainTwiceInALessonPlanCountsOneRoundOfTheNextEntry) {
    startPlan({{key(), 1, 0}, {"geometry", 2, 0}});
    advance(400);
    auto r = std::dynamic_pointer_cast<Race>(e().scenes().current());
    ASSERT_TRUE(r);
    advance(1500);
    press(*r->startButton());
    releaseOn(*r->pickerVehicles()[0]);
    advance(race::kPickMove + 40);
    untilStarted(*r);
    ASSERT_EQ(lesson::plan()[0].started, 1) << "the race is the entry's round";
    ASSERT_EQ(playToFinish(*r, false), 6);
    auto again = r->playAgainButton();
    ASSERT_TRUE(again);
    releaseOn(*again);
    advance(100);  // inside the 200 ms fade to the next activity
    releaseOn(*again);
    advance(1500);
    EXPECT_EQ(e().scenes().currentName(), "geometry");
    ASSERT_EQ(lesson::plan().size(), 2u);
    EXPECT_EQ(lesson::plan()[1].started, 1) << "the second tap counted nothing";
    EXPECT_EQ(r->round(), 1) << "and started no race in the fading scene";
}

// Bodies live in the engine's physics world and not in the scene, so they have to be removed on
// leaving. The test looks during the fade, when the track's objects still exist, and again long
// after it.
TEST_P(RaceFamily, LeavingMidRaceRemovesEveryBodyAndTheSpawnersDoNothingAfterwards) {
    // Taken before the race is entered, as the number to which the count must return.
    const std::size_t atMenu = e().physics().bodyCount();
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    advance(5000);
    r->spawnTruck();
    spawnPadOrHazard(*r, "oil");
    spawnPadOrHazard(*r, "boost");
    ASSERT_GT(e().physics().bodyCount(), atMenu + 8);
    const std::size_t items = r->trackObjects().size();
    auto exit = r->exitButton();
    // Leaving takes two presses: the first arms the button, the second goes.
    press(*exit);
    press(*exit);
    advance(100);  // in the fade to the menu
    for (auto& o : r->track()->children()) EXPECT_FALSE(e().physics().hasBody(*o));
    EXPECT_TRUE(e().physics().running());
    // Long enough for spawn timers left over from the race to fire. The test still holds the
    // scene, so anything they added would show in its track objects.
    advance(10000);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_EQ(e().physics().bodyCount(), atMenu);
    EXPECT_LE(r->trackObjects().size(), items) << "nothing more was spawned";
}

// An open question stops the physics world, which the scenes share. Leaving then must set it
// running again, or the next scene that uses physics would stand still.
TEST_P(RaceFamily, LeavingWithAQuestionOpenLeavesThePhysicsWorldRunning) {
    auto r = enterAndStart();
    ASSERT_TRUE(r);
    ASSERT_TRUE(untilQuestionOrFinish(*r));
    ASSERT_TRUE(r->overlay());
    EXPECT_FALSE(e().physics().running());
    auto exit = r->exitButton();
    press(*exit);
    press(*exit);
    advance(2000);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_TRUE(e().physics().running());
    EXPECT_EQ(sessions(), (Rows{key() + "|0|0"}));
}

// Collects the paths from the member's own data and the fixed names, then looks each one up in the
// asset manifest's outputs. A picture or clip that is newly loaded by a fixed name has to be added
// here by hand.
TEST_P(RaceFamily, EveryPictureAndClipTheRaceLoadsIsMade) {
    const auto& outputs = assets_test::manifest().outputs;
    const race::RaceMember& m = key() == "fractions" ? app::activities::fractions::kFractions
                                                     : app::activities::patterns::kPatterns;
    std::vector<std::string> paths;
    const std::string images = "images/" + key() + "/";
    for (int n = 1; n <= m.vehicles; ++n)
        paths.push_back(images + "car" + std::to_string(n) + ".png");
    for (std::size_t k = 1; k <= m.trucks.size(); ++k)
        paths.push_back(images + "truck" + std::to_string(k) + ".png");
    for (const char* p : {"road.jpg", "question_line.png", "finish_line.png", "instructions.png",
                          "boost.png", "arrow.png", "pin.png", "steering.png"})
        paths.push_back(images + p);
    paths.emplace_back(m.verge);
    paths.emplace_back(m.hazardImage);
    // The wake picture is expected only from a member that uses one.
    if (m.wake) paths.push_back(images + "wake.png");
    for (auto s : m.ownSounds) paths.emplace_back(s);
    auto sound = [&](std::string_view ref) {
        paths.push_back(ref.rfind("sounds/", 0) == 0 ? std::string(ref)
                                                     : "sounds/" + std::string(ref) + ".mp3");
    };
    sound(m.engineSound);
    sound(m.hazardSound);
    for (auto& t : m.trucks) sound(t.hitSound);
    for (const char* v : {"instructions", "three", "two", "one", "race"})
        paths.push_back("voices/fractions/" + std::string(v) + ".mp3");
    paths.push_back("voices/" + std::string(m.pickerVoice) + ".mp3");
    // Pins take their tint by vehicle number, so a shorter list would be read past its end.
    EXPECT_EQ(m.pinTints.size(), static_cast<std::size_t>(m.vehicles));
    for (const auto& p : paths)
        EXPECT_TRUE(outputs.count(p)) << p << " is made by no manifest line";
}

}  // namespace
