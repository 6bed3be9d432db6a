/*
 * A button made of two pictures, one shown at rest and one while pressed, with an optional label
 * on top. The touch handler follows one touch at a time by its id and switches the look as the
 * finger slides in and out. It passes events to the hooks, and since a hook may hand the touch on
 * or remove the button, the handler checks its state again after calling one.
 */
#include "engine/image_button.h"

#include "engine/engine.h"

namespace eng {

ImageButton::ImageButton(const ImageButtonOptions& o)
    : onPress(o.onPress),
      onRelease(o.onRelease),
      onEvent(o.onEvent),
      labelColor_(o.labelColor),
      pressedLabelColor_(o.pressedLabelColor) {
    x = o.x;
    y = o.y;
}

// Separate from the constructor because weak_from_this needs an owning shared_ptr. A missing
// pressed picture or size falls back to the normal one, so both pictures exist from here on and
// later code uses them unchecked.
void ImageButton::build(const ImageButtonOptions& o) {
    normal_ = o.width > 0 && o.height > 0 ? newImage(this, o.image, o.width, o.height)
                                          : newImage(this, o.image);
    std::string overPath = o.pressedImage.empty() ? o.image : o.pressedImage;
    float ow = o.pressedWidth > 0 ? o.pressedWidth : normal_->width();
    float oh = o.pressedHeight > 0 ? o.pressedHeight : normal_->height();
    over_ = newImage(this, overPath, ow, oh);
    over_->isVisible = false;
    if (!o.label.empty()) {
        labelGroup_ = newGroup(this);
        std::string font = o.font.empty() ? TextOptions{}.font : o.font;
        if (o.emboss) {
            auto light = newText(labelGroup_, o.label, 1, 1, font, o.fontSize);
            light->setFillColor(1, 1, 1, 0.6f);
            auto dark = newText(labelGroup_, o.label, -1, -1, font, o.fontSize);
            dark->setFillColor(0, 0, 0, 0.6f);
        }
        // The main text must be added last: setPressed() recolours only the last child of the
        // group, which leaves the two emboss layers as they are.
        auto main = newText(labelGroup_, o.label, 0, 0, font, o.fontSize);
        main->setFillColor(labelColor_);
        labelText_ = o.label;
    }
    std::weak_ptr<Object> weak = weak_from_this();
    onTouch = [weak](TouchEvent& e) {
        auto self = weak.lock();
        return self ? static_cast<ImageButton&>(*self).handle(e) : false;
    };
}

// Changes all layers of the label together, so that an embossed one stays aligned. A button built
// with an empty label has no texts, and only the stored string changes.
void ImageButton::setLabel(const std::string& text) {
    labelText_ = text;
    if (!labelGroup_) return;
    for (auto& c : labelGroup_->children())
        if (c->kind() == ObjectKind::Text) static_cast<Text&>(*c).setText(text);
}

// Tests both pictures, even the hidden one, so the touch area stays the same when the look
// changes. Otherwise a finger at the rim could make the button flicker between two sizes.
bool ImageButton::inside(float px, float py) const {
    Point p = contentToLocal(px, py);
    auto in = [&](const Image& img) {
        return img.localBounds().contains(p.x - img.x, p.y - img.y);
    };
    return in(*normal_) || in(*over_);
}

void ImageButton::setPressed(bool on) {
    pressed_ = on;
    normal_->isVisible = !on;
    over_->isVisible = on;
    if (labelGroup_ && labelGroup_->numChildren() > 0)
        labelGroup_->children().back()->setFillColor(on ? pressedLabelColor_ : labelColor_);
}

// Must follow a call of onEvent while the finger is down: if the hook gave the focus to another
// object, the button returns to rest and later events of this touch are ignored.
bool ImageButton::stillMine(const TouchEvent& e) {
    if (input().focus(e.id).get() == this) return true;
    // The hook handed the touch on: the press ends here, without action.
    setPressed(false);
    touch_ = -1;
    return false;
}

bool ImageButton::handle(TouchEvent& e) {
    auto keep = self();  // a hook may remove the button
    switch (e.phase) {
        case Phase::Began: {
            touch_ = e.id;
            setPressed(true);
            input().setFocus(keep, e.id);
            if (onEvent) onEvent(e);
            if (!stillMine(e)) return true;
            if (onPress) onPress(e);
            return true;
        }
        case Phase::Moved: {
            if (touch_ != e.id) return true;
            setPressed(inside(e.x, e.y));
            if (onEvent) onEvent(e);
            stillMine(e);
            return true;
        }
        case Phase::Ended: {
            if (touch_ != e.id) return true;
            // The touch is let go and the look reset before the hooks run, since a hook may remove
            // the button.
            touch_ = -1;
            bool in = inside(e.x, e.y);
            setPressed(false);
            if (in) {
                if (onEvent) onEvent(e);
                if (onRelease && !removed()) onRelease(e);
            } else if (onEvent) {
                // A release outside reaches onEvent as a cancel, in a copy so that the caller's
                // event keeps its phase. onRelease is not called.
                TouchEvent c = e;
                c.phase = Phase::Cancelled;
                onEvent(c);
            }
            return true;
        }
        case Phase::Cancelled: {
            if (touch_ != e.id) return true;
            touch_ = -1;
            setPressed(false);
            if (onEvent) onEvent(e);
            return true;
        }
    }
    return true;
}

std::shared_ptr<ImageButton> newImageButton(Parent parent, const ImageButtonOptions& options) {
    auto b = std::make_shared<ImageButton>(options);
    b->build(options);
    parent.group()->insert(b);
    return b;
}

}  // namespace eng
