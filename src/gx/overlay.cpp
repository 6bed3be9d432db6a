/*
 * Builds a full-screen group on the stage and gives it one close function, shared by the exit
 * picture and the returned BackEntry.
 */
#include "gx/overlay.h"

#include "app.h"
#include "gx/cover.h"
#include "gx/voice.h"

namespace app::gx {

std::shared_ptr<eng::Image> newOverlayBackground(eng::Parent parent, const std::string& path) {
    const BgSizes& bg = g().bg_sizes;
    auto img = newFullScreenImage(parent, path, bg.splash_w / 1.5f, bg.splash_h / 1.5f);
    img->onTouch = catchTouch;
    return img;
}

Overlay newOverlay(OverlayOptions options) {
    const Metrics& m = g().metrics;
    Overlay o;
    o.group = eng::newGroup(nullptr);
    eng::Handle<eng::Group> handle(o.group);
    // The exit picture inside the group holds a copy of this close, so a strong pointer to the
    // group here would make a cycle. The tidy-up runs even when the group has already gone; the
    // sound plays only if this call removed the group.
    o.close = core::forward(
        [handle, tidy = std::move(options.tidy), sound = options.closeSound] {
            if (tidy) tidy();
            if (auto group = handle.get()) {
                group->removeSelf();
                if (!sound.empty()) playSound(sound);
            }
        },
        options.closes);
    if (!options.background.empty())
        o.background = newOverlayBackground(o.group, options.background);
    if (options.exitPicture) {
        o.exit = eng::newImage(o.group, "images/exit.png", 90, 90);
        o.exit->x = m.screenLeft + 75;
        o.exit->y = m.screenTop + 75;
        // The exit closes on the touch's end whatever the overlay's own rule for other calls.
        o.exit->onTouch = [close = o.close](eng::TouchEvent& e) {
            if (e.phase == eng::Phase::Ended) close(e);
            return true;
        };
    }
    return o;
}

}  // namespace app::gx
