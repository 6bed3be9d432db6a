#include "engine/timer.h"

#include <limits>

#include "engine/engine.h"

namespace eng {

TimerId Timers::after(double ms, Callback callback, int iterations) {
    double start = hasEngine() ? engine().now() : 0;
    TimerId id = next_++;
    Entry e;
    e.delay = std::max(0.0, ms);
    e.due = start + e.delay;
    e.iterations = iterations;
    e.order = id;
    e.callback = std::move(callback);
    timers_.emplace(id, std::move(e));
    return id;
}

bool Timers::cancel(TimerId id) {
    return timers_.erase(id) > 0;
}

bool Timers::pause(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.paused) return false;
    it->second.paused = true;
    it->second.remaining = std::max(0.0, it->second.due - (hasEngine() ? engine().now() : 0));
    return true;
}

bool Timers::resume(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second.paused) return false;
    it->second.paused = false;
    it->second.due = (hasEngine() ? engine().now() : 0) + it->second.remaining;
    return true;
}

bool Timers::paused(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.paused;
}

void Timers::fireDue(double now) {
    // Fire the earliest due timer again and again: callbacks may add, cancel or chain timers.
    // Timers made during this pass (ids from here on) wait for the next frame, and a repeating
    // timer with no delay fires at most once per frame, so nothing can spin.
    const TimerId madeBefore = next_;
    for (int guard = 0; guard < 100000; ++guard) {
        TimerId best = 0;
        double bestDue = std::numeric_limits<double>::infinity();
        std::uint64_t bestOrder = 0;
        for (auto& [id, e] : timers_) {
            if (id >= madeBefore || e.paused || e.due > now + 1e-6) continue;
            if (e.due < bestDue || (e.due == bestDue && e.order < bestOrder)) {
                best = id;
                bestDue = e.due;
                bestOrder = e.order;
            }
        }
        if (!best) return;
        auto it = timers_.find(best);
        Entry& e = it->second;
        e.fired++;
        TimerEvent ev{best, e.fired, e.due};
        bool last = e.iterations > 0 && e.fired >= e.iterations;
        Callback cb = e.callback;
        if (last) {
            timers_.erase(it);
        } else {
            e.due += std::max(e.delay, 1e-9);
            if (e.delay < 1) e.due = std::max(e.due, now + 1);  // next frame at the earliest
            e.order = next_++;
        }
        if (cb) {
            if (hasEngine())
                engine().atEventTime(ev.time, [&] { cb(ev); });
            else
                cb(ev);
        }
    }
}

}  // namespace eng
