// The pieces every full-screen screen of the parents' area is made of: a group on the stage over
// whatever shows, a background that covers the whole visible area and swallows every touch, the
// exit picture, shadowed texts placed by their centre or their left edge, and objects that appear
// a moment after the screen opens.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/core.h"
#include "engine/display.h"
#include "engine/image_button.h"
#include "gx/text.h"

namespace app::core::overlay {

// A new group on the stage (above every earlier overlay) with the background "images/core/bg.jpg"
// grown to cover the visible area; the background swallows every touch.
std::shared_ptr<eng::Group> open();

// The exit picture, 90 by 90 near the top-left corner: a touch that ends on it calls close.
std::shared_ptr<eng::Image> exitPicture(eng::Group& group, const BackEntry& close);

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

// The tidy-up of a screen's close: removes its group and clicks, then runs after. The group is
// held weakly, so that a screen and its own close never keep each other alive.
std::function<void()> removing(const std::shared_ptr<eng::Group>& group,
                               std::function<void()> after = nullptr);

// The click of every button of these screens.
void click();

}  // namespace app::core::overlay
