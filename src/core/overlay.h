// The pieces the full-screen screens of the parents' area are built from, on an overlay of
// gx::newOverlay: shadowed texts placed by their centre or their left edge, buttons, objects that
// appear a moment after the screen opens, and the click of their buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/image_button.h"
#include "gx/text.h"

namespace app::core::overlay {

// A shadowed text (style: the border of makeCustomText) centred at (x, y).
std::shared_ptr<gx::CustomText> text(eng::Parent parent, const std::string& content, float size,
                                     float style, float x, float y);
// The same with its left edge at x.
std::shared_ptr<gx::CustomText> textFrom(eng::Parent parent, const std::string& content, float size,
                                         float style, float left, float y);

// Hides the object and shows it again after ms, unless it is gone by then.
void showAfter(const std::shared_ptr<eng::Object>& object, double ms);

// An image button whose pressed image is the same picture drawn at pw by ph; with a label, the
// label is embossed in the screens' font.
struct ButtonSpec {
    std::string image;
    float x = 0, y = 0, w = 0, h = 0, pw = 0, ph = 0;
    std::string label;
    float labelSize = 0;
};
std::shared_ptr<eng::ImageButton> button(eng::Parent parent, const ButtonSpec& spec,
                                         std::function<void(eng::TouchEvent&)> release);

// The click of every button of these screens.
void click();

}  // namespace app::core::overlay
