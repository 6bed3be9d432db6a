#include "gx/exit_ui.h"

#include "app.h"
#include "core/lesson.h"
#include "engine/image_button.h"
#include "gx/toast.h"
#include "gx/voice.h"

namespace app::gx {

namespace {

using ButtonHandle = eng::Handle<eng::ImageButton>;
using LabelHandle = eng::Handle<eng::Image>;

void tweenTo(const eng::ObjectPtr& object, float alpha, std::optional<float> scale) {
    eng::TweenProps t;
    t.alpha = alpha;
    if (scale) {
        t.xScale = *scale;
        t.yScale = *scale;
    }
    t.time = kExitTween;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(object, std::move(t));
}

// Back to rest: faded, small, the label hidden.
void disarm(eng::ImageButton& button, const LabelHandle& label) {
    button.fields.set("activated", false);
    tweenTo(button.self(), static_cast<float>(button.fields.number("origAlpha")),
            static_cast<float>(button.fields.number("origScale")));
    if (auto l = label.get()) tweenTo(l, 0, std::nullopt);
}

void onRelease(const ButtonHandle& handle, const LabelHandle& label) {
    auto button = handle.get();
    // Once the menu is the current scene (gone to by the second tap, or by the end of a lesson
    // plan while a press was held) the activity is on its way out: a tap would only go to the
    // menu again, which makes a fresh menu. Taps then do nothing.
    if (!button || eng::scenes().currentName() == "selectLevel") return;
    button->toFront();
    if (auto l = label.get()) l->toFront();

    if (!button->fields.flag("activated")) {
        button->fields.set("activated", true);
        playSound("click");
        tweenTo(button, 1, 1.f);
        if (auto l = label.get()) tweenTo(l, 1, std::nullopt);
        eng::TimerId timer =
            eng::timers().after(kExitArmedMs, [handle, label](const eng::TimerEvent&) {
                auto b = handle.get();
                if (!b) return;
                b->fields.set("timer", eng::TimerId{0});
                disarm(*b, label);
            });
        button->fields.set("timer", timer);
        return;
    }

    if (auto timer = button->fields.get<eng::TimerId>("timer"); timer != 0)
        eng::timers().cancel(timer);
    button->fields.set("timer", eng::TimerId{0});
    if (core::lesson::hideExitButton()) {
        disarm(*button, label);
        showToast(kExitRefusal, 54, 2400, g().metrics.screenMiddleY);
        return;
    }
    // The button stays armed until the menu's show removes this scene.
    eng::scenes().gotoScene("selectLevel", {eng::Effect::CrossFade, kExitFade});
}

}  // namespace

std::shared_ptr<eng::Object> makeExitUI(eng::Group& group) {
    const Metrics& m = g().metrics;
    eng::ImageButtonOptions o;
    o.image = "images/exit.png";
    o.width = 120;
    o.height = 120;
    o.pressedImage = "images/exit.png";
    o.pressedWidth = 120;
    o.pressedHeight = 120;
    o.x = m.screenRight - 74;
    o.y = m.screenTop + 74;
    auto button = eng::newImageButton(group, o);
    button->fields.set("activated", false);
    button->fields.set("timer", eng::TimerId{0});
    button->fields.set("origAlpha", kExitRestAlpha);
    button->fields.set("origScale", kExitRestScale);
    button->alpha = static_cast<float>(kExitRestAlpha);
    button->setScale(static_cast<float>(kExitRestScale));

    auto label = eng::newImage(group, "images/exit_text.png", 120, 31);
    label->x = button->x;
    label->y = button->y + 75;
    label->alpha = 0;

    ButtonHandle handle(button);
    LabelHandle labelHandle(label);
    button->onRelease = [handle, labelHandle](eng::TouchEvent&) { onRelease(handle, labelHandle); };
    return button;
}

}  // namespace app::gx
