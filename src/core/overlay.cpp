/*
 * Small helpers for building overlay screens: texts placed by their middle or left edge, objects
 * shown after a delay, and image buttons made from a short spec.
 */
#include "core/overlay.h"

#include "app.h"
#include "engine/engine.h"
#include "gx/voice.h"

namespace app::core::overlay {

std::shared_ptr<gx::CustomText> text(eng::Parent parent, const std::string& content, float size,
                                     float style, float x, float y) {
    auto t = gx::makeCustomText(content, gx::kFont, size, style, std::nullopt, parent);
    t->x = x;
    t->y = y;
    return t;
}

std::shared_ptr<gx::CustomText> textFrom(eng::Parent parent, const std::string& content, float size,
                                         float style, float left, float y) {
    auto t = text(parent, content, size, style, left, y);
    // text() has put the middle at left, so half the width is added: left 40 and a width of 120
    // give x 100.
    t->x += static_cast<float>(t->fields.number("textWidth")) / 2;
    return t;
}

void showAfter(const std::shared_ptr<eng::Object>& object, double ms) {
    object->isVisible = false;
    // The timer holds a handle, so an object removed during the wait is simply skipped.
    eng::Handle<eng::Object> h(object);
    eng::timers().after(ms, [h](const eng::TimerEvent&) {
        if (auto o = h.get()) o->isVisible = true;
    });
}

std::shared_ptr<eng::ImageButton> button(eng::Parent parent, const ButtonSpec& spec,
                                         std::function<void(eng::TouchEvent&)> release) {
    eng::ImageButtonOptions o;
    o.x = spec.x;
    o.y = spec.y;
    o.image = spec.image;
    o.width = spec.w;
    o.height = spec.h;
    // Both states use one image, so a press shows only by the change of size, such as 216 to 212.4
    // wide.
    o.pressedImage = spec.image;
    o.pressedWidth = spec.pw;
    o.pressedHeight = spec.ph;
    // An empty label leaves the font and emboss options untouched, for buttons that are a picture
    // alone.
    if (!spec.label.empty()) {
        o.label = spec.label;
        o.font = gx::kFont;
        o.fontSize = spec.labelSize;
        o.emboss = true;
    }
    o.onRelease = std::move(release);
    return eng::newImageButton(parent, o);
}

void click() {
    gx::playSound("click");
}

}  // namespace app::core::overlay
