/*
 * Works out how each race event shifts the race speed and an opponent's speed. No speed is kept
 * here: the caller passes in the race speed and applies the signed change to each opponent.
 */
#include "activities/families/race/speed.h"

#include <algorithm>

#include "engine/engine.h"

namespace app::activities::race {

namespace {

struct Range {
    int lo, hi;
};
struct Change {
    int sign;
    double divisor;
    Range easy, normal, hard;
};

// Indexed by the SpeedEvent's number, so the rows must stay in the enum's order and a new event
// needs its row at the same place.
constexpr Change kChanges[] = {
    {+1, 7, {1, 3}, {3, 5}, {5, 7}},      // Collision
    {+1, 7, {4, 6}, {10, 15}, {15, 17}},  // WrongAnswer
    {-1, 10, {4, 5}, {2, 3}, {1, 2}},     // Boost
    {-1, 7, {7, 10}, {6, 9}, {4, 6}},     // RightAnswer
};

}  // namespace

Difficulty difficultyOf(const Value& stored) {
    const std::string text = stored.text();
    if (text == "easy") return Difficulty::Easy;
    if (text == "normal") return Difficulty::Normal;
    return Difficulty::Hard;
}

double raceSpeedAfter(double speed, SpeedEvent event) {
    const bool faster = event == SpeedEvent::Boost || event == SpeedEvent::RightAnswer;
    return faster ? std::min(kMaxSpeed, speed + kSpeedStep)
                  : std::max(kMinSpeed, speed - kSpeedStep);
}

double opponentChange(SpeedEvent event, Difficulty difficulty) {
    const Change& c = kChanges[static_cast<int>(event)];
    const Range r = difficulty == Difficulty::Easy     ? c.easy
                    : difficulty == Difficulty::Normal ? c.normal
                                                       : c.hard;
    // The divisor is a double, so the fraction survives: a Collision on normal that draws 4 gives
    // 4 / 7, about 0.57; a Boost that draws 2 gives -0.2.
    return c.sign * eng::random().between(r.lo, r.hi) / c.divisor;
}

double opponentStartSpeed(Difficulty difficulty) {
    return eng::random().between(1, difficulty == Difficulty::Easy ? 2 : 3);
}

int padOdds(Difficulty difficulty) {
    return difficulty == Difficulty::Easy ? 2 : difficulty == Difficulty::Normal ? 3 : 4;
}

}  // namespace app::activities::race
