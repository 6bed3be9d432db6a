/*
 * Moves numeric properties of objects towards target values over time. Starting a tween only
 * records its targets and its start time; the pass that runs once per given time reads the start
 * values when the delay is over, writes eased values, and calls the completion at the end. Tweens
 * hold their objects weakly, so a tween ends quietly when its object is gone or removed.
 * Cancelling only marks entries as dead, and the pass sweeps them out at its end, which lets
 * callbacks cancel tweens while the pass is still walking the list.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace eng {

// Maps progress from 0 to 1 to a share of the way, which need not stay in that range. OutBack
// overshoots, with about 1.088 at t = 0.5, and InOutBack first backs off, with about -0.1 at t =
// 0.25. Code that uses the result must accept values below 0 and above 1.
float ease(Easing easing, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::InQuad:
            return t * t;
        case Easing::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Easing::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Easing::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        case Easing::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Easing::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Easing::ContinuousLoop:
            // Goes there and back within one pass: 0.25 and 0.75 both give 0.5, and t = 1 gives 0
            // again.
            return t < 0.5f ? 2 * t : 2 - 2 * t;
    }
    return t;
}

namespace {

// The value of sized picks the access: 1 is the width, 2 the height, and otherwise the member
// pointer is used. For 1 and 2 the pointer is null and must not be followed.
float read(const Object& o, float Object::*field, int sized) {
    if (sized == 1) return o.width();
    if (sized == 2) return o.height();
    return o.*field;
}

void write(Object& o, float Object::*field, int sized, float v) {
    if (sized == 1)
        o.setWidth(v);
    else if (sized == 2)
        o.setHeight(v);
    else
        o.*field = v;
}

}  // namespace

// Returns 0 when there is nothing to animate because the object is null or removed. A property
// left unset in p gets no entry, so several tweens can drive different properties of one object.
TweenId Tweens::to(const std::shared_ptr<Object>& object, TweenProps p) {
    if (!object || object->removed()) return 0;
    Entry e;
    e.id = next_++;
    e.object = object;
    e.raw = object.get();
    auto add = [&](const std::optional<float>& v, float Object::*field, int sized) {
        if (v) e.props.push_back(Prop{field, sized, *v, 0, 0});
    };
    add(p.x, &Object::x, 0);
    add(p.y, &Object::y, 0);
    add(p.rotation, &Object::rotation, 0);
    add(p.xScale, &Object::xScale, 0);
    add(p.yScale, &Object::yScale, 0);
    add(p.alpha, &Object::alpha, 0);
    // Texts and groups take their size from their content: width and height leave them alone.
    const bool sized = object->kind() != ObjectKind::Text && object->kind() != ObjectKind::Group;
    if (!sized && (p.width || p.height) && hasEngine())
        engine().log("tween: width and height do not act on texts and groups; use the scales");
    if (sized) {
        add(p.width, nullptr, 1);
        add(p.height, nullptr, 2);
    }
    double now = clockNow();
    // The delay becomes part of the start time, so pausing during the delay holds it back in the
    // same way as the motion itself.
    e.start = now + std::max(0.0, p.delay);
    e.time = std::max(0.0, p.time);
    e.easing = p.easing;
    e.iterations = p.iterations;
    e.delta = p.delta;
    e.tag = std::move(p.tag);
    e.onComplete = std::move(p.onComplete);
    tweens_.push_back(std::move(e));
    return tweens_.back().id;
}

void Tweens::advance(double now) {
    // Index loop: completions may add tweens, which run in this same pass from their start time.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].dead) continue;
        auto obj = tweens_[i].object.lock();
        if (!obj || obj->removed()) {
            tweens_[i].dead = true;  // paused or not
            continue;
        }
        if (tweens_[i].paused || now < tweens_[i].start - 1e-6) continue;
        Entry* e = &tweens_[i];
        // The start values are read here and not in to(), so changes made to the object during the
        // delay count. With delta set, a target of 50 on an object at x = 200 ends at 250.
        if (!e->started) {
            e->started = true;
            for (auto& pr : e->props) {
                pr.from = read(*obj, pr.field, pr.sized);
                pr.to = e->delta ? pr.from + pr.target : pr.target;
            }
        }
        double elapsed = std::max(0.0, now - e->start);
        bool finished = false;
        float frac;
        if (e->time <= 0) {
            frac = 1;
            finished = e->iterations > 0;  // an endless one holds its targets
        } else {
            double pass = elapsed / e->time;
            // The small tolerance lets rounding in the division still count as the end. With a
            // time of 200 and 3 iterations, an elapsed 500 gives pass 2.5 and frac 0.5, and the
            // tween finishes at 600. An iteration count of 0 or less never finishes.
            if (e->iterations > 0 && pass >= e->iterations - 1e-9) {
                frac = 1;
                finished = true;
            } else {
                frac = static_cast<float>(pass - std::floor(pass));
            }
        }
        float k = ease(e->easing, frac);
        for (auto& pr : e->props) {
            // A finished tween lands exactly on its end (the start again for a there-and-back).
            float v = !finished                             ? pr.from + (pr.to - pr.from) * k
                      : e->easing == Easing::ContinuousLoop ? pr.from
                                                            : pr.to;
            write(*obj, pr.field, pr.sized, v);
        }
        if (finished) {
            // The entry is marked dead and its callback moved out before the call, so active() is
            // already false inside the callback. The callback may add tweens, which can move the
            // entries, so e must not be used after it.
            e->dead = true;
            auto done = std::move(e->onComplete);
            // This is the time at which the tween was due to end, not the time of the frame: a
            // start of 1000 with 3 passes of 200 gives 1600, even if the frame comes at 1610.
            double endTime = e->start + e->time * std::max(1, e->iterations);
            if (done) {
                if (hasEngine())
                    engine().atEventTime(endTime, done);
                else
                    done();
            }
        }
    }
    std::erase_if(tweens_, [](const Entry& e) { return e.dead; });
}

double Tweens::clockNow() {
    return hasEngine() ? engine().now() : 0;
}

void Tweens::cancel(TweenId id) {
    each([&](const Entry& e) { return e.id == id; }, [](Entry& e) { e.dead = true; });
}
void Tweens::cancel(const Object* object) {
    each([&](const Entry& e) { return of(e, object); }, [](Entry& e) { e.dead = true; });
}
void Tweens::cancelTag(const std::string& tag) {
    each([&](const Entry& e) { return e.tag == tag; }, [](Entry& e) { e.dead = true; });
}
void Tweens::cancelAll() {
    each([](const Entry&) { return true; }, [](Entry& e) { e.dead = true; });
}

// Resuming shifts the start by the length of the pause, so the elapsed time goes on where it
// stood. With a start of 1000, a pause at 1100 and a resume at 1500, the start becomes 1400 and
// 100 have elapsed. A repeated pause is ignored, or it would overwrite pausedAt and lose part of
// the pause.
void Tweens::setPaused(Entry& e, bool paused, double now) {
    if (e.dead || e.paused == paused) return;
    if (paused) {
        e.paused = true;
        e.pausedAt = now;
    } else {
        e.paused = false;
        e.start += now - e.pausedAt;
    }
}

void Tweens::pause(TweenId id) {
    setPausedWhere([&](const Entry& e) { return e.id == id; }, true);
}
void Tweens::pause(const Object* object) {
    setPausedWhere([&](const Entry& e) { return of(e, object); }, true);
}
void Tweens::pauseTag(const std::string& tag) {
    setPausedWhere([&](const Entry& e) { return e.tag == tag; }, true);
}
void Tweens::resume(TweenId id) {
    setPausedWhere([&](const Entry& e) { return e.id == id; }, false);
}
void Tweens::resume(const Object* object) {
    setPausedWhere([&](const Entry& e) { return of(e, object); }, false);
}
void Tweens::resumeTag(const std::string& tag) {
    setPausedWhere([&](const Entry& e) { return e.tag == tag; }, false);
}

bool Tweens::active(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Entry& e) { return e.id == id && !e.dead; });
}

std::size_t Tweens::countFor(const Object* object) const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [&](const Entry& e) { return of(e, object) && !e.dead; }));
}

bool Tweens::of(const Entry& e, const Object* object) {
    if (e.raw != object) return false;
    // A later object at a freed one's address is not the tween's object; a removed one has none.
    auto p = e.object.lock();
    return p && !p->removed();
}

}  // namespace eng
