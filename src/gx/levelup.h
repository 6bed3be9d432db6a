// Experience points and the level-up gate.
//
// Right answers earn the current child points, stored under "exp_" and the slot. A level is 13
// points and is complete once the points are above 12 (13 whole points, or 12.5 with halves).
// Each quarter of a level reached is shown by sliding the experience bar g().xpbar up from the
// bottom edge, filling it and sliding it away again; a complete level turns the next round into
// the level-up reward.
#pragma once

namespace app::gx {

inline constexpr double kLevelPoints = 13;

// The current child's stored points as a number: 10 (a new child starts 3 points short of its
// first level) when the key is missing, and also when it holds anything but a number.
double storedPoints();

// The highest quarter of a level that points have reached: 0, 0.25, 0.5, 0.75 or 1.
double quarterReached(double points);

// Adds points (1 for a solved round or a right answer, 0.5 for a hit in the shooting games and a
// right answer in reading) to the current child's, unless its "May Earn Rewards" switch
// ("profile_setting1_" and the slot) reads other than "true". When the new total reaches a
// quarter above the one the bar shows, the bar appears with that quarter.
void addExp(double points);

// The bar's appearance with fraction (called by addExp): the bar's "amt" becomes fraction; the
// frame, the bar and its background slide to their shown places (750 ms after 50 ms, out-back);
// then the bar fills to fraction (750 ms after 50 ms; out-quad to exactly 1 for a full bar,
// out-back otherwise); then all three slide back (750 ms after 500 ms, out-back). Appearances
// may overlap; a level-up in the middle of one stops its fill and sends the bar away.
void showXpBar(double fraction);

// The gate every round asks first: when the current child's points are above 12, stores 0,
// empties the bar at once (scale 0.001, "amt" 0; a fill still running is cancelled first, so it
// cannot fill the emptied bar again) and answers true, and the caller shows pickSticker instead
// of its next round. Otherwise false. "May Earn Rewards" plays no part here.
bool checkLevelUp();

}  // namespace app::gx
