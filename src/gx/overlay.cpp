#include "gx/overlay.h"

#include "app.h"
#include "core/kids.h"
#include "gx/voice.h"

namespace app::gx {

Overlay newOverlay(std::function<void()> tidy) {
    const Metrics& m = g().metrics;
    Overlay o;
    o.group = eng::newGroup(nullptr);
    eng::Handle<eng::Group> handle(o.group);
    o.close = core::forward([handle, tidy = std::move(tidy)] {
        if (tidy) tidy();
        if (auto group = handle.get()) group->removeSelf();
        playSound("pop");
    });
    o.background = core::kids::newBackground(o.group, core::kids::selectedBackground());
    o.exit = eng::newImage(o.group, "images/exit.png", 90, 90);
    o.exit->x = m.screenLeft + 75;
    o.exit->y = m.screenTop + 75;
    o.exit->onTouch = [close = o.close](eng::TouchEvent& e) { return close(e); };
    return o;
}

}  // namespace app::gx
