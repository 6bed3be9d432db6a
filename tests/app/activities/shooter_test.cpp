// The target shooter, played through its three members: travel that takes exactly the travel time,
// a tap that aims and fires, hits that record "correct" and half a point, misses that record
// "wrong", the loss at the first arrival (and a hit in flight that then counts for nothing), the
// win at the goal, the teaching panel's pause and resume across a member's own pause, and a round
// that starts under the board.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "edu/edu.h"
#include "gx/text.h"
#include "support/shooter_fixture.h"

namespace {

namespace shooter = app::activities::shooter;
namespace rem = app::activities::remainders;
namespace syn = app::activities::synonyms;
namespace vow = app::activities::vowels;
using Shooter = shooter::TargetShooter;
using Target = shooter::ShooterTarget;

// A member: its key, how to enter it, and which of its targets the current question takes.
struct Member {
    std::string key;
    std::function<std::shared_ptr<Shooter>(testing_support::ShooterTest&, const std::string&)>
        enter;
    std::function<bool(const Shooter&, const Target&)> right;
};

class ShooterFamily : public testing_support::ShooterTest {
  protected:
    template <class T>
    static Member member(const std::string& key, std::function<bool(const T&, const Target&)> r) {
        return {key,
                [key](testing_support::ShooterTest& t, const std::string& difficulty) {
                    return static_cast<ShooterFamily&>(t).enter<T>(key, difficulty);
                },
                [r](const Shooter& s, const Target& target) {
                    return r(static_cast<const T&>(s), target);
                }};
    }
    static std::vector<Member> members() {
        return {
            member<rem::Remainders>("remainders",
                                    [](const rem::Remainders& s, const Target& t) {
                                        return t.value == std::to_string(s.division().r());
                                    }),
            member<syn::Synonyms>("synonyms",
                                  [](const syn::Synonyms& s, const Target& t) {
                                      return s.words().answers(s.promptWord(), s.promptKind(),
                                                               t.value);
                                  }),
            member<vow::Vowels>("vowels", [](const vow::Vowels& s,
                                             const Target& t) { return s.fillsToWord(t.value); }),
        };
    }
    // Taps a right target and waits for its projectile; answers the lane (0 when none is right).
    int hitOnce(const Member& m, Shooter& s) {
        const int lane = laneWhere(s, [&](const Target& t) { return m.right(s, t); });
        if (lane == 0) return 0;
        untilInView(s, lane);
        tapLane(s, lane);
        advance(kShotMs);
        return lane;
    }
    // The time the label of a hit takes from the landing to the end of its fade.
    static double hitShowMs(const Shooter& s) {
        const auto& l = s.table().label;
        return l.grow + l.fadeDelay + l.fade + 40;
    }
    // Enters a member by its key.
    std::shared_ptr<Shooter> enterMember(const std::string& key, const std::string& difficulty) {
        for (const Member& m : members())
            if (m.key == key) return m.enter(*this, difficulty);
        return nullptr;
    }
};

// ---- Travel ------------------------------------------------------------------------------------

TEST_F(ShooterFamily, TheTravelTimeAndTheGoalFollowTheDifficultyReadAtEachUse) {
    struct Case {
        std::string key;
        double easy, normal, hard;
    } cases[] = {{"remainders", 70000, 58000, 35000},
                 {"synonyms", 55000, 35000, 21000},
                 {"vowels", 60000, 48000, 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto s = go<Shooter>(c.key);
        ASSERT_TRUE(s);
        const std::vector<std::tuple<std::string, double, int>> reads = {
            {"easy", c.easy, 10},   {"normal", c.normal, 12}, {"hard", c.hard, 15},
            {"medium", c.hard, 15}, {"Easy", c.hard, 15},     {"", c.hard, 15}};
        for (const auto& [difficulty, ms, goal] : reads) {
            SCOPED_TRACE(difficulty);
            setOption(c.key, "difficulty", difficulty);
            EXPECT_EQ(s->travelTime(), ms);
            EXPECT_EQ(s->goal(), goal);
        }
    }
}

TEST_F(ShooterFamily, EveryTargetReachesItsLaneEndInExactlyTheTravelTimeAndTheFirstLosesTheRound) {
    struct Case {
        std::string key, difficulty;
        double travel;
    } cases[] = {
        {"remainders", "hard", 35000}, {"synonyms", "hard", 21000}, {"vowels", "medium", 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto s = enterMember(c.key, c.difficulty);
        ASSERT_TRUE(s);
        const double spawned = e().now() - 40;  // the round began 40 ms ago (enter waits so)
        for (int i = 1; i <= 4; ++i) {
            ASSERT_TRUE(s->lane(i));
            EXPECT_NEAR(s->lane(i)->group->x, s->laneStart(i).x, 8) << "lane " << i;
        }
        advanceTo(elapsed() + (spawned + c.travel - 50 - e().now()));
        EXPECT_FALSE(s->roundOver()) << "not yet at " << e().now() - spawned;
        advance(100);
        EXPECT_TRUE(s->roundOver()) << "lost at the travel time";
        // The first to arrive stands at its lane's end; the loss stopped the others within the
        // frame (all four were due together).
        int arrived = 0;
        for (int i = 1; i <= 4; ++i) {
            auto end = s->laneEnd(i);
            const double off =
                std::hypot(s->lane(i)->group->x - end.x, s->lane(i)->group->y - end.y);
            arrived += off < 0.01;
            EXPECT_LT(off, 2) << "lane " << i << " is within a frame of its end";
        }
        EXPECT_GE(arrived, 1);
        // The caption and the try-again voice come with the member's delay; the next round 5000 ms
        // after the loss.
        e().audio().clearPlayed();
        advance(s->table().lossCaptionDelay);
        EXPECT_EQ(played("voices/general/tryagain.mp3"), 1);
        bool caption = false;
        for (auto& t : testing_support::textsOf(*s->view())) caption |= t == "Try Again!";
        EXPECT_TRUE(caption);
        EXPECT_EQ(s->round(), 1);
        advance(5000 - s->table().lossCaptionDelay);
        EXPECT_EQ(s->round(), 2);
        EXPECT_FALSE(s->roundOver());
        EXPECT_EQ(wrong(c.key) + correct(c.key), 0) << "an arrival is no answer";
        e().scenes().gotoScene("selectLevel");
    }
}

// ---- Shots -------------------------------------------------------------------------------------

TEST_F(ShooterFamily, ATapAimsAndFiresAndAHitRecordsCorrectAndHalfAPoint) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.key);
        auto s = m.enter(*this, "easy");
        ASSERT_TRUE(s);
        untilInView(*s);
        const double before = points();
        const int lane = laneWhere(*s, [&](const Target& t) { return m.right(*s, t); });
        ASSERT_GT(lane, 0) << "every question has a right target";
        auto target = s->lane(lane);
        tapLane(*s, lane);
        EXPECT_TRUE(s->busy()) << "the tap is being served";
        EXPECT_EQ(correct(m.key), 0);
        ASSERT_TRUE(untilLanded(m.key));
        EXPECT_EQ(correct(m.key), 1);
        EXPECT_DOUBLE_EQ(points(), before + 0.5);
        EXPECT_EQ(s->score(), 1);
        EXPECT_FALSE(target->graphic->isVisible) << "the picture goes at the hit";
        EXPECT_EQ(s->lane(lane), target) << "the hit show is still running";
        advance(hitShowMs(*s));
        ASSERT_TRUE(s->lane(lane));
        EXPECT_NE(s->lane(lane), target) << "a new target in the hit lane";
        EXPECT_TRUE(target->group->removed());
        EXPECT_LT(std::hypot(s->lane(lane)->group->x - s->laneStart(lane).x,
                             s->lane(lane)->group->y - s->laneStart(lane).y),
                  40)
            << "at the start of its lane";
        EXPECT_FALSE(s->busy()) << "the next question is set";
        EXPECT_EQ(s->hits(), 2);
        EXPECT_EQ(wrong(m.key), 0);
        e().scenes().gotoScene("selectLevel");
    }
}

TEST_F(ShooterFamily, AMissRecordsWrongSaysTryAgainAndKeepsTheQuestion) {
    auto s = enter<rem::Remainders>("remainders", "easy");
    ASSERT_TRUE(s);
    untilInView(*s);
    const auto division = s->division();
    const int lane =
        laneWhere(*s, [&](const Target& t) { return t.value != std::to_string(division.r()); });
    ASSERT_GT(lane, 0);
    std::vector<std::string> values;
    for (int i = 1; i <= 4; ++i) values.push_back(s->lane(i)->value);
    const double before = points();
    e().audio().clearPlayed();
    tapLane(*s, lane);
    // A second tap while the shot is served is ignored.
    const int other = lane == 1 ? 2 : 1;
    tapLane(*s, other);
    advance(kShotMs);
    EXPECT_EQ(wrong("remainders"), 1) << "one shot, one answer";
    EXPECT_EQ(correct("remainders"), 0);
    EXPECT_DOUBLE_EQ(points(), before);
    EXPECT_FALSE(s->busy());
    EXPECT_EQ(s->division().a, division.a);
    EXPECT_EQ(s->division().b, division.b);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s->lane(i)->value, values[i - 1]) << "lane " << i;
    EXPECT_EQ(played("voices/general/"), 1) << "a try-again clip after the landing";
    EXPECT_EQ(played("sounds/arrow.mp3"), 1) << "the second tap fired nothing";
    EXPECT_TRUE(s->lane(lane)->graphic->isVisible) << "the missed monster walks on";
}

TEST_F(ShooterFamily, AHitStillInFlightWhenATargetArrivesCountsForNothing) {
    auto s = enter<rem::Remainders>("remainders", "hard");
    ASSERT_TRUE(s);
    const double spawned = e().now() - 40;
    const int lane = laneWhere(
        *s, [&](const Target& t) { return t.value == std::to_string(s->division().r()); });
    ASSERT_GT(lane, 0);
    // The release comes 20 ms before the projectile would leave at the arrival: the aim (100 ms)
    // and the projectile's wait (150 ms) end just before it, the flight after it.
    const double release = spawned + 35000 - 100 - 150 - 20;
    advanceTo(elapsed() + (release - 80 - e().now()));
    tapLane(*s, lane);
    advance(400);
    EXPECT_TRUE(s->roundOver());
    EXPECT_EQ(correct("remainders"), 0) << "the round was lost first";
    EXPECT_EQ(s->score(), 0);
    bool arrow = false;
    for (auto& o : s->roundObjects())
        if (auto img = std::dynamic_pointer_cast<eng::Image>(o))
            arrow |= img->path() == "images/remainders/arrow.png";
    EXPECT_TRUE(arrow) << "the arrow stays where it landed";
}

TEST_F(ShooterFamily, ARoundIsWonAtTheGoalAndTheNextFollows) {
    auto s = enter<syn::Synonyms>("synonyms", "easy");
    ASSERT_TRUE(s);
    const Member m = members()[1];
    for (int hit = 1; hit <= 9; ++hit) {
        SCOPED_TRACE(hit);
        ASSERT_FALSE(s->roundOver());
        ASSERT_GT(hitOnce(m, *s), 0);
        advance(hitShowMs(*s));
    }
    EXPECT_TRUE(s->roundOver()) << "the ninth hit reaches the goal of 10 on easy";
    EXPECT_EQ(correct("synonyms"), 9);
    EXPECT_EQ(s->score(), 9);
    EXPECT_EQ(app::gx::mainText(*s->scoreText())->text(), "Score: 9");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(s->lane(i)->group->isVisible);
    // The praise caption drops in 550 ms after the win, the next round 4000 ms after that.
    advance(550 + 400 + 40);
    bool dropped = false;
    for (auto& o : s->roundObjects())
        if (auto g = std::dynamic_pointer_cast<app::gx::CustomText>(o))
            dropped |= std::abs(g->y - (app::g().metrics.screenMiddleY - 50)) < 0.5f;
    EXPECT_TRUE(dropped);
    EXPECT_EQ(s->round(), 1);
    advance(4000);
    EXPECT_EQ(s->round(), 2);
    EXPECT_EQ(s->score(), 0);
    EXPECT_EQ(s->hits(), 1);
}

// ---- Pause and resume --------------------------------------------------------------------------

TEST_F(ShooterFamily, ThePanelHoldsTheTargetsAndTheArrivalComesLaterByThePause) {
    auto s = enter<vow::Vowels>("vowels", "hard");
    ASSERT_TRUE(s);
    const double spawned = e().now() - 40;
    advance(2000);
    toggleBoard(true);
    EXPECT_TRUE(s->paused());
    const float x = s->lane(1)->group->x;
    const float water = s->water(0)->x;
    advance(3000);
    EXPECT_FLOAT_EQ(s->lane(1)->group->x, x) << "the ships wait";
    EXPECT_FLOAT_EQ(s->water(0)->x, water) << "the water waits";
    toggleBoard(false);
    EXPECT_FALSE(s->paused());
    advance(500);
    EXPECT_GT(s->lane(1)->group->x, x);
    EXPECT_LT(s->water(0)->x, water);
    // Paused from the opening's start to the closing's start: the arrival comes that much later.
    const double pause = 3000 + app::edu::kToggleMs + 40;
    advanceTo(elapsed() + (spawned + 30000 + pause - 120 - e().now()));
    EXPECT_FALSE(s->roundOver());
    advance(240);
    EXPECT_TRUE(s->roundOver());
}

TEST_F(ShooterFamily, ResumingAfterThePanelLeavesTheHitShowsOwnHoldAlone) {
    auto s = enter<rem::Remainders>("remainders", "easy");
    ASSERT_TRUE(s);
    untilInView(*s);
    const int lane = laneWhere(
        *s, [&](const Target& t) { return t.value == std::to_string(s->division().r()); });
    ASSERT_GT(lane, 0);
    const int other = lane == 1 ? 2 : 1;
    tapLane(*s, lane);
    ASSERT_TRUE(untilLanded("remainders"));
    ASSERT_EQ(correct("remainders"), 1);
    const float x = s->lane(other)->group->x;
    advance(300);
    EXPECT_FLOAT_EQ(s->lane(other)->group->x, x) << "the others stand still for the hit show";
    toggleBoard(true);
    toggleBoard(false);
    advance(300);
    EXPECT_FLOAT_EQ(s->lane(other)->group->x, x) << "still held by the hit show after the panel";
    // The hit show (2050 ms) was held while the board was down; after it the monsters walk on.
    advance(hitShowMs(*s));
    EXPECT_GT(s->lane(other)->group->x, x) << "they walk on after the hit show";
}

TEST_F(ShooterFamily, ARoundThatStartsWhileTheBoardIsDownWaitsForIt) {
    auto s = enter<rem::Remainders>("remainders", "hard");
    ASSERT_TRUE(s);
    advance(35000 + 100);
    ASSERT_TRUE(s->roundOver());
    // While the next round is on its way, the board comes down (its tab is shown on purpose).
    app::edu::show(0);
    advance(400);
    toggleBoard(true);
    advance(5000);
    ASSERT_EQ(s->round(), 2);
    ASSERT_FALSE(s->roundOver());
    EXPECT_TRUE(s->paused());
    const float x = s->lane(1)->group->x;
    advance(2000);
    EXPECT_FLOAT_EQ(s->lane(1)->group->x, x) << "the new round waits under the board";
    EXPECT_NEAR(x, s->laneStart(1).x, 0.01);
    toggleBoard(false);
    advance(1000);
    EXPECT_GT(s->lane(1)->group->x, x);
}

TEST_F(ShooterFamily, TheBackgroundsScrollOnlyWhileARoundPlays) {
    // Synonyms: its space stands still before the first round (100 ms after show "did").
    auto s = go<syn::Synonyms>("synonyms");
    ASSERT_TRUE(s);
    const float y = s->background(0)->y;
    int frames = 0;
    while (s->round() == 0 && frames++ < 10) {
        EXPECT_FLOAT_EQ(s->background(0)->y, y) << "still before the first round";
        advance(1000.0 / 30);
    }
    ASSERT_EQ(s->round(), 1);
    advance(200);
    EXPECT_GT(s->background(0)->y, y) << "it moves once the round starts";
    // Moving 7 units a frame, the two copies always cover the screen with no gap between them.
    const auto& m = app::g().metrics;
    for (int frame = 0; frame < 400; ++frame) {
        advance(1000.0 / 30);
        auto a = s->background(0), b = s->background(1);
        const float h = a->height();
        EXPECT_NEAR(std::abs(a->y - b->y), h, 0.01);
        const float top = std::min(a->y, b->y) - h / 2, bottom = std::max(a->y, b->y) + h / 2;
        ASSERT_LE(top, m.screenTop);
        ASSERT_GE(bottom, m.screenBottom);
    }
}

}  // namespace
