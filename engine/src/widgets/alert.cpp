/*
 * Shows a modal box with a title, a message and up to three buttons, over a veil that covers the
 * screen. The alert is first constructed, then built, then inserted above the stage. A button, a
 * touch on the veil or the back key all lead to one closing step, which takes the alert down and
 * then reports the answer once. Removal from outside closes it without an answer. Touch and key
 * handlers hold the alert weakly and do nothing once it is closed.
 */
#include "engine/alert.h"

#include <algorithm>

#include "engine/engine.h"

namespace eng {

namespace {
constexpr float kBoxWidth = 620, kPad = 30, kButtonHeight = 84;
const Color kTitle{0.1f, 0.1f, 0.1f, 1}, kMessage{0.3f, 0.3f, 0.3f, 1},
    kButton{0.1f, 0.45f, 0.95f, 1};
const Color kLine{0.82f, 0.82f, 0.82f, 1}, kIdle{0, 0, 0, 0}, kHeld{0, 0, 0, 0.08f};
}  // namespace

Alert::Alert(std::string title, std::string message, std::vector<std::string> buttons,
             std::function<void(const AlertAnswer&)> onAnswer)
    : title_(std::move(title)),
      message_(std::move(message)),
      labels_(std::move(buttons)),
      onAnswer_(std::move(onAnswer)) {
    // At least one label is needed: the button width is the box width divided by their number.
    if (labels_.empty()) labels_.push_back("OK");
    if (labels_.size() > 3) {
        if (hasEngine())
            engine().log("alert: only the first three of " + std::to_string(labels_.size()) +
                         " buttons are shown");
        labels_.resize(3);
    }
}

Alert::~Alert() {
    if (keyListener_ && hasEngine()) engine().input().removeListener(keyListener_);
}

// Must run after the alert is owned by a shared_ptr, because weak_from_this gives an empty pointer
// before that. Children are drawn in the order they are added, so the veil comes first, then the
// box, then the texts and buttons.
void Alert::build() {
    const DesignArea& d = engine().design();
    float cx = d.width / 2, cy = d.height / 2;
    std::weak_ptr<Object> weak = weak_from_this();
    // The handlers belong to children of the alert, so a strong pointer here would make a cycle
    // that keeps the alert alive.
    auto me = [weak]() { return std::static_pointer_cast<Alert>(weak.lock()); };

    // The dim veil over the whole screen: a touch that begins and ends on it dismisses.
    auto veil = newRect(this, cx, cy, d.width - 2 * d.originX + 4, d.height - 2 * d.originY + 4);
    veil->setFillColor(0, 0, 0, 0.45f);
    // Holds the ids of touches that began on the veil. A finger already down when the alert opened
    // has no id here, so lifting it does not dismiss.
    auto veilTouches = std::make_shared<std::vector<int>>();
    veil->onTouch = [me, veilTouches, v = std::weak_ptr<Rect>(veil)](TouchEvent& e) {
        auto a = me();
        if (!a || !a->open_) return true;
        if (e.phase == Phase::Began) {
            veilTouches->push_back(e.id);
            input().setFocus(v.lock(), e.id);
        } else if (e.phase == Phase::Ended || e.phase == Phase::Cancelled) {
            auto it = std::find(veilTouches->begin(), veilTouches->end(), e.id);
            if (it == veilTouches->end()) return true;
            veilTouches->erase(it);
            if (e.phase == Phase::Ended) a->dismiss();
        }
        return true;
    };

    TextOptions to;
    to.width = kBoxWidth - 2 * kPad;
    to.text = title_;
    to.size = 34;
    auto title = std::make_shared<Text>(to.text, to.font, to.size, to.width, TextAlign::Center);
    to.text = message_;
    to.size = 26;
    auto message = std::make_shared<Text>(to.text, to.font, to.size, to.width, TextAlign::Center);
    // An empty text still measures one line high, so emptiness is tested on the string and the
    // height is set to 0.
    float th = title_.empty() ? 0 : title->height();
    float mh = message_.empty() ? 0 : message->height();
    // The gap of 14 is added only between two texts that are both there. With a title of 42.5 and
    // a message of 32.5 the body is 30 + 42.5 + 14 + 32.5 + 30 = 149, and the box with its buttons
    // is 233 high.
    float bodyH = kPad + th + (th > 0 && mh > 0 ? 14 : 0) + mh + kPad;
    float boxH = bodyH + kButtonHeight;
    float top = cy - boxH / 2;

    auto box = newRoundedRect(this, cx, cy, kBoxWidth, boxH, 18);
    box->setFillColor(1, 1, 1, 1);
    box->onTouch = [](TouchEvent&) { return true; };  // between the buttons nothing happens
    box_ = box;
    if (th > 0) {
        title->x = cx;
        title->y = top + kPad + th / 2;
        title->setFillColor(kTitle);
        insert(title);
    }
    if (mh > 0) {
        message->x = cx;
        message->y = top + kPad + th + (th > 0 ? 14 : 0) + mh / 2;
        message->setFillColor(kMessage);
        insert(message);
    }
    auto line = newRect(this, cx, top + bodyH, kBoxWidth, 2);
    line->setFillColor(kLine);

    // The buttons share the width evenly. Two of them are 310 wide each, with centres 155 and 465
    // from the left edge of the box.
    float bw = kBoxWidth / static_cast<float>(labels_.size());
    float left = cx - kBoxWidth / 2, by = top + bodyH + kButtonHeight / 2;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        float bx = left + bw * (static_cast<float>(i) + 0.5f);
        auto area = newRect(this, bx, by, bw, kButtonHeight);
        area->setFillColor(kIdle);
        auto label = newText(this, labels_[i], bx, by, to.font, 30);
        label->setFillColor(kButton);
        if (i > 0) {
            auto sep = newRect(this, left + bw * static_cast<float>(i), by, 2, kButtonHeight);
            sep->setFillColor(kLine);
        }
        int index = static_cast<int>(i) + 1;
        // The id of the touch that holds this button, or -1 for none. A shared_ptr keeps the value
        // common to all copies of the handler.
        auto held = std::make_shared<int>(-1);
        area->onTouch = [me, index, held, w = std::weak_ptr<Rect>(area)](TouchEvent& e) {
            auto a = me();
            auto r = w.lock();
            if (!a || !r || !a->open_) return true;
            auto inside = [&] {
                Point p = r->contentToLocal(e.x, e.y);
                return r->localBounds().contains(p.x, p.y);
            };
            switch (e.phase) {
                case Phase::Began:
                    *held = e.id;
                    r->setFillColor(kHeld);
                    input().setFocus(r, e.id);
                    break;
                case Phase::Moved:
                    if (*held == e.id) r->setFillColor(inside() ? kHeld : kIdle);
                    break;
                case Phase::Ended:
                case Phase::Cancelled: {
                    if (*held != e.id) break;
                    *held = -1;
                    r->setFillColor(kIdle);
                    // A release counts only inside the button, so sliding off before lifting the
                    // finger backs out. The answer comes last because it takes the alert down.
                    if (e.phase == Phase::Ended && inside()) a->answer(AlertAnswer{index, false});
                    break;
                }
            }
            return true;
        };
        buttons_.push_back(area);
    }

    // The back key is consumed on both down and up while the alert is open, so a listener that
    // runs later does not act on the release. Other keys pass through.
    keyListener_ = input().addKeyListener([me](const KeyEvent& k) {
        auto a = me();
        if (!a || !a->open_ || k.keyName != "back") return false;
        if (k.phase == "down") a->dismiss();
        return true;
    });
}

// The index is 1-based, as in the answer. Anything out of range gives null, and so does any index
// before build().
std::shared_ptr<Object> Alert::button(int index) const {
    if (index < 1 || index > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<std::size_t>(index - 1)];
}

void Alert::dismiss() {
    answer(AlertAnswer{0, true});
}

// The alert is marked closed before it is removed, so a second answer or the removal hook finds
// nothing left to report. The local keep holds it alive after its parent lets go, and the callback
// runs last, when the alert is already gone and a new one may be opened.
void Alert::answer(const AlertAnswer& a) {
    if (!open_) return;
    auto keep = self();
    open_ = false;
    if (keyListener_) input().removeListener(keyListener_);
    keyListener_ = 0;
    removeSelf();
    auto fn = std::move(onAnswer_);
    if (fn) fn(a);
}

void Alert::onRemoved() {
    // Removed from outside (its layer went away): no answer any more, and the back key is free.
    open_ = false;
    if (keyListener_ && hasEngine()) engine().input().removeListener(keyListener_);
    keyListener_ = 0;
}

// Needs a running engine, since building reads the design area and the input.
std::shared_ptr<Alert> showAlert(const std::string& title, const std::string& message,
                                 std::vector<std::string> buttons,
                                 std::function<void(const AlertAnswer&)> onAnswer) {
    auto a = std::make_shared<Alert>(title, message, std::move(buttons), std::move(onAnswer));
    a->build();
    // Above the stage: later alerts above earlier ones, over every scene and overlay.
    engine().root().insert(a);
    return a;
}

}  // namespace eng
