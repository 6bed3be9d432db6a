/*
 * Shows a passing message with two tweens started together, a slide in and a delayed fade that
 * ends in removal.
 */
#include "gx/toast.h"

#include <cmath>

#include "app.h"
#include "engine/engine.h"
#include "gx/text.h"

namespace app::gx {

void showToast(const std::string& text, float size, double duration, float offset) {
    const Metrics& m = g().metrics;
    auto toast = makeCustomText(text, kFont, size, std::ceil(size / 16), std::nullopt);
    toast->x = m.screenMiddleX;
    toast->y = m.screenBottom + 50;
    toast->alpha = 1;

    eng::TweenProps slide;
    slide.y = m.screenBottom - offset;
    slide.time = 350;
    slide.easing = eng::Easing::OutBack;
    eng::tweens().to(toast, std::move(slide));

    eng::Handle<eng::Object> h(toast);
    eng::TweenProps fade;
    fade.alpha = 0;
    fade.time = 150;
    // The delay runs alongside the slide: with the default 1750 ms the toast rests for about 1400
    // ms and is gone at 1900 ms.
    fade.delay = duration;
    fade.onComplete = [h] {
        if (auto t = h.get()) t->removeSelf();
    };
    eng::tweens().to(toast, std::move(fade));
}

}  // namespace app::gx
