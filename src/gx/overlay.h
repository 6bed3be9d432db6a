// Full-screen overlays: the one way every screen that lies over the menu, the parents' area or the
// child's corner is opened.
//
// An overlay is a group on the stage, above whatever scene shows and above every earlier overlay,
// so a scene change does not close it. Its back is a picture grown evenly to cover the whole
// visible area on every window shape, swallowing every touch so that nothing beneath reacts. The
// exit picture "images/exit.png", 90 by 90 units centred 75 units in from the top-left corner,
// closes it; so does the back key, because the same close function is the overlay's entry on the
// back history. The close acts once, whichever way comes first, and removes its own entry.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/core.h"
#include "engine/display.h"

namespace app::gx {

struct OverlayOptions {
    // The back: this picture at the overlay size (the splash size of bg_sizes / 1.5), grown to
    // cover the visible area. Empty: none; the caller then covers the screen with a back of its
    // own.
    std::string background = "images/core/bg.jpg";
    bool exitPicture = true;
    // Played by the close when it removes the group (not when the group had already gone);
    // empty: silent.
    std::string closeSound = "click";
    // Whether the close acts only on a touch-like event of phase "ended" or on any call.
    core::Closes closes = core::Closes::OnEnded;
    // The screen's own tidy-up, run first when the overlay closes.
    std::function<void()> tidy;
};

struct Overlay {
    std::shared_ptr<eng::Group> group;
    std::shared_ptr<eng::Image> background;  // null without one
    std::shared_ptr<eng::Image> exit;        // null without one; bring it to the front when all
                                             // is drawn
    core::BackEntry close;
};

// Opens an overlay and pushes its close onto the back history. The group and its close never keep
// each other alive: the close holds the group weakly.
Overlay newOverlay(OverlayOptions options = {});

// A picture drawn at the overlay size and grown to cover the visible area, centred, swallowing
// every touch: the back of an overlay.
std::shared_ptr<eng::Image> newOverlayBackground(eng::Parent parent, const std::string& path);

}  // namespace app::gx
