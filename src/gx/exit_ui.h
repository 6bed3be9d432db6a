// The activities' exit button: the child's way from an activity back to the menu. It rests faded
// and small in the top-right corner; a first tap enlarges it and shows the word under it for
// 1200 ms, and a second tap within that time goes to "selectLevel" with a 500 ms cross-fade. While
// a lesson plan runs the second tap is refused with a toast and the button rests again. Once the
// menu is the current scene (asked for by the second tap, or by the end of a plan), taps do
// nothing.
#pragma once

#include <memory>

#include "engine/engine.h"

namespace app::gx {

inline constexpr double kExitArmedMs = 1200;
inline constexpr double kExitTween = 300;
inline constexpr double kExitFade = 500;
inline constexpr double kExitRestAlpha = 0.35, kExitRestScale = 0.65;
inline constexpr const char* kExitRefusal = "Can't exit while following a Lesson Plan";

// Builds the button ("images/exit.png", 120 by 120, centred at screenRight - 74, screenTop + 74)
// and its label ("images/exit_text.png", 120 by 31, 75 units lower, invisible) into group, at
// rest, and returns the button. Its fields: "activated" (armed), "timer" (the pending disarm
// timer, 0 for none), "origAlpha" and "origScale". It registers nothing else.
std::shared_ptr<eng::Object> makeExitUI(eng::Group& group);

}  // namespace app::gx
