/*
 * Handles touches on the menu's hold buttons, press buttons, logo and owl. Both button listeners
 * capture the touch, mark the pressed button with its field "isFocus" and end in doMenuAction,
 * which picks the action by the field "what". The hold timer, the hint and the flags live in one
 * shared Actions record, so one hold is timed at a time. loadActions must run before buttons take
 * their listeners from g(), and setHint after it, because loadActions resets the record.
 */
#include "menu_actions.h"

#include <cmath>
#include <string>

#include "app.h"
#include "core/core.h"
#include "core/pin.h"
#include "engine/engine.h"
#include "gx/handoffs.h"
#include "gx/motion.h"
#include "gx/particles.h"
#include "gx/voice.h"
#include "selectLevel.h"

namespace app::selectLevel {

namespace {

// Shared by all hold buttons. holdTimer is 0 while no hold is being timed, and hint must be tested
// on each use because its picture may be gone.
struct Actions {
    eng::Handle<eng::Object> hint;
    eng::TimerId holdTimer = 0;
    bool longPressFired = false;
    bool owlBusy = false;
};

Actions& st() {
    return state<Actions>();
}

// Whether the finger at stage point (x, y) lies inside the button's unscaled rectangle shrunk by
// margin on every side (its lower edge itself already outside).
bool insideShrunk(const eng::Object& button, float x, float y, float margin) {
    // The button's x and y are in its parent's coordinates, so the stage point is converted first;
    // without a parent it is used unchanged.
    eng::Point p{x, y};
    if (const eng::Group* parent = button.parent()) p = parent->contentToLocal(x, y);
    const float w = button.width() / 2, h = button.height() / 2;
    // x and y are taken as the button's centre. A 150 by 183 button with margin 10 accepts points
    // up to 65 units sideways of its centre and up to 81.5 above it.
    return p.x >= button.x - w + margin && p.x <= button.x + w - margin &&
           p.y >= button.y - h + margin && p.y < button.y + h - margin;
}

void fadeHint(double delay) {
    auto hint = st().hint.get();
    // A hint that is hidden or part way through a fade is left alone, so the fade is not started
    // over.
    if (!hint || hint->alpha != 1) return;
    eng::TweenProps fade;
    fade.alpha = 0;
    fade.time = kHintFade;
    fade.delay = delay;
    eng::tweens().to(hint, std::move(fade));
}

void cancelHold(eng::Object& button, int id, double fadeDelay) {
    eng::input().setFocus(nullptr, id);
    button.fields.set("isFocus", false);
    if (st().holdTimer) eng::timers().cancel(st().holdTimer);
    // A nonzero id is taken for a running timer, so it is cleared together with the cancel.
    st().holdTimer = 0;
    button.setScale(1);
    fadeHint(fadeDelay);
}

void openPromoted(eng::Object& button) {
    auto* group = button.fields.ptr<eng::Handle<eng::Group>>("group");
    // Once the overlay's group is gone nothing more happens, so a later press does not open the
    // link again. An empty link still closes the overlay.
    if (!group || !group->alive()) return;
    const std::string& link = g().promotedAppLink;
    if (!link.empty()) eng::os().openUrl(link);
    group->get()->removeSelf();
    // The overlay's own close takes its back entry off; its group is already gone, so it makes no
    // second sound.
    if (auto* close = button.fields.ptr<core::BackEntry>("close")) (*close)();
}

}  // namespace

void loadActions() {
    st() = Actions{};
    g().threeSecTouch = threeSecTouch;
    g().threeSecTouchOverride = threeSecTouchOverride;
}

void setHint(const std::shared_ptr<eng::Object>& hint) {
    st().hint = eng::Handle<eng::Object>(hint);
}

bool& longPressFired() {
    return st().longPressFired;
}

bool threeSecTouch(eng::TouchEvent& e) {
    if (!e.target) return true;
    eng::Object& button = *e.target;
    switch (e.phase) {
        case eng::Phase::Began: {
            eng::input().setFocus(button.self(), e.id);
            // One timer serves all hold buttons, so a new press drops a hold that is still being
            // timed.
            if (st().holdTimer) eng::timers().cancel(st().holdTimer);
            eng::Handle<eng::Object> handle(button.self());
            const int id = e.id;
            st().holdTimer = eng::timers().after(kHoldMs, [handle, id](const eng::TimerEvent&) {
                // The timer has run out, so its id is forgotten before a later press or cancel can
                // use it.
                st().holdTimer = 0;
                // A button that has gone (its overlay closed meanwhile) holds nothing.
                auto b = handle.get();
                if (!b || !isShown()) return;
                // The finger may still be down. With the focus released its next event can reach a
                // tile, where the flag set here makes that event be dropped.
                eng::input().setFocus(nullptr, id);
                st().longPressFired = true;
                doMenuAction(*b);
            });
            button.setScale(0.95f);
            if (auto hint = st().hint.get()) {
                // A fade left from an earlier hold would go on lowering the alpha set on the next
                // line.
                eng::tweens().cancel(hint.get());
                hint->alpha = 1;
                hint->toFront();
            }
            button.fields.set("isFocus", true);
            break;
        }
        case eng::Phase::Moved:
            // Sideways drift ends a hold at once on buttons other than "parents": from xStart 300,
            // x 441 cancels and 440 does not. Leaving the shrunk rectangle cancels too, with a
            // short wait before the hint fades.
            if (button.fields.text("what") != "parents" && std::fabs(e.x - e.xStart) > kHoldDrift)
                cancelHold(button, e.id, 0);
            else if (!insideShrunk(button, e.x, e.y, kHoldMargin))
                cancelHold(button, e.id, kHintFadeDelay);
            break;
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            // After a hold has fired, doMenuAction has already cleared the mark, so lifting the
            // finger changes nothing here.
            if (button.fields.flag("isFocus")) cancelHold(button, e.id, kHintFadeDelay);
            break;
    }
    return true;
}

bool threeSecTouchOverride(eng::TouchEvent& e) {
    if (!e.target) return true;
    eng::Object& button = *e.target;
    const bool focused = button.fields.flag("isFocus");
    auto release = [&] {
        button.fields.set("isFocus", false);
        eng::input().setFocus(nullptr, e.id);
    };
    switch (e.phase) {
        case eng::Phase::Began:
            eng::input().setFocus(button.self(), e.id);
            button.setScale(0.95f);
            button.fields.set("isFocus", true);
            break;
        case eng::Phase::Moved:
            // Sliding off drops both the mark and the focus, so sliding back does not press the
            // button again.
            if (focused && !insideShrunk(button, e.x, e.y, kPressMargin)) {
                release();
                button.setScale(1);
            }
            break;
        case eng::Phase::Ended:
            if (focused) {
                // The scale is left to doMenuAction, which sets it back to 1.
                release();
                doMenuAction(button);
            }
            break;
        case eng::Phase::Cancelled:
            // A touch the system takes away runs nothing.
            if (focused) {
                release();
                button.setScale(1);
            }
            break;
    }
    return true;
}

void doMenuAction(eng::Object& button) {
    // The flag is cleared by time as well, in case no touch event reaches a tile to use it up.
    eng::timers().after(kLongPressClear,
                        [](const eng::TimerEvent&) { st().longPressFired = false; });
    button.setScale(1);
    if (auto hint = st().hint.get()) {
        eng::tweens().cancel(hint.get());
        hint->alpha = 0;
    }
    gx::playSound("pop");
    // Both listeners have released the touch's focus before they come here.
    button.fields.set("isFocus", false);

    const std::string what = button.fields.text("what");
    // A value that matches no branch gets just the sound and the reset above.
    if (what == "parents") {
        core::showParentsViewPIN();
    } else if (what == "review") {
        gx::reviewGame();
        button.isVisible = false;
        if (auto* label = button.fields.ptr<std::shared_ptr<eng::Image>>("txt"))
            (*label)->isVisible = false;
        if (auto* hint = button.fields.ptr<eng::Handle<eng::Group>>("reviewGroup"))
            if (auto group = hint->get()) group->removeSelf();
    } else if (what == "openPromoted") {
        openPromoted(button);
    }
}

bool logoTouch(eng::TouchEvent& e) {
    if (e.phase != eng::Phase::Ended || !e.target) return true;
    eng::Object& logo = *e.target;
    gx::spin(logo.self(), eng::random().coin() ? "cw" : "ccw", true);
    gx::playBonusSound();
    if (eng::Group* parent = logo.parent())
        gx::createParticles(std::static_pointer_cast<eng::Group>(parent->self()), "stars",
                            std::string("yellow"), 20, logo.x, logo.y);
    return true;
}

bool owlTouch(eng::TouchEvent& e) {
    if (e.phase != eng::Phase::Ended || !e.target || st().owlBusy) return true;
    eng::Object& owl = *e.target;
    st().owlBusy = true;
    switch (eng::random().upTo(3)) {
        case 1: {
            gx::shake(owl.self());
            gx::playSound("rustle");
            // The feathers are given no parent, so the owl's origin is converted from its own
            // coordinates to content coordinates.
            const eng::Point foot = owl.localToContent(0, 0);
            gx::createParticles(nullptr, "feathers", gx::Tint{}, eng::random().between(3, 5),
                                foot.x, foot.y + 45);
            owl.toFront();
            break;
        }
        case 2:
            gx::jump(owl.self());
            gx::playSound("owl1");
            break;
        default:
            gx::jump(owl.self());
            gx::playSound("owl2");
            break;
    }
    // Until this fires, further taps on the owl are swallowed without a reaction, so its movements
    // do not pile up.
    eng::timers().after(kOwlBusy, [](const eng::TimerEvent&) { st().owlBusy = false; });
    return true;
}

}  // namespace app::selectLevel
