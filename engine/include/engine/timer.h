// One-shot and repeating timers on the engine's clock (milliseconds).
//
// A timer created inside another timer's callback or a tween's completion counts its delay from
// the moment that event was due, not from the frame that delivered it, so chains of timers and
// tweens keep their exact total time (the time its event reports). A timer created while timers
// fire never fires in that same pass: one due then or earlier (a delay of 0, or a due time that a
// late frame has passed) fires in the next frame. A repeating timer fires at most once a frame
// when its delay is below 1 ms.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace eng {

using TimerId = std::uint64_t;  // 0 is no timer

struct TimerEvent {
    TimerId id = 0;
    int count = 0;    // 1 on the first firing
    double time = 0;  // the time the firing was due
};

class Timers {
  public:
    using Callback = std::function<void(const TimerEvent&)>;
    // Fires after ms, iterations times (0 or less: without end).
    TimerId after(double ms, Callback callback, int iterations = 1);
    bool cancel(TimerId id);
    bool pause(TimerId id);
    bool resume(TimerId id);
    bool active(TimerId id) const { return timers_.count(id) > 0; }
    bool paused(TimerId id) const;
    std::size_t size() const { return timers_.size(); }
    void cancelAll() { timers_.clear(); }

    // Engine: fires every timer due at or before now, earliest first.
    void fireDue(double now);

  private:
    struct Entry {
        double delay = 0;
        double due = 0;
        int iterations = 1;
        int fired = 0;
        bool paused = false;
        double remaining = 0;  // while paused
        std::uint64_t order = 0;
        Callback callback;
    };
    std::map<TimerId, Entry> timers_;
    TimerId next_ = 1;
};

}  // namespace eng
