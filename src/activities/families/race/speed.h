// The race's speed model. The player's vehicle stands still on the screen while the track scrolls
// down at the race speed (design units per frame at 30 frames per second), so an opponent's own
// `speed` is relative to the player: it gains speed / 5 units per frame on the player, and at or
// below 0 it stops gaining or falls back.
//
// Every event moves the race speed by 0.5 within 7 to 17, and every opponent's speed by a fresh
// draw of its own (a whole number drawn from the event's range for the difficulty, divided):
//
//   event                      race speed   opponent: easy       normal          hard
//   slow-down, collision       - 0.5        + (1..3) / 7         + (3..5) / 7    + (5..7) / 7
//   slow-down, wrong answer    - 0.5        + (4..6) / 7         + (10..15) / 7  + (15..17) / 7
//   speed-up, boost pad        + 0.5        - (4..5) / 10        - (2..3) / 10   - (1..2) / 10
//   speed-up, right answer     + 0.5        - (7..10) / 7        - (6..9) / 7    - (4..6) / 7
//
// Opponents' speeds have no bounds: the events beyond the race speed's bounds still change them.
#pragma once

#include "value.h"

namespace app::activities::race {

inline constexpr double kStartSpeed = 12, kMinSpeed = 7, kMaxSpeed = 17, kSpeedStep = 0.5;

enum class SpeedEvent { Collision, WrongAnswer, Boost, RightAnswer };
enum class Difficulty { Easy, Normal, Hard };

// "easy" and "normal" are themselves; any other stored value counts as hard.
Difficulty difficultyOf(const Value& stored);

// The race speed after the event.
double raceSpeedAfter(double speed, SpeedEvent event);

// One opponent's change of speed for the event, freshly drawn.
double opponentChange(SpeedEvent event, Difficulty difficulty);

// An opponent's speed at the start of a race: 1 to 2 when easy, else 1 to 3.
double opponentStartSpeed(Difficulty difficulty);

// The chance of a boost pad (rather than a hazard) is 1 in the number drawn to: 2 when easy,
// 3 when normal, 4 when hard.
int padOdds(Difficulty difficulty);

}  // namespace app::activities::race
