/*
 * Moves objects by chains of tweens in which each leg's completion starts the next, with the
 * settings carried along in the callback. pulse, spinWheel, rock, germWobble and slowSpin run
 * without end, while spin, shake and jump finish by themselves. The legs hold the object through a
 * weak handle and look it up again each time, so a chain neither keeps an object alive nor
 * outlasts it.
 */
#include "gx/motion.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"

namespace app::gx {

namespace {

using Weak = eng::Handle<eng::Object>;

// A leg of an endless loop lasts at least 1 ms: the next leg starts from its completion, and a
// leg of no time would chain without end inside one frame.
constexpr double kMinLegMs = 1;

void pulseLeg(const Weak& h, float amount, double ms, bool down) {
    auto o = h.get();
    if (!o) return;
    // The target is relative to the yScale at the start of the leg and is used for both axes. From
    // 1 with an amount of 0.1 the legs go to 0.9, back to 1, and so on.
    float target = o->yScale + (down ? -amount : amount);
    eng::TweenProps p;
    p.xScale = target;
    p.yScale = target;
    p.time = std::max(kMinLegMs, ms);
    p.onComplete = [h, amount, ms, down] { pulseLeg(h, amount, ms, !down); };
    eng::tweens().to(o, std::move(p));
}

void spinWheelLeg(const Weak& h, double ms) {
    auto o = h.get();
    if (!o) return;
    eng::TweenProps p;
    p.rotation = 360;
    p.time = std::max(kMinLegMs, ms);
    p.onComplete = [h, ms] {
        if (auto o = h.get()) {
            // The target of 360 is absolute, so without this reset the next leg would run from 360
            // to 360 and the object would stand still.
            o->rotation = 0;
            spinWheelLeg(h, ms);
        }
    };
    eng::tweens().to(o, std::move(p));
}

void rockLeg(const Weak& h, float angle, double ms, int jitter, bool legA) {
    auto o = h.get();
    if (!o) return;
    double time = ms;
    // The jitter is added to a local copy while the plain ms is passed on, so variations don't add
    // up: 500 with a jitter of 100 stays within 400 to 600 on every leg.
    if (jitter != 0) time += eng::random().between(-std::abs(jitter), std::abs(jitter));
    eng::TweenProps p;
    p.rotation = legA ? -angle : angle;
    p.time = std::max(kMinLegMs, time);
    p.onComplete = [h, angle, ms, jitter, legA] { rockLeg(h, angle, ms, jitter, !legA); };
    eng::tweens().to(o, std::move(p));
}

void wobbleLeg(const Weak& h, double ms, bool legA) {
    auto o = h.get();
    if (!o) return;
    // One leg narrows and stretches the object by 0.03 and the next undoes it, so the shape swings
    // between two states and doesn't drift.
    const float d = legA ? 0.03f : -0.03f;
    eng::TweenProps p;
    p.rotation = legA ? 2.f : -2.f;
    p.xScale = o->xScale - d;
    p.yScale = o->yScale + d;
    p.time = ms;
    p.onComplete = [h, ms, legA] { wobbleLeg(h, ms, !legA); };
    eng::tweens().to(o, std::move(p));
}

void slowSpinTurn(const Weak& h, double ms, float turn) {
    auto o = h.get();
    if (!o) return;
    o->rotation = 0;
    eng::TweenProps p;
    p.rotation = turn;
    p.time = ms;
    p.onComplete = [h, ms, turn] { slowSpinTurn(h, ms, turn); };
    eng::tweens().to(o, std::move(p));
}

// Eight legs of 200 ms take 1600 ms, and the closing 0 leaves the object upright.
constexpr std::array<float, 8> kShakeAngles = {-5, 5, -5, 5, -5, 5, -5, 0};
constexpr double kShakeLegMs = 200;

void shakeLeg(const Weak& h, std::size_t leg) {
    auto o = h.get();
    if (!o || leg >= kShakeAngles.size()) return;
    eng::TweenProps p;
    p.rotation = kShakeAngles[leg];
    p.time = kShakeLegMs;
    p.onComplete = [h, leg] { shakeLeg(h, leg + 1); };
    eng::tweens().to(o, std::move(p));
}

// The five legs of a jump: time, rotation, rise (units up from where the leg starts); the last
// leg returns to the resting y.
struct JumpLeg {
    double ms;
    float rotation;
    float rise;
};
constexpr std::array<JumpLeg, 5> kJumpLegs = {
    {{200, 3, 25}, {200, -3, 0}, {200, 3, 25}, {200, -3, 0}, {250, 0, 0}}};

// startY: the y where the jump began, the resting place when the object has no "origY".
void jumpLeg(const Weak& h, std::size_t leg, float startY) {
    auto o = h.get();
    if (!o) return;
    if (leg >= kJumpLegs.size()) {
        // Cleared only after the last leg, which is what lets jump() accept the object again.
        o->fields.set("dancing", false);
        return;
    }
    const JumpLeg& l = kJumpLegs[leg];
    eng::TweenProps p;
    p.rotation = l.rotation;
    p.time = l.ms;
    // Legs with no rise leave y alone, so the rises add up: from y 300 the object goes to 275,
    // stays, goes to 250, stays, and the last leg brings it back to its resting place. The whole
    // jump takes 1050 ms.
    if (leg + 1 == kJumpLegs.size())
        p.y =
            o->fields.has("origY") ? static_cast<float>(o->fields.number("origY", startY)) : startY;
    else if (l.rise != 0)
        p.y = o->y - l.rise;
    p.onComplete = [h, leg, startY] { jumpLeg(h, leg + 1, startY); };
    eng::tweens().to(o, std::move(p));
}

}  // namespace

void pulse(const eng::ObjectPtr& object, float amount, double ms) {
    if (object) pulseLeg(Weak(object), amount, ms, true);
}

void spinWheel(const eng::ObjectPtr& object, double ms) {
    if (object) spinWheelLeg(Weak(object), ms);
}

void rock(const eng::ObjectPtr& object, float angle, double ms, std::optional<int> startDirection,
          int jitter) {
    if (!object) return;
    // A direction of 1 starts towards -angle; any other value starts towards +angle.
    int dir = startDirection ? *startDirection : eng::random().between(1, 2);
    rockLeg(Weak(object), angle, ms, jitter, dir == 1);
}

void germWobble(const eng::ObjectPtr& object) {
    if (!object) return;
    // Drawn once and kept for every leg, so each object has its own steady pace.
    double ms = eng::random().between(600, 1200);
    wobbleLeg(Weak(object), ms, eng::random().coin());
}

void slowSpin(const eng::ObjectPtr& object) {
    if (!object) return;
    float turn = eng::random().coin() ? 360.f : -360.f;
    double ms = eng::random().between(12000, 18000);
    slowSpinTurn(Weak(object), ms, turn);
}

void spin(const eng::ObjectPtr& object, const std::string& direction, bool force) {
    if (!object) return;
    // A rotation other than 0 is taken as a turn in progress, so repeated calls don't restart it.
    // The reset to 0 on completion opens the way for the next spin.
    if (object->rotation != 0 && !force) return;
    Weak h(object);
    eng::TweenProps p;
    p.rotation = direction == "ccw" ? -360.f : 360.f;
    p.time = 1400;
    p.easing = eng::Easing::OutBack;
    p.onComplete = [h] {
        if (auto o = h.get()) o->rotation = 0;
    };
    eng::tweens().to(object, std::move(p));
}

void shake(const eng::ObjectPtr& object, bool force) {
    if (!object) return;
    if (object->rotation != 0) {
        if (!force) return;
        // A forced shake first cancels what is already moving the object, so that two chains don't
        // both drive its rotation.
        eng::tweens().cancel(object.get());
    }
    shakeLeg(Weak(object), 0);
}

void jump(const eng::ObjectPtr& object) {
    // Without this check a second call in mid-jump would take the raised y as the resting place of
    // an object that has no "origY".
    if (!object || object->fields.flag("dancing")) return;
    object->rotation = 0;
    object->fields.set("dancing", true);
    jumpLeg(Weak(object), 0, object->y);
}

}  // namespace app::gx
