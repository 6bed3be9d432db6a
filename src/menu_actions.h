// The menu's guarded buttons and playful reactions.
//
// Hold buttons (threeSecTouch) run their action only after a finger has stayed on them for
// 2600 ms, while the hint "images/ui/threeseconds.png" shows; press buttons
// (threeSecTouchOverride) run it on a release that stays on the button. Both hand the button to
// doMenuAction, which acts by the button's field "what": "parents" opens the way into the parents'
// area, "review" the review page, openPromoted the promoted app's page. A hold that has fired
// keeps the finger still resting on the screen from opening a tile (longPressFired). The logo
// spins and sparkles when tapped; the owl shakes or hops and hoots.
#pragma once

#include <memory>

#include "engine/input.h"
#include "engine/object.h"

namespace app::selectLevel {

inline constexpr double kHoldMs = 2600;
// A hold ends when the finger comes this close to a hold button's edge (a press button's: the
// second), and on any button but the parents button when it drifts this far sideways.
inline constexpr float kHoldMargin = 10, kPressMargin = 8, kHoldDrift = 140;
inline constexpr double kHintFade = 600, kHintFadeDelay = 100;
inline constexpr double kLongPressClear = 1000;
inline constexpr double kOwlBusy = 1100;

// Called by the menu's module load and create.
void loadActions();
void setHint(const std::shared_ptr<eng::Object>& hint);

bool threeSecTouch(eng::TouchEvent& event);
bool threeSecTouchOverride(eng::TouchEvent& event);
void doMenuAction(eng::Object& button);

// Set by a hold that fires; cleared 1000 ms after the action, or by the first touch event that
// reaches a tile.
bool& longPressFired();

bool logoTouch(eng::TouchEvent& event);
bool owlTouch(eng::TouchEvent& event);

}  // namespace app::selectLevel
