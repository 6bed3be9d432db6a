// A full-screen overlay of the child's screens: a group on the stage above everything shown,
// whose back is the current child's chosen background (swallowing touches) and whose exit
// picture "images/exit.png", 90 by 90 near the top-left corner, closes it. The close is also
// the overlay's back-history entry, so the back key closes the newest overlay the same way.
#pragma once

#include <functional>
#include <memory>

#include "core/core.h"
#include "engine/display.h"

namespace app::gx {

struct Overlay {
    std::shared_ptr<eng::Group> group;
    std::shared_ptr<eng::Image> background;
    std::shared_ptr<eng::Image> exit;  // the caller brings it to the front when all is drawn
    core::BackEntry close;
};

// Opens an overlay and pushes its close. Closing runs tidy first, then removes the group and
// plays the "pop" sound; it acts once.
Overlay newOverlay(std::function<void()> tidy = {});

}  // namespace app::gx
