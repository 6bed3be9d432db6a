// Motions of one display object, made of chains of tweens.
//
// pulse, spinWheel, rock, germWobble and slowSpin loop without end: each leg starts from the
// completion of the one before, only while the object exists, so removing the object (or cancelling
// its tweens) ends the loop. spin, shake and jump play a fixed sequence and come to rest at
// rotation 0. Two fields of the object take part: "dancing" (true while jump runs) and "origY" (the
// resting y that jump returns to; its y at the start when unset). Every leg is linear except the
// turn of spin.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object.h"

namespace app::gx {

// Breathes: both scales to yScale - amount over ms, then to yScale + amount, and so on.
void pulse(const eng::ObjectPtr& object, float amount, double ms);

// Turns clockwise, one full turn every ms.
void spinWheel(const eng::ObjectPtr& object, double ms = 1000);

// Swings to -angle (leg A) and +angle (leg B) in turn, each leg lasting ms plus a random whole
// number from -jitter to jitter (never less than 1 ms). startDirection 1 begins with leg A, any
// other value with leg B; none draws 1 or 2.
void rock(const eng::ObjectPtr& object, float angle = 5, double ms = 1000,
          std::optional<int> startDirection = std::nullopt, int jitter = 0);

// The squash of a germ sticker: a period T of 600 to 1200 ms is drawn once, then two legs of T at
// an even rate alternate, each from the scales at its start: A to rotation 2 with xScale 0.03
// smaller and yScale 0.03 larger, B to rotation -2 with the opposite change. The first leg is A
// or B at even odds.
void germWobble(const eng::ObjectPtr& object);

// A slow endless turn: clockwise or counter-clockwise at even odds and a period of 12000 to
// 18000 ms, drawn once; each turn starts from rotation 0 and goes a full circle at an even rate.
void slowSpin(const eng::ObjectPtr& object);

// One full turn in 1400 ms with out-back easing, to -360 for "ccw" and +360 otherwise, then back
// to rotation 0. Starts only at rotation 0, unless force.
void spin(const eng::ObjectPtr& object, const std::string& direction, bool force = false);

// Eight legs of 200 ms: -5, +5, -5, +5, -5, +5, -5, 0 degrees. Starts at rotation 0; on a turned
// object only with force, which first cancels every tween of the object.
void shake(const eng::ObjectPtr& object, bool force = false);

// Two little hops with a wiggle (1050 ms, 50 units up at the peak), back to "origY". Refused
// while the object is "dancing".
void jump(const eng::ObjectPtr& object);

}  // namespace app::gx
