// A toast: one line of large white text with a drop shadow that slides up from below the bottom
// edge, rests, fades and removes itself. It lies on the stage above everything shown, takes no
// touches, survives scene changes and has no queue.
#pragma once

#include <string>

namespace app::gx {

// size: font size (shadow offset ceil(size / 16), none up to 16); duration: ms from the call until
// the 150 ms fade begins; offset: the resting centre's height above screenBottom. Slides in 350 ms
// with out-back easing from 50 units below screenBottom.
void showToast(const std::string& text, float size = 72, double duration = 1750, float offset = 50);

}  // namespace app::gx
