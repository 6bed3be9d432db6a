// Tweens of display-object properties.
//
// A tween holds its object weakly: when the object is removed the tween is dropped, paused or
// not, and its completion never fires; selections by object (cancel, pause, resume, countFor)
// reach only the live tweens of that very object. Start values are taken when the tween starts
// (after its delay). Each iteration runs from the start values to the targets; the completion
// fires once, after the last iteration, and never for an endless tween (one of no time included,
// which holds its targets). Width and height act on the objects whose size is their own (images,
// sprites, rectangles, rounded rectangles, circles); texts and groups take their size from their
// content, so a width or height target leaves them as they are (tween xScale and yScale instead)
// while the tween's other properties run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace eng {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutBack,
    InOutBack,
    OutQuart,
    ContinuousLoop,  // there and back: reaches the target at half time and returns to the start
};

// The eased fraction for t in 0..1.
float ease(Easing easing, float t);

struct TweenProps {
    std::optional<float> x, y, rotation, xScale, yScale, alpha, width, height;
    double time = 500;
    double delay = 0;
    Easing easing = Easing::Linear;
    int iterations = 1;  // 0 or less: without end
    bool delta = false;  // targets are offsets from the start values
    std::string tag;
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;  // 0 is no tween

class Tweens {
  public:
    TweenId to(const std::shared_ptr<Object>& object, TweenProps props);

    void cancel(TweenId id);
    void cancel(const Object* object);  // every tween of the object
    void cancelTag(const std::string& tag);
    void cancelAll();
    void pause(TweenId id);
    void pause(const Object* object);
    void pauseTag(const std::string& tag);
    void resume(TweenId id);
    void resume(const Object* object);
    void resumeTag(const std::string& tag);
    bool active(TweenId id) const;
    std::size_t countFor(const Object* object) const;
    std::size_t size() const { return tweens_.size(); }

    // Engine: advances every tween to now and fires completions.
    void advance(double now);

  private:
    struct Prop {
        float Object::*field = nullptr;  // x, y, rotation, xScale, yScale, alpha
        int sized = 0;                   // 1 width, 2 height (virtual accessors)
        float target = 0, from = 0, to = 0;
    };
    struct Entry {
        TweenId id = 0;
        std::weak_ptr<Object> object;
        const Object* raw = nullptr;
        std::vector<Prop> props;
        double start = 0;  // when the delay ends
        double time = 0;
        Easing easing = Easing::Linear;
        int iterations = 1;
        bool delta = false;
        bool started = false;
        bool paused = false;
        double pausedAt = 0;
        bool dead = false;
        std::string tag;
        std::function<void()> onComplete;
    };
    void setPaused(Entry& e, bool paused, double now);
    template <class Where, class Do>
    void each(Where where, Do act) {
        for (auto& e : tweens_)
            if (where(e)) act(e);
    }
    template <class Where>
    void setPausedWhere(Where where, bool paused) {
        double now = clockNow();
        each(where, [&](Entry& e) { setPaused(e, paused, now); });
    }
    static double clockNow();
    static bool of(const Entry& e, const Object* object);
    std::vector<Entry> tweens_;
    TweenId next_ = 1;
};

}  // namespace eng
