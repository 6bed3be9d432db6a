// Remainders: its divisions, the four values and where the right one is dealt by difficulty, the
// monsters' colours, the hit show with the whole division, the castle's loss, and the
// instructions card once a visit.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "activities/remainders/division.h"
#include "app.h"
#include "gx/text.h"
#include "support/engine_fixture.h"
#include "support/shooter_fixture.h"

namespace {

namespace rem = app::activities::remainders;
using Target = app::activities::shooter::ShooterTarget;

// ---- Divisions and values --------------------------------------------------------------------

class RemaindersDivisions : public testing_support::EngineTest {};

TEST_F(RemaindersDivisions, EveryDivisionIsOneOfThe88PairsAndAllOfThemComeUp) {
    std::set<std::pair<int, int>> allowed;
    // The smallest remainder allowed is 2, so b = 2 never qualifies. b < a keeps the quotient at 1
    // or more. The far ends are 19 ÷ 10 with remainder 9 and 23 ÷ 3 with quotient 7, which is
    // where the bounds below come from.
    for (int a = 2; a <= 24; ++a)
        for (int b = 2; b <= 10; ++b)
            if (b < a && a % b >= 2) allowed.insert({a, b});
    ASSERT_EQ(allowed.size(), 88u);
    std::set<std::pair<int, int>> seen;
    // About 227 draws for each of the 88 pairs if they are even, so a pair that never comes up
    // points to the drawing and not to bad luck.
    for (int i = 0; i < 20000; ++i) {
        const rem::Division d = rem::drawDivision();
        ASSERT_TRUE(allowed.count({d.a, d.b})) << d.shown();
        EXPECT_GE(d.r(), 2);
        EXPECT_LE(d.r(), 9);
        EXPECT_GE(d.quotient(), 1);
        EXPECT_LE(d.quotient(), 7);
        seen.insert({d.a, d.b});
    }
    // The loop has shown that nothing outside the set is drawn; equality adds that nothing inside
    // it is left out.
    EXPECT_EQ(seen, allowed);
    EXPECT_EQ((rem::Division{14, 4}).shown(), "14 \u00F7 4");
    EXPECT_EQ((rem::Division{14, 4}).solved(), "14 \u00F7 4 = 3 R 2");
    EXPECT_EQ((rem::Division{23, 3}).solved(), "23 \u00F7 3 = 7 R 2");
}

TEST_F(RemaindersDivisions, TheLanesGetTheRemainderOnceAndThreeDistinctOtherNumbers) {
    std::map<int, int> distractorSeen;
    for (int i = 0; i < 5000; ++i) {
        const int r = eng::random().between(2, 9);
        std::array<std::optional<float>, 4> x;
        // Positions on both sides of the threshold of 600, so some deals have a monster past it
        // and others have none, and the rules on the values must hold either way.
        for (auto& lane : x) lane = static_cast<float>(eng::random().between(-50, 900));
        const auto values = rem::dealValues(r, x, 600);
        // Four values that stay four in a set have no duplicate, and the count after it makes
        // exactly one of them the remainder.
        std::set<int> distinct(values.begin(), values.end());
        ASSERT_EQ(distinct.size(), 4u) << "four different values";
        EXPECT_EQ(std::count(values.begin(), values.end(), r), 1);
        for (int v : values) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 10);
            // The remainder itself is not counted. r runs from 2 to 9, so 1 and 10 can come up as
            // wrong values alone, and the numbers between them are counted in deals with another
            // remainder.
            if (v != r) ++distractorSeen[v];
        }
    }
    EXPECT_EQ(distractorSeen.size(), 10u) << "every number from 1 to 10 serves as a distractor";
}

TEST_F(RemaindersDivisions, TheRightValueGoesToTheHighestLanePastTheThreshold) {
    const float mid = 600, right = 1200;
    // The threshold is how far a monster must have walked to be given the right value. With the
    // middle at 600, easy asks for the middle, normal for 50 more and hard for the screen's right
    // edge.
    EXPECT_EQ(rem::carrierThreshold("normal", mid, right), 650);
    EXPECT_EQ(rem::carrierThreshold("hard", mid, right), 1200);
    EXPECT_EQ(rem::carrierThreshold("easy", mid, right), 600);
    EXPECT_EQ(rem::carrierThreshold("medium", mid, right), 600) << "any other text: as easy";
    // Highest means the greatest lane number, not the monster farthest along: in the last case
    // lane 1 is at 900 and lane 3 at 700, yet lane 3 carries the value. A lane without a monster
    // has no position and can't be past the threshold.
    struct Case {
        std::array<std::optional<float>, 4> x;
        float threshold;
        int carrier;  // 0: none past, the values are shuffled
    } cases[] = {
        {{700, 600, 800, 100}, 650, 3},   // the highest lane past it, not the nearest
        {{900, 900, 900, 900}, 650, 4},   //
        {{601, 599, 10, 10}, 600, 1},     //
        {{650, 649, 0, 0}, 650, 0},       // exactly at the threshold is not past it
        {{850, 850, 850, 850}, 1200, 0},  // hard: no monster gets there
        {{900, std::nullopt, 700, std::nullopt}, 650, 3},
    };
    for (const auto& c : cases) {
        // Counts which lane held the 5 over 400 deals. A fixed carrier must give a single entry
        // with all 400, while a shuffle must have reached all four lanes. Lanes count from 1 and
        // the array from 0, hence the lane - 1.
        std::map<int, int> lanesOfR;
        for (int i = 0; i < 400; ++i) {
            const auto values = rem::dealValues(5, c.x, c.threshold);
            for (int lane = 1; lane <= 4; ++lane)
                if (values[static_cast<std::size_t>(lane - 1)] == 5) ++lanesOfR[lane];
        }
        if (c.carrier > 0)
            EXPECT_EQ(lanesOfR, (std::map<int, int>{{c.carrier, 400}})) << c.threshold;
        else
            EXPECT_EQ(lanesOfR.size(), 4u) << "shuffled over every lane";
    }
}

// ---- The activity ------------------------------------------------------------------------------

class RemaindersTest : public testing_support::ShooterTest {
  protected:
    std::shared_ptr<rem::Remainders> start(const std::string& difficulty = "normal") {
        return enter<rem::Remainders>("remainders", difficulty);
    }
    // A target carries its value as text, so the remainder is turned into text to compare. A
    // result above 0 is a lane.
    int rightLane(const rem::Remainders& s) {
        return laneWhere(
            s, [&](const Target& t) { return t.value == std::to_string(s.division().r()); });
    }
};

TEST_F(RemaindersTest, TheContentGivesEachMonsterTwoColours) {
    auto s = start();
    ASSERT_TRUE(s);
    // The message is put together just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(s->contentFaults().empty()) << s->contentFaults().front();
    std::set<int> monsters;
    for (int i = 1; i <= 4; ++i) {
        const Target& t = *s->lane(i);
        monsters.insert(t.picture);
        // get_if gives null when the colour is held as something other than an Rgb, so the ASSERT
        // has to come before the channels are read. One differing channel is enough to make two
        // colours.
        auto first = std::get_if<app::gx::Rgb>(&t.color1);
        auto second = std::get_if<app::gx::Rgb>(&t.color2);
        ASSERT_TRUE(first && second) << "monster " << t.picture;
        EXPECT_FALSE(first->r == second->r && first->g == second->g && first->b == second->b);
    }
    // A malformed file is told row by row and leaves white bursts, never a crash.
    app::activities::shooter::Faults faults{"monsters.tsv", {}};
    auto pairs = app::activities::shooter::parseColourPairs(
        "# n\tc1\tc2\n1\t#FFFFFF\t#D5DCE6\n3\t#FF0000\t#00FF00\n2\t#12345\t#000000\n", 3, faults);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(faults.list, (std::vector<std::string>{
                               "monsters.tsv: line 3: expected the number 2, found \"3\"",
                               "monsters.tsv: line 4: expected the number 3, found \"2\""}));
    // The good row before the faulty ones is kept, with its channels on a scale of 0 to 255 and
    // not 0 to 1.
    EXPECT_FLOAT_EQ(pairs[0].second.r, 0xD5);
}

TEST_F(RemaindersTest, TheDivisionStandsAtTheTopAndItsRemainderWalksInOneLane) {
    auto s = start("hard");
    ASSERT_TRUE(s);
    const auto& m = app::g().metrics;
    auto prompt = app::gx::mainText(*s->prompt());
    EXPECT_EQ(prompt->text(), s->division().shown());
    EXPECT_FLOAT_EQ(s->prompt()->y, m.screenTop + 42);
    EXPECT_FLOAT_EQ(s->castle()->x, m.screenRight - 175);
    int rights = 0;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(app::gx::mainText(*s->lane(i)->text)->text(), s->lane(i)->value);
        // The comparison adds 1 for a lane with the remainder and 0 for another, so the sum of 1
        // below rules out both a missing and a doubled right answer.
        rights += s->lane(i)->value == std::to_string(s->division().r());
    }
    EXPECT_EQ(rights, 1);
}

TEST_F(RemaindersTest, AHitShowsTheWholeDivisionWhileTheOtherMonstersWait) {
    auto s = start("easy");
    ASSERT_TRUE(s);
    untilInView(*s);
    // Copied before the tap, because the scene draws a new division after the hit and the label
    // must be checked against the old one.
    const rem::Division d = s->division();
    const int lane = rightLane(*s);
    ASSERT_GT(lane, 0);
    // Kept so that the label can be followed during the show, and so that the lane can later be
    // seen to hold a different target.
    auto target = s->lane(lane);
    e().audio().clearPlayed();
    tapLane(*s, lane);
    ASSERT_TRUE(untilLanded("remainders"));
    auto label = app::gx::mainText(*target->text);
    EXPECT_EQ(label->text(), d.solved());
    EXPECT_LT(target->text->xScale, 0.3f) << "it starts at a quarter";
    const int other = lane == 1 ? 2 : 1;
    const float x = s->lane(other)->group->x;
    advance(600);
    EXPECT_FLOAT_EQ(target->text->xScale, 0.5f) << "grown to a half in 500 ms";
    // The solved division is much longer than the single number the label held before, so in a
    // lane near the edge it could run off the screen.
    const auto shown = target->text->contentBounds();
    EXPECT_GE(shown.xMin, app::g().metrics.screenLeft) << "the whole division is on the screen";
    EXPECT_LE(shown.xMax, app::g().metrics.screenRight);
    EXPECT_EQ(played("voices/general/"), 1) << "a short praise 500 ms after the hit";
    // One of four sounds is played for a hit, so their sum must be 1. The skeleton's sound goes
    // with pictures 1 and 2 and with no others.
    const int hitSounds = played("sounds/skeleton.mp3") + played("sounds/hit.mp3") +
                          played("sounds/impact.mp3") + played("sounds/squish_quiet1.mp3");
    EXPECT_EQ(hitSounds, 1);
    EXPECT_EQ(played("sounds/skeleton.mp3"), target->picture <= 2 ? 1 : 0);
    EXPECT_FLOAT_EQ(s->lane(other)->group->x, x);
    // With the 600 ms above this comes to 2190 ms after the hit: the show is over and the lane is
    // filled again.
    advance(1200 + 350 + 40);
    EXPECT_NE(s->lane(lane), target) << "the hit lane has a new monster";
    // At this moment the others may have only just been let go, so standing still is allowed
    // within 0.001. After 200 ms more they must really have moved.
    EXPECT_GT(s->lane(other)->group->x, x - 0.001f);
    advance(200);
    EXPECT_GT(s->lane(other)->group->x, x) << "and the others walk on";
    EXPECT_EQ(app::gx::mainText(*s->prompt())->text(), s->division().shown());
}

TEST_F(RemaindersTest, AnUnknownDifficultyWalksAndScoresAsHardAndDealsAsEasy) {
    auto s = start("medium");
    ASSERT_TRUE(s);
    // The fallback differs by rule: the walking time and the goal are those of hard, but the
    // threshold is the screen's middle, as for easy.
    EXPECT_EQ(s->travelTime(), 35000);
    EXPECT_EQ(s->goal(), 15);
    const auto& m = app::g().metrics;
    EXPECT_EQ(rem::carrierThreshold(s->difficulty(), m.screenMiddleX, m.screenRight),
              m.screenMiddleX);
}

TEST_F(RemaindersTest, TheCastleBurnsWith40PuffsOfSmokeWhenAMonsterArrives) {
    auto s = start("hard");
    ASSERT_TRUE(s);
    // Stops 200 ms short of the 35 seconds a monster needs on hard, so the sounds are cleared
    // before the castle is reached.
    advance(35000 - 200);
    e().audio().clearPlayed();
    std::set<const eng::Object*> puffs;
    bool blast = false, lost = false;
    // 180 frames at 30 a second are 6 seconds, enough for the fire and the start of the next
    // round. Puffs come and go and the round's end passes, so both are looked at in each frame;
    // the set counts a puff once however many frames show it.
    for (int frame = 0; frame < 180; ++frame) {
        advance(1000.0 / 30);
        lost |= s->roundOver();
        for (auto& img : testing_support::imagesOf(*s->view(), "images/vowels/smoke.png"))
            puffs.insert(img.get());
        blast |= !testing_support::imagesOf(*s->view(), "images/vowels/explode.png").empty();
    }
    EXPECT_TRUE(lost);
    EXPECT_EQ(puffs.size(), 40u);
    EXPECT_TRUE(blast);
    EXPECT_EQ(played("sounds/burn.mp3"), 1);
    EXPECT_TRUE(testing_support::imagesOf(*s->view(), "images/vowels/smoke.png").empty())
        << "every puff is gone again";
}

TEST_F(RemaindersTest, TheInstructionsCardComesBeforeTheFirstRoundOfEachVisit) {
    setOption("remainders", "difficulty", "hard");
    auto s = go<rem::Remainders>("remainders");
    ASSERT_TRUE(s);
    e().audio().clearPlayed();
    advance(150);
    ASSERT_TRUE(s->card());
    EXPECT_EQ(played("voices/remainders/instructions.mp3"), 1);
    EXPECT_FALSE(s->lane(1)) << "no monsters under the card";
    EXPECT_FALSE(app::edu::group()->isVisible) << "nor the panel's tab";
    // The card comes up 100 ms after entry and stays for 6500. Of those 6600 ms 150 have gone by,
    // and 40 more are added to be past the end.
    advance(100 + 6500 - 150 + 40);
    EXPECT_FALSE(s->card());
    ASSERT_TRUE(s->lane(1));
    // The next round of the visit starts at once, without the card.
    advance(35000 + 5000 + 40);
    EXPECT_EQ(s->round(), 2);
    EXPECT_FALSE(s->card());
    EXPECT_TRUE(s->lane(1));
    EXPECT_EQ(played("voices/remainders/instructions.mp3"), 1);
    // A new visit shows it again.
    e().scenes().gotoScene("selectLevel");
    auto again = go<rem::Remainders>("remainders");
    advance(150);
    EXPECT_TRUE(again->card());
    // The sounds were not cleared in between, so 2 is one for each visit and none for the second
    // round.
    EXPECT_EQ(played("voices/remainders/instructions.mp3"), 2);
}

}  // namespace
