// A button made of a normal and a pressed image, with an optional label.
//
// The pressed image shows while a touch that began on the button stays inside it. The release
// action runs only when a touch that began on the button ends inside it. A touch that the
// button's own event hook hands elsewhere (ScrollView::takeFocus) ends the press without action.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/input.h"

namespace eng {

struct ImageButtonOptions {
    float x = 0, y = 0;
    std::string image;                          // resource path of the normal image
    float width = 0, height = 0;                // 0: the image's natural size
    std::string pressedImage;                   // empty: the normal image
    float pressedWidth = 0, pressedHeight = 0;  // 0: the normal size
    std::string label;                          // empty: none
    std::string font;                           // empty: the default text font
    float fontSize = 24;
    Color labelColor{1, 1, 1, 1};
    Color pressedLabelColor{1, 1, 1, 1};
    bool emboss = false;                         // a light and a dark copy behind the label
    std::function<void(TouchEvent&)> onPress;    // a touch began on the button
    std::function<void(TouchEvent&)> onRelease;  // a touch that began on it ended inside it
    // Every phase the button receives, before its own handling: "ended" only for a release
    // inside, a release outside arrives as "cancelled".
    std::function<void(TouchEvent&)> onEvent;
};

class ImageButton : public Group {
  public:
    explicit ImageButton(const ImageButtonOptions& options);

    bool pressed() const { return pressed_; }
    const std::string& label() const { return labelText_; }
    void setLabel(const std::string& text);
    Image& normalImage() { return *normal_; }
    Image& pressedImage() { return *over_; }

    std::function<void(TouchEvent&)> onPress, onRelease, onEvent;

  private:
    friend std::shared_ptr<ImageButton> newImageButton(Parent, const ImageButtonOptions&);
    void build(const ImageButtonOptions& o);
    bool handle(TouchEvent& e);
    bool inside(float x, float y) const;
    void setPressed(bool on);
    bool stillMine(const TouchEvent& e);

    std::shared_ptr<Image> normal_, over_;
    std::shared_ptr<Group> labelGroup_;
    std::string labelText_;
    Color labelColor_, pressedLabelColor_;
    bool pressed_ = false;
    int touch_ = -1;  // the touch that began on the button, -1 when none
};

std::shared_ptr<ImageButton> newImageButton(Parent parent, const ImageButtonOptions& options);

}  // namespace eng
